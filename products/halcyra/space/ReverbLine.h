#pragma once

#include "products/halcyra/space/SweptDelay.h"

#include <array>

namespace kivo::halcyra
{
/** The first-order high-pass and low-pass that every pass through a line takes.

    Each is given by its pole's distance from 1, which a float holds to full precision where the pole itself would
    detune a low corner. */
struct Damping
{
    double highPassLeak = 0.0;
    double lowPassLeak = 1.0;
};

/** One stage of the reverb, for both channels and both bands.

        in -- detuned all-pass -- detuned all-pass -- delay -- high-pass -- low-pass -- out

    A run is never longer than the delay, so its output can be read before its input is known. */
class ReverbLine
{
public:
    /** In samples, per channel. */
    struct Times
    {
        std::array<Aurvex::Stereo, 2> allPass;
        Aurvex::Stereo delay;
    };

    /** Also forgets all stored audio. */
    void allocate(const Times& longest, double widestDetuneSamples)
    {
        for (std::size_t i = 0; i < allPasses.size(); ++i)
            allPasses[i].allocate(longest.allPass[i].peakMagnitude() + widestDetuneSamples);
        delay.allocate(longest.delay.peakMagnitude());
        state = {};
    }

    void setTimes(const Times& newTimes) { times = newTimes; }

    void reset()
    {
        for (auto& allPass : allPasses)
            allPass.reset();
        delay.reset();
        state = {};
    }

    void readOutput(std::span<BandFrame> output, const Damping& damping)
    {
        const BandFrame highPassGain(1.0 - 0.5 * damping.highPassLeak);
        const BandFrame highPassLeak(damping.highPassLeak);
        const BandFrame lowPassGain(0.5 * damping.lowPassLeak);
        const BandFrame lowPassLeak(damping.lowPassLeak);

        FilterState last = state; // A copy, so that it stays in registers.
        delay.read(static_cast<int>(output.size()), {times.delay, 0.0},
                   [&, out = output.data()](int i, BandFrame x, BandFrame&)
                   {
                       const BandFrame h = (last.middle + (x - last.input) * highPassGain) - last.middle * highPassLeak;
                       out[i] = (last.output + (h + last.middle) * lowPassGain) - last.output * lowPassLeak;
                       last = {x, h, out[i]};
                   });
        state = last;
    }

    /** Takes the input for the run that was just read, and uses it as scratch space. */
    void writeInput(std::span<BandFrame> input, Ramp detuneSamples)
    {
        const int numSamples = static_cast<int>(input.size());
        const BandFrame gain(allPassGain);

        for (std::size_t stage = 0; stage < allPasses.size(); ++stage)
        {
            allPasses[stage].read(numSamples, {times.allPass[stage] + detuneSamples.start, detuneSamples.perSample},
                                  [gain, x = input.data()](int i, BandFrame delayed, BandFrame& slot)
                                  {
                                      const BandFrame stored = x[i] - gain * delayed;
                                      slot = stored;
                                      x[i] = gain * stored + delayed;
                                  });
            allPasses[stage].advance(numSamples);
        }
        delay.write(input);
    }

private:
    /** One sample ago: before, between and after the two filters. */
    struct FilterState
    {
        BandFrame input, middle, output;
    };

    static constexpr double allPassGain = -0.71;

    Times times;
    std::array<SweptDelay, 2> allPasses;
    SweptDelay delay;
    FilterState state;
};
} // namespace kivo::halcyra
