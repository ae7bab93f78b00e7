#pragma once

#include "framework/editor/Captions.h"

namespace kivo
{
/** The current preset's name, for a preset bar without a list. It acts as soon as it is pressed. */
class XeltPresetLabel final : public juce::Component
{
public:
    XeltPresetLabel(const juce::Font& nameFont, std::function<void()> action)
        : font(nameFont), onClick(std::move(action))
    {
        setRepaintsOnMouseActivity(true);
    }

    const juce::String& getPresetName() const { return presetName; }

    void setPresetName(const juce::String& name)
    {
        if (std::exchange(presetName, name) != name) repaint();
    }

    void mouseDown(const juce::MouseEvent&) override { onClick(); }

    void paint(juce::Graphics& g) override
    {
        g.setFont(font);
        g.setColour(juce::Colour(looksHovered(*this) ? 0xff78ffb4 : 0xff808080));
        g.drawText(presetName, getLocalBounds().withTrimmedLeft(30), juce::Justification::centred);
    }

private:
    const juce::Font font;
    const std::function<void()> onClick;
    juce::String presetName;
};
} // namespace kivo
