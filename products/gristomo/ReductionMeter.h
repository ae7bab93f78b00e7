#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/TimeConstant.h"
#include "dsp/metering/Published.h"

#include <algorithm>

namespace kivo::gristomo
{
/** The slow swing of a gain-reduction meter. It takes seconds, so it moves once for a short run of frames. */
class ReductionMeter
{
public:
    ReductionMeter(double swingTimeMs, double fullScaleReductionDb)
        : swingMs(swingTimeMs), fullScaleDb(fullScaleReductionDb)
    {
        setSampleRate(Aurvex::defaultSampleRate);
    }

    void setSampleRate(double sampleRate) { sharePerFrame = Aurvex::glideCoefficient(swingMs, sampleRate); }

    void update(double reductionDb, std::size_t numFrames)
    {
        shownDb += (reductionDb - shownDb) * sharePerFrame * static_cast<double>(numFrames);
        proportion.set(static_cast<float>(std::clamp(shownDb / fullScaleDb, 0.0, 1.0)));
    }

    /** 0 without reduction, 1 at full scale and beyond. Safe on any thread. */
    float getProportion() const { return proportion.get(); }

private:
    const double swingMs;
    const double fullScaleDb;
    double sharePerFrame = 0.0;
    double shownDb = 0.0;
    Aurvex::Published<float> proportion;
};
} // namespace kivo::gristomo
