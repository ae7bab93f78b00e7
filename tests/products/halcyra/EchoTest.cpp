/*
 * Plays impulses, tones and noise through the effect with its space section off, and compares the
 * echoes with sample positions and levels worked out by hand. A test sets parameters and, where it
 * matters, a tempo, then calls settle() so that the fades are over before the sound it measures.
 * The rig keeps its state between renders, so a later render hears what an earlier one left
 * behind; the tests of the reverse mode, the power switch and self-oscillation depend on this. One
 * test leaves the rig out and runs ReverseRecorder sample by sample against a plain model.
 */
#include "tests/products/halcyra/HalcyraRig.h"

#include <gtest/gtest.h>

namespace kivo::halcyra
{
namespace
{
using namespace test;

// Index of the first sample louder than 1.0e-4, about -80 dB, so that rounding noise doesn't count
// as an echo. For a signal that stays below this the result is its length, which fails a
// comparison with any position inside it.
std::ptrdiff_t onset(SignalView signal)
{
    return std::ranges::find_if(signal, [](float x) { return std::abs(x) > 1.0e-4f; }) - signal.begin();
}

TEST(HalcyraEcho, LandsOnTheGridForEachFeelAndTempo)
{
    struct Case
    {
        double bpm;
        float feel;
        std::ptrdiff_t expectedSample;
    };
    // A beat is 2880000 / BPM samples at 48 kHz, so 24000 at 120 BPM and 32000 at 90. The feels
    // scale that by 1, 1/2, 3/2 and 2/3. A tempo of zero or NaN has to act like 120 BPM. The
    // extreme tempos end at limits: 2880 samples is a beat at 1000 BPM, and 4999 * 48 is 4999 ms,
    // which still falls inside the 250000 samples rendered.
    for (const auto& [bpm, feel, expectedSample] : {
             Case{120, 0, 24000},
             Case{120, 1, 12000},
             Case{120, 2, 36000},
             Case{120, 3, 16000},
             Case{90, 0, 32000},
             Case{0, 0, 24000},
             Case{std::nan(""), 0, 24000},
             Case{1.0e9, 0, 2880},
             Case{1.0e-306, 0, 4999 * 48},
         })
    {
        auto rig = HalcyraRig::echoOnly({{ids::echoMode, feel}});
        rig.transport.bpm = bpm;
        EXPECT_EQ(onset(rig.settle().render(impulse(250000)).left), expectedSample) << bpm << " " << feel;
    }
}

TEST(HalcyraEcho, EchoesBetweenSamplesLeanTowardsTheOlderOne)
{
    // The fifth step lies 2880000 / BPM samples back at 48 kHz; at 120 BPM that is exactly 24000.
    const auto play = [](double bpm)
    {
        auto rig = HalcyraRig::echoOnly();
        rig.transport.bpm = bpm;
        return rig.settle().render(impulse(26000)).left;
    };
    // The reference has its echo on a whole sample, so no interpolation colours it.
    const Signal whole = play(120.0);

    for (const double fraction : {0.25, 0.75})
    {
        // Solves the beat length for the tempo: a fraction of 0.25 asks for a delay of 24000.25
        // samples. The echo should then be 0.75 of the whole-sample echo plus 0.25 of the same
        // echo one sample later, which is whole[i - 1].
        const Signal between = play(2880000.0 / (24000.0 + fraction));
        double largestError = 0.0;
        for (std::size_t i = 23990; i < 26000; ++i)
            largestError =
                std::max(largestError, std::abs(between[i] - ((1.0 - fraction) * whole[i] + fraction * whole[i - 1])));
        EXPECT_LT(largestError, 1.0e-6 * peak(whole)) << fraction;
    }
}

TEST(HalcyraEcho, SustainSoftStepsAndFeedbackSetTheLevels)
{
    // A quarter of a second of tone, then silence up to 1.5 seconds, so that the echoes at 0.5 and
    // 1.0 seconds don't overlap the note or each other.
    Signal note = sine(400.0, 0.1, 12000);
    note.resize(72000);
    const auto echoDb = [&](HalcyraRig::Settings settings, double atSeconds)
    {
        const auto output = HalcyraRig::echoOnly(settings).settle().render(note);
        // Both windows start 0.1 seconds into their sound, which keeps the edges of the note out
        // of the level.
        return levelDb(part(output.left, atSeconds + 0.1, atSeconds + 0.2)) - levelDb(part(note, 0.1, 0.2));
    };

    // The fifth step has a quarter of the decay, and the wet path 2 dB of gain.
    EXPECT_NEAR(echoDb({{ids::echoVolumeDecay, 0}}, 0.5), 2.0 - 42.0 / 4, 0.1);
    EXPECT_NEAR(echoDb({{ids::echoVolumeDecay, 100}}, 0.5), 2.0 - 5.0 / 4, 0.1);
    // A step value of 2 is the soft one, 6 dB below a hard step.
    EXPECT_NEAR(echoDb({{ids::echoVolumeDecay, 0}, {ids::echoSteps[4], 2}}, 0.5), 2.0 - 10.5 - 6.0, 0.2);
    // The echo at 1.0 second has been through the fifth step twice, hence two decays of 10.5 dB,
    // and once through the feedback, which at 100 still halves the amplitude: 2 - 21 - 6.02 =
    // -25.02 dB.
    EXPECT_NEAR(echoDb({{ids::echoVolumeDecay, 0}, {ids::echoFeedback, 100}}, 1.0), 2.0 - 2 * 10.5 - 6.02, 0.1);
    // At an emphasis of 75 the echo is left with a quarter of its amplitude, 12.04 dB less.
    EXPECT_NEAR(echoDb({{ids::echoVolumeDecay, 0}, {ids::spaceEchoEmphasis, 75}}, 0.5), 2.0 - 10.5 - 12.04, 0.1);
}

TEST(HalcyraEcho, ReversePlaysEachBeatBackwardsInTheNext)
{
    auto rig = HalcyraRig::echoOnly({{ids::echoReverse, 1}, {ids::echoSteps[4], 0}, {ids::echoSteps[0], 1}});
    rig.settle();

    // Settling lasted exactly two beats, so each render of 24000 samples here is one whole beat.
    // An impulse at 9000 has to come back at 23999 - 9000 = 14999 in the beat after it.
    for (const int position : {9000, 14000, 7000})
    {
        rig.render(impulse(24000, static_cast<std::size_t>(position)));
        EXPECT_EQ(onset(rig.render(Signal(24000)).left), 23999 - position);
        rig.render(Signal(24000)); // An odd number of beats, so that the recorder is tried in both directions.
    }

    rig.render(impulse(24000, 12000));
    // The tempo changes after the impulse is recorded and before it is due to be played, so
    // anything heard now would be left over from the old tempo.
    rig.transport.bpm = 121.0;
    EXPECT_LT(peak(rig.render(Signal(72000)).left), 1.0e-6) << "a new tempo starts with an empty recorder";
}

TEST(HalcyraEcho, ReverseRecorderCopiesAndFlipsEachBeatInEffect)
{
    // The plain recorder: it plays its buffer under the window while it records over it, and at the end of
    // each beat copies the buffer out and back in reverse order. Clearing zeroes the buffers and keeps the place.
    struct Flipping
    {
        // `window` takes its size from `record`, so `record` has to stay declared first. Dividing
        // by length - 1 brings the window to zero at both ends of the beat, where the playback
        // jumps to another part of the sound.
        explicit Flipping(int length) : record(static_cast<std::size_t>(length)), window(record.size())
        {
            for (int i = 0; i < length; ++i)
                window[static_cast<std::size_t>(i)] = (1.0 - std::cos(i * 2.0 * std::numbers::pi / (length - 1))) * 0.5;
        }

        double process(double x)
        {
            // Reading comes before writing, so the output is from the previous beat. The sample
            // stored at p in a beat of L samples is heard at L - 1 - p in the next.
            const double out = record[position] * window[position];
            record[position] = x;
            if (++position == record.size())
            {
                position = 0;
                std::ranges::reverse(record);
            }
            return out;
        }

        std::vector<double> record, window;
        std::size_t position = 0;
    };

    constexpr double sampleRate = 8000.0;
    ReverseRecorder recorder;
    recorder.setSampleRate(sampleRate);
    const Signal input = noise(0.5, 120000);

    struct Case
    {
        double bpm;
        int beatLength;
        std::size_t clearAt;
    };
    // At 8 kHz, 120 BPM gives 4000 samples and 1000 BPM gives 480. A beat at 7 BPM would take
    // 68571, but the length stops at 48000, or six seconds. Each clear falls inside a beat, to
    // show that the place is kept. The second case ends halfway through a beat, so the third
    // matches its fresh model only if the new tempo also restarts the recorder at position zero.
    for (const auto& [bpm, beatLength, clearAt] : {Case{120, 4000, 6500}, Case{7, 48000, 9100}, Case{1000, 480, 2990}})
    {
        recorder.setBpm(bpm);
        Flipping expected(beatLength);
        double largestError = 0.0, loudest = 0.0;
        for (std::size_t i = 0; i < input.size(); ++i)
        {
            if (i == clearAt)
            {
                recorder.clear();
                std::ranges::fill(expected.record, 0.0);
            }
            const double want = expected.process(input[i]);
            largestError = std::max(largestError, std::abs(recorder.process(input[i], true).left() - want));
            loudest = std::max(loudest, std::abs(want));
        }
        EXPECT_LT(largestError, 1.0e-12) << bpm;
        // Without this, two silent outputs would agree and pass.
        EXPECT_GT(loudest, 0.25) << bpm;
    }
}

TEST(HalcyraEcho, SwitchingOffAndOnForgetsEverything)
{
    for (const float texture : {0.0f, 1.0f, 2.0f, 3.0f})
    {
        auto rig = HalcyraRig::echoOnly({{ids::echoFlavor, texture}, {ids::echoReverse, 1}, {ids::echoWidthMode, 1}});
        rig.settle().render(noise(0.25, 60000));
        // Nothing is rendered between off and on, so the forgetting can't depend on a block being
        // processed while the section is off. The silence after it must be exactly zero, not
        // merely quiet.
        rig.set({{ids::echoPower, 0}, {ids::echoPower, 1}});
        EXPECT_EQ(peak(rig.render(Signal(96000)).right), 0.0) << texture;
    }
}

TEST(HalcyraEcho, DimensionsOffsetOrAlternateTheChannels)
{
    const auto wide = HalcyraRig::echoOnly({{ids::echoWidthMode, 1}}).settle().render(impulse(48000));
    // The offsets are 7.5 ms on the left and 15 ms on the right, on top of the beat.
    EXPECT_EQ(onset(wide.left), 24000 + 360);
    EXPECT_EQ(onset(wide.right), 24000 + 720);

    const auto moving = HalcyraRig::echoOnly({{ids::echoWidthMode, 2}}).settle().render(sine(1000.0, 0.25, 48000));
    // The echo starts at 0.5 seconds and changes sides at 0.75. The windows stop just short of the
    // change, or start well after it, and the silent side must be at least 60 dB down.
    EXPECT_GT(levelDb(part(moving.left, 0.6, 0.74)), levelDb(part(moving.right, 0.6, 0.74)) + 60.0);
    EXPECT_GT(levelDb(part(moving.right, 0.85, 0.99)), levelDb(part(moving.left, 0.85, 0.99)) + 60.0);
}

TEST(HalcyraEcho, TexturesNarrowDarkenAndWobble)
{
    struct Case
    {
        float texture;
        double rightToLeft;
        bool wobbles;
    };
    double cleanTrebleDb = 0.0;
    // Narrowing by w moves w / 2 of the left tone to the right and leaves 1 - w / 2, so w = 0.51
    // gives 0.255 / 0.745. Texture 0 has to come first, as its treble level is what the others are
    // measured against.
    for (const auto& [texture, rightToLeft, wobbles] :
         {Case{0, 0.0, false}, Case{1, 0.255 / 0.745, true}, Case{2, 1.0, false}, Case{3, 0.0, true}})
    {
        const auto play = [texture = texture](double hz) {
            return HalcyraRig::echoOnly({{ids::echoFlavor, texture}})
                .settle()
                .render({sine(hz, 0.1, 144000), Signal(144000)});
        };

        const auto output = play(1000.0);
        const auto steady = tail(output.left, 96000);
        EXPECT_NEAR(rms(output.right) / rms(output.left), rightToLeft, 0.001) << texture;
        // A steady sine has an amplitude of sqrt(2) times its RMS. Wobble spreads its energy to
        // frequencies around 1000 Hz, so the amplitude found at exactly 1000 Hz drops below 0.9 of
        // that.
        EXPECT_EQ(amplitudeAt(steady, 1000.0) < 0.9 * std::sqrt(2.0) * rms(steady), wobbles) << texture;

        const double trebleDb = levelDb(play(14000.0).left) - levelDb(output.left);
        if (texture == 0) cleanTrebleDb = trebleDb;
        else EXPECT_LT(trebleDb, cleanTrebleDb - 3.0) << texture;
    }
}

TEST(HalcyraEcho, TexturesSetTheLevelOfQuietEchoes)
{
    // Below the tape's knee its gain is the wet share through drive and make-up, plus the dry share. Below 1/256 the
    // crusher silences its share. The tone enters on the left, so the narrowing leaves 1 - w / 2 of it there.
    const auto tapeGain = [](double drivePercent)
    {
        // At 35 percent the wet share is sqrt(0.35) = 0.592 and its gain 4.2 dB, or 1.622, so the
        // sum is 0.592 * 1.622 + 0.408 = 1.368.
        const double a = drivePercent / 100.0;
        return std::sqrt(a) * std::pow(10.0, a * (48.0 - 36.0) / 20.0) + 1.0 - std::sqrt(a);
    };
    struct Case
    {
        float texture;
        double expectedDb;
    };
    const auto play = [](float texture)
    {
        auto rig = HalcyraRig::echoOnly({{ids::echoSteps[4], 0}, {ids::echoSteps[0], 1}, {ids::echoFlavor, texture}});
        // An amplitude of 0.001 lies well below 1/256, so the crusher's share is silent
        // throughout.
        const auto output = rig.settle().render({sine(1000.0, 0.001, 72000), Signal(72000)});
        return levelDb(part(output.left, 0.5, 1.5));
    };

    const double cleanDb = play(0);
    for (const auto& [texture, expectedDb] : {
             Case{1, toDb((1.0 - 0.51 / 2.0) * tapeGain(35.0)) - 0.15},
             Case{2, toDb((1.0 - 1.0 / 2.0) * tapeGain(20.0) * (1.0 - std::sqrt(0.1))) - 0.8},
         })
        EXPECT_NEAR(play(texture) - cleanDb, expectedDb, 0.1) << texture;
}

TEST(HalcyraEcho, LofiKeepsItsLowRateWhenSwitchedOffAndOn)
{
    auto rig = HalcyraRig::echoOnly({{ids::echoFlavor, 2}});
    rig.settle().set({{ids::echoPower, 0}, {ids::echoPower, 1}});

    Signal heard = rig.render(sine(1000.0, 0.25, 48000)).left;
    // std::unique folds each run of equal neighbours into one, so this counts changes of value
    // over the last 12000 samples. A freely running sine would change at almost every sample; held
    // samples must leave fewer than 9600.
    const auto numDistinct = std::unique(heard.begin() + 36000, heard.end()) - (heard.begin() + 36000);
    EXPECT_LT(numDistinct, 12000 * 0.8) << "samples are held";
}

TEST(HalcyraEcho, FiltersJumpWithoutBursting)
{
    for (const char* filter : {ids::echoFilterLo, ids::echoFilerHi})
    {
        auto rig = HalcyraRig::echoOnly({{ids::echoSteps[4], 0}, {ids::echoSteps[0], 1}});
        rig.settle();
        for (unsigned jump = 0; jump < 40; ++jump)
        {
            rig.set({{filter, jump % 2 == 0 ? 20000.0f : 20.0f}});
            const Signal output = rig.render(noise(0.25, 9600, jump)).left;
            EXPECT_LT(peak(output), 1.0) << filter;

            // The low filter is a high-pass, so 20000 Hz closes it and 20 Hz opens it; the other
            // works the opposite way round. The level is taken from the last 2400 samples, after
            // the jump has died down, while the peak above covers the jump itself.
            const bool isOpen = (jump % 2 == 0) == (filter == ids::echoFilerHi);
            EXPECT_EQ(levelDb(tail(output, 2400)) > -19.0, isOpen) << filter;
        }
    }
}

TEST(HalcyraEcho, SelfOscillationIsHeldByTheLimiter)
{
    auto rig = HalcyraRig::echoOnly({{ids::echoFeedback, 100}, {ids::echoVolumeDecay, 100}});
    for (const char* step : ids::echoSteps)
        rig.set({{step, 1}});
    rig.settle().render(noise(0.25, 4800));

    // No input for twenty seconds: a last second that still peaks above 1.0 shows that the loop
    // keeps itself going, and the bound of 32 shows that it doesn't run away.
    const Signal output = rig.render(Signal(48000 * 20)).left;
    EXPECT_GT(peak(tail(output, 48000)), 1.0);
    EXPECT_LT(peak(output), 2.0 * 16.0) << "sixteen taps at full scale, the wet gain, and the filters' overshoot";
}
} // namespace
} // namespace kivo::halcyra
