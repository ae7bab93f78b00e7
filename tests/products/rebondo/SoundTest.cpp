#include "products/rebondo/Parameters.h"
#include "products/rebondo/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::rebondo
{
namespace
{
using namespace test;
using Settings = std::initializer_list<std::pair<const char*, float>>;

/** The pan law's -3 dB and the resting Destiny's -0.5 dB. */
constexpr double wetDb = -3.0103 - 0.5;

/** One echo and no dry signal, with every glide over. */
struct EchoesOnly : Rig
{
    explicit EchoesOnly(Settings settings, double sampleRate = testRate)
        : Rig(std::make_unique<TemplateEffectAudioProcessor>())
    {
        set({{ids::dry, 0}, {ids::feedback, 0}, {ids::lowCut, 20}, {ids::highCut, 20000}}).set(settings);
        prepare(sampleRate).render(Signal(static_cast<std::size_t>(3 * sampleRate)));
    }
};

/** The level of the last tenth of a second, relative to a 1 kHz input at -18 dB. */
std::pair<double, double> gainsDb(Rig& rig)
{
    const auto output = rig.render(sine(1000.0, fromDb(-18.0), 96000));
    const auto gainDb = [](const Signal& side) { return toDb(amplitudeAt(tail(side, 4800), 1000.0)) + 18.0; };
    return {gainDb(output.left), gainDb(output.right)};
}

TEST(Rebondo, EchoLandsWhereTheTimeSays)
{
    struct Case
    {
        float mode, division, destiny;
        double bpm, rate, expectedMs;
    };
    for (const auto& [mode, division, destiny, bpm, rate, expectedMs] : {
             Case{0, 4, 0, 120, 48000, 500},
             Case{0, 0, 0, 120, 48000, 31.25},
             Case{1, 3, 0, 100, 44100, 450},
             Case{2, 5, 0, 160, 96000, 500},
             Case{3, 4, 0, 77, 48000, 250},
             Case{0, 4, 1, 120, 48000, 505},
             Case{0, 6, 0, 30, 44100, 5000},
             Case{1, 6, 1, 1e-300, 22050, 5000},
             Case{0, 4, 0, 0, 48000, 500},
             Case{0, 4, 0, -90, 48000, 500},
             Case{0, 4, 0, NAN, 48000, 500},
             Case{0, 4, 0, INFINITY, 48000, 500},
         })
    {
        EchoesOnly rig({{ids::mode, mode}, {ids::timeSync, division}, {ids::destiny, destiny}}, rate);
        rig.transport.bpm = bpm;
        const auto output = rig.render(impulse(static_cast<std::size_t>(5.1 * rate), 0, 0.5f));
        // The Hi-Cut takes up to a sample to peak.
        EXPECT_NEAR(static_cast<double>(peakPosition(output.right)), expectedMs * rate / 1000.0 + 0.5, 0.6) << bpm;
    }
}

TEST(Rebondo, FreeTimeSurvivesAChangeOfRate)
{
    EchoesOnly rig({{ids::mode, 3}, {ids::timeMs, 2500}}, 192000.0);
    EXPECT_NEAR(static_cast<double>(peakPosition(rig.prepare(8000.0).render(impulse(24000)).left)), 20000.0, 1.0);
}

TEST(Rebondo, FreeTimeGlides)
{
    // An impulse at the change comes out when t = 500 - 250 x 100^(-t / 1000), in ms.
    EchoesOnly rig({{ids::mode, 3}, {ids::timeMs, 250}});
    const auto output = rig.set({{ids::timeMs, 500}}).render(impulse(48000));
    EXPECT_NEAR(static_cast<double>(peakPosition(output.left)) / 48.0, 471.5, 0.1);
}

TEST(Rebondo, PingPongAlternatesSidesAndDecaysByTheFeedback)
{
    EchoesOnly rig({{ids::pingPong, 1}, {ids::feedback, 50}, {ids::timeSync, 3}});
    const auto output = rig.render({Signal(48000), impulse(48000, 0, 0.5f)});

    for (const std::size_t echo : {1U, 2U, 3U})
    {
        const auto level = [&](const Signal& side)
        { return toDb(responseAt(SignalView(side).subspan(echo * 12000, 11000), 1000.0)); };
        const bool left = echo % 2 == 1;
        EXPECT_NEAR(level(left ? output.left : output.right),
                    toDb(0.5 * std::pow(0.4975, static_cast<double>(echo - 1))) + wetDb, 0.05);
        EXPECT_LT(level(left ? output.right : output.left), -80.0);
    }
}

TEST(Rebondo, OnlyStartingTheTransportDropsTheEchoes)
{
    for (const bool before : {false, true})
        for (const bool after : {false, true})
        {
            EchoesOnly rig(Settings{});
            rig.transport.playing = before;
            rig.render(impulse(1000));
            rig.transport.playing = after;
            EXPECT_EQ(peak(rig.render(Signal(288000)).left) == 0.0, !before && after);
        }
}

TEST(Rebondo, LimiterHoldsASingingLoopAtFullScale)
{
    EchoesOnly rig({{ids::feedback, 100}, {ids::timeSync, 0}, {ids::highCut, 2000}});
    rig.render(noise(0.1, 4800));
    EXPECT_NEAR(toDb(peak(tail(rig.render(Signal(480000)).left, 48000))), wetDb + 1.5, 1.0);
}

TEST(Rebondo, JumpingCutOffsDoNotBurst)
{
    for (const auto& [id, from, to] : {std::tuple{ids::lowCut, 15000.0f, 20.0f}, {ids::highCut, 20000.0f, 100.0f}})
    {
        EchoesOnly rig({{id, from}, {ids::timeSync, 0}});
        rig.render(noise(0.25, 9600));
        EXPECT_LT(peak(rig.set({{id, to}}).render(noise(0.25, 9600, 2)).left), 0.5) << id;
    }
}

TEST(Rebondo, MixesToTheExpectedLevel)
{
    const auto expectGains = [](Settings settings, double leftDb, double rightDb, double tolerance = 0.05)
    {
        EchoesOnly rig(settings);
        const auto [left, right] = gainsDb(rig);
        EXPECT_NEAR(std::max(left, -100.0), leftDb, tolerance) << settings.begin()->first;
        EXPECT_NEAR(std::max(right, -100.0), rightDb, tolerance) << settings.begin()->first;
    };
    expectGains({{ids::wet, 200}}, wetDb + 12.04, wetDb + 12.04);
    expectGains({{ids::pan, 100}}, -100.0, -0.5);
    expectGains({{ids::dry, 50}, {ids::wet, 0}, {ids::pan, -100}}, -12.04, -12.04);
    expectGains({{ids::ducker, 100}}, wetDb - 27.0, wetDb - 27.0);

    // Wider puts the sides 12.5 ms apart, which is half a cycle at 1 kHz; Mono then cancels them.
    expectGains({{ids::wider, 100}, {ids::mono, 1}}, -100.0, -100.0);
}

TEST(Rebondo, DestinyAndSwirlMoveTheLevel)
{
    // The lowest and the highest level of a tone, in windows of 10 ms over ten seconds.
    const auto levelsDb = [](Settings settings)
    {
        const Signal output = EchoesOnly(settings).render(sine(1000.0, 0.1, 528000)).left;
        std::vector<double> levels;
        for (std::size_t start = 48000; start < output.size(); start += 480)
            levels.push_back(toDb(amplitudeAt(SignalView(output).subspan(start, 480), 1000.0) / 0.1) - wetDb);
        return std::ranges::minmax(levels);
    };

    // The mean of Destiny's three sines comes close to the ends of its travel, 1.5 dB either way.
    const auto destiny = levelsDb({{ids::destiny, 1}});
    EXPECT_NEAR(destiny.min, -1.4, 0.1);
    EXPECT_NEAR(destiny.max, 1.4, 0.1);

    // Three quarters of a copy whose loop feeds half of itself back: 1 + 0.75 / 0.5 in phase, 1 - 0.75 / 1.5 against.
    const auto swirl = levelsDb({{ids::swirl, 100}});
    EXPECT_NEAR(swirl.min, toDb(0.5), 0.1);
    EXPECT_NEAR(swirl.max, toDb(2.5), 0.1);
}

TEST(Rebondo, RicherSwingsTheSidesAQuarterCycleApart)
{
    // Three seconds in, the right side is half way through its 9 ms and the left side at their start.
    const auto output = EchoesOnly({{ids::richer, 100}}).render(impulse(48000, 0, 0.5f));
    EXPECT_NEAR(static_cast<double>(peakPosition(output.left)) / 48.0, 500.0, 0.1);
    EXPECT_NEAR(static_cast<double>(peakPosition(output.right)) / 48.0, 504.45, 0.1);
}

TEST(Rebondo, AttackSustainAndTapeReshapeANote)
{
    Signal note = sine(1000.0, 0.5, 48000);
    for (std::size_t i = 0; i < note.size(); ++i)
        note[i] *= std::exp(static_cast<float>(i) / -4800.0f);

    // By how much a setting changes 2 ms of the echo, some way into it.
    const Signal plain = EchoesOnly(Settings{}).render(note).left;
    const auto changeDb = [&](const char* id, float value, std::size_t ms)
    {
        const Signal shaped = EchoesOnly({{id, value}}).render(note).left;
        const auto level = [&](SignalView signal) { return toDb(rms(signal.subspan(24000 + 48 * ms, 96))); };
        return level(shaped) - level(plain);
    };

    EXPECT_LT(changeDb(ids::attack, -100, 0), -12.0);
    EXPECT_NEAR(changeDb(ids::attack, -100, 300), 0.0, 3.0);
    EXPECT_NEAR(changeDb(ids::sustain, 100, 0), 0.0, 0.5);
    EXPECT_GT(changeDb(ids::sustain, 100, 300), 12.0);

    // 40 dB in and 32 dB out lift what is quiet by up to 8 dB, and what is loud by less.
    EXPECT_LT(changeDb(ids::tape, 100, 20), changeDb(ids::tape, 100, 300) - 1.0);
    EXPECT_NEAR(changeDb(ids::tape, 100, 300), 7.5, 1.0);
}

TEST(Rebondo, SauceRingsOnAndIsWideUnlessMono)
{
    for (const bool mono : {false, true})
    {
        EchoesOnly rig({{ids::sauce, 100}, {ids::timeSync, 0}, {ids::mono, mono ? 1 : 0}});
        rig.render(noise(0.25, 9600));
        const auto output = rig.render(Signal(24000));
        const auto left = tail(output.left, 12000), right = tail(output.right, 12000);

        EXPECT_GT(peak(left), 0.003);
        EXPECT_NEAR(std::min(peakDifference(left, right) / peak(left), 0.5), mono ? 0.0 : 0.5, 1.0e-6);
        EXPECT_LT(peak(tail(rig.render(Signal(192000)).left, 4800)), 1.0e-6);
    }
}

TEST(Rebondo, CheapLosesWhatIsBelowHalfAStep)
{
    EchoesOnly rig({{ids::cheap, 1}});
    EXPECT_EQ(peak(rig.render(sine(1000.0, 0.4 / 2048.0, 48000)).left), 0.0);
    EXPECT_GT(peak(rig.render(sine(1000.0, 0.6 / 2048.0, 48000)).left), 0.5 / 2048.0);
}

TEST(Rebondo, MetersShowDryAndOutput)
{
    EchoesOnly rig({{ids::dry, 50}, {ids::wet, 200}, {ids::timeSync, 0}});
    rig.render(sine(1000.0, fromDb(-24.0), 480000));

    // The echo of 31.25 cycles is in quadrature with the dry signal.
    const auto& levels = static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getLevelSource();
    EXPECT_NEAR(levels.getLevel(AurvexEffect::dryLevelMeter), 0.25, 0.01);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::outputLevelMeter), (24.0 + 12.04 + wetDb) / 48.0, 0.01);
}

TEST(Rebondo, ShowsAndReadsItsTexts)
{
    Rig::of<TemplateEffectAudioProcessor>().expectTexts({{ids::timeSync, 3.0f, "1/8"},
                                                         {ids::mode, 2.0f, "Triplet"},
                                                         {ids::timeMs, 0.0f, "0.00"},
                                                         {ids::timeMs, 99.99f, "99.99"},
                                                         {ids::timeMs, 250.0f, "250"},
                                                         {ids::pan, 1.0f, "+1"},
                                                         {ids::pan, 0.0f, "0"},
                                                         {ids::attack, -100.0f, "-100"},
                                                         {ids::highCut, 1414.0f, "1414"},
                                                         {ids::feedback, 50.0f, "50"},
                                                         {ids::wet, 200.0f, "200"},
                                                         {ids::theme, 0.0f, "Light"}});
}
} // namespace
} // namespace kivo::rebondo
