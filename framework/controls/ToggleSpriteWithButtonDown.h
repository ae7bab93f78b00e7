#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/PolledParameterComponent.h"

namespace kivo
{
/** A push button that latches. Releasing the mouse outside it cancels the press. */
class ToggleSpriteWithButtonDown final : public PolledParameterComponent
{
public:
    /** The strip has three frames: off, pressed, on. */
    ToggleSpriteWithButtonDown(ParameterManager& owner, juce::StringRef parameterID, Filmstrip stripToDraw)
        : PolledParameterComponent(owner, parameterID), strip(std::move(stripToDraw))
    {}

    void paint(juce::Graphics& g) override
    {
        strip.drawFrame(g, pressed ? 1 : isOn(getValue()) ? 2 : 0, getLocalBounds());
    }

    void mouseDown(const juce::MouseEvent&) override { setPressed(true); }

    void mouseUp(const juce::MouseEvent& event) override
    {
        setPressed(false);
        if (isEnabled() && getLocalBounds().contains(event.getPosition())) write(isOn(getValue()) ? 0.0f : 1.0f);
    }

private:
    void setPressed(bool down)
    {
        pressed = down;
        repaint();
    }

    Filmstrip strip;
    bool pressed = false;
};
} // namespace kivo
