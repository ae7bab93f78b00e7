#pragma once

namespace Aurvex
{
/** Moves to each new target in a straight line, over the same number of steps however far away it is. */
class LinearRamp
{
public:
    explicit LinearRamp(double start) : current(start), target(start) {}

    /** Ends a ramp in progress at its target. */
    void setLength(int numSteps)
    {
        length = numSteps;
        current = target;
        stepsLeft = 0;
    }

    /** The same target again does not restart the ramp. Without a length the value jumps. */
    void setTarget(double newTarget)
    {
        if (newTarget == target) return;

        target = newTarget;
        stepsLeft = length;
        if (length > 0) step = (target - current) / length;
        else current = target;
    }

    double next()
    {
        if (stepsLeft > 0) current = --stepsLeft == 0 ? target : current + step;
        return current;
    }

    bool restsAt(double value) const { return stepsLeft == 0 && current == value; }

private:
    double current;
    double target;
    double step = 0.0;
    int length = 0;
    int stepsLeft = 0;
};
} // namespace Aurvex
