#pragma once

#include <algorithm>

namespace Aurvex
{
/** A second-order section's coefficients, divided by a0. */
struct BiquadCoefficients
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

enum class FilterType
{
    peak,
    lowShelf,
    highShelf,
    lowPass,
    highPass,
    bandPass,     ///< 0 dB at its centre.
    bandPassSkirt ///< Its skirts stay put as the width changes.
};

struct FilterSettings
{
    FilterType type = FilterType::lowPass;
    double frequencyHz = 1000.0;
    double q = 0.5; ///< The reciprocal of the band width in octaves, not the textbook Q.
    double gainDb = 0.0;

    bool operator==(const FilterSettings&) const = default;
};

enum class CascadeType
{
    lowPass,
    highPass,
    allPass ///< First order.
};

/** A filter designed at or above half the sample rate is unstable, so every design goes through this. */
inline double limitDesignFrequency(double frequencyHz, double sampleRate)
{
    return std::min(frequencyHz, 0.49 * sampleRate);
}

/** sinh(ln 2 / 2 / q), with ln 2 in single precision as the filters were voiced. */
double bandWidthTerm(double q);

BiquadCoefficients designBiquad(const FilterSettings& settings, double sampleRate);

/** One section of a steep cascade. Here `q` is the textbook Q. */
BiquadCoefficients designCascadeSection(CascadeType type, double frequencyHz, double q, double sampleRate);
} // namespace Aurvex
