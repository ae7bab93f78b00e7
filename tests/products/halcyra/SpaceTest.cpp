/*
 * Sends short signals through the reverb and measures the result, then tests the swept delay line
 * on its own. The reverb tests build a rig from a few settings, settle it and only then render the
 * test signal, so what they read comes from that signal. Expectations are either levels and decay
 * times with a tolerance or comparisons of two renders sample by sample. Two of the tests share
 * decaySeconds, which turns a pair of level readings into a decay time.
 */
#include "tests/products/halcyra/HalcyraRig.h"

#include <gtest/gtest.h>

namespace kivo::halcyra
{
namespace
{
using namespace test;

/** The time that the tail of a short chord around a frequency takes to lose 60 dB. */
double decaySeconds(HalcyraRig::Settings settings, double hz, double fromSeconds, double toSeconds)
{
    // The buffer ends where the second reading window does. Behind the 0.2 s chord it stays
    // silent, so the windows hear the reverb alone.
    Signal chord(static_cast<std::size_t>((toSeconds + 0.5) * testRate));
    // Twenty-one tones 7.3 Hz apart reach 73 Hz to either side, so the result does not hang on how
    // a single frequency rings.
    for (int partial = -10; partial <= 10; ++partial)
    {
        const Signal tone = sine(hz + 7.3 * partial, 0.02, 9600);
        // Half a sine wave fades the tone in and out. A hard edge would spread energy into bands
        // that are not being measured.
        for (std::size_t i = 0; i < tone.size(); ++i)
            chord[i] += tone[i] * static_cast<float>(std::sin(std::numbers::pi * static_cast<double>(i) / 9600));
    }

    auto rig = HalcyraRig::spaceOnly(settings);
    // This follows the caller's settings and keeps the modulation still, as a moving level would
    // disturb both readings.
    rig.set({{ids::spacePostEffectIntensity, 0}});
    const Signal tail = rig.settle().render(chord).left;
    const double lostDb =
        levelDb(part(tail, fromSeconds, fromSeconds + 0.5)) - levelDb(part(tail, toSeconds, toSeconds + 0.5));
    // This takes the level to fall in a straight line in dB: 21 dB lost between 0.5 s and 1.2 s
    // give 60 x 0.7 / 21 = 2 s.
    return 60.0 * (toSeconds - fromSeconds) / lostDb;
}

TEST(HalcyraSpace, DecayFollowsLengthAndProgram)
{
    struct Case
    {
        float program, length;
        // The size scales the lines exponentially, from 0.2 times at 0 percent to 5 times at 100.
        double factor, sizePercent;
    };
    for (const auto& [program, length, factor, sizePercent] : {
             Case{0, 100, 0.2, 13},
             Case{1, 60, 0.7, 31},
             Case{2, 50, 1.0, 40},
             Case{2, -70, 1.0, 40},
             Case{3, 40, 1.5, 60},
         })
    {
        // The law reckons with lines of 150 ms. They average 116 ms before the program scales them.
        const double lineMs = 116.0 * 0.2 * std::pow(25.0, sizePercent / 100.0);
        // The length counts squared, so its sign drops out. Program 2 at length 50 has lines of
        // 116 x 0.2 x 25^0.4 = 84 ms, hence 20 x 0.25 x 1.0 x 84 / 150 = 2.8 s.
        const double expected = 20.0 * length * length / 1.0e4 * factor * lineMs / 150.0;
        // The extra 0.3 s clears the chord. The readings lie 0.7 of the expected decay apart,
        // which is 42 dB if the law holds.
        const double measured = decaySeconds({{ids::spaceProgram, program}, {ids::spaceLength, length}}, 600.0,
                                             0.3 * expected + 0.3, expected + 0.3);
        EXPECT_NEAR(measured / expected, 1.0, 0.15) << program << " " << length;
    }
}

TEST(HalcyraSpace, StardustAndMellowActOnTheirOwnBands)
{
    // A ratio of 1 means that the setting leaves the decay at this frequency as it is by default.
    const auto change = [](const char* id, float value, double hz) {
        return decaySeconds({{id, value}}, hz, 0.5, 1.2) / decaySeconds({}, hz, 0.5, 1.2);
    };

    EXPECT_GT(change(ids::spaceShimmer, 100, 4000.0), 1.5);
    EXPECT_NEAR(change(ids::spaceShimmer, 100, 200.0), 1.0, 0.1);
    EXPECT_LT(change(ids::spaceDampHi, 3000, 3000.0), 0.7);
    EXPECT_NEAR(change(ids::spaceDampHi, 3000, 200.0), 1.0, 0.1);
    EXPECT_LT(change(ids::spaceDampLo, 200, 200.0), 0.7);
    EXPECT_NEAR(change(ids::spaceDampLo, 200, 3000.0), 1.0, 0.1);
}

TEST(HalcyraSpace, PreDelayShiftsAndWidthNarrowsTheTail)
{
    const auto play = [](HalcyraRig::Settings settings)
    { return HalcyraRig::spaceOnly(settings).settle().render(impulse(48000)); };

    const auto plain = play({});
    const auto late = play({{ids::spacePreDelay, 100}});
    // A setting of 100 stands for 0.25 s, so the late tail from there on must repeat the plain one
    // from its start.
    EXPECT_LT(peakDifference(part(late.left, 0.25, 1.0), part(plain.left, 0.0, 0.75)), 1.0e-6);

    const auto mono = play({{ids::spaceWidth, 0}});
    // The default tail has to differ between the sides, or the equality below would prove nothing
    // about the width.
    EXPECT_GT(peakDifference(plain.left, plain.right), 0.5 * peak(plain.left));
    EXPECT_EQ(mono.left, mono.right);
}

TEST(HalcyraSpace, CleanUpKeepsADecayOutOfTheReverb)
{
    Signal input = sine(500.0, 0.02, 96000);
    // One full-scale sample sets off the envelopes. The tone behind it is 34 dB lower.
    input[0] = 1.0f;
    // Only differences between two results are used, so the gain of the reverb itself cancels out.
    const auto sustainDb = [&](float cleanUp)
    {
        return levelDb(tail(
            HalcyraRig::spaceOnly({{ids::spaceTighten, cleanUp}, {ids::spaceLength, 20}}).settle().render(input).left,
            24000));
    };

    // By now the long envelope has fallen by 6 dB and the short one to the tone, 28 dB below it.
    EXPECT_NEAR(sustainDb(50) - sustainDb(0), -28.0, 3.0);
}

TEST(HalcyraSpace, EachModulationMovesTheTail)
{
    const auto play = [](float type, float intensity)
    {
        auto rig =
            HalcyraRig::spaceOnly({{ids::spacePostEffectSelected, type}, {ids::spacePostEffectIntensity, intensity}});
        return rig.settle().render(sine(800.0, 0.1, 240000)).left;
    };
    const Signal plain = play(0, 0);

    for (const float type : {0.0f, 1.0f, 2.0f, 3.0f})
    {
        // At zero intensity the choice of effect must not alter a single sample.
        EXPECT_EQ(play(type, 0), plain) << type;

        // An effect that stood still would change the tone's level by the same amount throughout.
        const Signal moved = play(type, -100);
        // The windows skip the first second, while the tail builds up, and the last one ends
        // before the 5 s of signal do.
        std::vector<double> changesDb;
        for (double time = 1.0; time < 4.9; time += 0.05)
            changesDb.push_back(levelDb(part(moved, time, time + 0.05)) - levelDb(part(plain, time, time + 0.05)));
        EXPECT_GT(std::ranges::max(changesDb) - std::ranges::min(changesDb), 6.0) << type;
    }
}

TEST(HalcyraSpace, SwitchingOffAndOnEndsTheTail)
{
    auto rig = HalcyraRig::spaceOnly({{ids::spaceProgram, 3}, {ids::spacePreDelay, 50}});
    rig.settle().render(noise(0.25, 24000));
    // Nothing is rendered between the two changes, so the tail has to go even though no block runs
    // with the power off.
    rig.set({{ids::spacePower, 0}, {ids::spacePower, 1}});
    // The exact zero covers the pre-delay as well as the reverb behind it.
    EXPECT_EQ(peak(rig.render(Signal(24000)).left), 0.0);
}

TEST(SweptDelay, ReadsARampOfDelaysAcrossWrapsAndWholeSamples)
{
    // The input counts up, so linear interpolation is exact: the output is the time less the delay.
    SweptDelay delay;
    // Over 400 samples the left delay grows from 1.5 to about 53.4 and the right one shrinks from
    // 40 to about 12, so both stay below 60.
    delay.allocate(60.0);
    const Aurvex::Stereo slope(0.13, -0.07);
    const auto delayAt = [&](int time) { return Aurvex::Stereo(1.5, 40.0) + slope * time; };

    for (int start = 0; start < 400; start += 50)
    {
        // The read takes the delay at the block's first sample and its change per sample, so each
        // block has to start on the ramp where the last one ended.
        delay.read(50, {delayAt(start), slope},
                   [&](int i, BandFrame delayed, BandFrame& slot)
                   {
                       const int time = start + i;
                       // The slot is filled sample by sample because delays shorter than the block
                       // reach back to values written earlier in the same block.
                       slot = BandFrame::ofBands(time, 0.0);
                       const Aurvex::Stereo expected = Aurvex::Stereo(time) - delayAt(time);
                       // Before the input arrives the line holds zeros. At time 20 the left delay
                       // is 4.1 and gives 15.9, while the right one is 38.6 and still gives 0.
                       EXPECT_NEAR(delayed.sumOfBands().left(), std::max(expected.left(), 0.0), 1.0e-3) << time;
                       EXPECT_NEAR(delayed.sumOfBands().right(), std::max(expected.right(), 0.0), 1.0e-3) << time;
                   });
        delay.advance(50);
    }
}
} // namespace
} // namespace kivo::halcyra
