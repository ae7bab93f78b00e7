#pragma once

#include "dsp/math/FastMath.h"
#include "dsp/smoothing/SmootherGeneric.h"

namespace Aurvex
{
/** Glides a cut-off over 20 ms on a logarithmic scale, because a filter whose cut-off jumps far can burst.
    A frequency set before the first sample after `setSampleRate` applies at once. */
class FrequencyGlide
{
public:
    explicit FrequencyGlide(double startHz) { setTarget(startHz); }

    void setSampleRate(double sampleRate)
    {
        octaves.setSampleRate(sampleRate);
        running = false;
        setTarget(targetHz);
    }

    void setTarget(double hz)
    {
        targetHz = hz;
        targetOctaves = fastLog2(hz);
        if (!running) octaves.reset(targetOctaves);
    }

    /** The frequency for this sample: exactly the target once the glide is over. */
    double next()
    {
        running = true;
        if (octaves.getCurrent() == targetOctaves) return targetHz;

        const double position = octaves.step(targetOctaves);
        if (std::abs(position - targetOctaves) < closeEnoughOctaves) octaves.reset(targetOctaves);
        return fastExp2(position);
    }

private:
    static constexpr double closeEnoughOctaves = 1.0e-6;

    double targetHz = 0.0;
    double targetOctaves = 0.0;
    Smoothing::SmootherGeneric<double> octaves;
    bool running = false;
};
} // namespace Aurvex
