#pragma once

#include "dsp/dynamics/HoldEnvelopeFollower.h"
#include "dsp/math/Decibels.h"
#include "dsp/math/Stereo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex::Gate
{
/** A gate that a side chain opens. Its gain moves in decibels. A new gate starts at unity gain, and fades in over
    20 ms while its threshold comes down from 0 dB. */
class GateWithScStereo
{
public:
    struct Options
    {
        double thresholdDb;
        double rangeDb; ///< The gain when it is closed.
        HoldEnvelopeFollower::Options times;
    };

    explicit GateWithScStereo(Options options)
        : rangeDb(options.rangeDb), gainDb(options.times), thresholdDb({.start = 0.0, .target = options.thresholdDb})
    {}

    void setSampleRate(double sampleRate)
    {
        gainDb.setSampleRate(sampleRate);
        thresholdDb.setSampleRate(sampleRate);
        mix.setSampleRate(sampleRate);
    }

    Stereo process(Stereo x, Stereo key)
    {
        if (!thresholdDb.hasArrived()) threshold = decibelsToGain(thresholdDb.next());

        const double targetDb = key.meanMagnitude() > threshold ? 0.0 : rangeDb;
        return x * crossfade(1.0, decibelsToGain(gainDb.process(targetDb)), mix.next());
    }

private:
    double rangeDb;
    HoldEnvelopeFollower gainDb;
    SmoothedValue thresholdDb;
    SmoothedValue mix{{.start = 0.0}};
    double threshold = 1.0;
};
} // namespace Aurvex::Gate
