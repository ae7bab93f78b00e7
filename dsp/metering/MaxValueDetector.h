#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/Decibels.h"
#include "dsp/metering/Published.h"

namespace Aurvex::Metering
{
/** Holds the highest level for `HoldSeconds` after it came, then starts again from the floor.

    It compares magnitudes, so that only the reader pays for a logarithm. */
template <int HoldSeconds, int FloorDb>
class MaxValueDetector
{
public:
    MaxValueDetector() { setSampleRate(defaultSampleRate); }

    void setSampleRate(double sampleRate) { holdSamples = HoldSeconds * static_cast<int>(sampleRate); }

    void process(double x)
    {
        if (std::abs(x) > maximum) hold(std::abs(x));
        if (++holdCounter >= holdSamples) hold(floorGain);
    }

    /** Safe on any thread. */
    float getMaxDb() const
    {
        const double held = publishedMaximum.get();
        return static_cast<float>(held > floorGain ? gainToDecibels(held, floorGain) : FloorDb);
    }

private:
    void hold(double magnitude)
    {
        maximum = magnitude;
        holdCounter = 0;
        publishedMaximum.set(magnitude);
    }

    const double floorGain = decibelsToGain(FloorDb);
    double maximum = floorGain;
    int holdSamples = 0;
    int holdCounter = 0;
    Published<double> publishedMaximum;
};
} // namespace Aurvex::Metering
