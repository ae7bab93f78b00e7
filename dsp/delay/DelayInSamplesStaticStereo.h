#pragma once

#include "dsp/math/Stereo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Aurvex::Delay
{
/** A stereo delay of exactly `NumSamples`, for lining a dry path up with a processed one. */
template <std::size_t NumSamples>
class DelayInSamplesStaticStereo
{
public:
    void reset()
    {
        std::fill(frames.begin(), frames.end(), Stereo{});
        index = 0;
    }

    Stereo process(Stereo x)
    {
        const Stereo y = std::exchange(frames[index], x);
        if (++index == NumSamples) index = 0;
        return y;
    }

private:
    std::vector<Stereo> frames = std::vector<Stereo>(NumSamples);
    std::size_t index = 0;
};
} // namespace Aurvex::Delay
