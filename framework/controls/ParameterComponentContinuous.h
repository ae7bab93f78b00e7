#pragma once

#include "framework/controls/PolledParameterComponent.h"

namespace kivo
{
/** A knob or a fader. A drag moves the value from where it stood when the drag began, and a double-click returns it
    to its default. */
class ParameterComponentContinuous : public PolledParameterComponent
{
public:
    using PolledParameterComponent::PolledParameterComponent;

    void paint(juce::Graphics& g) final { drawFrame(g, getDefinition().valueRange.convertTo0to1(getValue())); }

    void mouseDown(const juce::MouseEvent&) final { dragStartValue = getValue(); }

    void mouseDrag(const juce::MouseEvent& event) final
    {
        if (!isEnabled()) return;

        const float span = getDefinition().valueRange.getRange().getLength();
        write(dragStartValue + shareOfRange(event.getOffsetFromDragStart().toFloat()) * span);
    }

    void mouseDoubleClick(const juce::MouseEvent&) final
    {
        if (isEnabled()) write(getDefinition().defaultValue);
    }

private:
    virtual float shareOfRange(juce::Point<float> dragged) const = 0;
    virtual void drawFrame(juce::Graphics& g, float proportion) = 0;

    float dragStartValue = 0.0f;
};
} // namespace kivo
