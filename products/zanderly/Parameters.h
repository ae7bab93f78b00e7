/*
 * Gives each parameter's ID string a constant and declares the table that describes the
 * parameters.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

namespace kivo::zanderly
{
namespace ids
{
inline constexpr const char* spank = "squeezeId";
inline constexpr const char* parallel = "parallelId";
inline constexpr const char* output = "outputId";
inline constexpr const char* solo = "soloId";
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::zanderly
