#pragma once

#include <cmath>

namespace Aurvex
{
/** What the time of a one-pole glide means: the logarithm of the share of a step that is left after it. */
namespace Glide
{
inline constexpr double ninetyNinePercent = -4.605;
inline constexpr double oneTimeConstant = -1.00239343;
} // namespace Glide

/** The share of the remaining distance that a one-pole glide covers per step. A time of 0 jumps. */
inline double glideCoefficient(double timeMs, double sampleRate, double k = Glide::ninetyNinePercent)
{
    return timeMs == 0.0 ? 1.0 : 1.0 - std::exp(k / (timeMs * 0.001 * sampleRate));
}
} // namespace Aurvex
