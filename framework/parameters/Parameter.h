#pragma once

#include "framework/parameters/ParameterDefinition.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kivo
{
/** A host parameter made from a definition. Its value is always finite and legal, and every change is queued in its
    manager. Safe on any thread. */
class Parameter final : public juce::RangedAudioParameter
{
public:
    Parameter(ParameterDefinition definition, ParameterManager& manager);

    const ParameterDefinition& getDefinition() const { return definition; }
    float getPlainValue() const { return plainValue; }

    /** Takes a stored plain value, whatever the other parameters hold, and tells the host and the controls. */
    void restore(float value);

    float getValue() const override { return convertTo0to1(plainValue); }
    void setValue(float normalised) override;
    float getDefaultValue() const override { return convertTo0to1(definition.defaultValue); }

    juce::String getText(float normalised, int maximumLength) const override;
    float getValueForText(const juce::String& text) const override;

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return definition.valueRange; }
    bool isMetaParameter() const override { return definition.kind == ParameterDefinition::Kind::meta; }
    bool isBoolean() const override { return definition.kind == ParameterDefinition::Kind::boolean; }
    bool isDiscrete() const override { return isBoolean(); }

private:
    void store(float value);

    const ParameterDefinition definition;
    ParameterManager& manager;
    std::atomic<float> plainValue;
};
} // namespace kivo
