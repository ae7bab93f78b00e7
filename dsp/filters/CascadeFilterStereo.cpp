/*
 * Designs the sections of the cascade whenever the sample rate or the cut-off changes. Only a new
 * sample rate clears their state.
 */
#include "dsp/filters/CascadeFilterStereo.h"

#include "dsp/math/FastMath.h"

namespace Aurvex
{
CascadeFilterStereo::CascadeFilterStereo(CascadeType filterType, Slope slope, double hz)
    : numSections(std::size_t{1} << static_cast<int>(slope)), type(filterType), frequencyHz(hz)
{
    updateCoefficients();
}

void CascadeFilterStereo::setSampleRate(double newSampleRate)
{
    sampleRate = newSampleRate;
    reset();
    updateCoefficients();
}

void CascadeFilterStereo::setFrequency(double hz)
{
    if (hz == frequencyHz) return;

    frequencyHz = hz;
    updateCoefficients();
}

void CascadeFilterStereo::reset()
{
    for (auto& section : sections)
        section.reset();
}

void CascadeFilterStereo::updateCoefficients()
{
    for (std::size_t i = 0; i < numSections; ++i)
    {
        // Each pole pair of the Butterworth filter serves two neighbouring sections.
        const double poleCycles = static_cast<double>(i | 1) / static_cast<double>(4 * numSections);
        // With two sections both get 0.5 / sin 45° = 0.707; with four, the pairs get 0.541 and
        // 1.307. A single section would divide by sin 0, so it takes 0.5, two equal real poles.
        const double q = numSections == 1 ? 0.5 : 0.5 / sineOfCycles(0.25 - poleCycles);
        sections[i].setCoefficients(designCascadeSection(type, frequencyHz, q, sampleRate));
    }
}
} // namespace Aurvex
