#pragma once

#include "framework/editor/Captions.h"
#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** An unseen button over a mark in the background. A click sets its parameter to one fixed value, wherever the mouse
    is released. */
class SmoothTrigger final : public juce::Component
{
public:
    SmoothTrigger(ParameterManager& parameters, const juce::String& id, float value, HoverCaption hoverCaption = {})
        : manager(parameters), parameterID(id), triggerValue(value), caption(std::move(hoverCaption))
    {
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
    }

    void mouseEnter(const juce::MouseEvent&) override { caption.setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { caption.setVisible(false); }

    void mouseUp(const juce::MouseEvent&) override
    {
        if (manager.getParameterValue(parameterID) != triggerValue)
            manager.setParameterValue(parameterID, triggerValue);
    }

private:
    ParameterManager& manager;
    const juce::String parameterID;
    const float triggerValue;
    const HoverCaption caption;
};
} // namespace kivo
