/*
 * Renders known signals through the processor and compares the result with figures worked out by
 * hand: latency, amount of reduction, make-up, output gain, side chain, solo and limits of the
 * frequencies. Parameters are mostly set before prepare(), and measurements use the end of the
 * output, after the latency has passed and the gains have settled. Where the sound alone is not
 * enough, the tests ask the effect for the values its displays use.
 */
#include "products/sleekmaro/Parameters.h"
#include "products/sleekmaro/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::sleekmaro
{
namespace
{
using namespace test;

// These are the values of the mode parameter, used to run a test in both modes.
constexpr float classic = 0.0f, highRes = 1.0f;

Rig create()
{
    return Rig::of<TemplateEffectAudioProcessor>();
}

// The cast is unchecked and holds only for rigs made by create(). The reference is good for as
// long as the rig exists.
const AurvexEffect& effectOf(const Rig& rig)
{
    return static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getEffect();
}

// Keeps the length, so the result can be compared with an output sample by sample: {1, 2, 3}
// delayed by 1 is {0, 1, 2}. The count must not be negative, because it is converted to an
// unsigned size.
Signal delayed(Signal signal, int numSamples)
{
    signal.insert(signal.begin(), static_cast<std::size_t>(numSamples), 0.0f);
    signal.resize(signal.size() - static_cast<std::size_t>(numSamples));
    return signal;
}

/** The settled gain for a sine, over a second that begins once the reduction has stopped moving. */
double gainDbAt(Rig& rig, double hz, double amplitude, const Signal& key = {})
{
    const double rate = rig.processor->getSampleRate();
    const auto second = static_cast<std::size_t>(rate);
    // Two seconds are left for settling and the third is measured. A whole second holds whole
    // periods of any whole-numbered frequency. A key has to cover the same three seconds.
    const Signal input = sine(hz, amplitude, 3 * second, rate);
    return toDb(amplitudeAt(tail(rig.render({input, input}, {key, key}).left, second), hz, rate) / amplitude);
}

TEST(Sleekmaro, IsAPureDelayOfItsLatencyWhenItDoesNotCompress)
{
    const StereoSignal input = stereoNoise(0.1, 16000);

    for (const auto& [mode, latency] : {std::pair{classic, 1024}, {highRes, 2560}})
    {
        // Each reason is tried alone. Apart from the first, the threshold is at -80 dB, low enough
        // to compress this noise if the key, the power switch or the host's bypass did not prevent
        // it.
        for (const std::string why : {"threshold", "silent key", "off", "host bypass"})
        {
            Rig rig = create();
            rig.set({{ids::algoMode, mode}, {ids::threshold, why == "threshold" ? 0.0f : -80.0f}});
            // The side chain is switched on without a key being passed to render(), which makes
            // the key silent.
            rig.set({{ids::sideChain, why == "silent key"}, {ids::power, why != "off"}});
            rig.hostBypass = why == "host bypass";
            const auto output = rig.prepare().render(input);

            EXPECT_EQ(rig.processor->getLatencySamples(), latency);
            // The last 9000 of 16000 samples begin at 7000, well after the longer latency of 2560.
            EXPECT_LT(peakDifference(tail(output.left, 9000), tail(delayed(input.left, latency), 9000)), 1.0e-5) << why;
            EXPECT_LT(peakDifference(tail(output.right, 9000), tail(delayed(input.right, latency), 9000)), 1.0e-5);
        }
    }
}

TEST(Sleekmaro, SettlesAtAQuarterOfTheExcess)
{
    // Clicks 1024 samples apart have a flat spectrum, so the blur changes nothing. A quarter and three quarters into a
    // frame, the root-Hann window weighs them by the root of a half and the Hann window by a half.
    Signal clicks(96 * 1024);
    // Starting at 256 puts each click a quarter into a stretch of 1024 samples, where the weights
    // given above hold.
    for (std::size_t i = 256; i < clicks.size(); i += 1024)
        clicks[i] = 8.0f;

    const double makeupDb = 55.0 * std::pow(60.0 / 96.0, 4.0);
    for (const auto& [mode, weight] : {std::pair{classic, std::sqrt(0.5)}, {highRes, 0.5}})
    {
        Rig rig = create();
        rig.set({{ids::algoMode, mode}, {ids::threshold, -60.0f}, {ids::focus, 100.0f}, {ids::output, 70.0f}});
        const Signal output = rig.prepare().render(clicks).left;

        // A quarter of the excess remains, so three quarters are taken away. In the classic mode
        // the level is 8 * 0.707 * 2 / 1024, or -39.1 dB, which is 20.9 above the threshold and
        // gives a reduction of 15.7 dB. The other mode has 17.9 dB of excess and a reduction of
        // 13.4.
        const double reductionDb = 0.75 * (toDb(8.0 * weight * 2.0 / 1024.0) + 60.0);
        // The last 1024 samples hold one click, so dividing by its height of 8 leaves the gain.
        const double gain = responseAt(tail(output, 1024), 3000.0) / 8.0;
        // The output of 70 accounts for the 6 dB: 0.6 dB for each step below 80. The displayed
        // gain on the next line has neither that nor the make-up in it.
        EXPECT_NEAR(toDb(gain), makeupDb - reductionDb - 6.0, 0.03) << mode;
        EXPECT_NEAR(effectOf(rig).getGainDbAt(3000.0), -reductionDb, 0.03) << mode;
    }
}

TEST(Sleekmaro, MakesUpForTheMeanDepthOfTheCurveAndThenAppliesTheOutput)
{
    // A sine far below every threshold is not compressed, so only the two gains remain. The make-up is 55 dB times the
    // fourth power of the mean depth of the three thresholds, each held to -80..0 dB, as a share of 96 dB.
    struct Case
    {
        float thresholdDb, lowShelfDb, highShelfDb, sideChain, output;
        double expectedDb;
    };
    // The shelves are offsets from the threshold. At -32 with flat shelves the mean depth is 32 /
    // 96, and a third to the fourth power is 1 / 81. At -96 the three are held to 80 each, while a
    // high shelf of +96 brings its own back to 0. With the side chain on there is no make-up.
    for (const auto& [thresholdDb, lowShelfDb, highShelfDb, sideChain, output, expectedDb] :
         {Case{0, 0, 0, 0, 80, 0.0}, Case{-32, 0, 0, 0, 80, 55.0 / 81.0},
          Case{-96, -96, -96, 0, 80, 55.0 * std::pow(80.0 / 96.0, 4.0)},
          Case{-96, -96, 96, 0, 80, 55.0 * std::pow((80.0 + 80.0 + 0.0) / 3.0 / 96.0, 4.0)},
          Case{-96, -96, -96, 1, 80, 0.0}, Case{0, 0, 0, 0, 100, 12.0}, Case{0, 0, 0, 0, 50, -18.0},
          Case{0, 0, 0, 0, 1, 12.0 - 0.99 * 60.0}})
    {
        for (const float mode : {classic, highRes})
        {
            Rig rig = create();
            rig.set({{ids::algoMode, mode}, {ids::threshold, thresholdDb}, {ids::lowShelfOffset, lowShelfDb}});
            rig.set({{ids::highShelfOffset, highShelfDb}, {ids::sideChain, sideChain}, {ids::output, output}});
            EXPECT_NEAR(gainDbAt(rig.prepare(), 1000.0, 1.0e-5), expectedDb, 0.01) << thresholdDb << " " << output;
        }
    }

    // At 0 the output does not follow the scale, which would end at 12 - 60 = -48 dB, but goes to
    // silence.
    Rig rig = create();
    rig.set({{ids::threshold, 0.0f}, {ids::output, 0.0f}}).prepare();
    EXPECT_LT(peak(tail(rig.render(sine(1000.0, 0.5, 12000)).left, 6000)), 1.0e-9); // It fades to silence.
}

TEST(Sleekmaro, ASideChainDucksOnlyItsOwnBandUnlessFocusIsZero)
{
    for (const float mode : {classic, highRes})
    {
        // The key stays at 375 Hz while the measured tone is either in its band or four octaves
        // above it. A new rig each time keeps one measurement from affecting the next.
        const auto duckingAt = [mode](double hz, float focus)
        {
            Rig rig = create();
            rig.set({{ids::algoMode, mode}, {ids::sideChain, 1.0f}, {ids::threshold, -50.0f}, {ids::focus, focus}});
            // The key's 144000 samples are the three seconds that gainDbAt() renders at 48 kHz.
            return gainDbAt(rig.prepare(), hz, 0.1, sine(375.0, 0.5, 144000));
        };
        EXPECT_LT(duckingAt(375.0, 100.0f), -15.0);
        EXPECT_GT(duckingAt(6000.0, 100.0f), -0.5);
        EXPECT_NEAR(duckingAt(375.0, 0.0f), duckingAt(6000.0, 0.0f), 0.01);
    }
}

TEST(Sleekmaro, APeakNodeStaysOnItsFrequencyWhenTheRateChanges)
{
    Rig rig = create();
    rig.set({{ids::threshold, 0.0f}, {ids::rightPeak.offset, -80.0f}, {ids::rightPeak.q, 10.0f}, {ids::focus, 100.0f}});
    // Preparing twice is the point here: whatever was worked out for 48 kHz has to be worked out
    // again.
    rig.prepare(48000.0).prepare(96000.0);
    EXPECT_LT(gainDbAt(rig, 1264.0, 0.5), -10.0);
    // A filter kept from the lower rate would have its peak at about twice the frequency, near
    // 2528 Hz, so that is where nothing much may happen.
    EXPECT_GT(gainDbAt(rig, 2531.0, 0.5), -3.0);
}

TEST(Sleekmaro, SoloPassesTheBandOfTheSelectedNode)
{
    struct Case
    {
        Node node;
        double hz, expectedDb;
    };
    // With no node or the centre selected, everything passes. A peak's band is 6 dB down an octave
    // to either side: 316 Hz gives 158 and 632. The shelves pass their own end of the spectrum and
    // are 6 dB down at 160 and 5000 Hz.
    for (const auto& [node, hz, expectedDb] :
         {Case{Node::none, 50, 0}, Case{Node::center, 9000, 0}, Case{Node::lowShelf, 160, -6},
          Case{Node::lowShelf, 20, 0}, Case{Node::leftPeak, 158, -6}, Case{Node::leftPeak, 632, -6},
          Case{Node::rightPeak, 1264, 0}, Case{Node::rightPeak, 2528, -6}, Case{Node::highShelf, 5000, -6},
          Case{Node::highShelf, 20000, 0}})
    {
        Rig rig = create();
        rig.set({{ids::threshold, 0.0f}, {ids::solo, 1.0f}, {ids::selectedNode, static_cast<float>(node)}});
        EXPECT_NEAR(gainDbAt(rig.prepare(), hz, 0.1), expectedDb, 0.05) << hz;
    }
}

TEST(Sleekmaro, SoloDoesNotBurstWhenItsBandJumps)
{
    Rig rig = create();
    // Peaks far apart make the band jump as far as possible when the selection changes.
    rig.set({{ids::threshold, 0.0f}, {ids::solo, 1.0f}, {ids::leftPeak.frequency, 40.0f}});
    rig.set({{ids::rightPeak.frequency, 9000.0f}}).prepare();
    for (const float node : {3, 1, 4, 1, 3, 0, 3, 4, 0, 1})
        EXPECT_LT(peak(rig.set({{ids::selectedNode, node}}).render(noise(0.25, 6000)).left), 0.7) << node;

    // Now the node stays selected and its frequency jumps from 9000 to 700 Hz, just above the
    // 695.2 that the centre at 632 allows.
    rig.set({{ids::selectedNode, 3.0f}}).render(noise(0.25, 6000));
    EXPECT_LT(peak(rig.set({{ids::rightPeak.frequency, 700.0f}}).render(noise(0.25, 6000)).left), 0.3);

    // The same way in small steps, while Solo is off.
    rig.set({{ids::rightPeak.frequency, 18000.0f}}).render(noise(0.25, 6000));
    // Nine steps of 512 samples lead from 16000 down to about 922 Hz. Solo must not burst when it
    // is then switched on with a band that moved while it was off.
    for (float hz = 16000.0f; hz > 700.0f; hz *= 0.7f)
        rig.set({{ids::solo, 0.0f}, {ids::rightPeak.frequency, hz}}).render(noise(0.25, 512));
    EXPECT_LT(peak(rig.set({{ids::solo, 1.0f}}).render(noise(0.25, 6000)).left), 0.3);
}

TEST(Sleekmaro, ReplaysNothingAfterAChangeOfModeOrBypass)
{
    for (const float power : {0.0f, 1.0f})
    {
        Rig rig = create();
        rig.set({{ids::power, power}}).prepare();
        // Noise fills the path in use, the toggle leaves it for a while, and the return must bring
        // exact silence, not the noise left in its buffers. The third toggle makes the number of
        // flips odd, so the second round of each loop below starts from the opposite state.
        const auto expectNoReplayAfter = [&](const std::function<void()>& toggle)
        {
            rig.render(noise(0.5, 6000));
            toggle();
            rig.render(Signal(6000));
            toggle();
            EXPECT_EQ(peak(rig.render(Signal(6000)).left), 0.0) << power;
            toggle();
        };
        for (int direction = 0; direction < 2; ++direction)
            expectNoReplayAfter([&] { rig.set({{ids::algoMode, 1.0f - rig.get(ids::algoMode)}}); });
        for (int direction = 0; direction < 2; ++direction)
            expectNoReplayAfter([&] { rig.hostBypass = !rig.hostBypass; });
    }
}

TEST(Sleekmaro, FrequenciesLimitSingleEditsButNotASavedState)
{
    struct Case
    {
        const char* id;
        float asked, granted;
    };
    // The neighbours are at their defaults here. The left peak stops at 632 * 0.9 = 568.8, the
    // centre between 316 / 0.9 and 1264 / 1.1, and the right peak at 632 * 1.1 = 695.2. The outer
    // ends are 22 and 18000 Hz.
    for (const auto& [id, asked, granted] :
         {Case{ids::leftPeak.frequency, 10, 22}, Case{ids::leftPeak.frequency, 2000, 568.8f},
          Case{ids::centerFrequency, 100, 351.11f}, Case{ids::centerFrequency, 4000, 1149.09f},
          Case{ids::rightPeak.frequency, 100, 695.2f}, Case{ids::rightPeak.frequency, 19000, 18000}})
        EXPECT_NEAR(create().set({{id, asked}}).get(id), granted, 0.01) << id;

    Rig saved = create();
    saved.set({{ids::rightPeak.frequency, 8000}, {ids::centerFrequency, 4000}, {ids::leftPeak.frequency, 2000}});
    Rig restored = create();
    // The new rig still has its centre at 632 Hz, so a left peak of 2000 would be cut to 568.8 if
    // the state were applied as single edits.
    restored.loadState(saved.saveState());
    EXPECT_NEAR(restored.get(ids::leftPeak.frequency), 2000.0f, 0.01f);
    EXPECT_EQ(restored.getAllValues(), saved.getAllValues());
}

TEST(Sleekmaro, DisplaysShowTheOutputAndTheFloorAboveHalfTheRate)
{
    Rig rig = create();
    // At this rate the spectrum ends at 8000 Hz, yet the displays are asked about 15000 and 20000
    // and must answer with the floor and with no gain change.
    rig.set({{ids::threshold, 0.0f}}).prepare(16000.0).render(sine(1000.0, 0.5, 64000, 16000.0));

    const AurvexEffect& effect = effectOf(rig);
    EXPECT_NEAR(effect.getMagnitudeDbAt(1000.0), toDb(0.25), 0.01); // The Hann window halves a sine.
    EXPECT_NEAR(effect.getPeakRmsSource().getPeakDb(), toDb(0.5), 0.01);
    EXPECT_EQ(effect.getMagnitudeDbAt(15000.0), -96.0f);
    EXPECT_NEAR(effect.getGainDbAt(20000.0), 0.0f, 0.01f);
}
} // namespace
} // namespace kivo::sleekmaro
