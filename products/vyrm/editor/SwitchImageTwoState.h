#pragma once

#include "framework/controls/ParameterComponentDiscrete.h"

#include <optional>

namespace kivo::vyrm
{
/** An upright selector: a click in the upper half switches off, and one in the lower half on. The background draws its
    well and choices; this draws a dot at the choice that is made, and a dim one at the choice under the pointer. */
class SwitchImageTwoState final : public ParameterComponentDiscrete
{
public:
    SwitchImageTwoState(ParameterManager& parameters, const juce::String& parameterID)
        : ParameterComponentDiscrete(parameters, parameterID)
    {
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
    }

    void setHoverColour(juce::Colour colour)
    {
        hoverColour = colour;
        repaint();
    }

private:
    bool stateAt(const juce::MouseEvent& event) const { return event.y >= getHeight() / 2; }

    void mouseUp(const juce::MouseEvent& event) override { setToggleState(stateAt(event), juce::sendNotificationSync); }
    void mouseMove(const juce::MouseEvent& event) override { preview(stateAt(event)); }
    void mouseExit(const juce::MouseEvent&) override { preview({}); }

    void preview(std::optional<bool> state)
    {
        if (std::exchange(hoveredState, state) != state) repaint();
    }

    void drawState(juce::Graphics& g, bool on, bool) override
    {
        if (hoveredState == !on) drawDot(g, !on, hoverColour);
        drawDot(g, on, juce::Colour(0xffff9868));
    }

    void drawDot(juce::Graphics& g, bool lower, juce::Colour colour) const
    {
        const auto centre = getLocalBounds().toFloat().getRelativePoint(0.5f, lower ? 0.75f : 0.25f);
        g.setColour(colour);
        g.fillEllipse(juce::Rectangle<float>(5.5f, 5.5f).withCentre(centre));
    }

    juce::Colour hoverColour;
    std::optional<bool> hoveredState;
};
} // namespace kivo::vyrm
