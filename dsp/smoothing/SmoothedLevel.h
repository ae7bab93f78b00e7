#pragma once

#include "dsp/math/Decibels.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** A fader's gain, which fades to silence at the bottom of its travel. Starts at unity. */
class SmoothedLevel
{
public:
    explicit SmoothedLevel(double offThresholdDb) : offThreshold(decibelsToGain(offThresholdDb)) {}

    void setSampleRate(double sampleRate) { gain.setSampleRate(sampleRate); }
    void setGain(double newGain) { gain.setTarget(newGain > offThreshold ? newGain : 0.0); }
    double next() { return gain.next(); }

private:
    double offThreshold;
    SmoothedValue gain{{.start = 1.0}};
};
} // namespace Aurvex
