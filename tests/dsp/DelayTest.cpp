/*
 * Drives a delay line, an ensemble and a sample-and-hold with impulses, noise and tones whose
 * results can be worked out by hand. Timing is read from where an impulse comes out, and the hold
 * rate from the frequency of the mirrored tone.
 */
#include "dsp/delay/Delay.h"
#include "dsp/modulation/Ensemble.h"
#include "dsp/saturation/SampleHoldStereo.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace Aurvex
{
namespace
{
using namespace kivo::test;

TEST(Delay, InterpolatesFeedsBackAndStaysInsideItsLine)
{
    struct Case
    {
        double ms, feedback;
        Signal expected;
    };
    // At 1000 Hz a millisecond is one sample. A delay of 2.25 splits the impulse 0.75 to 0.25 over
    // samples 2 and 3, and 99 ms is held to 4 samples in a line of 5.
    for (const auto& [ms, feedback, expected] : {Case{0.0, 0.0, {1, 0, 0, 0, 0, 0, 0}},
                                                 {2.25, 0.0, {0, 0, 0.75f, 0.25f, 0, 0, 0}},
                                                 {2.0, 0.5, {0, 0, 1, 0, 0.5f, 0, 0.25f}},
                                                 {99.0, 0.0, {0, 0, 0, 0, 1, 0, 0}}})
    {
        Delay::Delay<5> delay;
        delay.setSampleRate(1000.0);
        delay.setDelay(ms);
        delay.setFeedback(feedback);
        EXPECT_LT(peakDifference(through(impulse(7), [&](double x) { return delay.process(x); }), expected), 1.0e-9)
            << ms;
    }
}

TEST(Ensemble, DelaysByTheSumOfItsThreeSwings)
{
    Ensemble<TrueSineLfo> ensemble;
    ensemble.setSampleRate(testRate);
    const auto play = [&](double x) { return ensemble.process(x).right(); };
    const Signal input = noise(0.5, 48000);
    EXPECT_EQ(through(input, play), input);

    ensemble.setAmount(10.0);
    // The noise and the silence ahead of the impulse put it 2 s into the swings, which must keep
    // running while the amount is still zero.
    const auto arrival = static_cast<double>(peakPosition(through(impulse(96000, 48000), play)) - 48000);

    double expectedMs = 0.0;
    // Each sine is mapped to 0 to 1 and scaled by its range and the amount of 10 %, so the sum
    // cannot exceed 6.2 ms.
    for (const auto& [rate, rangeMs] : {std::pair{0.47, 15.0}, {0.73, 20.0}, {1.09, 27.0}})
        expectedMs += (std::sin(twoPi * rate / 2.25 * 2.0) + 1.0) * 0.5 * rangeMs * 0.1;
    EXPECT_NEAR(arrival, expectedMs * 48.0, 2.0);
}

TEST(SampleHold, MirrorsAToneAboutItsHoldRate)
{
    SampleHoldStereo hold(9200.0);
    hold.setSampleRate(testRate);
    hold.setHoldTime(0.28); // 2 + 13 + 1 samples: 3 kHz.
    hold.setEnabled(true);

    const Signal output = through(sine(1000.0, 1.0, 14400), [&](double x) { return hold.process(x).left(); });
    // Sampled at 3 kHz, the 1 kHz tone also appears at 3 - 1 = 2 kHz. Holding each value weakens
    // it to sin(2 pi / 3) / (2 pi / 3) = 0.41.
    EXPECT_NEAR(amplitudeAt(tail(output, 4800), 2000.0), 0.41, 0.02);
}
} // namespace
} // namespace Aurvex
