#pragma once

#include "dsp/filters/BiquadSection.h"
#include "dsp/math/Constants.h"
#include "dsp/math/Stereo.h"

#include <array>

namespace Aurvex
{
/** Equal second-order sections in series, with the settings that they are designed from. The setters redesign
    only when a setting has moved, so they may be called for every sample. */
template <typename Sample, std::size_t NumSections = 1>
class BiquadFilter
{
public:
    explicit BiquadFilter(const FilterSettings& initial = {}) : settings(initial) { updateCoefficients(); }

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        reset();
        updateCoefficients();
    }

    void setSettings(const FilterSettings& newSettings)
    {
        if (newSettings == settings) return;

        settings = newSettings;
        updateCoefficients();
    }

    void setFrequency(double hz) { setSettings({settings.type, hz, settings.q, settings.gainDb}); }
    void setGain(double gainDb) { setSettings({settings.type, settings.frequencyHz, settings.q, gainDb}); }

    void reset()
    {
        for (auto& section : sections)
            section.reset();
    }

    Sample process(Sample x)
    {
        for (auto& section : sections)
            x = section.process(x);
        return x;
    }

private:
    void updateCoefficients()
    {
        const auto coefficients = designBiquad(settings, sampleRate);
        for (auto& section : sections)
            section.setCoefficients(coefficients);
    }

    std::array<BiquadSection<Sample>, NumSections> sections;
    FilterSettings settings;
    double sampleRate = defaultSampleRate;
};

using Biquad = BiquadFilter<double>;
using BiquadStereo = BiquadFilter<Stereo>;
using DualBiquadStereo = BiquadFilter<Stereo, 2>;
} // namespace Aurvex
