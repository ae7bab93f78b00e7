#include "products/zanderly/Parameters.h"
#include "products/zanderly/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::zanderly
{
namespace
{
using namespace test;

TEST(Zanderly, MixesToTheExpectedLevel)
{
    // With a steady input the side chain's shelf is exactly -6 dB and the wet path's low shelf exactly +3 dB.
    const auto wetDb = [](double inputDb, double amount)
    { return inputDb - std::max(0.0, (inputDb - 6.0 + 72.0 * amount) * 11.0 / 12.0) + 36.0 * amount * amount + 3.0; };

    struct Case
    {
        float spank, parallel, output, solo;
        double expectedDb;
    };
    for (const auto& [spank, parallel, output, solo, expectedDb] : {
             Case{50, 0, 50, 0, -14.0},
             Case{50, 0, 75, 0, -14.0 + 24.0},
             Case{50, 0, 50, 1, wetDb(-14.0, 0.5) - 96.0},
             Case{0, 64, 50, 1, -14.0 + 3.0},
             Case{100, 64, 50, 1, -14.0 - 47.667 + 36.0 + 3.0},
             Case{50, 100, 25, 0, toDb(fromDb(wetDb(-14.0, 0.5) + 24.0) + fromDb(-14.0)) - 24.0},
         })
    {
        Rig rig = Rig::of<TemplateEffectAudioProcessor>();
        rig.set({{ids::spank, spank}, {ids::parallel, parallel}, {ids::output, output}, {ids::solo, solo}}).prepare();
        const auto result = rig.render(Signal(48000, static_cast<float>(fromDb(-14.0))));
        EXPECT_NEAR(toDb(result.right.back()), expectedDb, 0.01) << spank << " " << parallel << " " << output;
    }
}

TEST(Zanderly, MetersShowReductionAndOutput)
{
    Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    const auto& levels = static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getLevelSource();

    // The key is at -18 dB, 18 dB over the threshold.
    rig.prepare().render(Signal(96000, static_cast<float>(fromDb(-12.0))));
    EXPECT_NEAR(levels.getLevel(AurvexEffect::gainReductionMeter), 16.5 / 24.0, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::outputLevelMeter), 0.75, 0.005);

    rig.render(Signal(192000));
    EXPECT_NEAR(levels.getLevel(AurvexEffect::gainReductionMeter), 0.0, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::outputLevelMeter), 0.0, 0.005);
}

TEST(Zanderly, GlidesFromSilentDryAndUnityGains)
{
    // The dry gate starts at 0, the Parallel and Output gains at 1, and each covers 99 % of its way in 20 ms: after
    // n steps the share e^(-4.605 n / 960) is left. With Solo on the dry gate stays shut, so the difference between
    // Solo off and on is the dry path alone. Spank 0 leaves the steady input unreduced; after 20 ms the shelves have
    // settled at +3 dB.
    const auto render = [](float solo)
    {
        Rig rig = Rig::of<TemplateEffectAudioProcessor>();
        return rig.set({{ids::spank, 0.0f}, {ids::output, 75.0f}, {ids::solo, solo}})
            .prepare()
            .render(Signal(960, 0.1f));
    };
    const Signal open = render(0.0f).left, soloed = render(1.0f).left;
    const auto glided = [](std::size_t steps, double start, double target)
    { return target + (start - target) * std::exp(-4.605 * static_cast<double>(steps) / 960.0); };

    for (const std::size_t steps : {48u, 96u, 480u, 960u})
    {
        const double outputGain = glided(steps, 1.0, fromDb(24.0));
        EXPECT_NEAR((open[steps - 1] - soloed[steps - 1]) / 0.1, glided(steps, 0.0, 1.0) * outputGain, 2.0e-3) << steps;
    }
    EXPECT_NEAR(soloed.back() / 0.1 / fromDb(3.0), glided(960, 1.0, fromDb(-96.0)) * glided(960, 1.0, fromDb(24.0)),
                1.0e-3);
}

TEST(Zanderly, ReducesWithinItsAttackAndReleaseTimes)
{
    // Spank 50: threshold -36 dB. The key of a steady 0.1 is 6 dB lower, at -26 dB, so 10 dB over, and the wanted
    // reduction is 10 * 11 / 12 dB. In one attack time (23 ms) or release time (80 ms) the reduction covers
    // 1 - e^-1.00239343 of its way; the meter shows 24 dB as full.
    const double wantedDb = 10.0 * 11.0 / 12.0;
    const double share = 1.0 - std::exp(-1.00239343);
    struct Case
    {
        const char* phase;
        float settleLevel, level;
        std::size_t length;
        double expectedDb;
    };
    for (const auto& [phase, settleLevel, level, length, expectedDb] :
         {Case{"attack", 0.0f, 0.1f, 1104, wantedDb * share},
          Case{"release", 0.1f, 0.0f, 3840, wantedDb * (1.0 - share)}})
    {
        Rig rig = Rig::of<TemplateEffectAudioProcessor>();
        const auto& levels = static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getLevelSource();
        rig.blockSize = 48;
        rig.prepare().render(Signal(48000, settleLevel));
        rig.render(Signal(length, level));
        EXPECT_NEAR(levels.getLevel(AurvexEffect::gainReductionMeter) * 24.0, expectedDb, 0.25) << phase;
    }
}

TEST(Zanderly, ShowsAndReadsItsTexts)
{
    const Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    rig.expectTexts({{ids::spank, 50.0f, "50"},
                     {ids::parallel, 33.3f, "33.3"},
                     {ids::output, 0.1f, "0.1"},
                     {ids::output, 100.0f, "100"},
                     {ids::solo, 0.0f, "off"},
                     {ids::solo, 1.0f, "on"}});

    const ParameterManager& parameters = rig.processor->getParameterManager();
    for (const auto& [id, value, typed] : {ShownText{ids::spank, 12.0f, "12 %"},
                                           {ids::parallel, 0.0f, "abc"},
                                           {ids::solo, 0.0f, "On"},
                                           {ids::solo, 0.0f, "1"}})
    {
        const Parameter& parameter = parameters.getParameter(id);
        EXPECT_EQ(parameter.convertFrom0to1(parameter.getValueForText(typed)), value) << id << " " << typed;
    }
}

TEST(Zanderly, MonoSoundsLikeOneSideOfAnEqualPair)
{
    const auto render = [](bool mono)
    {
        Rig rig = Rig::of<TemplateEffectAudioProcessor>();
        if (mono) rig.useMono();
        return rig.switchEverythingOn().prepare().render(noise(0.25, 9600)).left;
    };
    EXPECT_EQ(render(true), render(false));
}
} // namespace
} // namespace kivo::zanderly
