/*
 * Implements rotary sliders that mirror their value in a hover caption, and variants that are set
 * by clicking. Value changes reach the caption through onValueChange, while hovering controls its
 * visibility. Click variants turn a mouse position into a value through valueForClick, which
 * subclasses may override, and set it when the button is released.
 */
#include "products/halcyra/editor/ParameterSlider.h"

#include "products/halcyra/editor/Look.h"

namespace kivo::halcyra
{
ParameterSlider::ParameterSlider(Parameter& edited, juce::Label* valueLabel, juce::Point<float> drawingOffset)
    : BoundSlider(edited, RotaryVerticalDrag), caption{valueLabel}, offset(drawingOffset)
{
    getProperties().set(COMPONENT_PARAM_ID, parameter.paramID);
    onValueChange = [this] { updateValueLabel(getValue()); };
    setDoubleClickReturnValue(false, 0.0); // A double-click is two clicks, or two presses that move nothing.
}

void ParameterSlider::mouseEnter(const juce::MouseEvent&)
{
    updateValueLabel(getValue());
    caption.setVisible(showsCaption());
}

void ParameterSlider::updateValueLabel(double value)
{
    if (caption.label != nullptr) caption.label->setText(getTextFromValue(value), juce::dontSendNotification);
}

ClickSlider::ClickSlider(Parameter& edited, juce::Label* valueLabel, juce::Point<float> drawingOffset)
    : ParameterSlider(edited, valueLabel, drawingOffset)
{}

void ClickSlider::mouseUp(const juce::MouseEvent& event)
{
    // Set before the base class ends the gesture, so that the change falls inside it.
    if (isEnabled()) setValue(valueForClick(event), juce::sendNotificationSync);
    Slider::mouseUp(event); // Ends the gesture that the press began.
}

int ClickSlider::valueForClick(const juce::MouseEvent&) const
{
    return getValue() < getMaximum() ? getWholeValue() + 1 : 0;
}

void DotSelector::mouseEnter(const juce::MouseEvent& event)
{
    ClickSlider::mouseEnter(event);
    // Replaces the current value, which the base class has just written, with the one under the
    // pointer.
    mouseMove(event);
}

void DotSelector::paint(juce::Graphics& g)
{
    for (int value = 0; value <= getMaximum(); ++value)
    {
        g.setColour(value == getWholeValue() ? colours::lightPurple : colours::dimPurple);
        g.fillEllipse(juce::Rectangle(8.0f, 8.0f).withPosition(getDotCorner(value)));
    }
}
} // namespace kivo::halcyra
