#pragma once

#include "framework/controls/ParameterBinding.h"
#include "framework/editor/Captions.h"
#include "framework/parameters/ParameterManager.h"

namespace kivo::vyrm
{
/** A small horizontal fader: a knob at the end of a pair of hairlines that fade in towards it. The rail starts at
    the parameter's zero, which is the left end or the middle. */
class SmoothSlider final : public BoundSlider
{
public:
    /** Both labels show while the fader is hovered. It writes only the first. */
    SmoothSlider(ParameterManager& parameters, const juce::String& parameterID, juce::Point<float> drawOffset,
                 juce::Label& valueLabel, juce::Label* infoLabel = nullptr);

    void setKnobImage(juce::Image image);

    void mouseEnter(const juce::MouseEvent&) override { showLabels(true); }
    void mouseExit(const juce::MouseEvent&) override { showLabels(false); }
    void paint(juce::Graphics& g) override;

private:
    void showLabels(bool visible) const;
    void paintRail(juce::Graphics& g, float startX, float knobX, float y) const;

    const juce::Point<float> drawOffset;
    const HoverCaption readout, info;
    juce::Image knobImage;
};
} // namespace kivo::vyrm
