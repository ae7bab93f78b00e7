/*
 * Describes the plugin's four parameters: ID, name, unit, range with its step, default and the way
 * values are written as text.
 */
#include "products/zanderly/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::zanderly
{
std::vector<ParameterDefinition> parameterTable()
{
    // One text serves the three percentages; Solo has words instead.
    const ParameterText number = numberText();

    // clang-format off
    return {
        // ID           name        unit  range                  default
        {ids::spank,    "Spank",    "%",  {0.0f, 100.0f, 1.0f},  50.0f, number},
        {ids::parallel, "Parallel", "%",  {0.0f, 100.0f, 0.1f},  0.0f,  number},
        {ids::output,   "Output",   "%",  {0.0f, 100.0f, 0.1f},  50.0f, number},
        {ids::solo,     "Solo",     "",   {0.0f, 1.0f, 1.0f},    0.0f,  switchText("off", "on")},
    };
    // clang-format on
}
} // namespace kivo::zanderly
