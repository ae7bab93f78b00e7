#pragma once

#include "dsp/noise/White.h"

#include <array>
#include <numeric>

namespace Aurvex::Noise
{
/** Pink noise between -1 and 1, after Voss: the mean of five white rows, each held twice as long as the one before. */
class Pink
{
public:
    void seed(std::uint64_t newSeed) { white.seed(newSeed); }

    double nextPink()
    {
        for (std::size_t row = 0; row < numRows && counter % (1U << row) == 0; ++row)
            rowValues[row] = white.nextSample();

        ++counter;
        return std::accumulate(rowValues.begin(), rowValues.end(), 0.0) * (1.0 / numRows);
    }

private:
    static constexpr std::size_t numRows = 5;

    White white;
    std::array<double, numRows> rowValues{};
    unsigned counter = 0;
};
} // namespace Aurvex::Noise
