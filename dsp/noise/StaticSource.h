#pragma once

#include "dsp/modulation/OscDigital.h"
#include "dsp/noise/Pink.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** The noise floor of worn equipment: pink hiss and a 60 Hz buzz in equal parts. Starts silent. */
class StaticSource
{
public:
    void seed(std::uint64_t newSeed) { noise.seed(newSeed); }

    void setSampleRate(double sampleRate)
    {
        hum.setSampleRate(sampleRate);
        level.setSampleRate(sampleRate);
    }

    /** At a level of 1 the peaks reach -18 dBFS. */
    void setLevel(double newLevel) { level.setTarget(newLevel); }

    double process() { return (noise.nextPink() + hum.next()) * sourceGain * level.next(); }

private:
    static constexpr double sourceGain = 0.0625;

    Noise::Pink noise;
    Osc::SawDigital hum{{.rateHz = 60.0}};
    SmoothedValue level{{.start = 0.0, .target = 0.0}};
};
} // namespace Aurvex
