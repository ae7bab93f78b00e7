#pragma once

#include "dsp/filters/BiquadSection.h"
#include "dsp/math/Constants.h"
#include "dsp/math/Stereo.h"

namespace Aurvex
{
/** The low-pass or high-pass of `designBiquad`, for a cut-off that moves with every sample: retuning it takes one
    division and no sine. */
template <FilterType Type>
requires(Type == FilterType::lowPass || Type == FilterType::highPass) class SweptPassFilter
{
public:
    explicit SweptPassFilter(double q) : damping(2.0 * bandWidthTerm(q)) {}

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        radiansPerHz = pi / sampleRate;
        frequencyHz = 0.0;
        section.reset();
    }

    Stereo process(Stereo x, double hz)
    {
        if (hz != frequencyHz) retune(hz);
        return section.process(x);
    }

private:
    void retune(double hz)
    {
        frequencyHz = hz;

        // s / c is the tangent of half the cut-off's angle, by a continued fraction that is good to 1e-12.
        const double h = limitDesignFrequency(hz, sampleRate) * radiansPerHz;
        const double h2 = h * h, h4 = h2 * h2;
        const double s = h * ((34459425.0 - 4729725.0 * h2) + h4 * ((135135.0 - 990.0 * h2) + h4));
        const double c = (34459425.0 - 16216200.0 * h2) + h4 * ((945945.0 - 13860.0 * h2) + 45.0 * h4);

        const double sum = s * s + c * c;
        const double loss = damping * s * c;
        const double scale = 1.0 / (sum + loss);
        const double b0 = (Type == FilterType::lowPass ? s * s : c * c) * scale;
        const double b1 = (Type == FilterType::lowPass ? 2.0 : -2.0) * b0;
        section.setCoefficients({b0, b1, b0, 2.0 * (s * s - c * c) * scale, (sum - loss) * scale});
    }

    BiquadSection<Stereo> section;
    double damping;
    double sampleRate = defaultSampleRate;
    double radiansPerHz = pi / defaultSampleRate;
    double frequencyHz = 0.0;
};
} // namespace Aurvex
