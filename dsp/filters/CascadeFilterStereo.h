/*
 * Runs stereo samples through one to eight second-order sections in series. The constructor fixes
 * their number and type; afterwards only the cut-off and the sample rate can move.
 */
#pragma once

#include "dsp/filters/BiquadSection.h"
#include "dsp/math/Constants.h"
#include "dsp/math/Stereo.h"

#include <array>

namespace Aurvex
{
/** A steep Linkwitz-Riley filter: a Butterworth filter applied twice. */
class CascadeFilterStereo
{
public:
    /** Decibels per octave. */
    enum class Slope
    {
        // The order matters: an enumerator's position n gives 2^n sections, from 1 here to 8 for
        // `db96`.
        db12,
        db24,
        db48,
        db96
    };

    explicit CascadeFilterStereo(CascadeType type = CascadeType::lowPass, Slope slope = Slope::db12,
                                 double frequencyHz = 1000.0);

    void setSampleRate(double newSampleRate);

    /** Keeps the state. */
    void setFrequency(double hz);

    void reset();

    Stereo process(Stereo x)
    {
        for (std::size_t i = 0; i < numSections; ++i)
            x = sections[i].process(x);
        return x;
    }

private:
    void updateCoefficients();

    // Sized for the steepest slope; only the first `numSections` are designed and run.
    std::array<BiquadSection<Stereo>, 8> sections;
    std::size_t numSections;
    CascadeType type;
    double frequencyHz;
    double sampleRate = defaultSampleRate;
};
} // namespace Aurvex
