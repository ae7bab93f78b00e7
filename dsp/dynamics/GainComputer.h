#pragma once

#include "dsp/math/Decibels.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex::Compression
{
/** A downward compressor's curve: how many decibels to take off a level. */
class GainComputer
{
public:
    struct Options
    {
        double ratio = 1.0;
        double thresholdDb = 0.0;
        double kneeFraction = 0.0; ///< The knee's width as a share of the threshold's distance from 0 dB.
        bool glides = false;       ///< Ratio and threshold move over 20 ms, starting from 1:1 and 0 dB.
    };

    explicit GainComputer(Options options)
        : kneeFraction(options.kneeFraction), ratio({.start = 1.0, .target = options.ratio}),
          thresholdDb({.start = 0.0, .target = options.thresholdDb})
    {
        ratio.setSmoothing(options.glides);
        thresholdDb.setSmoothing(options.glides);
    }

    void setSampleRate(double sampleRate)
    {
        ratio.setSampleRate(sampleRate);
        thresholdDb.setSampleRate(sampleRate);
    }

    void setThreshold(double decibels) { thresholdDb.setTarget(decibels); }

    /** The reduction for this sample's magnitude: zero or positive. */
    double nextReductionDb(double magnitude)
    {
        const double slope = 1.0 - 1.0 / ratio.next();
        const double threshold = thresholdDb.next();
        const double overshootDb = gainToDecibels(magnitude) - threshold;
        const double kneeDb = -threshold * kneeFraction;
        if (kneeDb <= 0.0) return slope * std::max(overshootDb, 0.0);

        const double intoKneeDb = std::min(std::max(overshootDb + 0.5 * kneeDb, 0.0), kneeDb);
        return slope * std::max(overshootDb, intoKneeDb * intoKneeDb / (2.0 * kneeDb));
    }

private:
    double kneeFraction;
    SmoothedSwitchValue ratio;
    SmoothedSwitchValue thresholdDb;
};
} // namespace Aurvex::Compression
