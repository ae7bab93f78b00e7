#pragma once

#include "dsp/filters/BiquadDesign.h"
#include "dsp/math/Stereo.h"
#include "dsp/modulation/SineLfo.h"

#include <array>

namespace Aurvex
{
/** Adds a copy that has passed six first-order all-pass stages, whose corner sweeps between 250 Hz and 2.5 kHz once
    in five seconds. `Oscillator` is one of the sine LFOs. */
template <typename Oscillator>
class Phaser
{
public:
    /** Empties the stages; the sweep carries on. */
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        lfo.setSampleRate(sampleRate);
        previous = {};
    }

    void setMix(double newMix) { mix = newMix; }
    void setFeedback(double share) { feedback = share; }

    /** Empties the stages and starts the sweep again from its middle. */
    void reset()
    {
        lfo.reset();
        previous = {};
    }

    Stereo process(Stereo x)
    {
        const Stereo c = coefficientAt(lowestHz * fastExp2(lfo.nextUnipolar() * sweepOctaves));

        Stereo y = x + previous.back() * feedback;
        for (std::size_t i = 0; i < numStages; ++i)
        {
            const Stereo input = y;
            y = c * input + (previous[i] - c * previous[i + 1]);
            previous[i] = input;
        }
        previous.back() = y;
        return x + y * mix;
    }

private:
    /** (t - 1) / (t + 1) with t = tan(pi f / fs). That is the tangent of an angle within 45 degrees of zero, where a
        short continued fraction is good to 1e-12. */
    double coefficientAt(double hz) const
    {
        const double a = std::numbers::pi * (limitDesignFrequency(hz, sampleRate) / sampleRate - 0.25);
        const double a2 = a * a;
        return a * (135135.0 - a2 * (17325.0 - a2 * (378.0 - a2)))
               / (135135.0 - a2 * (62370.0 - a2 * (3150.0 - a2 * 28.0)));
    }

    static constexpr std::size_t numStages = 6;
    static constexpr double lowestHz = 250.0;
    static constexpr double sweepOctaves = std::numbers::ln10 / std::numbers::ln2;

    std::array<Stereo, numStages + 1> previous; ///< One sample ago: each stage's input, then the last one's output.
    Oscillator lfo{0.2};
    double sampleRate = defaultSampleRate;
    double feedback = 0.0;
    double mix = 0.0;
};
} // namespace Aurvex
