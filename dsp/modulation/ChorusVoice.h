#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/modulation/SineLfo.h"

namespace Aurvex
{
/** Adds a copy of the signal whose delay swings between 1 ms and, at full depth, 10 ms. */
template <typename Sample>
class ChorusVoice
{
public:
    struct Options
    {
        double rateHz = 1.0;
        double depth = 0.0;
        double feedback = 0.0;
    };

    explicit ChorusVoice(Options options) : depth(options.depth), lfo(options.rateHz)
    {
        delay.setFeedback(options.feedback);
    }

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        lfo.setSampleRate(sampleRate);
    }

    void setMix(double newMix) { mix = newMix; }
    void reset() { delay.reset(); }

    Sample process(Sample x)
    {
        delay.setDelay(lfo.nextUnipolar() * 9.0 * depth + 1.0);
        return x + delay.process(x) * mix;
    }

private:
    double depth;
    double mix = 1.0;
    Delay::Delay<20, Sample> delay;
    SineLfo lfo;
};
} // namespace Aurvex
