/*
 * Names the parameters by the strings that the table defines them with and the processor looks
 * them up by. Both sides use these constants, so a string is spelled in one place only.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

namespace kivo::vyrm
{
namespace ids
{
inline constexpr const char* power = "power";
inline constexpr const char* drive = "drive";
inline constexpr const char* output = "output";
// The string differs from the constant's name, so code should refer to the constant.
inline constexpr const char* autoGain = "link";
inline constexpr const char* mix = "mix";
inline constexpr const char* glue = "glue";
inline constexpr const char* wear = "wear";
inline constexpr const char* noise = "noise";
inline constexpr const char* model = "model";
inline constexpr const char* input = "input";
inline constexpr const char* presence = "presence";
inline constexpr const char* hiShape = "hi_shape";
inline constexpr const char* loShape = "lo_shape";
inline constexpr const char* colorScheme = "colorID";
inline constexpr const char* hostBypass = "host_bypass";
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::vyrm
