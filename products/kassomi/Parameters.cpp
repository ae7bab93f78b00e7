/*
 * Lists the plug-in's parameters with their ranges, defaults and texts, in the units the user
 * sees. Scaling to what the effect wants happens later, in the processor's parameterChanged:
 * Shape, for example, runs from 0 to 10 in whole steps and is multiplied by ten there.
 */
#include "products/kassomi/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::kassomi
{
std::vector<ParameterDefinition> parameterTable()
{
    // One text shared by all the percent rows; Magic alone uses a switch text.
    const ParameterText number = numberText();

    // clang-format off
    return {
        // ID         name      unit  range                  default
        {ids::heat,   "Heat",   "%",  {0.0f, 100.0f, 0.1f},  0.0f,   number},
        {ids::wash,   "Wash",   "%",  {0.0f, 100.0f, 0.1f},  0.0f,   number},
        {ids::drift,  "Drift",  "%",  {0.0f, 100.0f, 0.1f},  0.0f,   number},
        {ids::magic,  "Magic",  "",   {0.0f, 1.0f, 1.0f},    0.0f,   switchText("off", "on")},
        {ids::mix,    "Mix",    "%",  {0.0f, 100.0f, 0.1f},  100.0f, number},
        {ids::output, "Output", "%",  {0.0f, 100.0f, 0.1f},  80.0f,  number},
        {ids::noise,  "Static", "%",  {0.0f, 100.0f, 0.1f},  0.0f,   number},
        {ids::shape,  "Shape",  "%",  {0.0f, 10.0f, 1.0f},   0.0f,   number},
    };
    // clang-format on
}
} // namespace kivo::kassomi
