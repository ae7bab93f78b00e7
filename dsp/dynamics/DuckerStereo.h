#pragma once

#include "dsp/dynamics/GainComputer.h"
#include "dsp/dynamics/HoldEnvelopeFollower.h"
#include "dsp/math/Stereo.h"

namespace Aurvex::Compression
{
/** Turns a signal down while a key is loud: 10:1 above the threshold, at once, with each peak held for 10 ms. */
class DuckerStereo
{
public:
    struct Options
    {
        bool glides = false; ///< See `GainComputer`.
    };

    explicit DuckerStereo(Options options) : curve({.ratio = 10.0, .glides = options.glides}) {}

    /** Keeps the present reduction. */
    void setSampleRate(double sampleRate)
    {
        curve.setSampleRate(sampleRate);
        reductionDb.setSampleRate(sampleRate);
    }

    void setThreshold(double decibels) { curve.setThreshold(decibels); }
    void setRelease(double ms) { reductionDb.setRelease(ms); }

    /** Lets go of the present reduction. */
    void reset() { reductionDb.clearEnvelope(); }

    Stereo process(Stereo x, double key)
    {
        const double reduction = reductionDb.process(curve.nextReductionDb(std::abs(key)));
        return reduction == 0.0 ? x : x * decibelsToGain(-reduction);
    }

private:
    GainComputer curve;
    HoldEnvelopeFollower reductionDb{{.holdMs = 10.0, .k = Glide::oneTimeConstant}};
};
} // namespace Aurvex::Compression
