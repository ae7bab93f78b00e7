#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo
{
/** A message on a card in the middle of an editor. It is an ordinary child and blocks nothing, because a host may
    close the editor, and unload the plug-in, at any time. */
class Alert final : public juce::Component
{
public:
    Alert(juce::Component& parent, const juce::Font& font);

    /** With an "OK" button. */
    void show(const juce::String& title, const juce::String& text);

    /** With a button that runs the action, and "Cancel". */
    void ask(const juce::String& title, const juce::String& text, const juce::String& actionName,
             std::function<void()> action);

    void paint(juce::Graphics& g) override;

private:
    class Choice final : public juce::Button
    {
    public:
        explicit Choice(const juce::Font& textFont) : Button({}), font(textFont) {}

    private:
        void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

        const juce::Font font;
    };

    juce::Component& parent;
    const juce::Font font;
    Choice actionButton{font}, dismissButton{font};
};
} // namespace kivo
