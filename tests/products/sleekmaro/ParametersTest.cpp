/*
 * Checks how parameter values turn into text and how text turns back into values, using a
 * processor without an editor. The two directions are not mirror images: values show as bare
 * numbers or capital words, while reading accepts a word only in exactly that spelling.
 */
#include "products/sleekmaro/Parameters.h"
#include "products/sleekmaro/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::sleekmaro
{
namespace
{
// Numbers appear without a unit and without trailing zeros, so 0.5 stays "0.5" and 2.125 keeps all
// its digits. Power has words for its two states, whereas the side chain shows its plain number.
TEST(SleekmaroParameters, ShowPlainNumbersAndTheirWords)
{
    test::Rig::of<TemplateEffectAudioProcessor>().expectTexts({{ids::leftPeak.frequency, 316.0f, "316"},
                                                               {ids::rightPeak.q, 0.5f, "0.5"},
                                                               {ids::rightPeak.q, 2.125f, "2.125"},
                                                               {ids::threshold, -32.0f, "-32"},
                                                               {ids::threshold, -60.5f, "-60.5"},
                                                               {ids::highShelfOffset, 12.3f, "12.3"},
                                                               {ids::centerFrequency, 632.0f, "632"},
                                                               {ids::focus, 75.0f, "75"},
                                                               {ids::output, 0.0f, "0"},
                                                               {ids::sideChain, 1.0f, "1"},
                                                               {ids::selectedNode, -1.0f, "-1"},
                                                               {ids::power, 0.0f, "OFF"},
                                                               {ids::power, 1.0f, "ON"},
                                                               {ids::colorScheme, 1.0f, "GREEN"},
                                                               {ids::colorScheme, 2.0f, "BLUE"},
                                                               {ids::meterMode, 1.0f, "RMS"},
                                                               {ids::algoMode, 0.0f, "CLASSIC"},
                                                               {ids::algoMode, 1.0f, "HIGH-RES"}});
}

// A word in the wrong case is not an error but reads as 0. Here "green" gives 0 although GREEN is
// 1, and the same goes for "high-res" and "on". PEAK is spelled exactly and is itself the word for
// 0.
TEST(SleekmaroParameters, ReadOnlyTheirExactWords)
{
    const test::Rig rig = test::Rig::of<TemplateEffectAudioProcessor>();
    for (const auto& [id, text] : {std::pair{ids::colorScheme, "green"},
                                   {ids::algoMode, "high-res"},
                                   {ids::power, "on"},
                                   {ids::meterMode, "PEAK"}})
    {
        // Text is read into a proportion from 0 to 1, which has to be converted before it can be
        // compared with the parameter's own value.
        const auto& parameter = rig.processor->getParameterManager().getParameter(id);
        EXPECT_EQ(parameter.convertFrom0to1(parameter.getValueForText(text)), 0.0f) << id;
    }
}
} // namespace
} // namespace kivo::sleekmaro
