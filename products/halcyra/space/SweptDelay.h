#pragma once

#include "products/halcyra/space/BandFrame.h"

#include <span>
#include <vector>

namespace kivo::halcyra
{
/** A value per channel that moves in a straight line through a run of samples. */
struct Ramp
{
    Aurvex::Stereo start;
    Aurvex::Stereo perSample;
};

/** The reverb's delay line. It is read a run at a time, with linear interpolation, at a delay of at least one sample
    that differs between the channels and may move.

    A run is cut where a position wraps or a delay crosses a whole number of samples. Between the cuts, which are
    rare, the inner loop only walks through memory. */
class SweptDelay
{
public:
    void allocate(double longestDelaySamples)
    {
        size = static_cast<int>(longestDelaySamples) + 3;
        buffer.assign(static_cast<std::size_t>(size), {});
        writeIndex = 0;
    }

    void reset() { std::ranges::fill(buffer, BandFrame()); }

    /** Calls `visit(index, delayed, slot)` for each of the next samples, without moving on. `slot` is where that
        sample's input belongs: filling it in makes a loop that may be shorter than the run. */
    template <typename Visit>
    void read(int numSamples, Ramp delaySamples, Visit&& visit)
    {
        const BandFrame slope = BandFrame::ofBands(delaySamples.perSample, delaySamples.perSample);
        BandFrame* const line = buffer.data();

        for (int done = 0, position = writeIndex; done < numSamples;)
        {
            const Aurvex::Stereo delay = delaySamples.start + delaySamples.perSample * done;
            const int wanted = std::min(numSamples - done, size - position);
            const Tap left = tapAt(position, delay.left(), delaySamples.perSample.left(), wanted);
            const Tap right = tapAt(position, delay.right(), delaySamples.perSample.right(), left.numSamples);

            const BandFrame fraction = BandFrame::ofChannels(BandFrame(left.fraction), BandFrame(right.fraction));
            BandFrame swept; // Kept apart from the fraction, where its small steps would be rounded coarsely.
            BandFrame older = BandFrame::ofChannels(line[wrapped(left.index - 1)], line[wrapped(right.index - 1)]);

            for (int i = 0; i < right.numSamples; ++i)
            {
                const BandFrame newer = BandFrame::ofChannels(line[left.index + i], line[right.index + i]);
                visit(done + i, (older - newer) * (fraction + swept) + newer, line[position + i]);
                older = newer;
                swept += slope;
            }

            done += right.numSamples;
            position = wrapped(position + right.numSamples - size);
        }
    }

    /** Moves on after `read` has filled the slots. */
    void advance(int numSamples) { writeIndex = (writeIndex + numSamples) % size; }

    /** Stores a run, no longer than the line, and moves on. */
    void write(std::span<const BandFrame> run)
    {
        const auto beforeWrap = std::min<std::ptrdiff_t>(std::ssize(run), size - writeIndex);
        std::copy(run.begin(), run.begin() + beforeWrap, buffer.begin() + writeIndex);
        std::copy(run.begin() + beforeWrap, run.end(), buffer.begin());
        advance(static_cast<int>(run.size()));
    }

private:
    struct Tap
    {
        int index;
        double fraction;
        int numSamples; ///< For how long the index simply counts up: at least 1.
    };

    Tap tapAt(int position, double delay, double slope, int wanted) const
    {
        delay = std::max(delay, 1.0);
        const int whole = static_cast<int>(delay);
        const double fraction = delay - whole;
        const int index = wrapped(position - whole);

        int numSamples = std::min(wanted, size - index);
        const double room = slope > 0.0 ? 1.0 - fraction : fraction;
        if (std::abs(slope) * (numSamples - 1) > room) numSamples = static_cast<int>(room / std::abs(slope)) + 1;
        return {index, fraction, numSamples};
    }

    int wrapped(int index) const { return index < 0 ? index + size : index; }

    std::vector<BandFrame> buffer;
    int size = 1;
    int writeIndex = 0;
};
} // namespace kivo::halcyra
