/*
 * Sends parameter changes, typed texts and saved host state through a bare processor with four
 * parameters, and checks what comes out. A change made with setParameterValue() stays pending
 * until dispatch(), which returns the ids that parameterChanged() heard during that one call. The
 * text tests go straight to the converters and need no dispatch, while the state test wraps XML in
 * the binary form that a host hands back.
 */
#include "framework/parameters/ParameterTexts.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include <thread>

namespace kivo
{
namespace
{
class Recorder final : public ProcessorBase
{
public:
    Recorder()
        : ProcessorBase({.name = "Recorder", .stateType = "Recorder_1", .defaultPresetName = "START"},
                        {{"a", "A", "%", {0.0f, 100000.0f, 1.0f}, 47.0f},
                         {"b", "B", "hz", logarithmicRange(20.0f, 20000.0f), 20.0f},
                         {"c", "C", "", {0.0f, 2.0f, 1.0f}, 0.0f, choiceText({"ONE", "TWO", "THREE"})},
                         {"d", "D", "", {0.0f, 1.0f, 1.0f}, 1.0f, switchText("OFF", "ON")}})
    {}

    juce::String dispatch()
    {
        // Emptied first, so that the result holds the ids of this dispatch and none of an earlier
        // one.
        heard.clear();
        parameters.dispatchPendingChanges();
        return heard;
    }

    void load(const juce::String& xml)
    {
        // The XML is packed as JUCE packs it for a host, since setStateInformation() takes bytes
        // and not text.
        juce::MemoryBlock state;
        copyXmlToBinary(*juce::parseXML(xml), state);
        setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    }

    using ProcessorBase::parameters;
    float lastA = 0.0f;

private:
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    void prepare(double, int) override {}
    void render(Aurvex::AudioBlock, Aurvex::AudioBlock) override {}

    void parameterChanged(const juce::String& id) override
    {
        heard += id;
        // The value is read at delivery, not when the change was made, so lastA shows what the
        // parameter held by then.
        if (id == "a") lastA = parameters.getParameterValue(id);
    }

    juce::String heard;
};

TEST(Parameters, AreDeliveredOnceEachInTheOrderOfFirstChange)
{
    Recorder recorder;
    // A new processor has its four parameters pending in the order of their definition; the first
    // dispatch uses them up.
    EXPECT_EQ(recorder.dispatch(), "abcd");
    EXPECT_EQ(recorder.dispatch(), "");

    // The repeats of c and a add no second id and do not move the first, so "ca" is heard, and a
    // is read as 6, its last value.
    for (const auto& [id, value] : {std::pair{"c", 1.0f}, {"a", 5.0f}, {"c", 2.0f}, {"a", 6.0f}})
        recorder.parameters.setParameterValue(id, value);
    EXPECT_EQ(recorder.dispatch(), "ca");
    EXPECT_EQ(recorder.lastA, 6.0f);
}

TEST(Parameters, LoseNoChangeThatArrivesDuringADispatch)
{
    Recorder recorder;
    for (int round = 1; round <= 200; ++round)
    {
        std::atomic<bool> done{false};
        // The thread is declared after the flag it writes, so it is joined before the flag goes
        // away, even when the assertion below returns early.
        const std::jthread automation(
            [&]
            {
                // Round 1 writes 101 to 200, round 2 writes 201 to 300, so a value left over from
                // an earlier round cannot pass for the last one. The highest, 20100, stays within
                // the range of a.
                for (int step = 1; step <= 100; ++step)
                    recorder.parameters.setParameterValue("a", static_cast<float>(round * 100 + step));
                done = true;
            });

        while (!done)
            recorder.dispatch();
        // The flag may turn true just after a dispatch that missed the last write. This one surely
        // starts after that write.
        recorder.dispatch();
        ASSERT_EQ(recorder.lastA, static_cast<float>(round * 100 + 100));
    }
}

TEST(Parameters, ConvertTextsBothWays)
{
    Recorder recorder;
    struct Case
    {
        const char *id, *typed, *shown;
    };
    // A number is read from the front of the text, gives 0 if there is none, and is clamped to the
    // range, so 5 becomes 20. A choice or switch must match to the letter; otherwise the first
    // entry is taken.
    for (const auto& [id, typed, shown] : {Case{"a", "12 dB", "12.00"},
                                           {"a", "abc", "0.00"},
                                           {"b", "632.456", "632.46"},
                                           {"b", "5", "20.00"},
                                           {"c", "THREE", "THREE"},
                                           {"c", "three", "ONE"},
                                           {"d", "ON", "ON"},
                                           {"d", "on", "OFF"}})
    {
        const Parameter& parameter = recorder.parameters.getParameter(id);
        EXPECT_EQ(parameter.getText(parameter.getValueForText(typed), 100), shown);
    }
    // On a logarithmic range the middle is the geometric mean: the root of 20 times 20000 is about
    // 632.456.
    EXPECT_NEAR(recorder.parameters.getParameter("b").getValueForText("632.456"), 0.5f, 1.0e-6f);
}

TEST(Parameters, ShowTheFirstChoiceThatTheValueLiesBelowTheMiddleOf)
{
    const auto shown = choiceText({"ONE", "TWO"}).valueToTextFunction;
    // The limits lie at 0.5 and 1.5, and a value right on one belongs to the next choice. Past the
    // last choice the text is empty.
    for (const auto& [value, text] : {std::pair{-1.0f, "ONE"},
                                      {std::nextafter(0.5f, 0.0f), "ONE"},
                                      {0.5f, "TWO"},
                                      {std::nextafter(1.5f, 0.0f), "TWO"},
                                      {1.5f, ""}})
        EXPECT_EQ(shown(value), text) << value;
}

TEST(HostState, ClampsIgnoresOrDefaultsWhatItCannotUse)
{
    Recorder recorder;
    auto& parameters = recorder.parameters;
    parameters.setParameterValue("a", 9.0f);
    parameters.setParameterValue("d", 0.0f);

    // Expected here: nan leaves a at 9, 1e300 is clamped to the top of b, the missing d goes back
    // to its default of 1, and the unknown id and infinite scale are dropped. The root's name
    // differs from the state type in case alone and is still accepted.
    recorder.load(R"(<recorder_1 scale_fac_id="inf"><PARAM id="a" value="nan"/><PARAM id="b" value="1e300"/>
                     <PARAM id="c" value="1.0"/><PARAM id="unknown" value="1"/></recorder_1>)");
    EXPECT_EQ(parameters.getParameterValue("a"), 9.0f);
    EXPECT_EQ(parameters.getParameterValue("b"), 20000.0f);
    EXPECT_EQ(parameters.getParameterValue("c"), 1.0f);
    EXPECT_EQ(parameters.getParameterValue("d"), 1.0f);
    EXPECT_EQ(recorder.getCurrentPresetName(), "");
    EXPECT_EQ(recorder.getEditorScale(), std::nullopt);
}
} // namespace
} // namespace kivo
