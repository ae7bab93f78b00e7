#pragma once

#include "dsp/math/Stereo.h"

#include <cmath>

namespace Aurvex
{
/** Takes a sample at about the target rate and holds it, with no filter against aliasing. */
class SampleRateReducer
{
public:
    explicit SampleRateReducer(double targetRateHz) : targetRate(targetRateHz) {}

    void setSampleRate(double sampleRate)
    {
        ratio = sampleRate / targetRate;
        wholeRatio = std::floor(ratio);
        reset();
    }

    void reset()
    {
        held = previous = 0.0;
        counter = 0.0;
    }

    Stereo process(Stereo x)
    {
        if (counter > wholeRatio)
        {
            while (counter > ratio)
                counter -= ratio;
            held = crossfade(x, previous, ratio - wholeRatio);
        }
        counter += 1.0;
        previous = x;
        return held;
    }

private:
    double targetRate;
    double ratio = 1.0;
    double wholeRatio = 1.0;
    double counter = 0.0;
    Stereo held;
    Stereo previous;
};
} // namespace Aurvex
