#pragma once

#include "dsp/math/Stereo.h"

#include <span>
#include <vector>

namespace Aurvex
{
/** Converts a stereo stream between two rates with a linear-phase polyphase filter, in single precision. It is flat
    to 96 % of half the lower rate, and rejects 140 dB from half that rate upwards.

    Time is counted in ticks of a clock that both rates divide. */
class Resampler
{
public:
    struct Options
    {
        int ticksPerInput;
        int ticksPerOutput;
        int extraDelayTicks = 0; ///< On top of `filterDelayTicks`.
        int maxWriteLength;
    };

    static int filterDelayTicks(int ticksPerInput, int ticksPerOutput);

    /** Designs the filter and forgets all audio. The only operation that allocates. */
    void prepare(Options options);

    /** Between writes, read what has become ready. A few frames may be left for later. */
    void write(std::span<const Stereo> frames);

    /** The outputs that fall before the next input. */
    int getNumReady() const;
    void read(std::span<Stereo> frames);

private:
    void dropSpentInput();

    int ticksPerInput = 1;
    int ticksPerOutput = 1;
    int numTaps = 0;
    std::vector<float> taps; // One set, oldest input first, for each tick that an output can lie after an input.

    std::vector<float> left;
    std::vector<float> right;
    int numStored = 0;
    int readTicks = 0; // From the start of the store to the oldest input of the next output.
};
} // namespace Aurvex
