#pragma once

#include "dsp/smoothing/SmootherGeneric.h"

namespace Aurvex
{
/** A target with its smoother. Where the glide starts is audible after loading, so the owner always says. */
class SmoothedValue
{
public:
    struct Options
    {
        double start;
        double target = 1.0;
        double timeMs = 20.0;
    };

    explicit SmoothedValue(Options options) : value(options.target), smoother(options.timeMs, options.start) {}

    void setSampleRate(double sampleRate) { smoother.setSampleRate(sampleRate); }
    void setTarget(double target) { value = target; }
    double getTarget() const { return value; }

    /** Jumps to a value and glides from there to the target. */
    void restartFrom(double start) { smoother.reset(start); }

    double next() { return smoother.step(value); }
    bool hasArrived() const { return smoother.hasArrivedAt(value); }

private:
    double value;
    Smoothing::SmootherGeneric<double> smoother;
};

/** A smoothed value whose glide can be switched off. While it is off, the smoother waits where it was. */
class SmoothedSwitchValue : private SmoothedValue
{
public:
    explicit SmoothedSwitchValue(Options options = {.start = 1.0}) : SmoothedValue(options) {}

    using SmoothedValue::getTarget;
    using SmoothedValue::setSampleRate;
    using SmoothedValue::setTarget;

    void setSmoothing(bool on) { smoothingOn = on; }
    double next() { return smoothingOn ? SmoothedValue::next() : getTarget(); }

private:
    bool smoothingOn = true;
};
} // namespace Aurvex
