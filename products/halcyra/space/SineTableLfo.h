#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/FastMath.h"
#include "products/halcyra/space/SweptDelay.h"

namespace kivo::halcyra
{
/** The oscillator that all of the reverb's lines share, each at its own offset: a sine drawn as 256 straight segments.
    Offsets are whole segments, so up to the next corner every line sees a ramp. */
class SineTableLfo
{
public:
    static constexpr int numSegments = 256;

    SineTableLfo()
    {
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = Aurvex::sineOfCycles(static_cast<double>(i) / numSegments);
    }

    /** The phase carries on. */
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        setRate(rateHz);
    }

    void setRate(double hz)
    {
        rateHz = hz;
        increment = hz / sampleRate * numSegments;
    }

    /** At least 1. */
    int getSamplesToCorner() const { return static_cast<int>((1.0 - fraction) / increment) + 1; }

    Ramp getRamp(int leftOffset, int rightOffset) const
    {
        const Aurvex::Stereo from(corner(leftOffset), corner(rightOffset));
        const Aurvex::Stereo rise = Aurvex::Stereo(corner(leftOffset + 1), corner(rightOffset + 1)) - from;
        return {from + rise * fraction, rise * increment};
    }

    void advance(int numSamples)
    {
        fraction += increment * numSamples;
        const int passed = static_cast<int>(fraction);
        fraction -= passed;
        segment = (segment + passed) % numSegments;
    }

private:
    double corner(int offset) const { return table[static_cast<std::size_t>(segment + offset) % numSegments]; }

    std::array<double, numSegments> table{};
    double sampleRate = Aurvex::defaultSampleRate;
    double rateHz = 1.0;
    double increment = numSegments / Aurvex::defaultSampleRate;
    double fraction = 0.0;
    int segment = 0;
};
} // namespace kivo::halcyra
