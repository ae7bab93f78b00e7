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

TEST(Zanderly, ShowsAndReadsItsTexts)
{
    const Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    const ParameterManager& parameters = rig.processor->getParameterManager();
    struct Case
    {
        const char* id;
        float value;
        const char* shown;
    };
    for (const auto& [id, value, shown] : {Case{ids::spank, 50.0f, "50"},
                                           {ids::parallel, 33.3f, "33.3"},
                                           {ids::output, 0.1f, "0.1"},
                                           {ids::output, 100.0f, "100"},
                                           {ids::solo, 0.0f, "off"},
                                           {ids::solo, 1.0f, "on"}})
    {
        const Parameter& parameter = parameters.getParameter(id);
        EXPECT_EQ(parameter.getText(parameter.convertTo0to1(value), 32), shown) << id;
    }

    for (const auto& [id, value, typed] : {Case{ids::spank, 12.0f, "12 %"},
                                           {ids::parallel, 0.0f, "abc"},
                                           {ids::solo, 1.0f, "on"},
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
