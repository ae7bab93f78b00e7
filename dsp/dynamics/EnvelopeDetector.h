#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/math/Decibels.h"
#include "dsp/math/Stereo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** The peak limiter: holds the signal to 0 dBFS with an instant attack and a 100 ms release. */
class EnvelopeDetector
{
public:
    struct Options
    {
        double fadeInMs = 0.0; ///< The limiter engages over this time, once, after construction.
        double startReductionDb = 0.0;
    };

    explicit EnvelopeDetector(Options options)
        : reductionDb({.releaseMs = 100.0, .start = options.startReductionDb}),
          engagement({.start = 0.0, .timeMs = options.fadeInMs})
    {}

    void setSampleRate(double sampleRate)
    {
        reductionDb.setSampleRate(sampleRate);
        engagement.setSampleRate(sampleRate);
    }

    double process(double x) { return x * nextGain(std::abs(x)); }
    Stereo process(Stereo x) { return x * nextGain(x.peakMagnitude()); }

private:
    double nextGain(double peak)
    {
        const double engaged = engagement.next();
        if (peak <= 1.0 && reductionDb.getValue() < negligibleDb) return 1.0;

        const double overshootDb = gainToDecibels(peak, 1.0, 0.0);
        return crossfade(1.0, decibelsToGain(-reductionDb.process(overshootDb)), engaged);
    }

    static constexpr double negligibleDb = 1.0e-13;

    AttackReleaseFollower reductionDb;
    SmoothedValue engagement;
};

/** The same limiter, where it keeps a delay's loop from running away. */
using FeedbackLimiter = EnvelopeDetector;
} // namespace Aurvex
