#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/filters/Biquad.h"
#include "dsp/math/Decibels.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
struct TapeOptions
{
    double driveGlideMs = 20.0;
    bool squareRootTaper = false; ///< Makes the first part of the drive's travel count for more.
    bool metered = false;         ///< Keeps `getGainReductionDb` up to date.
};

/** Tape saturation. In place of bending the wave, it applies the gain that a tanh curve would give the signal's
    level, followed within a millisecond or so and shared by both channels.

    At full drive the level goes into the curve `DriveDb` hotter and comes out through `MakeUpDb`. */
template <int DriveDb, int MakeUpDb, int ReleaseMs>
class Tape
{
public:
    explicit Tape(TapeOptions options = {})
        : squareRootTaper(options.squareRootTaper), metered(options.metered),
          drive({.start = 0.0, .target = 0.0, .timeMs = options.driveGlideMs})
    {}

    void prepare(double sampleRate)
    {
        gain.setSampleRate(sampleRate);
        curveGain.setSampleRate(sampleRate);
        drive.setSampleRate(sampleRate);
        extraHotGain.setSampleRate(sampleRate);
        sideChain.setSampleRate(sampleRate);
    }

    void setDrive(double percent)
    {
        const double share = squareRootTaper ? std::sqrt(percent / 100.0) : percent / 100.0;
        drive.setTarget(share);
        gain.setRelease((1.0 - 0.75 * share) * ReleaseMs);
        extraHotGain.setTarget(decibelsToGain(share * extraHotGainDb));
    }

    /** Bends the wave itself as well, the more the higher the drive. */
    void setExtraHot(bool on) { extraHotOn = on; }

    /** Makes the bass drive the tape less, so that it stays round. */
    void setLowPreserve(bool on) { sideChain.setGain(on ? preservingShelfDb : usualShelfDb); }

    Stereo process(Stereo x)
    {
        updateGains(drive.next());

        const double level = sideChain.process(x.meanMagnitude());
        const double wantedGain = level != 0.0 ? fastTanh(inputGain * level) / level : gain.getValue();
        gain.process(wantedGain);
        if (metered) curveGain.process(level > 0.0 ? wantedGain / inputGain : 1.0);

        if (!extraHotOn) return x * crossfade(1.0, gain.getValue() * makeUpGain, wetShare);

        const Stereo saturated = x * gain.getValue();
        const Stereo bent(bend(saturated.left()), bend(saturated.right()));
        return crossfade(x, bent * (extraHotGain.next() * makeUpGain), wetShare);
    }

    /** What the curve takes away: zero or negative. It falls at once and recovers over a second. */
    double getGainReductionDb() const { return gainToDecibels(curveGain.getValue()); }

private:
    double bend(double x) const { return std::copysign(fastPow(std::abs(x), 1.0 - 0.25 * wetShare), x); }

    void updateGains(double share)
    {
        if (share == appliedDrive) return;

        appliedDrive = share;
        inputGain = decibelsToGain(share * DriveDb);
        makeUpGain = decibelsToGain(share * MakeUpDb);
        wetShare = std::sqrt(share);
    }

    static constexpr double usualShelfDb = -6.0;
    static constexpr double preservingShelfDb = -14.0;
    static constexpr double extraHotGainDb = 4.5;

    bool squareRootTaper;
    bool metered;
    bool extraHotOn = false;
    SmoothedValue drive;
    SmoothedValue extraHotGain{{.start = 1.0}};
    Biquad sideChain{{FilterType::lowShelf, 250.0, 1.0, usualShelfDb}};
    AttackReleaseFollower gain{{.releaseMs = 10.0, .k = Glide::oneTimeConstant, .start = 1.0}};
    AttackReleaseFollower curveGain{{.attackMs = 1000.0, .k = Glide::oneTimeConstant, .start = 1.0}};

    double appliedDrive = 0.0;
    double inputGain = 1.0;
    double makeUpGain = 1.0;
    double wetShare = 0.0;
};
} // namespace Aurvex
