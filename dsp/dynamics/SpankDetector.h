#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/filters/Biquad.h"
#include "dsp/math/Decibels.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** The detector and curve of the one-knob "Spank" compressors: 12:1 with a hard knee, where a single amount lowers
    the threshold and raises the make-up gain. */
class SpankDetector
{
public:
    static constexpr double defaultAttackMs = 23.0;
    static constexpr double defaultReleaseMs = 80.0;

    void setSampleRate(double sampleRate)
    {
        reductionDb.setSampleRate(sampleRate);
        amount.setSampleRate(sampleRate);
        sideChain.setSampleRate(sampleRate);
    }

    /** 0 to 1. */
    void setAmount(double newAmount) { amount.setTarget(newAmount); }

    void setTimes(double attackMs, double releaseMs)
    {
        reductionDb.setAttack(attackMs);
        reductionDb.setRelease(releaseMs);
    }

    /** Turns a copy of the signal into the key: its bass is lowered, so that a kick does not pump the mix. */
    void weigh(FrameRun key) { applyTo(key, sideChain); }

    /** Works out the reduction and the gain for each frame of a run. */
    void follow(FrameRun key)
    {
        for (std::size_t i = 0; i < key.size(); ++i)
            frames[i].keyDb = gainToDecibels(key[i].meanMagnitude());

        for (Frame& frame : std::span(frames).first(key.size()))
        {
            const double a = amount.next();
            const double overshootDb = std::max(frame.keyDb - a * lowestThresholdDb, 0.0);
            frame.reductionDb = reductionDb.process(overshootDb * (1.0 - 1.0 / ratio));
            frame.makeUpDb = a * a * highestMakeUpDb;
        }
    }

    /** Applies the gains of the run that was last followed, make-up included. */
    void applyGain(FrameRun run) const
    {
        for (std::size_t i = 0; i < run.size(); ++i)
            run[i] *= decibelsToGain(frames[i].makeUpDb - frames[i].reductionDb);
    }

    /** Zero or negative: now, or at one frame of the run that was last followed. */
    double getGainReductionDb() const { return -reductionDb.getValue(); }
    double getGainReductionDb(std::size_t frame) const { return -frames[frame].reductionDb; }

private:
    struct Frame
    {
        double keyDb, reductionDb, makeUpDb;
    };

    static constexpr double ratio = 12.0;
    static constexpr double lowestThresholdDb = -72.0;
    static constexpr double highestMakeUpDb = 36.0;

    BiquadStereo sideChain{{FilterType::lowShelf, 250.0, 1.0, -6.0}};
    AttackReleaseFollower reductionDb{{defaultAttackMs, defaultReleaseMs, Glide::oneTimeConstant}};
    SmoothedValue amount{{.start = 0.0, .target = 0.0}};
    std::array<Frame, maxRunLength> frames{};
};
} // namespace Aurvex
