#pragma once

#include "dsp/filters/BiquadDesign.h"
#include "dsp/math/Decibels.h"

namespace Aurvex
{
inline BiquadCoefficients designPeakingSection(double frequencyHz, double q, double gainDb, double sampleRate)
{
    return designBiquad({FilterType::peak, frequencyHz, q, gainDb}, sampleRate);
}

/** A section's gain at the angular frequency `w`, in radians per sample. */
inline double biquadMagnitudeDb(const BiquadCoefficients& section, double w)
{
    const double sine = fastSin(w);
    const double halfSine = fastSin(0.5 * w);
    const double oneMinusCosine = 2.0 * halfSine * halfSine;

    // As a sum of two squares, which keeps its digits beside a narrow peak at a low frequency.
    const auto power = [&](double c0, double c1, double c2)
    {
        const double re = (c0 + c1 + c2) - (c0 + c2) * oneMinusCosine;
        const double im = (c0 - c2) * sine;
        return std::max(re * re + im * im, 1.0e-20);
    };
    return fastLog2(power(section.b0, section.b1, section.b2) / power(1.0, section.a1, section.a2))
           * (0.5 * decibelsPerDoubling);
}
} // namespace Aurvex
