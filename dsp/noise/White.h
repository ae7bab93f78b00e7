#pragma once

#include <cstdint>

namespace Aurvex::Noise
{
/** White noise from a generator of its own. Unless it is seeded, no two instances play the same sequence. */
class White
{
public:
    White();

    void seed(std::uint64_t newSeed) { state = newSeed; }

    /** Uniform over 0..32767: the top bits of a 64-bit linear congruential generator. */
    int nextInt()
    {
        state = state * 6364136223846793005U + 1442695040888963407U;
        return static_cast<int>(state >> 49);
    }

    /** Uniform over -1..1. */
    double nextSample() { return nextInt() * (2.0 / 32767.0) - 1.0; }

private:
    std::uint64_t state;
};
} // namespace Aurvex::Noise
