#include "products/kassomi/Parameters.h"
#include "products/kassomi/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::kassomi
{
namespace
{
using namespace test;

constexpr std::size_t latency = 1024;

/** Half a second at the usual rate has passed, so every glide has arrived. */
struct SettledRig : Rig
{
    explicit SettledRig(std::initializer_list<std::pair<const char*, float>> values = {}, double sampleRate = testRate)
        : Rig(std::make_unique<TemplateEffectAudioProcessor>())
    {
        set(values).prepare(sampleRate).render(Signal(24000));
    }
};

TEST(Kassomi, ReportsTheLatencyOfItsWetPath)
{
    for (const double rate : {44100.0, 96000.0})
    {
        SettledRig rig({}, rate);
        EXPECT_EQ(rig.processor->getLatencySamples(), latency);
        EXPECT_EQ(peakPosition(rig.render(impulse(4096)).left), latency);
    }
}

TEST(Kassomi, MixAtZeroIsTheDelayedInput)
{
    const StereoSignal input = stereoNoise(2.0, 9000);
    const auto output = SettledRig({{ids::mix, 0}, {ids::heat, 80}, {ids::wash, 100}, {ids::noise, 100}}).render(input);

    EXPECT_LT(peakDifference(tail(output.right, 9000 - latency), SignalView(input.right).first(9000 - latency)),
              1.0e-6);
}

TEST(Kassomi, SteadyLevelsAreSaturatedLimitedAndQuantised)
{
    // The shelf leaves a steady input alone, and the tape's side chain sees it 6 dB down.
    const double key = 0.1 * fromDb(-6.0);
    const double heated = 0.1 * std::tanh(fromDb(48.0) * key) / key * fromDb(-27.0);

    struct Case
    {
        float input, heat, output;
        double expected;
    };
    for (const auto& [input, heat, output, expected] : {
             Case{0.5f, 0, 80, 0.5},
             Case{0.00012f, 0, 80, 0.0},
             Case{-0.00013f, 0, 80, -1.0 / 4096.0},
             Case{2.5f / 4096.0f, 0, 80, 3.0 / 4096.0},   // Halves go away from zero,
             Case{-2.5f / 4096.0f, 0, 80, -3.0 / 4096.0}, // judged in single precision.
             Case{2.0f, 0, 80, 1.0},
             Case{2.0f, 0, 100, fromDb(12.0)},
             Case{0.5f, 0, 0, 0.5 * fromDb(-48.0)},
             Case{0.1f, 100, 80, std::round(heated * 4096.0) / 4096.0},
         })
    {
        const auto result = SettledRig({{ids::heat, heat}, {ids::output, output}}).render(Signal(24000, input));
        EXPECT_NEAR(result.left.back(), expected, 1.0e-6) << input << " " << heat << " " << output;
    }
}

TEST(Kassomi, ShelfTakesFourDecibelsAtTheTop)
{
    // At half the sample rate a high shelf has its full gain, wherever its corner lies.
    Signal input(24000);
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = i % 2 == 0 ? 0.5f : -0.5f;

    const auto output = SettledRig().render(input);
    EXPECT_NEAR(std::abs(output.left.back()), std::round(0.5 * fromDb(-4.0) * 4096.0) / 4096.0, 1.0e-6);
}

TEST(Kassomi, LimiterLetsGoOverATenthOfASecond)
{
    // 6 dB over at first. Each sample below takes 1 - exp(-4.605 / 4800) of what is left of the reduction away.
    constexpr std::size_t loudLength = 9600;
    Signal input(loudLength + 9600, 0.5f);
    std::fill_n(input.begin(), loudLength, 2.0f);
    const auto output = SettledRig().render(input);

    for (const double quietSamples : {2400.0, 4800.0})
    {
        const double reductionDb = toDb(2.0) * std::exp(-4.605 * quietSamples / 4800.0);
        const double expected = std::round(0.5 * fromDb(-reductionDb) * 4096.0) / 4096.0;
        const std::size_t at = loudLength + static_cast<std::size_t>(quietSamples) - 1 + latency;
        EXPECT_NEAR(output.left[at], expected, 1.0e-6) << quietSamples;
    }
}

TEST(Kassomi, StaticIsBuzzAndPinkHissOnBothSides)
{
    const auto output = SettledRig({{ids::noise, 50}}).render(Signal(96000));
    EXPECT_EQ(output.left, output.right);

    constexpr double level = 0.0625 / 8.0;
    EXPECT_NEAR(amplitudeAt(output.left, 60.0) / level, 2.0 / std::numbers::pi, 0.02);

    const auto hissDb = [&](double fromHz)
    {
        double power = 0.0;
        for (int harmonic = 0; harmonic < 20; ++harmonic)
            for (const double betweenHz : {15.0, 30.0, 45.0})
                power += std::pow(amplitudeAt(output.left, fromHz + 60.0 * harmonic + betweenHz), 2.0);
        return toDb(power) / 2.0;
    };
    EXPECT_NEAR(hissDb(600.0) - hissDb(4800.0), 8.0, 2.5); // About 3 dB per octave.
}

TEST(Kassomi, StaticBuzzFallsThroughEachCycle)
{
    // The settling half second is 30 whole cycles of 800 samples, so the buzz starts its cycle again as the output
    // begins, a latency late. Averaged over fifty cycles the hiss is gone, and the saw stands at 1 - 2 x phase.
    constexpr std::size_t cycle = 800;
    const auto output = SettledRig({{ids::noise, 100}}).render(Signal(50 * cycle + latency));

    for (const double phase : {0.25, 0.75})
    {
        double sum = 0.0;
        std::size_t count = 0;
        for (std::size_t i = latency; i < output.left.size(); ++i)
        {
            const double at = static_cast<double>((i - latency) % cycle) / cycle;
            if (std::abs(at - phase) < 0.05)
            {
                sum += output.left[i];
                ++count;
            }
        }
        EXPECT_NEAR(sum / static_cast<double>(count), 0.0625 * (1.0 - 2.0 * phase), 0.004) << phase;
    }
}

TEST(Kassomi, ShapeMirrorsAToneAroundItsHoldRate)
{
    for (const auto& [shape, heldSamples] : {std::pair{2.0f, 5}, {10.0f, 16}})
    {
        const auto output = SettledRig({{ids::shape, shape}}, 44100.0).render(sine(1000.0, 0.5, 44100, 44100.0));
        EXPECT_GT(amplitudeAt(output.left, 44100.0 / heldSamples - 1000.0, 44100.0), 0.02) << shape;
    }
}

TEST(Kassomi, MagicAndDriftDelayByWhereTheirOscillatorsStand)
{
    const auto swing = [](double hz, double seconds, double offset = 0.0)
    { return 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * hz * seconds + offset); };
    const auto arrivalMs = [](const Signal& response, std::size_t skipped)
    { return static_cast<double>(peakPosition(SignalView(response).subspan(latency + skipped)) + skipped) / 48.0; };

    const auto magic = SettledRig({{ids::magic, 1}}).render(impulse(4096));
    EXPECT_NEAR(arrivalMs(magic.left, 100), 10.0 + 7.5 * swing(0.5, 0.517), 0.1);
    EXPECT_NEAR(arrivalMs(magic.right, 100), 10.0 + 7.5 * swing(0.5, 0.514, std::numbers::pi / 2.0), 0.1);

    const double fullDepthMs =
        15.0 * swing(0.47 / 2.25, 0.504) + 20.0 * swing(0.73 / 2.25, 0.511) + 27.0 * swing(1.09 / 2.25, 0.52);
    EXPECT_NEAR(arrivalMs(SettledRig({{ids::drift, 100}}).render(impulse(4096)).left, 0), 0.35 * fullDepthMs, 0.1);
}

TEST(Kassomi, WashRingsOnInTheChannelThatWasPlayed)
{
    const auto output = SettledRig({{ids::wash, 100}}).render({impulse(144000, 0, 0.5f), Signal(144000)});
    const Signal& response = output.left;
    EXPECT_LT(peak(output.right), 1.0e-9);
    EXPECT_NEAR(response[latency] / SettledRig().render(impulse(2048, 0, 0.5f)).left[latency], 1.0 - 1.0 / 2.85, 0.01);

    // A pass of 47 ms on average loses a tenth, and what the damping takes.
    const auto levelDb = [&](std::size_t start) { return toDb(rms(SignalView(response).subspan(start, 24000))); };
    EXPECT_NEAR(levelDb(48000) - levelDb(96000), 21.0, 2.0);
}

TEST(Kassomi, WashShareGrowsWithTheSquareOfItsControl)
{
    // The dry share of the first sample after the latency; the noise adds at most a fiftieth of the wet share.
    const float dry = SettledRig().render(impulse(2048, 0, 0.5f)).left[latency];
    for (const float wash : {100.0f, 50.0f, 20.0f})
    {
        const double share = std::pow(wash / 100.0, 2.0) / 2.85;
        const auto output = SettledRig({{ids::wash, wash}}).render(impulse(2048, 0, 0.5f));
        EXPECT_NEAR(output.left[latency] / dry, 1.0 - share, 0.02 * share) << wash;
    }
}

TEST(Kassomi, MetersShowInputAndOutput)
{
    SettledRig rig({{ids::output, 60}});
    rig.render(Signal(9600, static_cast<float>(fromDb(-12.0))));

    const auto& levels = static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getLevelSource();
    EXPECT_NEAR(levels.getLevel(AurvexEffect::inputLevelMeter), 0.75, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::outputLevelMeter), 0.5, 0.01);
}

TEST(Kassomi, ShowsAndReadsItsTexts)
{
    const Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    rig.expectTexts({{ids::magic, 1.0f, "on"},
                     {ids::magic, 0.0f, "off"},
                     {ids::output, 80.0f, "80"},
                     {ids::mix, 33.3f, "33.3"},
                     {ids::shape, 3.0f, "3"}});
    EXPECT_EQ(rig.processor->getParameterManager().getParameter(ids::magic).getValueForText("On"),
              0.0f); // Only the exact text switches on.
}
} // namespace
} // namespace kivo::kassomi
