#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"
#include "dsp/math/Decibels.h"
#include "dsp/math/Stereo.h"

namespace Aurvex
{
/** Applies the distance between a fast and a slow envelope as gain. With different attacks that shapes the start of
    a note; with different releases, its decay. */
class TransientShaper
{
public:
    struct Options
    {
        double amount = 1.0;
        double fastAttackMs = 0.5;
        double fastReleaseMs = 100.0;
        double slowAttackMs = 10.0;
        double slowReleaseMs = 100.0;
    };

    explicit TransientShaper(Options options)
        : amount(options.amount), fast({options.fastAttackMs, options.fastReleaseMs, Glide::oneTimeConstant}),
          slow({options.slowAttackMs, options.slowReleaseMs, Glide::oneTimeConstant})
    {}

    void setSampleRate(double sampleRate)
    {
        fast.setSampleRate(sampleRate);
        slow.setSampleRate(sampleRate);
    }

    /** Decibels of gain per decibel by which the fast envelope leads. */
    void setAmount(double newAmount) { amount = newAmount; }

    void reset()
    {
        fast.reset();
        slow.reset();
    }

    /** Keeps the envelopes running while the result is not needed. */
    void follow(Stereo x)
    {
        const double level = x.meanMagnitude();
        fast.process(level);
        slow.process(level);
    }

    Stereo process(Stereo x)
    {
        follow(x);
        if (amount == 0.0) return x;

        return x * fastPow(std::max(fast.getValue(), silenceGain) / std::max(slow.getValue(), silenceGain), amount);
    }

private:
    double amount;
    AttackReleaseFollower fast;
    AttackReleaseFollower slow;
};
} // namespace Aurvex
