/*
 * Holds the IDs through which the table, the processor and the editor mean the same parameter, and
 * declares the table itself. The processor compares them as text, so each string must stay unique.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

namespace kivo::rebondo
{
namespace ids
{
// The editor also uses the two time IDs as component IDs, to find the knobs it shows and hides.
inline constexpr const char* timeSync = "delayTimeId";
inline constexpr const char* timeMs = "delayTimeMsId";
inline constexpr const char* mode = "delayFeelId";
inline constexpr const char* feedback = "delayFeedbackId";
inline constexpr const char* pingPong = "delayPingPongId";
inline constexpr const char* wider = "delayWiderId";
inline constexpr const char* richer = "delayRicherId";
inline constexpr const char* pan = "delayPanningId";
inline constexpr const char* mono = "delayMonoId";
inline constexpr const char* lowCut = "delayLowCutId";
inline constexpr const char* highCut = "delayHighCutId";
inline constexpr const char* attack = "delayAttackId";
inline constexpr const char* sustain = "delaySustainId";
inline constexpr const char* cheap = "delaylofiId";
// The text differs from the constant's name here and in a few others, so a search for one misses
// the other.
inline constexpr const char* tape = "delaySpiceId";
inline constexpr const char* sauce = "delaySauceId";
inline constexpr const char* swirl = "delaySwirlId";
inline constexpr const char* destiny = "delayDestinyId";
inline constexpr const char* ducker = "delayDuckingId";
inline constexpr const char* dry = "delayDryOutId";
inline constexpr const char* wet = "delayWetOutId";
inline constexpr const char* theme = "backgroundThemeId";
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::rebondo
