#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/TimeConstant.h"

#include <algorithm>

namespace Aurvex
{
/** A one-pole follower that rises with one time and falls with another. */
class AttackReleaseFollower
{
public:
    struct Options
    {
        double attackMs = 0.0;
        double releaseMs = 0.0;
        double k = Glide::ninetyNinePercent;
        double start = 0.0;
    };

    explicit AttackReleaseFollower(Options options)
        : attackMs(options.attackMs), releaseMs(options.releaseMs), k(options.k), value(options.start)
    {
        setSampleRate(defaultSampleRate);
    }

    /** Keeps the value. */
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        setAttack(attackMs);
        setRelease(releaseMs);
    }

    void setAttack(double ms)
    {
        attackMs = ms;
        attackCoefficient = glideCoefficient(ms, sampleRate, k);
    }

    void setRelease(double ms)
    {
        releaseMs = ms;
        releaseCoefficient = glideCoefficient(ms, sampleRate, k);
    }

    void reset(double newValue = 0.0) { value = newValue; }

    double process(double x)
    {
        // Of the two candidates the faster one is the further from the value, whichever way the input lies. Picking
        // by size spares the branch on the input, which noisy signals would mispredict.
        const double attacked = (x - value) * attackCoefficient;
        const double released = (x - value) * releaseCoefficient;
        value += attackCoefficient >= releaseCoefficient ? std::max(attacked, released) : std::min(attacked, released);
        return value;
    }

    double getValue() const { return value; }

private:
    double sampleRate = defaultSampleRate;
    double attackMs;
    double releaseMs;
    double k;
    double attackCoefficient = 1.0;
    double releaseCoefficient = 1.0;
    double value;
};
} // namespace Aurvex
