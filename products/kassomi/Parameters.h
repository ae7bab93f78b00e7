/*
 * Names the identifiers by which the parameter table, the processor and the editor mean the same
 * parameter, so a change of spelling here reaches all three.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

namespace kivo::kassomi
{
namespace ids
{
inline constexpr const char* heat = "heatId";
inline constexpr const char* wash = "washId";
inline constexpr const char* drift = "driftId";
inline constexpr const char* magic = "magicId";
inline constexpr const char* mix = "mixId";
inline constexpr const char* output = "outputId";
// Shown to the user as Static.
inline constexpr const char* noise = "noiseId";
inline constexpr const char* shape = "shapeId";
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::kassomi
