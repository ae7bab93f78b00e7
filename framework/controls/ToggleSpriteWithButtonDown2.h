#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/Theme.h"

namespace kivo
{
/** A button that stands for one value of a choice parameter. Releasing the mouse outside it cancels the press. */
class ToggleSpriteWithButtonDown2 final : public juce::Component
{
public:
    /** One strip for each theme, of three frames: idle, unused, selected. */
    using Strips = std::vector<Filmstrip>;

    ToggleSpriteWithButtonDown2(ParameterManager& manager, const juce::String& id, float value, Strips stripsToDraw)
        : parameters(manager), parameterID(id), buttonValue(value), strips(std::move(stripsToDraw))
    {
        getProperties().set(COMPONENT_PARAM_ID, parameterID);
        refreshFromParameter();
    }

    /** For the editor's timer. */
    void refreshFromParameter()
    {
        const Look current{currentTheme(parameters), parameters.getParameterValue(parameterID) == buttonValue};
        if (std::exchange(look, current) != current) repaint();
    }

    void paint(juce::Graphics& g) override
    {
        strips[static_cast<std::size_t>(look.theme)].drawFrame(g, look.selected ? 2 : 0, getLocalBounds());
    }

    void mouseUp(const juce::MouseEvent& event) override
    {
        if (isEnabled() && getLocalBounds().contains(event.getPosition()))
            parameters.setParameterValue(parameterID, buttonValue);
    }

private:
    struct Look
    {
        int theme = 0;
        bool selected = false;

        bool operator==(const Look&) const = default;
    };

    ParameterManager& parameters;
    const juce::String parameterID;
    const float buttonValue;
    const Strips strips;
    Look look;
};
} // namespace kivo
