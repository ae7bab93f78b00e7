#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/math/FastMath.h"
#include "dsp/math/Stereo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace kivo::gristomo
{
/** The grit of Smack mode: the gain that a tanh curve would give the signal's level, mixed in by the square root of
    the drive. A drive above 1 exaggerates the curve, until it folds loud peaks over. */
class Saturator
{
public:
    void setSampleRate(double sampleRate)
    {
        gain.setSampleRate(sampleRate);
        driveSmoother.setSampleRate(sampleRate);
    }

    Aurvex::Stereo process(Aurvex::Stereo x, double drive)
    {
        const double wetShare = std::sqrt(driveSmoother.step(drive));
        const double level = x.meanMagnitude();
        gain.process(level > 0.0 ? Aurvex::fastTanh(level) / level : 1.0);
        return x * Aurvex::crossfade(1.0, gain.getValue(), wetShare);
    }

private:
    Aurvex::AttackReleaseFollower gain{{.releaseMs = 1.0, .k = Aurvex::Glide::oneTimeConstant, .start = 1.0}};
    Aurvex::Smoothing::SmootherGeneric<double> driveSmoother;
};
} // namespace kivo::gristomo
