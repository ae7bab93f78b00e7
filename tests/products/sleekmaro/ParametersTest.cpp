#include "products/sleekmaro/Parameters.h"
#include "products/sleekmaro/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::sleekmaro
{
namespace
{
TEST(SleekmaroParameters, ShowPlainNumbersAndTheirWords)
{
    struct Case
    {
        const char* id;
        float value;
        const char* text;
    };
    const test::Rig rig = test::Rig::of<TemplateEffectAudioProcessor>();
    for (const auto& [id, value, text] :
         {Case{ids::leftPeak.frequency, 316.0f, "316"}, Case{ids::rightPeak.q, 0.5f, "0.5"},
          Case{ids::rightPeak.q, 2.125f, "2.125"}, Case{ids::threshold, -32.0f, "-32"},
          Case{ids::threshold, -60.5f, "-60.5"}, Case{ids::highShelfOffset, 12.3f, "12.3"},
          Case{ids::centerFrequency, 632.0f, "632"}, Case{ids::focus, 75.0f, "75"}, Case{ids::output, 0.0f, "0"},
          Case{ids::sideChain, 1.0f, "1"}, Case{ids::selectedNode, -1.0f, "-1"}, Case{ids::power, 0.0f, "OFF"},
          Case{ids::power, 1.0f, "ON"}, Case{ids::colorScheme, 1.0f, "GREEN"}, Case{ids::colorScheme, 2.0f, "BLUE"},
          Case{ids::meterMode, 1.0f, "RMS"}, Case{ids::algoMode, 0.0f, "CLASSIC"},
          Case{ids::algoMode, 1.0f, "HIGH-RES"}})
    {
        const auto& parameter = rig.processor->getParameterManager().getParameter(id);
        EXPECT_EQ(parameter.getText(parameter.convertTo0to1(value), 32), text) << id;
        EXPECT_NEAR(parameter.convertFrom0to1(parameter.getValueForText(text)), value, 0.001f) << id;
    }
}

TEST(SleekmaroParameters, ReadOnlyTheirExactWords)
{
    const test::Rig rig = test::Rig::of<TemplateEffectAudioProcessor>();
    for (const auto& [id, text] : {std::pair{ids::colorScheme, "green"},
                                   {ids::algoMode, "high-res"},
                                   {ids::power, "on"},
                                   {ids::meterMode, "PEAK"}})
    {
        const auto& parameter = rig.processor->getParameterManager().getParameter(id);
        EXPECT_EQ(parameter.convertFrom0to1(parameter.getValueForText(text)), 0.0f) << id;
    }
}
} // namespace
} // namespace kivo::sleekmaro
