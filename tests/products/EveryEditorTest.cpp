/*
 * Opens the editor of each product and puts it through what hosts and users do: automation, stored
 * scales, closing at awkward moments and random mouse gestures. Each test has a rig of its own,
 * which holds processor and editor, feeds in clicks by position and lets pending work run with
 * settle(). Checks are made on parameter values, bounds, visible texts and the calls that a host
 * would hear.
 */
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "framework/presets/XeltPresetLabel.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HeapCalls.h"
#include "tests/support/PostedMessages.h"
#include "tests/support/Products.h"

#include <gmock/gmock.h>

#include <thread>

namespace kivo::test
{
namespace
{
// A function rather than a bare cast, so that it can serve as a predicate for find_if. It is also
// true for derived types, and false for null.
template <typename Type>
bool is(const juce::Component* component)
{
    return dynamic_cast<const Type*>(component) != nullptr;
}

struct EveryEditor : testing::TestWithParam<Product>
{
    EditorRig rig{GetParam().create()};
};

TEST_P(EveryEditor, OpensAndClosesWithoutMovingAParameter)
{
    juce::Random random(1);
    // Random values, because an editor that put parameters back to their defaults would go
    // unnoticed if they were there already.
    for (auto* parameter : rig.processor->getParameters())
        parameter->setValueNotifyingHost(random.nextFloat());
    const auto values = rig.getAllValues();

    rig.settle();
    rig.reopen();
    rig.close();
    rig.settle();
    EXPECT_EQ(rig.getAllValues(), values);
}

TEST_P(EveryEditor, FollowsAutomationAtNoCostToTheAudioThread)
{
    // Proves that the counter sees a message before a count of zero is relied on. Where counting
    // is not possible there is no value, and the test goes on.
    ASSERT_EQ(countPostedMessages([] { juce::MessageManager::callAsync([] {}); }).value_or(1), 1);

    rig.prepare();
    juce::AudioBuffer<float> buffer(rig.processor->getTotalNumInputChannels(), 64);
    juce::MidiBuffer midi;
    buffer.clear();

    for (const float value : {1.0f, 0.0f, 0.7f})
    {
        const auto automate = [&]
        {
            for (auto* parameter : rig.processor->getParameters())
                parameter->setValueNotifyingHost(value);
            rig.processor->processBlock(buffer, midi);
        };

        // Lets the editor take up the changes of the last round before the next ones come.
        rig.settle();
        std::optional<int> heapCalls, messages;
        // The test itself runs on the message thread, so the automation gets another, as in a
        // host. The heap count is innermost, so that setting up the message count does not add to
        // it. Joining makes both results ready to read.
        std::thread([&] { messages = countPostedMessages([&] { heapCalls = countHeapCalls(automate); }); }).join();
        EXPECT_EQ(heapCalls.value_or(0), 0);
        EXPECT_EQ(messages.value_or(0), 0);
    }
}

TEST_P(EveryEditor, KeepsItsSizeWithinLimitsAndThroughTheProject)
{
    const auto base = rig.getEditor().getContent().getLocalBounds();
    const bool scalable = rig.getEditor().isResizable();

    // A stored 2 is used as it is, 1e9 is held to 3 and -4 is raised to 1. An editor that cannot
    // be resized ignores all three.
    for (const auto& [stored, meant] : {std::pair{2.0, 2}, {1.0e9, 3}, {-4.0, 1}})
    {
        rig.processor->setEditorScale(stored);
        rig.reopen();
        EXPECT_EQ(rig.getEditor().getLocalBounds(), scalable ? base * meant : base) << stored;
    }
    if (!scalable) return;

    // Gives a scale that is no round number. From a base of 400 by 420 it would make 473 by 497,
    // the width being rounded down.
    const int height = base.getHeight() + 77;
    rig.getEditor().setSize(base.getWidth() * height / base.getHeight(), height);

    EditorRig restored(GetParam().create());
    restored.loadState(rig.saveState());
    restored.reopen();
    EXPECT_EQ(restored.getEditor().getLocalBounds(), rig.getEditor().getLocalBounds());
    // Halving forgives a pixel lost to rounding when the height is odd: 496 and 497 both give 248.
    EXPECT_EQ(restored.getEditor().getContent().getBoundsInParent().getHeight() / 2, height / 2);
}

TEST_P(EveryEditor, ClosesWithItsListOrAnAlertOpen)
{
    const auto& children = rig.getEditor().getContent().getChildren();
    const auto* const box = std::ranges::find_if(children, is<XeltPresetComboBox>);
    // A product without a preset list has nothing to test here.
    if (box == children.end()) return;

    const auto boxCentre = (*box)->getBounds().getCentre();
    // The list begins at the lower edge of the box, and 8 pixels further down is inside its first
    // row.
    const auto firstRow = boxCentre.withY((*box)->getBottom() + 8);
    // The first line names another product, so loading this file brings up the alert.
    rig.getPresetFolder().getChildFile("foreign.kivo").replaceWithText("Another product\n");
    rig.reopen();

    const auto showsAlert = testing::Contains("This is not a " + std::string(GetParam().name) + " preset!");
    // The first pass closes the editor under an open alert; the second leaves its alert up for the
    // list that is opened next.
    for (const bool closes : {true, false})
    {
        rig.click(boxCentre);
        rig.click(firstRow);
        EXPECT_THAT(rig.getVisibleTexts(), showsAlert);
        if (closes) rig.reopen();
    }

    rig.click(boxCentre);
    EXPECT_TRUE(is<PresetList>(rig.componentAt(firstRow)));
    EXPECT_THAT(rig.getVisibleTexts(), testing::Not(showsAlert)) << "it would hide rows of the list";

    rig.close();
    rig.settle();
    // A list still registered as modal after its editor has gone would block input to other
    // windows.
    EXPECT_EQ(juce::Component::getNumCurrentlyModalComponents(), 0);
}

/** A gesture that is never ended leaves a host's automation lane writing. */
TEST_P(EveryEditor, EndsEveryGestureThatAWildMouseBegins)
{
    struct : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int) override { ++open; }
        void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int) override { --open; }
        // The second count goes up at each begin and down at each end, so it is 0 when the
        // gestures are paired.
        int changes = 0, open = 0;
    } host;
    rig.processor->addListener(&host);

    juce::Random random(2);
    // A copy, since a gesture may add a list or an alert to the children while this loop runs.
    const auto children = rig.getEditor().getContent().getChildren();
    for (const juce::Component* child : children)
    {
        for (int kind = 0; kind < 4; ++kind)
        {
            // Back to the defaults, or a bypass screen would soon take every click.
            for (Parameter* parameter : rig.processor->getParameterManager().getParameters())
                parameter->restore(parameter->getDefinition().defaultValue);
            rig.settle();

            const auto point = child->getBounds().getRelativePoint(random.nextFloat(), random.nextFloat());
            // Another component may cover the child at this point, so what would really get the
            // click is looked up.
            const auto* const target = rig.componentAt(point);
            if (is<XeltPresetButton>(target) || is<XeltPresetLabel>(target)) continue; // Dialogs need a display.

            if (kind == 0) rig.click(point);
            else if (kind == 1) rig.drag(point, {random.nextInt(1200) - 600, random.nextInt(1200) - 600});
            else if (kind == 2) rig.wheel(point, random.nextFloat() - 0.5f);
            else rig.doubleClick(point);

            rig.pressKey(juce::KeyPress(juce::KeyPress::escapeKey));
            rig.look();
            // Set back to 0 as it is read, so that one unfinished gesture is reported once and not
            // again for each that follows. EXPECT lets the loop go on to the removal of the
            // listener, which lives on the stack.
            EXPECT_EQ(std::exchange(host.open, 0), 0) << "gesture " << kind << " at " << point.toString();
        }
    }
    // Without this the test would pass even if no gesture ever reached a control.
    EXPECT_GT(host.changes, 0);
    rig.processor->removeListener(&host);
}

INSTANTIATE_TEST_SUITE_P(, EveryEditor, testing::ValuesIn(allProducts()), testing::PrintToStringParamName());
} // namespace
} // namespace kivo::test
