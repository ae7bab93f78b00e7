#include "products/halcyra/editor/ParameterSlider.h"

#include "products/halcyra/editor/Look.h"

namespace kivo::halcyra
{
ParameterSlider::ParameterSlider(Parameter& edited, juce::Label* valueLabel, juce::Point<float> drawingOffset)
    : Slider(RotaryVerticalDrag, NoTextBox), parameter(edited), caption{valueLabel}, offset(drawingOffset)
{
    const auto& range = parameter.getNormalisableRange();
    setRange(range.start, range.end, range.interval);
    setValue(parameter.getPlainValue(), juce::dontSendNotification);
    setTitle(parameter.name);
    getProperties().set(COMPONENT_PARAM_ID, parameter.paramID);
}

void ParameterSlider::updateFromParameter()
{
    const double shown = getValue();
    setValue(parameter.getPlainValue(), juce::dontSendNotification);
    if (getValue() != shown) updateValueLabel(getValue());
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

juce::String ParameterSlider::getTextFromValue(double value)
{
    return parameter.getDefinition().text.valueToTextFunction(static_cast<float>(value));
}

void ParameterSlider::valueChanged()
{
    parameter.setValueNotifyingHost(parameter.convertTo0to1(static_cast<float>(getValue())));
    updateValueLabel(getValue());
}

void ParameterSlider::startedDragging()
{
    if (!std::exchange(inGesture, true)) parameter.beginChangeGesture();
}

void ParameterSlider::stoppedDragging()
{
    if (std::exchange(inGesture, false)) parameter.endChangeGesture();
}

void ClickSlider::mouseUp(const juce::MouseEvent& event)
{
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
