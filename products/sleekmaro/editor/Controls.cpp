/*
 * Draws the small toolbar controls and shows their state in a label that they do not own. Setting
 * or toggling a control goes through its bound parameter, while the label is shown on hover and
 * hidden when the pointer leaves.
 */
#include "products/sleekmaro/editor/Controls.h"

#include "framework/editor/Fonts.h"

namespace kivo::sleekmaro
{
// Both captions point at the same label, and `caption()` picks one by the toggle's state.
CaptionedToggle::CaptionedToggle(Parameter& edited, juce::Label& hoverLabel, const juce::String& offText,
                                 const juce::String& onText)
    : BoundButton(edited), offCaption{&hoverLabel, offText}, onCaption{&hoverLabel, onText}
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);

    // The host's changes arrive here too, and must not write into a label that another control is using.
    onClick = [this]
    {
        // The state has already changed by now, so a click under the pointer swaps the old text
        // for the new.
        if (isMouseOver()) caption().setVisible(true);
    };
}

void SmoothToggle::setAccentColour(juce::Colour colour)
{
    accent = colour;
    repaint();
}

void SmoothToggle::paint(juce::Graphics& g)
{
    g.setColour(getToggleState() ? accent : juce::Colour(0xffd3d3d3));
    g.setFont(fonts::label(7.0f));
    g.drawText("SOLO", getLocalBounds(), juce::Justification::centred);

    // In so small a word, a pale yellow is hard to tell from the grey.
    const auto rim = getLocalBounds().toFloat().reduced(0.5f, 1.5f);
    if (getToggleState()) g.drawRoundedRectangle(rim, rim.getHeight() / 2, 1.0f);
}

void SmoothToggle2::paint(juce::Graphics& g)
{
    // The colour is about 65 % opaque, so the icon still shows through. When on, nothing is drawn.
    if (!getToggleState()) g.fillAll(juce::Colour(0xa6e1e7e7));
}

SmoothSlider::SmoothSlider(Parameter& edited, juce::Label& hoverLabel)
    : BoundSlider(edited, LinearHorizontal), label(hoverLabel)
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    // Changes the text but not the visibility, so a value set by the host does not bring the label
    // up.
    onValueChange = [this] { label.setText(getTextFromValue(getValue()), juce::dontSendNotification); };
}

void SmoothSlider::setAccentColour(juce::Colour colour)
{
    accent = colour;
    repaint();
}

void SmoothSlider::mouseEnter(const juce::MouseEvent&)
{
    // Called by hand, since the value need not have changed since the label was last written.
    onValueChange();
    label.setVisible(true);
}

void SmoothSlider::paint(juce::Graphics& g)
{
    const auto track = getLocalBounds().reduced(5).toFloat();
    const auto start = track.withWidth(track.getHeight());
    const auto proportion = static_cast<float>(valueToProportionOfLength(getValue()));
    // The travel is the track less the knob's own width, which keeps the ring inside. A 110 by 20
    // control has a 100 by 10 track and 90 of travel, so a half-way value shifts the knob by 45.
    const auto knob = start.translated(proportion * (track.getWidth() - start.getWidth()), 0.0f);

    g.setColour(accent);
    g.drawEllipse(knob.reduced(0.5f), 1.0f);
    // Until the knob's left edge passes the starting centre, the trail would run backwards, so it
    // is left out.
    if (knob.getX() > start.getCentreX()) g.drawLine({start.getCentre(), {knob.getX(), knob.getCentreY()}});
}
} // namespace kivo::sleekmaro
