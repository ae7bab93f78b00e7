#pragma once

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

    /** The key for a frame: its bass is lowered, so that a kick does not pump the mix. */
    Stereo weigh(Stereo x) { return sideChain.process(x); }

    /** Follows the key and returns the gain for this frame, make-up included. */
    double nextGain(Stereo key)
    {
        const double a = amount.next();
        const double overshootDb = gainToDecibels(key.meanMagnitude()) - a * lowestThresholdDb;
        const double reduction = reductionDb.process(std::max(overshootDb * (1.0 - 1.0 / ratio), 0.0));
        return decibelsToGain(a * a * highestMakeUpDb - reduction);
    }

    /** Zero or negative. */
    double getGainReductionDb() const { return -reductionDb.getValue(); }

private:
    static constexpr double ratio = 12.0;
    static constexpr double lowestThresholdDb = -72.0;
    static constexpr double highestMakeUpDb = 36.0;

    BiquadStereo sideChain{{FilterType::lowShelf, 250.0, 1.0, -6.0}};
    AttackReleaseFollower reductionDb{{defaultAttackMs, defaultReleaseMs, Glide::oneTimeConstant}};
    SmoothedValue amount{{.start = 0.0, .target = 0.0}};
};
} // namespace Aurvex
