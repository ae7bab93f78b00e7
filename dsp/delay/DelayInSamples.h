#pragma once

#include "dsp/math/Stereo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Aurvex::Delay
{
/** A stereo delay of a whole number of samples, at least one, for lining a dry path up with a processed one. */
class DelayInSamples
{
public:
    explicit DelayInSamples(std::size_t numSamples = 1) : frames(numSamples) {}

    /** Allocates, and empties the delay. */
    void setDelay(int numSamples) { *this = DelayInSamples(static_cast<std::size_t>(numSamples)); }

    void reset()
    {
        std::fill(frames.begin(), frames.end(), Stereo{});
        index = 0;
    }

    Stereo process(Stereo x)
    {
        const Stereo y = std::exchange(frames[index], x);
        if (++index == frames.size()) index = 0;
        return y;
    }

private:
    std::vector<Stereo> frames;
    std::size_t index = 0;
};
} // namespace Aurvex::Delay
