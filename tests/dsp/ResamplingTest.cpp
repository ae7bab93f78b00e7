/*
 * Sends signals from a host rate to an inner rate of 48 kHz and back, and looks at both the inner
 * signal and the returned one. The helper stands in for the inner process, with a delay of 64
 * samples or a source of its own. The tests cover the pass band with its reported latency, the
 * rejection of tones that would fold, and the case of equal rates.
 */
#include "dsp/resampling/RateBridge.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <deque>

namespace Aurvex
{
namespace
{
using namespace kivo::test;

constexpr int innerLatency = 64;
constexpr int maxBlockLength = 64;

struct Trip
{
    Signal inner;
    Signal output;
    std::size_t latency;
};

/** Sends a signal over a bridge in blocks of every length. Inside, it is delayed, or replaced by `innerSource`. */
Trip cross(double hostRate, const Signal& input, const Signal& innerSource = {})
{
    RateBridge bridge;
    bridge.prepare({hostRate, 48000.0, innerLatency, maxBlockLength});
    Trip trip{{}, {}, static_cast<std::size_t>(bridge.getLatencySamples())};

    // Starts with 64 silent frames. One goes in before one comes out, so the length and thus the
    // delay stay constant.
    std::deque<Stereo> delay(innerLatency);
    const auto processInner = [&](std::span<Stereo> frames)
    {
        for (Stereo& frame : frames)
        {
            // The number of inner samples so far is the read position. at() throws if the source
            // is too short for the run.
            delay.push_back(innerSource.empty() ? frame : Stereo(innerSource.at(trip.inner.size())));
            trip.inner.push_back(static_cast<float>(frame.right()));
            frame = delay.front();
            delay.pop_front();
        }
    };

    std::vector<Stereo> frames;
    for (const float x : input)
        frames.emplace_back(0.0, x);
    for (std::size_t start = 0, length = 0; start < frames.size(); start += length)
    {
        // Lengths run 1, 2 and so on to 64, then 0 and again from 1, so an empty block is tried
        // too. The last block is cut to what is left.
        length = std::min((length + 1) % (maxBlockLength + 1), frames.size() - start);
        bridge.process(std::span(frames).subspan(start, length), processInner);
    }

    for (const Stereo frame : frames)
        trip.output.push_back(static_cast<float>(frame.right()));
    return trip;
}

TEST(RateBridge, ReturnsThePassBandExactlyOneLatencyLater)
{
    for (const double rate : {8000.0, 11025.0, 32000.0, 44056.0, 44100.0, 47952.05, 88200.0, 96000.0, 384000.0})
    {
        // The upper tone lies close to half the lower of the two rates, for example 21124 Hz at
        // 44.1 kHz.
        for (const double hz : {100.0, 0.479 * std::min(rate, 48000.0)})
        {
            const Signal input = sine(hz, 1.0, 14000, rate);
            const Trip trip = cross(rate, input);
            // Dropping the last latency samples before taking 4000 lines the input up with the
            // delayed output, past the settling at the start.
            const auto expected = SignalView(input).first(input.size() - trip.latency).last(4000);
            EXPECT_LT(peakDifference(tail(trip.output, 4000), expected), 2.0e-6) << rate << " " << hz;
            EXPECT_NEAR(static_cast<double>(trip.inner.size()) / 14000.0 * rate, 48000.0, 48.0) << rate;
        }
    }
}

TEST(RateBridge, RejectsWhatTheLowerRateCannotHold)
{
    // The root of two turns the RMS of a sine into its amplitude, so a full-scale tone would read
    // 0 dB.
    const auto levelDb = [](const Signal& signal) { return toDb(rms(tail(signal, 2000)) * std::numbers::sqrt2); };

    for (const double aboveHz : {5.0, 20.0, 50.0, 300.0, 1900.0})
    {
        // On the way in, 24005 Hz would fold to 23995 Hz at the inner rate.
        EXPECT_LT(levelDb(cross(88200.0, sine(24000.0 + aboveHz, 1.0, 6000, 88200.0)).inner), -140.0) << aboveHz;
        // On the way out the host sends silence and the tone starts inside. The 3000 host samples
        // need about 3265 inner ones, which the 4000 cover.
        EXPECT_LT(levelDb(cross(44100.0, Signal(3000), sine(22050.0 + aboveHz, 1.0, 4000)).output), -140.0) << aboveHz;
    }
}

TEST(RateBridge, LeavesTheInnerRateUntouched)
{
    const Signal input = noise(1.0, 1000);
    const Trip trip = cross(48000.0, input);
    // Equal rates must pass the samples bit for bit and add no latency to the 64 inside.
    EXPECT_EQ(trip.inner, input);
    EXPECT_EQ(trip.latency, innerLatency);
}
} // namespace
} // namespace Aurvex
