/*
 * Turns filter settings into second-order coefficients. Both public designers first convert the
 * frequency to the sine and cosine of its angle, then pick a numerator and denominator by type,
 * and the result is divided by a0. They differ in how they read `q`: `designBiquad` takes it as a
 * reciprocal band width, `designCascadeSection` as the textbook Q. Nothing is kept between calls.
 */
#include "dsp/filters/BiquadDesign.h"

#include "dsp/math/Constants.h"
#include "dsp/math/Decibels.h"

namespace Aurvex
{
namespace
{
struct Angle
{
    double sine;
    double cosine;
};

Angle angleOf(double frequencyHz, double sampleRate)
{
    const double w = limitDesignFrequency(frequencyHz, sampleRate) * twoPi / sampleRate;
    const double halfSine = fastSin(0.5 * w); // Low cut-offs hang on the digits of 1 - cos w, which this keeps.
    return {fastSin(w), 1.0 - 2.0 * halfSine * halfSine};
}

BiquadCoefficients normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The denominator that all types but the shelves and the all-pass share; a larger `alpha` means a
// wider, more damped filter.
BiquadCoefficients withPoles(double b0, double b1, double b2, Angle w, double alpha)
{
    return normalised(b0, b1, b2, 1.0 + alpha, -2.0 * w.cosine, 1.0 - alpha);
}

BiquadCoefficients lowPass(Angle w, double alpha)
{
    // Makes the numerator's sum 2 - 2 cos w, the same as the denominator's, so the gain at 0 Hz is
    // exactly one.
    const double b1 = 1.0 - w.cosine;
    return withPoles(0.5 * b1, b1, 0.5 * b1, w, alpha);
}

BiquadCoefficients highPass(Angle w, double alpha)
{
    const double b1 = -(1.0 + w.cosine);
    return withPoles(-0.5 * b1, b1, -0.5 * b1, w, alpha);
}

BiquadCoefficients peak(Angle w, double alpha, double gainDb)
{
    // Half the decibels, because `a` counts twice at the centre: the gain there is (alpha * a) /
    // (alpha / a), or a squared.
    const double a = decibelsToGain(0.5 * gainDb);
    return withPoles(1.0 + alpha * a, -2.0 * w.cosine, 1.0 - alpha * a, w, alpha / a);
}

/** A high shelf is a low shelf mirrored about a quarter of the sample rate. */
BiquadCoefficients shelf(Angle w, const FilterSettings& settings)
{
    // Mirroring negates the cosine and the two odd coefficients, b1 and a1.
    const double mirror = settings.type == FilterType::lowShelf ? 1.0 : -1.0;
    const double c = mirror * w.cosine;
    const double a = decibelsToGain(0.5 * settings.gainDb);
    const double slopeQ = (settings.q - 0.2) / 11.8 * 1.2 + 0.3; // 0.2..12 becomes 0.3..1.5.
    const double beta = 2.0 * std::sqrt(a) * w.sine * bandWidthTerm(slopeQ);

    const double numerator = (a + 1.0) - (a - 1.0) * c;
    const double denominator = (a + 1.0) + (a - 1.0) * c;
    return normalised(a * (numerator + beta), mirror * 2.0 * a * ((a - 1.0) - (a + 1.0) * c), a * (numerator - beta),
                      denominator + beta, mirror * -2.0 * ((a - 1.0) + (a + 1.0) * c), denominator - beta);
}
} // namespace

double bandWidthTerm(double q)
{
    // This is e^(ln 2 / 2 / q), or 2^(0.5 / q). For q = 1, one octave, it is 1.414 and the result
    // 0.354, which matches a textbook Q of 1.414.
    const double e = fastExp2(double{std::numbers::ln2_v<float>} * 0.5 / q * std::numbers::log2e);
    return 0.5 * (e - 1.0 / e);
}

BiquadCoefficients designBiquad(const FilterSettings& settings, double sampleRate)
{
    const Angle w = angleOf(settings.frequencyHz, sampleRate);
    // Evaluated only where used, since the shelves derive their width from a remapped `q`.
    const auto alpha = [&] { return w.sine * bandWidthTerm(settings.q); };

    switch (settings.type)
    {
        case FilterType::peak: return peak(w, alpha(), settings.gainDb);
        case FilterType::lowShelf:
        case FilterType::highShelf: return shelf(w, settings);
        case FilterType::lowPass: return lowPass(w, alpha());
        case FilterType::highPass: return highPass(w, alpha());
        case FilterType::bandPass: return withPoles(alpha(), 0.0, -alpha(), w, alpha());
        case FilterType::bandPassSkirt: break;
    }
    // The numerator leaves `q` out, so the centre gain grows with it: for q = 1 it is 0.5 / 0.354,
    // about 3 dB.
    return withPoles(0.5 * w.sine, 0.0, -0.5 * w.sine, w, alpha());
}

BiquadCoefficients designCascadeSection(CascadeType type, double frequencyHz, double q, double sampleRate)
{
    const Angle w = angleOf(frequencyHz, sampleRate);

    if (type == CascadeType::allPass)
    {
        const double tangent = w.sine / (1.0 + w.cosine); // Of half the angle.
        // `q` has no effect here. At a quarter of the sample rate the tangent is 1 and c is 0,
        // which leaves a plain one-sample delay.
        const double c = (tangent - 1.0) / (tangent + 1.0);
        return {.b0 = c, .b1 = 1.0, .a1 = c};
    }

    const double alpha = w.sine / (2.0 * q);
    return type == CascadeType::lowPass ? lowPass(w, alpha) : highPass(w, alpha);
}
} // namespace Aurvex
