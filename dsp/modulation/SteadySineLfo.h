#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/Stereo.h"

#include <cmath>

namespace Aurvex
{
/** A true sine at a fixed rate, between -1 and 1, for the price of two multiplications: it turns a unit vector by one
    step per sample. Its phase carries on across a change of sample rate. */
class SteadySineLfo
{
public:
    explicit SteadySineLfo(double hz, double offsetRadians = 0.0) : rateHz(hz)
    {
        setOffset(offsetRadians);
        setSampleRate(defaultSampleRate);
    }

    void setSampleRate(double sampleRate)
    {
        const double step = rateHz / sampleRate * twoPi;
        const double halfSine = std::sin(0.5 * step);
        stepCosineLessOne = -2.0 * halfSine * halfSine;
        stepSines = {std::sin(step), -std::sin(step)};
    }

    /** Shifts the wave against where it would stand without an offset. Free while the offset stays the same. */
    void setOffset(double radians)
    {
        if (radians == offset) return;

        turn(-offset);
        turn(radians);
        offset = radians;
    }

    /** Adding the change, rather than multiplying by a cosine that has been rounded near 1, keeps the vector's length
        steady for years. */
    void advance() { sineAndCosine += sineAndCosine * stepCosineLessOne + sineAndCosine.swapped() * stepSines; }

    double next()
    {
        const double value = sineAndCosine.left();
        advance();
        return value;
    }

    /** The same wave between 0 and 1. */
    double nextUnipolar() { return 0.5 * next() + 0.5; }

private:
    void turn(double radians)
    {
        const double sine = std::sin(radians);
        sineAndCosine = sineAndCosine * std::cos(radians) + sineAndCosine.swapped() * Stereo(sine, -sine);
    }

    double rateHz;
    double offset = 0.0;
    Stereo sineAndCosine{0.0, 1.0};
    Stereo stepCosineLessOne;
    Stereo stepSines;
};
} // namespace Aurvex
