#pragma once

#include "dsp/smoothing/SmootherGeneric.h"
#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterBinding.h"
#include "framework/editor/Captions.h"
#include "framework/parameters/ParameterManager.h"
#include "products/vyrm/editor/ReelPainter.h"

namespace kivo::vyrm
{
/** A tape reel that is dragged up and down like a knob. It glows with its value and turns with the host's transport.
    Under the pointer it holds still and fades, to show the glow. */
class SmoothRotary final : public BoundSlider
{
public:
    static constexpr int tickMs = 33;

    SmoothRotary(ParameterManager& parameters, const juce::String& parameterID, ReelPainter& reelPainter,
                 juce::Label& valueLabel);

    /** Moves the glow and the reel on by one tick. The reel runs up while playing and otherwise coasts. While covered,
        it keeps its angle and draws nothing, but its glow and its speed go on gliding: uncovered, it shows where they
        have got to. */
    void advance(bool playing, bool covered);

    void mouseEnter(const juce::MouseEvent&) override { setHovered(true); }
    void mouseExit(const juce::MouseEvent&) override { setHovered(false); }
    void paint(juce::Graphics& g) override;

private:
    using Smoother = Aurvex::Smoothing::SmootherGeneric<double>;

    void setHovered(bool isHovered);

    const Filmstrip glowStrip;
    ReelPainter& reelPainter;
    const HoverCaption readout;

    Smoother spinSmoother{5000.0 / 3.0};
    Smoother valueSmoother{2250.0};
    float angle = 0.0f;
    int glowFrame = 0;
    bool hovered = false;
};
} // namespace kivo::vyrm
