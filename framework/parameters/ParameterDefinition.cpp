/*
 * Builds a range whose position follows the logarithm of the value, so both ends must be above
 * zero and must differ.
 */
#include "framework/parameters/ParameterDefinition.h"

namespace kivo
{
juce::NormalisableRange<float> logarithmicRange(float start, float end, float interval)
{
    // From 20 to 20000, position 0.5 gives 20 * sqrt(1000), about 632.
    juce::NormalisableRange<float> range(
        start, end,
        [](float low, float high, float position) { return low * std::exp2(position * std::log2(high / low)); },
        [](float low, float high, float value)
        { return std::log2(juce::jlimit(low, high, value) / low) / std::log2(high / low); });
    range.interval = interval;
    return range;
}
} // namespace kivo
