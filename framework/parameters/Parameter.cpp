/*
 * Keeps a parameter's value in plain units and converts it to and from the host's 0..1. Edits
 * arrive through `setValue` and stored values through `restore`; both end in `store`, which queues
 * a change in the manager only if the value differs. Texts go through the definition's functions,
 * whose gaps are filled at construction, so they can be called without a check.
 */
#include "framework/parameters/Parameter.h"

#include "framework/parameters/ParameterManager.h"
#include "framework/parameters/ParameterTexts.h"

namespace kivo
{
namespace
{
ParameterDefinition withDefaultTexts(ParameterDefinition definition)
{
    const ParameterText defaults = decimalText(2);
    auto& text = definition.text;
    // Each function is filled by itself, so a definition may supply just one of them.
    if (!text.valueToTextFunction) text.valueToTextFunction = defaults.valueToTextFunction;
    if (!text.textToValueFunction) text.textToValueFunction = defaults.textToValueFunction;
    return definition;
}
} // namespace

Parameter::Parameter(ParameterDefinition source, ParameterManager& owner)
    : RangedAudioParameter({source.parameterID, 1}, source.parameterName,
                           juce::AudioProcessorParameterWithIDAttributes().withLabel(source.labelText)),
      definition(withDefaultTexts(std::move(source))), manager(owner),
      plainValue(definition.valueRange.snapToLegalValue(definition.defaultValue))
{}

void Parameter::restore(float value)
{
    if (!std::isfinite(value)) return;

    const float legal = definition.valueRange.snapToLegalValue(value);
    if (legal == plainValue) return;

    store(legal);
    // Listeners are told directly because `setValueNotifyingHost` would go through `setValue` and
    // apply `limitEdit`, which depends on what the other parameters hold at that moment. The value
    // is stored first, so a listener that reads it back gets the new one.
    sendValueChangedMessageToListeners(getValue());
}

void Parameter::setValue(float normalised)
{
    // Hosts echo values back. That is no edit, and must not move a value by a rounding error or by a limit.
    if (!std::isfinite(normalised) || normalised == getValue()) return;

    const float value = convertFrom0to1(normalised);
    store(definition.limitEdit ? definition.limitEdit(manager, value) : value);
}

void Parameter::store(float value)
{
    // The new value is in place before the change is queued, so whoever drains the queue cannot
    // read the old one for it. The exchange compares and writes in one step, even with several
    // threads storing.
    if (plainValue.exchange(value) != value) manager.queueChange(*this);
}

juce::String Parameter::getText(float normalised, int /*maximumLength*/) const
{
    // A position that is not finite shows the text of the current value.
    return definition.text.valueToTextFunction(std::isfinite(normalised) ? convertFrom0to1(normalised)
                                                                         : getPlainValue());
}

float Parameter::getValueForText(const juce::String& text) const
{
    const float value = definition.text.textToValueFunction(text);
    // A text function can answer not a number to refuse a text, which leaves the value where it
    // is.
    return std::isnan(value) ? getValue() : convertTo0to1(value);
}
} // namespace kivo
