#pragma once

#include "framework/controls/KivoAudioTextEditor.h"
#include "framework/controls/ParameterBinding.h"

namespace kivo
{
/** An invisible slider to lay over a readout. Dragging vertically changes its parameter. While `allowsTyping` says
    so, a double-click blacks the readout out and opens a box to type a number in. */
class TindermarlEditBoxControl final : public BoundSlider
{
public:
    TindermarlEditBoxControl(Parameter& edited, const juce::Font& font, std::function<bool()> allowsTypingNow)
        : BoundSlider(edited, RotaryVerticalDrag), allowsTyping(std::move(allowsTypingNow))
    {
        getProperties().set(COMPONENT_PARAM_ID, parameter.paramID);
        setWantsKeyboardFocus(true);

        entryBox.setFont(font);
        entryBox.setColour(juce::TextEditor::highlightColourId, juce::Colour(0x73ffffff));
        entryBox.onNumber = [this](float number)
        {
            write(number);
            repaint();
        };
        addChildComponent(entryBox);
    }

    void paint(juce::Graphics& g) override
    {
        if (entryBox.isVisible()) g.fillAll(juce::Colours::black);
    }

    void resized() override
    {
        Slider::resized();
        entryBox.setBounds(getLocalBounds().withTrimmedBottom(1));
    }

    void mouseDoubleClick(const juce::MouseEvent&) override
    {
        if (!isEnabled() || !allowsTyping()) return;

        entryBox.open(juce::String(static_cast<int>(getValue() + 0.5)));
        repaint();
    }

private:
    const std::function<bool()> allowsTyping;
    KivoAudioTextEditor entryBox{"-.0987654321"};
};
} // namespace kivo
