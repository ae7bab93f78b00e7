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
};

/** Tape saturation. In place of bending the wave, it applies the gain that a tanh curve would give the signal's
    level, followed within a millisecond or so and shared by both channels.

    At full drive the level goes into the curve `DriveDb` hotter and comes out through `MakeUpDb`. */
template <int DriveDb, int MakeUpDb, int ReleaseMs>
class Tape
{
public:
    explicit Tape(TapeOptions options = {})
        : squareRootTaper(options.squareRootTaper), drive({.start = 0.0, .target = 0.0, .timeMs = options.driveGlideMs})
    {}

    void prepare(double sampleRate)
    {
        gain.setSampleRate(sampleRate);
        drive.setSampleRate(sampleRate);
        sideChain.setSampleRate(sampleRate);
    }

    void setDrive(double percent)
    {
        const double share = squareRootTaper ? std::sqrt(percent / 100.0) : percent / 100.0;
        drive.setTarget(share);
        gain.setRelease((1.0 - 0.75 * share) * ReleaseMs);
    }

    Stereo process(Stereo x)
    {
        updateGains(drive.next());

        const double level = sideChain.process(x.meanMagnitude());
        if (level != 0.0) gain.process(fastTanh(inputGain * level) / level);

        return x * crossfade(1.0, gain.getValue() * makeUpGain, wetShare);
    }

private:
    void updateGains(double share)
    {
        if (share == appliedDrive) return;

        appliedDrive = share;
        inputGain = decibelsToGain(share * DriveDb);
        makeUpGain = decibelsToGain(share * MakeUpDb);
        wetShare = std::sqrt(share);
    }

    bool squareRootTaper;
    SmoothedValue drive;
    Biquad sideChain{{FilterType::lowShelf, 250.0, 1.0, -6.0}};
    AttackReleaseFollower gain{{.releaseMs = 10.0, .k = Glide::oneTimeConstant, .start = 1.0}};

    double appliedDrive = 0.0;
    double inputGain = 1.0;
    double makeUpGain = 1.0;
    double wetShare = 0.0;
};
} // namespace Aurvex
