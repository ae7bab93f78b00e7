#pragma once

#include "dsp/math/Stereo.h"

#include <cmath>

namespace Aurvex
{
/** Each channel's nearest multiple of 1 / `stepsPerUnit`, judged in single precision. Halves round away from zero. */
inline Stereo quantise(Stereo x, double stepsPerUnit)
{
    // The rounding stays in float: GCC 12 drops a conversion to float and back when it vectorises the two channels.
    const auto nearest = [](double steps)
    {
        constexpr float justUnderHalf = 0.49999997f; // A full half would carry the float just below it up to 1.
        const auto narrowed = static_cast<float>(steps);
        return std::trunc(narrowed + std::copysign(justUnderHalf, narrowed));
    };

    const Stereo steps = x * stepsPerUnit;
    return Stereo(nearest(steps.left()), nearest(steps.right())) / stepsPerUnit;
}
} // namespace Aurvex
