/*
 * Names the parameters by their string IDs and declares the table that defines them. The `curve`
 * list ties the two functions together: the processor checks a changed ID against it, and on a
 * match calls `readThresholdShape`. A parameter that is read there but missing from the list would
 * not update the compressor when it changes.
 */
#pragma once

#include "dsp/spectral/ThresholdCurve.h"
#include "framework/parameters/ParameterDefinition.h"

namespace kivo::sleekmaro
{
// Holds bare pointers, so the strings must outlive it, as literals do.
struct PeakNodeParameters
{
    const char* frequency;
    const char* offset;
    const char* q;
};

namespace ids
{
// The suffix is the peak's index in `ThresholdShape::peaks`: 0 is left, 1 is right.
inline constexpr PeakNodeParameters leftPeak{"peakFrqID_0", "peakGainID_0", "peakQID_0"};
inline constexpr PeakNodeParameters rightPeak{"peakFrqID_1", "peakGainID_1", "peakQID_1"};
inline constexpr const char* power = "powerID";
inline constexpr const char* threshold = "thresholdID";
inline constexpr const char* lowShelfOffset = "loThresholdOffsetID";
inline constexpr const char* highShelfOffset = "hiThresholdOffsetID";
inline constexpr const char* centerFrequency = "frequencyID";
// Some strings differ from the constant's name, so search for both.
inline constexpr const char* focus = "definitionID";
inline constexpr const char* sideChain = "extDuckingID";
inline constexpr const char* solo = "soloModeID";
inline constexpr const char* output = "outputID";
inline constexpr const char* colorScheme = "colorID";
inline constexpr const char* meterMode = "meterModeId";
inline constexpr const char* algoMode = "algoModeId";
inline constexpr const char* selectedNode = "selected_node_id";

/** The ten that shape the threshold curve. */
inline constexpr std::array curve{centerFrequency,    threshold,       lowShelfOffset,  highShelfOffset,
                                  leftPeak.frequency, leftPeak.q,      leftPeak.offset, rightPeak.frequency,
                                  rightPeak.q,        rightPeak.offset};
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();

Aurvex::ThresholdShape readThresholdShape(const ParameterManager& parameters);
} // namespace kivo::sleekmaro
