#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/Decibels.h"
#include "dsp/math/TimeConstant.h"
#include "dsp/metering/Published.h"

namespace Aurvex
{
/** A peak meter's ballistics: it rises at once and falls, in decibels, over 2500 ms.

    It moves once per short run of samples. Falling towards each sample's level in turn is the same as falling towards
    their mean level, which is the logarithm of their product. */
class PeakFollowerDb
{
public:
    explicit PeakFollowerDb(double meterFloorDb)
        : floorDb(meterFloorDb), floorGain(decibelsToGain(floorDb)), levelDb(floorDb),
          publishedDb(static_cast<float>(floorDb))
    {
        setSampleRate(defaultSampleRate);
    }

    void setSampleRate(double sampleRate) { releaseCoefficient = glideCoefficient(releaseMs, sampleRate / runLength); }

    void process(double x)
    {
        const double magnitude = std::max(std::abs(x), floorGain);
        runPeak = std::max(runPeak, magnitude);
        runProduct *= magnitude;
        if (++runPosition == runLength) finishRun();
    }

    /** Safe on any thread. */
    float getLevelDb() const { return publishedDb.get(); }

    /** 0 at the floor, 1 at full scale and above. Safe on any thread. */
    float getProportion() const { return std::clamp(1.0f - getLevelDb() / static_cast<float>(floorDb), 0.0f, 1.0f); }

private:
    void finishRun()
    {
        const double meanDb = fastLog2(runProduct) * (decibelsPerDoubling / runLength);
        levelDb = std::max(levelDb + (meanDb - levelDb) * releaseCoefficient, gainToDecibels(runPeak));
        publishedDb.set(static_cast<float>(levelDb));

        runPeak = 0.0;
        runProduct = 1.0;
        runPosition = 0;
    }

    static constexpr double releaseMs = 2500.0;
    static constexpr int runLength = 16; // Short enough for the product to stay inside a double's range.

    const double floorDb;
    const double floorGain;
    double releaseCoefficient = 1.0;
    double levelDb;
    double runPeak = 0.0;
    double runProduct = 1.0;
    int runPosition = 0;
    Published<float> publishedDb;
};
} // namespace Aurvex
