#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace kivo
{
class ParameterManager;

/** The key of the component property that names the parameter which a control edits. */
inline constexpr const char* COMPONENT_PARAM_ID = "COMPONENT_PARAM_ID";

/** How a parameter's plain value is shown and typed. An empty function stands for the default: two decimals one way,
    the leading number the other. */
struct ParameterText
{
    std::function<juce::String(float)> valueToTextFunction{};
    std::function<float(const juce::String&)> textToValueFunction{};
};

/** One row of a product's parameter table. */
struct ParameterDefinition
{
    enum class Kind
    {
        ordinary,
        meta,   ///< The host is told that changing it may change others.
        boolean ///< The host is told that it is a switch.
    };

    juce::String parameterID{}; ///< Projects and presets store values under it, so it never changes.
    juce::String parameterName{};
    juce::String labelText{};
    juce::NormalisableRange<float> valueRange{0.0f, 1.0f, 1.0f};
    float defaultValue = 0.0f;
    ParameterText text{};
    Kind kind = Kind::ordinary;

    /** For a parameter that must keep its distance from others: the nearest value that they allow. It limits single
        edits, never a stored value that is being restored. Called on any thread. */
    std::function<float(const ParameterManager&, float)> limitEdit{};
};

/** A range in which equal distances are equal musical intervals. */
juce::NormalisableRange<float> logarithmicRange(float start, float end, float interval = 0.0f);

inline bool isOn(double value)
{
    return value >= 0.5;
}
} // namespace kivo
