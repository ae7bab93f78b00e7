#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/TimeConstant.h"

namespace Aurvex::Smoothing
{
/** The one-pole smoother through which settings glide. It lands exactly on its target, and keeps its position
    across a change of sample rate. */
template <typename Value>
class SmootherGeneric
{
public:
    explicit SmootherGeneric(double glideMs = 20.0, Value start = 0, double glideShape = Glide::ninetyNinePercent)
        : timeMs(glideMs), k(glideShape), current(start)
    {
        updateCoefficient();
    }

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        updateCoefficient();
    }

    void setTime(double newTimeMs)
    {
        timeMs = newTimeMs;
        updateCoefficient();
    }

    /** Jumps to a value; the next step glides on from there. */
    void reset(Value value)
    {
        current = value;
        previous = current != 0 ? -current : 1; // Anything that the next step cannot take for having arrived.
    }

    Value step(Value target)
    {
        if (hasArrivedAt(target)) return target;

        const Value next = (target - current) * coefficient + current;
        const bool stalled = next == previous;
        previous = stalled ? target : current;
        current = stalled ? target : next;
        return current;
    }

    bool hasArrivedAt(Value target) const { return current == target && previous == target; }
    Value getCurrent() const { return current; }

private:
    void updateCoefficient()
    {
        coefficient = static_cast<Value>(glideCoefficient(timeMs, sampleRate, k));
        reset(current);
    }

    double sampleRate = defaultSampleRate;
    double timeMs;
    double k;
    Value coefficient = 1;
    Value current;
    Value previous = -1;
};
} // namespace Aurvex::Smoothing
