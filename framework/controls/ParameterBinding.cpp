/*
 * Carries values between a control and its parameter, and tells the host when a change begins and
 * ends. Controls write plain values, which are normalised here before they reach the host. The
 * slider takes over the parameter's range and text, so both follow the same law.
 */
#include "framework/controls/ParameterBinding.h"

namespace kivo
{
void ParameterBinding::write(float value)
{
    const float normalised = parameter.convertTo0to1(value);
    // A refresh from the parameter must not be written back to it, and an unchanged value is not
    // worth a notification.
    if (refreshing || normalised == parameter.getValue()) return;

    // A lone change gets a gesture of its own. Within a drag both calls do nothing, and the drag's
    // gesture stays open.
    const bool wasInGesture = inGesture;
    setInGesture(true);
    parameter.setValueNotifyingHost(normalised);
    setInGesture(wasInGesture);
}

void ParameterBinding::setInGesture(bool begun)
{
    // Only a change of state goes through, which keeps begin and end in pairs.
    if (std::exchange(inGesture, begun) == begun) return;

    if (begun) parameter.beginChangeGesture();
    else parameter.endChangeGesture();
}

BoundSlider::BoundSlider(Parameter& bound, SliderStyle style) : Slider(style, NoTextBox), ParameterBinding(bound)
{
    const auto& range = bound.getNormalisableRange();
    // Wraps the float range's methods for a slider that works in doubles. They refer to the
    // parameter's range, so the parameter must outlive the slider.
    const auto inDoubles = [&range](float (juce::NormalisableRange<float>::*law)(float) const)
    { return [&range, law](double, double, double x) -> double { return (range.*law)(static_cast<float>(x)); }; };

    juce::NormalisableRange<double> sliderRange(range.start, range.end,
                                                inDoubles(&juce::NormalisableRange<float>::convertFrom0to1),
                                                inDoubles(&juce::NormalisableRange<float>::convertTo0to1),
                                                inDoubles(&juce::NormalisableRange<float>::snapToLegalValue));
    sliderRange.interval = range.interval;

    // The range must be set before the first refresh, since a slider limits its value to the range
    // it has.
    setNormalisableRange(sliderRange);
    setDoubleClickReturnValue(true, bound.getDefinition().defaultValue);
    setTitle(bound.name);
    refreshFromParameter();
}

juce::String BoundSlider::getTextFromValue(double value)
{
    return parameter.getDefinition().text.valueToTextFunction(static_cast<float>(value));
}

BoundButton::BoundButton(Parameter& bound) : ParameterBinding(bound)
{
    setTitle(bound.name);
    refreshFromParameter();
}
} // namespace kivo
