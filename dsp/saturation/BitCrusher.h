#pragma once

#include "dsp/math/Stereo.h"

#include <cmath>

namespace Aurvex
{
/** Raises each magnitude to the next step above it, and silences what is quieter than 1/256. */
class BitCrusher
{
public:
    struct Options
    {
        double levels = 256.0; ///< Steps between 0 and full scale.
        double mix = 1.0;
    };

    explicit BitCrusher(Options options) : levels(options.levels), step(1.0 / options.levels), mix(options.mix) {}

    Stereo process(Stereo x) const { return crossfade(x, Stereo(crush(x.left()), crush(x.right())), mix); }

private:
    double crush(double x) const
    {
        const double magnitude = std::abs(x);
        return magnitude < threshold ? 0.0 : std::copysign((std::trunc(magnitude * levels) + 1.0) * step, x);
    }

    static constexpr double threshold = 1.0 / 256.0;

    double levels;
    double step;
    double mix;
};
} // namespace Aurvex
