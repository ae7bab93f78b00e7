#pragma once

#include "dsp/delay/FixedDelay.h"

namespace Aurvex::ReverbAlgo
{
/** A delay inside a feedback and a feed-forward path of opposite gains: it smears time and leaves the tone alone. */
template <typename Sample>
class AllPass2
{
public:
    AllPass2(double delayMs, double loopGain) : line(delayMs), gain(loopGain) {}

    void setSampleRate(double sampleRate) { line.setSampleRate(sampleRate); }

    Sample process(Sample x)
    {
        const Sample delayed = line.read();
        const Sample stored = x - gain * delayed;
        line.write(stored);
        return gain * stored + delayed;
    }

private:
    Delay::FixedDelay<Sample> line;
    Sample gain;
};
} // namespace Aurvex::ReverbAlgo
