#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/FastMath.h"

namespace Aurvex
{
/** A rational approximation of the sine, good to 1.2e-5, for angles from 0 to 4 pi. Its error is part of the sound
    of the delays that it modulates, so it cannot be swapped for the true sine. */
inline double rationalSine(double radians)
{
    if (radians >= twoPi) radians -= twoPi;
    if (radians > pi) radians -= twoPi;

    const double c = radians * radians;
    return -radians * (((479249.0 * c - 52785432.0) * c + 1640635920.0) * c - 11511339840.0)
           / (((18361.0 * c + 3177720.0) * c + 277920720.0) * c + 11511339840.0);
}

/** A slow oscillator between -1 and 1. Its phase carries on across a change of sample rate. */
template <double (*Sine)(double)>
class Lfo
{
public:
    explicit Lfo(double hz = 1.0, double offsetRadians = 0.0) : offset(offsetRadians) { setRate(hz); }

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        setRate(rateHz);
    }

    void setRate(double hz)
    {
        rateHz = hz;
        increment = hz / sampleRate * twoPi;
    }

    void setOffset(double radians) { offset = radians; }
    void reset() { phase = 0.0; }

    /** Moves on by one sample without working out the value. */
    void advance()
    {
        phase += increment;
        if (phase >= twoPi) phase -= twoPi;
    }

    double next()
    {
        const double value = Sine(phase + offset);
        advance();
        return value;
    }

    /** The same wave between 0 and 1. */
    double nextUnipolar() { return 0.5 * next() + 0.5; }

private:
    double sampleRate = defaultSampleRate;
    double rateHz = 1.0;
    double phase = 0.0;
    double increment = 0.0;
    double offset;
};

using SineLfo = Lfo<rationalSine>;
using TrueSineLfo = Lfo<fastSin>;
} // namespace Aurvex
