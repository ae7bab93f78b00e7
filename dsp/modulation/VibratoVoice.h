#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/modulation/SteadySineLfo.h"

namespace Aurvex
{
/** One channel of a slow vibrato: a fully wet delay that swings between 0 and, at a depth of 1, 9 ms. */
class VibratoVoice
{
public:
    explicit VibratoVoice(double offsetRadians) : lfo(0.5, offsetRadians) {}

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        lfo.setSampleRate(sampleRate);
    }

    double process(double x, double depth)
    {
        delay.setDelay(lfo.nextUnipolar() * 9.0 * depth);
        return delay.process(x);
    }

private:
    Delay::Delay<18> delay;
    SteadySineLfo lfo;
};
} // namespace Aurvex
