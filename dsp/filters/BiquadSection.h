#pragma once

#include "dsp/filters/BiquadDesign.h"

namespace Aurvex
{
/** One second-order section in direct form I, for `double` or `Stereo` samples. Like every recursive block here it
    leaves denormals to the flush-to-zero mode that the processor sets. */
template <typename Sample>
class BiquadSection
{
public:
    /** Keeps the state, so that a running filter can be retuned. */
    void setCoefficients(const BiquadCoefficients& c)
    {
        b0 = c.b0;
        b1 = c.b1;
        b2 = c.b2;
        a1 = c.a1;
        a2 = c.a2;
    }

    void reset() { x1 = x2 = y1 = y2 = 0.0; }

    Sample process(Sample x)
    {
        // The oldest terms come first, so that the sum waits only for the newest two.
        const Sample y = (b1 * x1 + b2 * x2 - a2 * y2) + b0 * x - a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    Sample b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    Sample x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};
} // namespace Aurvex
