#pragma once

#include "dsp/delay/DelayInSamples.h"

namespace Aurvex::Delay
{
/** A stereo delay of exactly `NumSamples`, at any sample rate. */
template <std::size_t NumSamples>
class DelayInSamplesStaticStereo : private DelayInSamples
{
public:
    DelayInSamplesStaticStereo() : DelayInSamples(NumSamples) {}

    using DelayInSamples::process;
    using DelayInSamples::reset;
};
} // namespace Aurvex::Delay
