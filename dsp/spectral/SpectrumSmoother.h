#pragma once

#include "dsp/math/TimeConstant.h"

#include <array>

namespace Aurvex
{
/** One glide per bin, all with the same time. */
template <std::size_t numBins>
class SpectrumSmoother
{
public:
    explicit SpectrumSmoother(double glideMs) : timeMs(glideMs) {}

    void setFrameRate(double framesPerSecond) { coefficient = glideCoefficient(timeMs, framesPerSecond); }

    /** Once per bin and frame. */
    double process(std::size_t bin, double target) { return values[bin] += (target - values[bin]) * coefficient; }

private:
    const double timeMs;
    double coefficient = 1.0;
    std::array<double, numBins> values{};
};
} // namespace Aurvex
