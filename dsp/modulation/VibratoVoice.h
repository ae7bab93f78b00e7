#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/modulation/OscDigital.h"

namespace Aurvex
{
/** One channel of a slow vibrato: a fully wet delay that swings between 0 and, at a depth of 1, 9 ms. */
class VibratoVoice
{
public:
    explicit VibratoVoice(double phaseOffsetCycles)
        : oscillator({.rateHz = 0.5, .phaseOffset = phaseOffsetCycles, .unipolar = true})
    {}

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        oscillator.setSampleRate(sampleRate);
    }

    double process(double x, double depth)
    {
        if (depth == 0.0)
        {
            oscillator.advance();
            delay.setDelay(0.0);
        }
        else
        {
            delay.setDelay(oscillator.next() * 9.0 * depth);
        }
        return delay.process(x);
    }

private:
    Delay::Delay<18> delay;
    Osc::SineDigital oscillator;
};
} // namespace Aurvex
