#pragma once

#include "dsp/Effect.h"

#include <array>
#include <vector>

namespace kivo
{
/** The recent input of a product with latency, from which the host's bypass is played with the same timing.
    It is fed all the time, so it never holds stale audio when it comes into use. */
class BypassDelay
{
public:
    static constexpr int maxChannels = 2;

    /** The longest block that `read` can fill. */
    static constexpr int maxReadLength = 512;

    /** Sizes and empties the delay. */
    void prepare(int maxLatencySamples);

    void write(Aurvex::AudioBlock input);

    /** Fills the block with the samples that were written last, delayed by `latencySamples`. */
    void read(Aurvex::AudioBlock output, int latencySamples) const;

private:
    std::array<std::vector<float>, maxChannels> lines;
    int size = 0;
    int writeIndex = 0;
};
} // namespace kivo
