#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/math/TimeConstant.h"
#include "dsp/metering/MaxValueDetector.h"
#include "dsp/metering/PeakRmsSource.h"

namespace Aurvex
{
/** Measures the mid signal's peak and its RMS level over 30 ms, and holds each for two seconds. A chain feeds it and
    hands it to the editor as its `PeakRmsSource`. */
class PeakRmsMeter final : public PeakRmsSource
{
public:
    PeakRmsMeter() { setSampleRate(defaultSampleRate); }

    /** Keeps the levels. */
    void setSampleRate(double sampleRate)
    {
        peakDetector.setSampleRate(sampleRate);
        rmsDetector.setSampleRate(sampleRate);
        averagingCoefficient = glideCoefficient(averagingMs, sampleRate, Glide::oneTimeConstant);
    }

    void process(Stereo x)
    {
        const double mid = x.mid();
        meanSquare += (mid * mid - meanSquare) * averagingCoefficient;
        peakDetector.process(mid);
        rmsDetector.process(std::sqrt(meanSquare));
    }

    float getPeakDb() const override { return peakDetector.getMaxDb(); }
    float getRmsDb() const override { return rmsDetector.getMaxDb(); }

private:
    static constexpr double averagingMs = 30.0;

    Metering::MaxValueDetector<2, -96> peakDetector;
    Metering::MaxValueDetector<2, -96> rmsDetector;
    double averagingCoefficient = 1.0;
    double meanSquare = 0.0;
};
} // namespace Aurvex
