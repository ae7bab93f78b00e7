#pragma once

#include "dsp/math/Constants.h"

#include <algorithm>
#include <vector>

namespace Aurvex::Delay
{
/** A delay line of up to `MaxMs` milliseconds with linear interpolation and feedback, for `double` or `Stereo`
    samples. It has no buffer until it is given a sample rate. */
template <int MaxMs, typename Sample = double>
class Delay
{
public:
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        size = std::max(1, static_cast<int>(sampleRate * MaxMs / 1000.0));
        buffer.assign(static_cast<std::size_t>(size), Sample{});
        writeIndex = 0;
        setDelay(delayMs);
    }

    /** A delay that the line cannot hold becomes the nearest one that it can. */
    void setDelay(double ms)
    {
        delayMs = ms;
        const double samples = std::min(std::max(ms * 0.001 * sampleRate, 0.0), size - 1.0);
        wholeSamples = static_cast<int>(samples);
        fraction = samples - wholeSamples;
    }

    void setFeedback(double share) { feedback = share; }

    void reset() { std::fill(buffer.begin(), buffer.end(), Sample{}); }

    Sample process(Sample x)
    {
        Sample* const line = buffer.data();
        const int newer = writeIndex - wholeSamples + (writeIndex < wholeSamples ? size : 0);
        const int older = (newer == 0 ? size : newer) - 1;

        const Sample y = line[older] * fraction + (wholeSamples == 0 ? x : line[newer]) * (1.0 - fraction);
        line[writeIndex] = y * feedback + x;
        if (++writeIndex == size) writeIndex = 0;
        return y;
    }

private:
    std::vector<Sample> buffer;
    int size = 1;
    int writeIndex = 0;
    int wholeSamples = 0;
    double fraction = 0.0;
    double feedback = 0.0;
    double delayMs = 0.0;
    double sampleRate = defaultSampleRate;
};
} // namespace Aurvex::Delay
