#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/math/Decibels.h"
#include "dsp/modulation/Ensemble.h"
#include "dsp/modulation/SteadySineLfo.h"
#include "dsp/noise/White.h"
#include "dsp/saturation/SampleHoldStereo.h"

namespace kivo::rebondo
{
/** The sound of a cheap pedal: dull, with hiss that follows the signal, a low sample rate and a slow wobble. */
class CheapStage
{
public:
    CheapStage()
    {
        sampleHold.setEnabled(true);
        sampleHold.setHoldTime(0.00306);
        ensemble.setAmount(14.0);
    }

    void prepare(double sampleRate)
    {
        tone.setSampleRate(sampleRate);
        leftEnvelope.setSampleRate(sampleRate);
        rightEnvelope.setSampleRate(sampleRate);
        sampleHold.setSampleRate(sampleRate);
        ensemble.setSampleRate(sampleRate);

        // They hold the level of old audio, which would come back as hiss.
        leftEnvelope.reset();
        rightEnvelope.reset();
    }

    void seedNoise(std::uint64_t seed) { noise.seed(seed); }

    void process(Aurvex::FrameRun run)
    {
        for (Aurvex::Stereo& x : run)
            x = sampleHold.process(withHiss(tone.process(x)));
        applyTo(run, ensemble);
    }

private:
    Aurvex::Stereo withHiss(Aurvex::Stereo x)
    {
        const double left = noise.nextSample() * leftEnvelope.process(std::abs(x.left()));
        const double right = noise.nextSample() * rightEnvelope.process(std::abs(x.right()));
        return x + Aurvex::Stereo(left, right) * noiseGain;
    }

    Aurvex::BiquadStereo tone{{Aurvex::FilterType::highShelf, 7500.0, 1.0, -5.0}};
    Aurvex::AttackReleaseFollower leftEnvelope{{.attackMs = 1.0, .releaseMs = 500.0}};
    Aurvex::AttackReleaseFollower rightEnvelope{{.attackMs = 1.0, .releaseMs = 500.0}};
    Aurvex::Noise::White noise;
    const double noiseGain = Aurvex::decibelsToGain(-42.5);
    Aurvex::SampleHoldStereo sampleHold{7000.0};
    Aurvex::Ensemble<Aurvex::SteadySineLfo> ensemble;
};
} // namespace kivo::rebondo
