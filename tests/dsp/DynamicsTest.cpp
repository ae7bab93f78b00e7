/*
 * Checks the time behaviour and the settled gains of the envelope followers, the peak meter, the
 * transient shaper, the limiter and the tape stage. The times are tested as the point where 99 %
 * of the way is covered, so the expected values have 1 % of the distance left. Several tests feed
 * a second signal to the same object and depend on the state the first one left.
 */
#include "dsp/dynamics/EnvelopeDetector.h"
#include "dsp/dynamics/HoldEnvelopeFollower.h"
#include "dsp/dynamics/TransientShaper.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "dsp/saturation/Tape.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace Aurvex
{
namespace
{
using namespace kivo::test;

TEST(Followers, RiseAndFallInTheirOwnTimes)
{
    // The second pair swaps the times, so that a follower using one time for both directions
    // fails.
    for (const auto& [attackMs, releaseMs] : {std::pair{10.0, 100.0}, {100.0, 10.0}})
    {
        AttackReleaseFollower follower({attackMs, releaseMs});
        follower.setSampleRate(1000.0);
        const auto follow = [&](double x) { return follower.process(x); };

        // One millisecond is one sample here, so a time of 10 ms ends at index 9. The 1000 samples
        // also settle the follower at 1 before the release below.
        EXPECT_NEAR(through(Signal(1000, 1.0f), follow)[static_cast<std::size_t>(attackMs) - 1], 0.99, 1.0e-4);
        EXPECT_NEAR(through(Signal(1000), follow)[static_cast<std::size_t>(releaseMs) - 1], 0.01, 1.0e-4);
    }
}

TEST(Followers, HoldAPeakAndThenReleaseFromIt)
{
    HoldEnvelopeFollower follower({.releaseMs = 100.0, .holdMs = 10.0});
    follower.setSampleRate(1000.0);
    const Signal envelope = through(impulse(200), [&](double x) { return follower.process(x); });

    // The peak at index 0 is held for ten more samples. The release then starts from index 10 and
    // has 1 % left 100 samples later.
    EXPECT_EQ(envelope[10], 1.0f);
    EXPECT_LT(envelope[11], 1.0f);
    EXPECT_NEAR(envelope[110], 0.01, 1.0e-4);
}

TEST(PeakMeter, RisesAtOnceAndFallsIn2500Ms)
{
    PeakFollowerDb meter(-72.0);
    meter.setSampleRate(testRate);
    const auto feed = [&](const Signal& signal) { std::ranges::for_each(signal, [&](float x) { meter.process(x); }); };

    feed(impulse(16, 3, -0.5f));
    EXPECT_NEAR(meter.getLevelDb(), -6.02, 0.01);
    feed(Signal(120000));
    // The 120000 samples are 2500 ms. The fall runs in decibels over 72 - 6.02 = 65.98 dB, of
    // which 1 % or 0.66 dB remains.
    EXPECT_NEAR(meter.getLevelDb(), -72.0 + 0.66, 0.01);
}

TEST(TransientShaper, ScalesAnAttackByTheLeadOfTheFastEnvelope)
{
    TransientShaper shaper({.amount = 0.5, .fastAttackMs = 0.0});
    shaper.setSampleRate(testRate);
    const Signal output = through(Signal(9600, 0.1f), [&](double x) { return shaper.process(x).left(); });

    // The fast envelope is at 0.1 at once, so the gain is the ratio 1 / 0.633 raised to the amount
    // of 0.5, or 1.257.
    EXPECT_NEAR(output[479], 0.1 / std::sqrt(0.633), 1.0e-4); // The slow one has covered 63.3 % after 10 ms.
    // Once the slow envelope has caught up, the ratio is 1 and the level passes unchanged.
    EXPECT_NEAR(output.back(), 0.1, 1.0e-6);
}

TEST(Limiter, HoldsBothChannelsToFullScaleAndRecoversIn100Ms)
{
    EnvelopeDetector limiter({});
    limiter.setSampleRate(testRate);

    // The louder channel sets one gain for both: 1 / 2 halves the left as well and keeps the
    // balance.
    const Stereo limited = limiter.process(Stereo(0.5, -2.0));
    EXPECT_NEAR(limited.left(), 0.25, 1.0e-12);
    EXPECT_NEAR(limited.right(), -1.0, 1.0e-12);
    // An input of 1.0 needs no reduction, so the output shows the recovering gain itself. It
    // starts at -6.02 dB and has 1 % of that left after 4800 samples.
    EXPECT_NEAR(toDb(through(Signal(4800, 1.0f), [&](double x) { return limiter.process(x); }).back()), -0.0602,
                1.0e-4);
}

TEST(Tape, SettlesAtTheGainOfItsCurve)
{
    // The taper makes 25 % count as half. A steady level reaches the detector 6 dB down.
    const double key = 0.1 * fromDb(-6.0);
    // Half the travel means 20 dB into the curve and -16 dB after it, mixed with the dry signal by
    // the root of one half. That gives 1.464 * 0.707 + 0.293 = 1.328; the full setting below gives
    // 0.501 with no dry part.
    const double half = std::tanh(key * fromDb(20.0)) / key * fromDb(-16.0) * std::sqrt(0.5) + 1.0 - std::sqrt(0.5);
    const double full = std::tanh(key * fromDb(40.0)) / key * fromDb(-32.0);

    for (const auto& [percent, gain] : {std::pair{0.0, 1.0}, {25.0, half}, {100.0, full}})
    {
        Tape<40, -32, 5> tape({.squareRootTaper = true});
        tape.prepare(testRate);
        tape.setDrive(percent);
        const auto play = [&](double x) { return tape.process(x).left(); };

        // Silence must stay exactly silent, although the gain of the curve is a quotient with the
        // level.
        EXPECT_EQ(peak(through(Signal(100), play)), 0.0);
        EXPECT_NEAR(through(Signal(24000, 0.1f), play).back(), 0.1 * gain, 1.0e-6) << percent;
    }
}
} // namespace
} // namespace Aurvex
