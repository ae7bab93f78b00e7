#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/math/Stereo.h"

namespace Aurvex
{
/** Delays the left channel by 7.5 ms and the right by 15 ms, which the ear takes for width and not for an echo. */
class StereoOffsetDelay
{
public:
    StereoOffsetDelay()
    {
        left.setDelay(7.5);
        right.setDelay(15.0);
    }

    void setSampleRate(double sampleRate)
    {
        left.setSampleRate(sampleRate);
        right.setSampleRate(sampleRate);
    }

    void reset()
    {
        left.reset();
        right.reset();
    }

    Stereo process(Stereo x) { return {left.process(x.left()), right.process(x.right())}; }

private:
    Delay::Delay<20> left;
    Delay::Delay<20> right;
};
} // namespace Aurvex
