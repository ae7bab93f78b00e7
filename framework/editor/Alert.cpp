/*
 * Shows a message card with one or two buttons, centred over its owner. Both ways of opening it go
 * through show(), which puts the card in its one-button form, and ask() then adds the action
 * button. Closing only hides the component, so one object can serve many messages.
 */
#include "framework/editor/Alert.h"

namespace kivo
{
namespace
{
constexpr int cardWidth = 340, cardHeight = 136, margin = 18;
constexpr int buttonWidth = 76, buttonHeight = 24;

const juce::Colour cardColour{0xff1c1c20}, edgeColour{0xff55555e}, textColour{0xffe8e8ec};
} // namespace

Alert::Alert(juce::Component& owner, const juce::Font& textFont) : parent(owner), font(textFont)
{
    setAlwaysOnTop(true);
    addChildComponent(actionButton);
    addAndMakeVisible(dismissButton);
    dismissButton.onClick = [this] { setVisible(false); };

    dismissButton.setBounds(cardWidth - margin - buttonWidth, cardHeight - margin - buttonHeight, buttonWidth,
                            buttonHeight);
    // With the sizes above, the dismiss button starts at x = 246 and this one at 162, which leaves
    // 8 pixels between them.
    actionButton.setBounds(dismissButton.getBounds().translated(-buttonWidth - 8, 0));
}

void Alert::show(const juce::String& title, const juce::String& text)
{
    // paint() reads both texts back from the component, where accessibility clients find them too.
    setTitle(title);
    setDescription(text);
    // An earlier ask() may have left this button switched on.
    actionButton.setVisible(false);
    dismissButton.setButtonText("OK");

    setBounds(parent.getLocalBounds().withSizeKeepingCentre(cardWidth, cardHeight));
    parent.addAndMakeVisible(this);
    repaint();
}

void Alert::ask(const juce::String& title, const juce::String& text, const juce::String& actionName,
                std::function<void()> action)
{
    // Has to come first, since it hides the action button and resets the other one's text to "OK".
    show(title, text);
    dismissButton.setButtonText("Cancel");
    actionButton.setButtonText(actionName);
    actionButton.setVisible(true);
    actionButton.onClick = [this, action = std::move(action)]
    {
        // Hidden before the action runs, so a message that the action puts up with show() stays
        // visible.
        setVisible(false);
        action();
    };
}

void Alert::paint(juce::Graphics& g)
{
    const auto card = getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(cardColour);
    g.fillRoundedRectangle(card, 8.0f);
    g.setColour(edgeColour);
    g.drawRoundedRectangle(card, 8.0f, 1.0f);

    // Leaves 72 pixels of height: 26 for the title and 46 for the text, ending 4 pixels above the
    // buttons.
    auto area = getLocalBounds().reduced(margin).withTrimmedBottom(buttonHeight + 4);
    g.setColour(textColour);
    g.setFont(font.withHeight(font.getHeight() * 1.25f));
    g.drawText(getTitle(), area.removeFromTop(26), juce::Justification::topLeft);
    g.setColour(textColour.withAlpha(0.8f));
    g.setFont(font);
    g.drawFittedText(getDescription(), area, juce::Justification::topLeft, 3, 1.0f);
}

void Alert::Choice::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour(textColour.withAlpha(down ? 0.32f : highlighted ? 0.22f : 0.12f));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 5.0f);
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centred);
}
} // namespace kivo
