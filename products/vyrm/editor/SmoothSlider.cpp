/*
 * Draws a fader from its current value and rewrites its label when that value changes. paint turns
 * values into x positions, draws the rail from the zero position to the knob and then the knob on
 * top. The knob's picture comes from outside, through setKnobImage.
 */
#include "products/vyrm/editor/SmoothSlider.h"

namespace kivo::vyrm
{
SmoothSlider::SmoothSlider(ParameterManager& parameters, const juce::String& parameterID, juce::Point<float> offset,
                           juce::Label& valueLabel, juce::Label* infoLabel)
    : BoundSlider(parameters.getParameter(parameterID), LinearHorizontal),
      drawOffset(offset), readout{&valueLabel}, info{infoLabel}
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    getProperties().set(COMPONENT_PARAM_ID, parameterID);

    onValueChange = [this] { readout.label->setText(getTextFromValue(getValue()), juce::dontSendNotification); };
    // Gives the label its first text, before any change.
    onValueChange();
}

void SmoothSlider::setKnobImage(juce::Image image)
{
    knobImage = std::move(image);
    repaint();
}

void SmoothSlider::showLabels(bool visible) const
{
    readout.setVisible(visible);
    info.setVisible(visible);
}

void SmoothSlider::paint(juce::Graphics& g)
{
    const float radius = static_cast<float>(getHeight()) / 2.0f;
    // The knob's centre stays half a height from either end. At 100 by 20, without an offset, the
    // radius is 10 and the travel 80, so the range runs from 10 to 90.
    const float travel = static_cast<float>(getWidth() - getHeight());
    const auto xOf = [&](double value)
    { return drawOffset.x + radius + travel * static_cast<float>(valueToProportionOfLength(value)); };

    const float knobX = xOf(getValue());
    paintRail(g, xOf(0.0), knobX, drawOffset.y + radius);

    // Not through a filmstrip, which would snap the knob to whole pixels and off its rail.
    g.setOpacity(1.0f);
    g.drawImage(knobImage, {knobX - 9.0f + drawOffset.x, drawOffset.y + 0.5f, 20.0f, 20.0f},
                juce::RectanglePlacement::centred);
}

void SmoothSlider::paintRail(juce::Graphics& g, float startX, float knobX, float y) const
{
    constexpr float knobRadius = 6.0f;
    // The knob would cover a rail this short.
    if (std::abs(knobX - startX) <= knobRadius) return;

    const float endX = drawOffset.x + (knobX > startX ? knobX - knobRadius : knobX + knobRadius - 0.25f);
    const juce::Colour colour(0xffff8168);

    const juce::Graphics::ScopedSaveState state(g);
    // Transparent at zero and solid at the knob, whichever side of zero the knob is on.
    g.setGradientFill(juce::ColourGradient::horizontal(colour.withAlpha(0.0f), startX, colour, endX));
    for (const float lineY : {y - 1.25f, y + 1.25f})
        g.drawLine(startX, lineY, endX, lineY);
}
} // namespace kivo::vyrm
