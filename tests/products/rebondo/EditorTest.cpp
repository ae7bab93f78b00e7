/*
 * Drives the editor with mouse and keyboard and compares parameters, texts and pictures with what
 * each gesture should leave behind. Small helpers build gestures as a position and an action,
 * which the table of controls runs through the rig and other tests perform directly. Control
 * positions come mostly from the layout, so the tests follow it when it moves. Pictures are
 * compared with earlier ones from the same rig rather than with stored images.
 */
#include "framework/editor/Fonts.h"
#include "framework/presets/PresetManager.h"
#include "framework/presets/XeltPresetLabel.h"
#include "products/rebondo/Parameters.h"
#include "products/rebondo/Processor.h"
#include "products/rebondo/editor/Layout.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace kivo::rebondo
{
namespace
{
using namespace test;
using Point = EditorRig::Point;

// In this mode the time comes from timeMs. Modes 0 to 2 take it from the note chosen by timeSync.
constexpr float freeMode = 3.0f;

// A double click here opens the box for typing a value, whereas one on the middle of the knob
// resets it.
Point valueLineOf(layout::Bounds knob)
{
    return {knob.getCentreX(), knob.getY() + 5};
}

// The action keeps copies of the position and the text, as it runs after this function has
// returned. Without a line break at its end the text stays in the open box and the parameter keeps
// its value.
Gesture typing(Point position, const juce::String& text)
{
    return {position, [=](EditorRig& rig)
            {
                rig.doubleClick(position);
                rig.type(text);
            }};
}

/** Opens the box, empties it and presses Return. */
Gesture erasing(Point position)
{
    return {position, [=](EditorRig& rig)
            {
                // One Backspace is enough because the box opens with its whole text selected.
                // Otherwise a pan of 40 would become 4 rather than 0.
                rig.doubleClick(position);
                rig.pressKey(juce::KeyPress(juce::KeyPress::backspaceKey));
                rig.type("\n");
            }};
}

// The text must be visible exactly once, so a duplicate fails just as a missing one does.
bool shows(EditorRig& rig, const std::string& text)
{
    rig.settle();
    return std::ranges::count(rig.getVisibleTexts(), text) == 1;
}

TEST(RebondoEditor, EveryControlReachesItsParameterAndShowsIt)
{
    // 50 points are a fifth of any knob's travel.
    const auto up = [](layout::Bounds bounds) { return drag(bounds.getCentre(), {0, -50}); };
    // The switch is a grid of two by two, and the mode is the column plus twice the row: column 1
    // of row 1 is mode 3.
    const auto rate = [](int column, int row) { return click({499 + 42 * column, 225 + 11 * row}); };
    const Point readout = layout::timeReadout.getCentre();

    // A case gives the parameter, its start, the gesture and the result, then any settings it
    // needs first. A fifth of the travel adds 40 to a range of 200, and 180 stops at the limit of
    // 200. The cut-offs move by ratio: 20 x 750^0.2 = 75. The free time follows the fourth power:
    // 2500 x 0.2^4 = 4 and 2500 x 0.5^4 = 156.25. Typed text loses characters that do not belong
    // to a number, is held to the range and counts as 0 when empty.
    const ControlCase cases[]{
        {ids::timeSync, 4, up(layout::timeKnob), 5},
        {ids::timeMs, 0, up(layout::timeKnob), 4, {{ids::mode, freeMode}}},
        {ids::feedback, 50, up(layout::feedbackKnob), 70},
        {ids::lowCut, 20, up(layout::lowCutKnob), 75},
        {ids::highCut, 100, up(layout::highCutKnob), 289},
        {ids::attack, 0, up(layout::attackKnob), 40},
        {ids::sustain, 0, up(layout::sustainKnob), 40},
        {ids::wider, 0, up(layout::widerKnob), 20},
        {ids::richer, 0, up(layout::richerKnob), 20},
        {ids::pan, 0, up(layout::panKnob), 40},
        {ids::tape, 0, up(layout::tapeKnob), 20},
        {ids::swirl, 0, up(layout::swirlKnob), 20},
        {ids::sauce, 0, up(layout::sauceKnob), 20},
        {ids::ducker, 0, up(layout::duckerKnob), 20},
        {ids::dry, 100, up(layout::dryKnob), 140},
        {ids::wet, 180, up(layout::wetKnob), 200},
        {ids::wet, 30, doubleClick(layout::wetKnob.getCentre()), 100},

        {ids::pingPong, 0, click(layout::pingPongToggle.getCentre()), 1},
        {ids::mono, 0, click(layout::monoToggle.getCentre()), 1},
        {ids::cheap, 1, click(layout::cheapToggle.getCentre()), 0},
        {ids::destiny, 0, click(layout::destinyToggle.getCentre()), 1},
        {ids::theme, 1, click(layout::themeToggle.getCentre()), 0, {}, {}, layout::logo},
        {ids::mode, 2, rate(0, 0), 0},
        {ids::mode, 0, rate(1, 0), 1},
        {ids::mode, 0, rate(0, 1), 2},
        {ids::mode, 0, rate(1, 1), 3},

        {ids::pan, 0, typing(valueLineOf(layout::panKnob), "-3x5\n"), -35},
        {ids::highCut, 100, typing(valueLineOf(layout::highCutKnob), "99999\n"), 20000},
        {ids::timeMs, 250, typing(readout, "12.5\n"), 12.5f, {{ids::mode, freeMode}}},
        {ids::pan, 40, erasing(valueLineOf(layout::panKnob)), 0},
        {ids::timeMs, 250, erasing(readout), 0, {{ids::mode, freeMode}}},
        // The readout's box opens on the whole number nearest the time.
        {ids::timeMs, 12.5f, typing(readout, "\n"), 13, {{ids::mode, freeMode}}},
        {ids::timeMs, 0, drag(readout, {0, -125}), 156.25f, {{ids::mode, freeMode}}},
    };
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    expectControlsWork(rig, cases);
}

TEST(RebondoEditor, SomeGesturesChangeNothing)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    // Mode 1 ties the time to a note, so neither the readout nor the time knob may take a typed
    // number.
    const auto before = rig.set({{ids::timeSync, 2}, {ids::mode, 1}}).getAllValues();
    rig.settle();

    typing(layout::timeReadout.getCentre(), "5\n").perform(rig);
    typing(valueLineOf(layout::timeKnob), "5\n").perform(rig);
    // The switch answers to clicks, so a drag that begins on it must leave the mode alone.
    rig.drag(layout::rateSwitch.getPosition(), {0, -40});
    // A single click on the logo does nothing; a double click does.
    rig.click(layout::logo.getCentre());
    rig.wheel(layout::tapeKnob.getCentre(), -0.5f);
    // All parameters are compared, so a gesture that reached the wrong one would show as well.
    EXPECT_EQ(rig.getAllValues(), before);
}

TEST(RebondoEditor, TypingOutlastsEscapeAndEndsWithAClickElsewhere)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    // There is no line break, so the box stays open with its old text replaced by the 4.
    typing(valueLineOf(layout::tapeKnob), "4").perform(rig);
    // Escape must neither close the box nor discard the 4, or the 2 that follows could not make
    // 42.
    rig.pressKey(juce::KeyPress(juce::KeyPress::escapeKey));
    rig.type("2");
    // The parameter waits until the typing ends.
    EXPECT_EQ(rig.get(ids::tape), 0.0f);

    // This point lies away from the box, and taking the focus from it hands over the number.
    rig.click({100, 200});
    EXPECT_EQ(rig.get(ids::tape), 42.0f);

    // The editor may be closed in the middle of it.
    typing(valueLineOf(layout::tapeKnob), "7").perform(rig);
    rig.close();
}

TEST(RebondoEditor, HoveringShowsTheValue)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    for (const auto bounds : {layout::highCutKnob, layout::monoToggle})
    {
        // This strip along the top is where the value appears, and the picture of it at rest
        // serves both comparisons.
        const auto idle = rig.look(bounds.withHeight(layout::valueLine));
        rig.moveTo(bounds.getCentre());
        EXPECT_FALSE(looksSame(rig.look(bounds.withHeight(layout::valueLine)), idle));
        rig.moveAway();
        // The strip must return to its resting look, so a value left behind after the pointer has
        // gone would fail.
        EXPECT_TRUE(looksSame(rig.look(bounds.withHeight(layout::valueLine)), idle));
    }
}

TEST(RebondoEditor, KnobsStepThroughTheNearestOfTheirFrames)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    // Takes a position from 0 to 1 instead of a value, so knobs with different ranges and curves
    // can be stepped alike. The value line is cut off, since a changing number would hide a knob
    // that stood still.
    const auto lookAt = [&rig](const char* id, layout::Bounds knob, float normalised)
    {
        rig.processor->getParameterManager().getParameter(id).setValueNotifyingHost(normalised);
        rig.settle();
        return rig.look(knob.withTrimmedTop(layout::valueLine));
    };

    // Each 127th of the range shows a frame of its own. Below 10, the milliseconds lie closer than the time's steps.
    rig.set({{ids::mode, freeMode}});
    // By the fourth power the time is 0.096 ms at frame 10 and 0.141 ms at frame 11, while the
    // first few frames all lie below 0.01 ms.
    for (const auto& [id, knob, first] : {std::tuple{ids::timeMs, layout::timeKnob, 10},
                                          {ids::lowCut, layout::lowCutKnob, 0},
                                          {ids::pan, layout::panKnob, 0},
                                          {ids::attack, layout::attackKnob, 0}})
    {
        juce::Image previous = lookAt(id, knob, static_cast<float>(first) / 127.0f);
        // Comparing neighbours is enough to catch a step that leaves the knob as it was.
        for (int frame = first + 1; frame < 128; ++frame)
        {
            const juce::Image shown = lookAt(id, knob, static_cast<float>(frame) / 127.0f);
            EXPECT_FALSE(looksSame(shown, previous)) << id << " at frame " << frame;
            previous = shown;
        }
    }

    // The centre lies 63.5 frames from the first and rounds to 64, as does a pan of +1 (64.1); -1 (62.9) rounds to 63.
    const juce::Image centre = lookAt(ids::pan, layout::panKnob, 0.5f);
    // Equal pictures here also show that the trimmed picture leaves out the number, which differs
    // between the two.
    EXPECT_TRUE(looksSame(lookAt(ids::pan, layout::panKnob, 0.505f), centre));
    EXPECT_FALSE(looksSame(lookAt(ids::pan, layout::panKnob, 0.495f), centre));
}

TEST(RebondoEditor, ReadoutSpellsTheTimeInAFaceThatHasItsCharacters)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    // The note counts up from 1/64, doubling each time, so 3 is 1/8. Mode 1 adds a dot and mode 2
    // a T. In mode 3 the note is ignored, and a time of 0 is spelled as a word.
    for (const auto& [mode, note, ms, text] : {std::tuple{0.0f, 3.0f, 0.0f, "1/8"},
                                               {1.0f, 2.0f, 0.0f, "1/16."},
                                               {2.0f, 0.0f, 0.0f, "1/64T"},
                                               {3.0f, 0.0f, 2500.0f, "2500 ms"},
                                               {3.0f, 0.0f, 0.01f, "0.01 ms"},
                                               {3.0f, 0.0f, 0.0f, "OFF"}})
    {
        rig.set({{ids::mode, mode}, {ids::timeSync, note}, {ids::timeMs, ms}});
        EXPECT_TRUE(shows(rig, text)) << text;
    }

    // A face without one of these would borrow it from another, at another width.
    const juce::Font font = fonts::segments(17.0f);
    for (const auto* character : {"/", "T", "m", "s", "O", "F"})
        EXPECT_NEAR(font.getStringWidthFloat(character), font.getStringWidthFloat("8"), 0.01f) << character;
}

TEST(RebondoEditor, DoubleClickOnTheLogoRemovesTheDelay)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    rig.doubleClick(layout::logo.getCentre());
    // OFF is how the readout spells a free time of 0 ms.
    EXPECT_TRUE(shows(rig, "OFF"));
    EXPECT_EQ(rig.get(ids::dry), 0.0f);
    // Wet ends at 123 here, whereas the reset of its own knob gives 100.
    EXPECT_EQ(rig.get(ids::wet), 123.0f);
}

TEST(RebondoEditor, PresetBarStepsAndResetsButLeavesTheTheme)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    // Two presets share a name in different folders, so stepping has to tell them apart by their
    // paths. The tape value shows which file was loaded.
    for (const auto& [path, tape] : {std::pair{"a/Slap.kivo", 10.0f}, {"b/Slap.kivo", 20.0f}, {"c/Dub.kivo", 30.0f}})
    {
        const auto file = rig.getPresetFolder().getChildFile(path);
        // Creating the file also creates its folder, which the preset needs before it can be
        // saved.
        ASSERT_TRUE(file.create());
        rig.set({{ids::tape, tape}});
        ASSERT_TRUE(PresetManager(*rig.processor, {}).savePresetFile(file).wasOk());
    }
    // The theme is set after the presets were saved and has to stay at 0 through every step below.
    rig.set({{ids::theme, 0}});
    // The files were written after the editor was made, so it is opened again before its buttons
    // are used.
    rig.reopen();

    // With no preset loaded, the first step lands on the first file. Stepping on from the third
    // returns to the first, and stepping back from the blank state goes to the last.
    for (const auto& [button, tape, name] : {std::tuple{layout::nextButton, 10.0f, "Slap"},
                                             {layout::nextButton, 20.0f, "Slap"},
                                             {layout::nextButton, 30.0f, "Dub"},
                                             {layout::nextButton, 10.0f, "Slap"},
                                             {layout::initButton, 0.0f, "blank"},
                                             {layout::previousButton, 30.0f, "Dub"}})
    {
        rig.click(button.getCentre());
        EXPECT_EQ(rig.get(ids::tape), tape);
        EXPECT_EQ(rig.get(ids::theme), 0.0f);
        EXPECT_EQ(rig.processor->getCurrentPresetName(), name);
        // The label keeps a name of its own, so it is checked besides the processor's. The cast
        // throws if another kind of component lies at this point.
        EXPECT_EQ(dynamic_cast<XeltPresetLabel&>(*rig.componentAt(layout::presetLabel.getCentre())).getPresetName(),
                  name);
    }
}

TEST(RebondoEditor, MetersShowDryOnTheLeftAndOutputOnTheRight)
{
    auto rig = EditorRig::of<TemplateEffectAudioProcessor>();
    const auto left = rig.look(layout::leftMeter), right = rig.look(layout::rightMeter);

    // With dry at 0 the loud input must not reach the left meter, so that meter reads the dry
    // signal behind its level control. What moves the right one is the delayed sound.
    rig.set({{ids::dry, 0}}).prepare().render(noise(0.25, 48000));
    rig.settle();
    EXPECT_TRUE(looksSame(rig.look(layout::leftMeter), left));
    EXPECT_FALSE(looksSame(rig.look(layout::rightMeter), right));
}
} // namespace
} // namespace kivo::rebondo
