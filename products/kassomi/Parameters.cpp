#include "products/kassomi/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::kassomi
{
std::vector<ParameterDefinition> parameterTable()
{
    // clang-format off
    return {
        // ID         name      unit  range                  default
        {ids::heat,   "Heat",   "%",  {0.0f, 100.0f, 0.1f},  0.0f},
        {ids::wash,   "Wash",   "%",  {0.0f, 100.0f, 0.1f},  0.0f},
        {ids::drift,  "Drift",  "%",  {0.0f, 100.0f, 0.1f},  0.0f},
        {ids::magic,  "Magic",  "",   {0.0f, 1.0f, 1.0f},    0.0f,  switchText("off", "on")},
        {ids::mix,    "Mix",    "%",  {0.0f, 100.0f, 0.1f},  100.0f},
        {ids::output, "Output", "%",  {0.0f, 100.0f, 0.1f},  80.0f},
        {ids::noise,  "Static", "%",  {0.0f, 100.0f, 0.1f},  0.0f},
        {ids::shape,  "Shape",  "%",  {0.0f, 10.0f, 1.0f},   0.0f},
    };
    // clang-format on
}
} // namespace kivo::kassomi
