/*
 * Shows one of three sprite frames for a two-state parameter and words its caption to match. A
 * click rewrites the caption, entering and leaving show and hide it, and drawState picks the
 * frame.
 */
#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterComponentDiscrete.h"
#include "framework/editor/Captions.h"

namespace kivo::vyrm
{
/** The icon that switches Auto-Gain. Its sprite holds three frames: off, off and hovered, and on. */
class ToggleImageTwoState final : public ParameterComponentDiscrete
{
public:
    ToggleImageTwoState(ParameterManager& parameters, const juce::String& parameterID, Filmstrip frames,
                        juce::Label& hoverLabel)
        : ParameterComponentDiscrete(parameters, parameterID), sprite(std::move(frames)), caption{&hoverLabel}
    {
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
        onClick = [this]
        {
            caption.label->setText(juce::String("DRIVE AUTO-GAIN: ") + (getToggleState() ? "ON" : "OFF"),
                                   juce::dontSendNotification);
        };
        // Words the caption before the first click.
        onClick();
    }

private:
    void mouseEnter(const juce::MouseEvent& event) override
    {
        // Button tracks its own hover state here, so the override has to pass the event on.
        Button::mouseEnter(event);
        caption.setVisible(true);
    }

    void mouseExit(const juce::MouseEvent& event) override
    {
        Button::mouseExit(event);
        caption.setVisible(false);
    }

    void drawState(juce::Graphics& g, bool on, bool hovered) override
    {
        // The source region is in pixels, with the frames stacked downwards. If a frame is 40
        // pixels high, the on picture starts at y = 80.
        const auto frame = getLocalBounds() * Filmstrip::pixelsPerPoint;
        const int index = on ? 2 : (hovered ? 1 : 0);
        sprite.drawRegion(g, frame.withY(index * frame.getHeight()),
                          getLocalBounds().toFloat().reduced(1.0f).withY(0.5f));
    }

    const Filmstrip sprite;
    const HoverCaption caption;
};
} // namespace kivo::vyrm
