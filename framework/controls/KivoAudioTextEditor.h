#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo
{
/** A bare white text box for typing a number over a control. It is hidden until it is opened, and Return or the loss
    of the focus closes it and hands the number over. */
class KivoAudioTextEditor final : public juce::TextEditor
{
public:
    /** Called once per opening, with the text's leading number, or 0 if it has none. */
    std::function<void(float)> onNumber;

    explicit KivoAudioTextEditor(const juce::String& allowedCharacters = "-+.0987654321")
    {
        for (const auto id : {outlineColourId, focusedOutlineColourId, backgroundColourId})
            setColour(id, juce::Colours::transparentWhite);
        setColour(textColourId, juce::Colours::white);
        setColour(highlightedTextColourId, juce::Colours::white);
        setColour(highlightColourId, juce::Colour(0x7fd3d3d3));
        setColour(juce::CaretComponent::caretColourId, juce::Colours::white);

        // The box is hardly higher than its text, which any margin would push out of sight.
        setBorder({});
        setIndents(0, 0);
        setJustification(juce::Justification::centred);
        setInputRestrictions(6, allowedCharacters);
        setSelectAllWhenFocused(true);
        onReturnKey = onFocusLost = [this] { close(); };
    }

    void open(const juce::String& text)
    {
        setText(text, false);
        setVisible(true);
        selectAll();
        if (isShowing()) grabKeyboardFocus();
    }

    void close()
    {
        if (!isVisible()) return;

        setVisible(false);
        onNumber(getText().getFloatValue());
    }
};
} // namespace kivo
