#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterComponentContinuous.h"

namespace kivo
{
/** A fader whose handle crosses its bounds, and keeps up with the pointer. The track is part of the background. */
class RotarySprite2 final : public ParameterComponentContinuous
{
public:
    /** Where the handle goes as the value rises. The two diagonal faders are dragged vertically. */
    enum class Orientation
    {
        upLeft,
        upRight,
        right
    };

    RotarySprite2(ParameterManager& owner, juce::StringRef parameterID, Filmstrip picture, Orientation orientationToUse)
        : ParameterComponentContinuous(owner, parameterID), handle(std::move(picture)), orientation(orientationToUse)
    {}

private:
    static constexpr int handleSize = 32;

    juce::Point<float> getTravel() const
    {
        return juce::Point(getWidth() - handleSize, getHeight() - handleSize).toFloat();
    }

    float shareOfRange(juce::Point<float> dragged) const override
    {
        return orientation == Orientation::right ? dragged.x / getTravel().x : -dragged.y / getTravel().y;
    }

    void drawFrame(juce::Graphics& g, float proportion) override
    {
        const juce::Point<float> share(orientation == Orientation::upLeft ? 1.0f - proportion : proportion,
                                       orientation == Orientation::right ? 0.0f : 1.0f - proportion);
        handle.drawFitted(g, juce::Rectangle<float>(handleSize, handleSize) + getTravel() * share);
    }

    Filmstrip handle;
    const Orientation orientation;
};
} // namespace kivo
