/*
 * Names the parameters' IDs once, for both the table and the dispatch in the processor. The texts
 * are also written to the host state and looked up again on loading.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

namespace kivo::gristomo
{
namespace ids
{
// Changing a text cuts the link to saved states: the old entry is no longer found, and the
// parameter falls back to its default.
inline constexpr const char* power = "powerId";
inline constexpr const char* spankIntensity = "spankIntensityId";
inline constexpr const char* spankLevel = "spankLevelId";
inline constexpr const char* dryLevel = "dryLevelId";
// Some texts differ from the name of their constant; the text is what counts in a state.
inline constexpr const char* heatLevel = "spiceLevelId";
inline constexpr const char* heatIntensity = "spiceIntensityId";
inline constexpr const char* solo = "ssoloId";
inline constexpr const char* punch = "punchyModeId";
inline constexpr const char* smack = "smackModeId";
inline constexpr const char* sideChainFilter = "sideChainHpfId";
inline constexpr const char* mono = "monoId";
inline constexpr const char* autoGain = "gainMatchId";
inline constexpr const char* meterMode = "meterModeId";
inline constexpr const char* output = "outputId";
inline constexpr const char* balance = "balanceId";
inline constexpr const char* extraHot = "fireModeId";
inline constexpr const char* tone = "toneId";
// In the chain this one switches the tape's `setLowPreserve`, not a filter of its own.
inline constexpr const char* heatHighPass = "hpfId";
inline constexpr const char* heatLowPass = "lpfId";
inline constexpr const char* theme = "backgroundThemeId";
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::gristomo
