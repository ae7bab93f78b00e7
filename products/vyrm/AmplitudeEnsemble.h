#pragma once

#include "dsp/modulation/Ensemble.h"
#include "dsp/modulation/SteadySineLfo.h"

namespace kivo::vyrm
{
/** How a worn tape moves: a little faster than a plain ensemble, and with dips in level. */
inline constexpr Aurvex::EnsembleOptions wornTape{.rateDivisor = 1.9125, .tremolo = 0.75};

/** A worn tape's dips in level, without its wavering pitch. */
class AmplitudeEnsemble
{
public:
    explicit AmplitudeEnsemble(double percent) : amountPercent({.start = 0.0, .target = percent, .timeMs = 50.0}) {}

    void setSampleRate(double sampleRate)
    {
        amountPercent.setSampleRate(sampleRate);
        for (auto& lfo : lfos)
            lfo.setSampleRate(sampleRate);
    }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        const double dip = amountPercent.next() * 0.01 * wornTape.tremolo;
        for (auto& lfo : lfos)
            x *= 1.0 - (1.0 - lfo.nextUnipolar()) * dip;
        return x;
    }

private:
    static Aurvex::SteadySineLfo lfoOf(std::size_t voice)
    {
        return Aurvex::SteadySineLfo(Aurvex::ensembleRatesHz[voice] / wornTape.rateDivisor);
    }

    Aurvex::SmoothedValue amountPercent;
    std::array<Aurvex::SteadySineLfo, 3> lfos{lfoOf(0), lfoOf(1), lfoOf(2)};
};
} // namespace kivo::vyrm
