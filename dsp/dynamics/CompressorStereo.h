#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/dynamics/GainComputer.h"
#include "dsp/math/Stereo.h"

namespace Aurvex::Compression
{
/** A feed-forward compressor whose channels share one gain. Attack and release act on the reduction in decibels. */
class CompressorStereo
{
public:
    struct Options
    {
        GainComputer::Options curve;
        double attackMs = 0.0;
        double releaseMs = 0.0;
    };

    explicit CompressorStereo(Options options)
        : curve(options.curve), reductionDb({options.attackMs, options.releaseMs})
    {}

    void setSampleRate(double sampleRate)
    {
        curve.setSampleRate(sampleRate);
        reductionDb.setSampleRate(sampleRate);
        mix.setSampleRate(sampleRate);
    }

    void setThreshold(double decibels) { curve.setThreshold(decibels); }

    /** The compressed signal's share, from 0 to 1. It starts at 1 and glides. */
    void setMix(double share) { mix.setTarget(share); }

    Stereo process(Stereo x)
    {
        const double reduction = reductionDb.process(curve.nextReductionDb(x.meanMagnitude()));
        return x * crossfade(1.0, decibelsToGain(-reduction), mix.next());
    }

private:
    GainComputer curve;
    AttackReleaseFollower reductionDb;
    SmoothedValue mix{{.start = 1.0}};
};
} // namespace Aurvex::Compression
