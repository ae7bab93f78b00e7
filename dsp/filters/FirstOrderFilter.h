/*
 * Filters with one pole and a single state per channel. The constructor only stores the settings;
 * `setSampleRate` computes the coefficients and clears the state.
 */
#pragma once

#include "dsp/filters/BiquadDesign.h"
#include "dsp/math/Constants.h"
#include "dsp/math/Stereo.h"

#include <cmath>

namespace Aurvex
{
/** A stereo filter of 6 dB per octave with a fixed cut-off. */
class FirstOrderFilter
{
public:
    enum class Type
    {
        lowPass,
        highPass
    };

    FirstOrderFilter(Type filterType, double hz) : type(filterType), frequencyHz(hz) {}

    void setSampleRate(double sampleRate)
    {
        const double w = twoPi * limitDesignFrequency(frequencyHz, sampleRate) / sampleRate;
        // The pole: 0 at a quarter of the sample rate, nearer 1 for lower cut-offs.
        const double c = std::cos(w) / (1.0 + std::sin(w));
        const double sign = type == Type::lowPass ? 1.0 : -1.0;

        pole = c;
        // Gives unity gain at 0 Hz for the low-pass, at half the sample rate for the high-pass.
        b0 = (1.0 - sign * c) / 2.0;
        b1 = b0 * sign;
        state = 0.0;
    }

    Stereo process(Stereo x)
    {
        const Stereo y = b0 * x + state;
        state = b1 * x + pole * y;
        return y;
    }

private:
    Type type;
    double frequencyHz;
    Stereo b0 = 1.0, b1, pole, state;
};
} // namespace Aurvex
