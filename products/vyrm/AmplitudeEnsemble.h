#pragma once

#include "dsp/modulation/Ensemble.h"

namespace kivo::vyrm
{
/** How a worn tape moves: more slowly than a plain ensemble, and with dips in level. */
inline constexpr Aurvex::EnsembleOptions wornTape{.rateDivisor = 1.9125, .tremolo = 0.75};

/** A worn tape's dips in level, without its wavering pitch. */
class AmplitudeEnsemble
{
public:
    explicit AmplitudeEnsemble(double percent) : amountPercent({.start = 0.0, .target = percent, .timeMs = 50.0})
    {
        for (std::size_t voice = 0; voice < lfos.size(); ++voice)
            lfos[voice].setRate(Aurvex::ensembleRatesHz[voice] / wornTape.rateDivisor);
    }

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
    Aurvex::SmoothedValue amountPercent;
    std::array<Aurvex::TrueSineLfo, Aurvex::ensembleRatesHz.size()> lfos;
};
} // namespace kivo::vyrm
