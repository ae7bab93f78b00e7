#pragma once

#include "framework/controls/ToggleSpriteWithButtonDown2.h"

namespace kivo
{
/** Two rows of two buttons, for the values 0 to 3 of one parameter in reading order. */
class SwitchSprite final : public juce::Component
{
public:
    SwitchSprite(ParameterManager& parameters, const juce::String& parameterID,
                 const std::array<ToggleSpriteWithButtonDown2::Strips, 4>& strips)
    {
        for (const auto& themes : strips)
        {
            const auto value = static_cast<float>(buttons.size());
            addAndMakeVisible(
                buttons.add(std::make_unique<ToggleSpriteWithButtonDown2>(parameters, parameterID, value, themes)));
        }
    }

    /** For the editor's timer. */
    void refreshFromParameter()
    {
        for (auto* button : buttons)
            button->refreshFromParameter();
    }

    void resized() override
    {
        const int width = getWidth() / 2, height = getHeight() / 2;
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setBounds(i % 2 * width, i / 2 * height, width, height);
    }

private:
    juce::OwnedArray<ToggleSpriteWithButtonDown2> buttons;
};
} // namespace kivo
