#pragma once

#include "dsp/math/Stereo.h"

#include <vector>

namespace kivo::rebondo
{
/** The long stereo line that holds the echoes. Reading and writing are separate, so that a loop can filter what it
    feeds back. */
class DelayUnit
{
public:
    static constexpr double longestMs = 5000.0;

    void prepare(double newSampleRate)
    {
        sampleRate = newSampleRate;
        size = static_cast<int>(toSamples(longestMs)) + 1;
        frames.assign(static_cast<std::size_t>(size), {});
        writeIndex = 0;
        clear();
    }

    /** Forgets the echoes without touching them: wiping five seconds of audio would overrun a short block. */
    void clear() { numWritten = 0; }

    /** The frame of `ms` ago, from 0 to `longestMs`. A time of 0 gives `present`, which is not yet written. */
    Aurvex::Stereo read(double ms, Aurvex::Stereo present) const
    {
        const double samples = toSamples(ms);
        const int whole = static_cast<int>(samples);
        return crossfade(whole == 0 ? present : frameAgo(whole), frameAgo(whole + 1), samples - whole);
    }

    void write(Aurvex::Stereo x)
    {
        frames.data()[writeIndex] = x;
        if (++writeIndex == size) writeIndex = 0;
        if (numWritten < size) ++numWritten;
    }

private:
    double toSamples(double ms) const { return ms * 0.001 * sampleRate; }

    Aurvex::Stereo frameAgo(int age) const
    {
        if (age > numWritten) return {};
        return frames.data()[writeIndex - age + (age > writeIndex ? size : 0)];
    }

    std::vector<Aurvex::Stereo> frames;
    double sampleRate = 0.0;
    int size = 0;
    int writeIndex = 0;
    int numWritten = 0;
};
} // namespace kivo::rebondo
