/*
 * Defines the parameters with their ranges, defaults and texts, and gathers those of the threshold
 * curve into one shape for the compressor. The snap functions limit an edited frequency by the
 * current values of its neighbours, so they need the manager as well as the new value.
 */
#include "products/sleekmaro/Parameters.h"

#include "framework/parameters/ParameterManager.h"
#include "framework/parameters/ParameterTexts.h"

namespace kivo::sleekmaro
{
namespace
{
constexpr auto lowestHz = static_cast<float>(Aurvex::AudibleRange::lowestHz);
constexpr auto highestHz = static_cast<float>(Aurvex::AudibleRange::highestHz);

// An edit keeps the three frequencies in order and about a tenth apart.
float snapLeftFrequency(const ParameterManager& parameters, float hz)
{
    // The upper limit is applied last and so wins if the two cross. With the centre at 632 Hz, an
    // edit to 600 Hz ends at 568.8.
    return std::min(std::max(hz, lowestHz * 1.1f), parameters.getParameterValue(ids::centerFrequency) * 0.9f);
}

float snapRightFrequency(const ParameterManager& parameters, float hz)
{
    // With the centre at 632 Hz, an edit to 650 Hz ends at 695.2. The top limit is applied last,
    // so the peak stays a tenth below the highest frequency even when the centre is close to it.
    return std::min(std::max(hz, parameters.getParameterValue(ids::centerFrequency) * 1.1f), highestHz * 0.9f);
}

float snapCenterFrequency(const ParameterManager& parameters, float hz)
{
    // These factors are the inverses of the 0.9 and 1.1 above, so a side handle moved right up to
    // its limit does not push the centre away: 568.8 times 1.1111112 is 632 again.
    const float lower = parameters.getParameterValue(ids::leftPeak.frequency) * 1.1111112f;
    const float upper = parameters.getParameterValue(ids::rightPeak.frequency) * 0.9090909f;
    // The lower limit is tested first and wins if the two cross, where `std::clamp` would be
    // undefined. With the peaks at 316 and 1264 Hz, the centre can go from about 351 to 1149 Hz.
    return lower > hz ? lower : std::min(upper, hz);
}
} // namespace

// The three frequency rows end in a snap function, with `{}` holding the place of the field before
// it. Their defaults lie an octave apart, well inside the limits that the snap functions set.
std::vector<ParameterDefinition> parameterTable()
{
    using Range = juce::NormalisableRange<float>;
    const Range hertz = logarithmicRange(lowestHz, highestHz);
    // Offsets are relative to the global threshold and span 96 dB both ways, so their sum can
    // leave the threshold's own range.
    const Range offset{-96.0f, 96.0f, 0.1f};
    const Range q{0.2f, 10.0f, 0.001f};
    // `parameterChanged` in the processor turns these percentages into a blur or a gain.
    const Range percent{0.0f, 100.0f, 1.0f};
    const Range onOff{0.0f, 1.0f, 1.0f};
    const ParameterText plain = numberText();

    // clang-format off
    return {
        // ID                      name                    unit  range                 default
        {ids::leftPeak.frequency,  "Left Peak Frequency",  "",   hertz,                316.0f,  plain, {}, snapLeftFrequency},
        {ids::leftPeak.offset,     "Left Peak Offset",     "db", offset,               0.0f,    plain},
        {ids::leftPeak.q,          "Left Peak Q",          "",   q,                    0.5f,    plain},
        {ids::rightPeak.frequency, "Right Peak Frequency", "",   hertz,                1264.0f, plain, {}, snapRightFrequency},
        {ids::rightPeak.offset,    "Right Peak Offset",    "db", offset,               0.0f,    plain},
        {ids::rightPeak.q,         "Right Peak Q",         "",   q,                    0.5f,    plain},
        {ids::power,               "Plugin Active",        "",   onOff,                1.0f,    switchText("OFF", "ON")},
        {ids::threshold,           "Global Threshold",     "db", {-96.0f, 0.0f, 0.1f}, -32.0f,  plain},
        {ids::lowShelfOffset,      "Low Shelf Offset",     "db", offset,               0.0f,    plain},
        {ids::highShelfOffset,     "High Shelf Offset",    "db", offset,               0.0f,    plain},
        {ids::centerFrequency,     "Center Frequency",     "hz", hertz,                632.0f,  plain, {}, snapCenterFrequency},
        {ids::focus,               "Focus",                "%",  percent,              75.0f,   plain},
        {ids::sideChain,           "Side Chain",           "",   onOff,                0.0f,    plain},
        {ids::solo,                "Solo",                 "",   onOff,                0.0f,    plain},
        {ids::output,              "Output",               "%",  percent,              80.0f,   plain},
        {ids::colorScheme,         "Color Scheme",         "",   {0.0f, 2.0f, 1.0f},   0.0f,    choiceText({"PINK", "GREEN", "BLUE"})},
        {ids::meterMode,           "Meter Mode",           "",   onOff,                0.0f,    switchText("PEAK", "RMS")},
        {ids::algoMode,            "Algo Mode",            "",   onOff,                1.0f,    switchText("CLASSIC", "HIGH-RES")},
        {ids::selectedNode,        "Selected Node",        "",   {-1.0f, 4.0f, 1.0f},  -1.0f,   plain},
    };
    // clang-format on
}

// Reads all ten values each time, so a change to one of them sends a complete shape.
Aurvex::ThresholdShape readThresholdShape(const ParameterManager& parameters)
{
    const auto value = [&](const char* id) { return double{parameters.getParameterValue(id)}; };
    // The order matters below: `SoloFilter` takes the left peak from index 0 and the right one
    // from index 1.
    const auto peak = [&](const PeakNodeParameters& node) {
        return Aurvex::PeakNode{value(node.frequency), value(node.offset), value(node.q)};
    };

    return {.thresholdDb = value(ids::threshold),
            .centerHz = value(ids::centerFrequency),
            .lowShelfOffsetDb = value(ids::lowShelfOffset),
            .highShelfOffsetDb = value(ids::highShelfOffset),
            .peaks = {peak(ids::leftPeak), peak(ids::rightPeak)}};
}
} // namespace kivo::sleekmaro
