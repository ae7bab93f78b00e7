#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterComponentContinuous.h"

namespace kivo
{
/** A knob or a fader drawn from a filmstrip. Dragging upwards raises its value. */
class RotarySprite final : public ParameterComponentContinuous
{
public:
    RotarySprite(ParameterManager& owner, juce::StringRef parameterID, Filmstrip stripToDraw)
        : ParameterComponentContinuous(owner, parameterID), strip(std::move(stripToDraw))
    {}

private:
    static constexpr float pixelsPerRange = 250.0f;

    float shareOfRange(juce::Point<float> dragged) const override { return -dragged.y / pixelsPerRange; }

    void drawFrame(juce::Graphics& g, float proportion) override
    {
        strip.drawProportion(g, proportion, getLocalBounds());
    }

    Filmstrip strip;
};
} // namespace kivo
