/*
 * Exercises the editor through pointer gestures and a hand-driven refresh, and checks parameters,
 * captions and pixels. Positions come from the editor's own layout constants, so most tests do not
 * depend on where a control is placed. Reels, glow and meters change only gradually or with a
 * refresh, so the tests call refresh() a set number of times instead of waiting. The transport
 * reaches the picture by way of the processor: a block is rendered first and refreshes follow.
 */
#include "products/vyrm/Parameters.h"
#include "products/vyrm/Processor.h"
#include "products/vyrm/editor/ColourSchemes.h"
#include "products/vyrm/editor/Layout.h"
#include "products/vyrm/editor/ReelPainter.h"
#include "tests/support/EditorRig.h"

#include "framework/presets/XeltPresetComboBox.h"

#include <gmock/gmock.h>

namespace kivo::vyrm
{
namespace
{
using namespace test;
using Point = EditorRig::Point;

/** The knob travels 78 points, from 11 points inside the fader. */
Point along(const layout::Fader& fader, float proportion)
{
    // Half way is 11 + 39 = 50 points from the left edge, so a drag of 39 points covers half the
    // range.
    return {fader.bounds.getX() + 11 + juce::roundToInt(78 * proportion), fader.bounds.getCentreY()};
}

struct VyrmEditor : testing::Test
{
    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();

    // Each refresh is one step of the animations, which makes their progress depend on the count
    // and not on the clock.
    void tick(int count)
    {
        while (count-- > 0)
            rig.getEditor().refresh();
    }

    // The flag alone is not enough. A short silent block is rendered so that the processor meets
    // the new transport state before the editor refreshes.
    void setPlaying(bool playing)
    {
        rig.transport.playing = playing;
        rig.render(Signal(64));
    }

    // Asking takes five refreshes, so the question itself moves the animation on. Tests that count
    // ticks have to allow for that.
    bool driveReelMoves()
    {
        const juce::Image before = rig.look(layout::driveKnob);
        tick(5);
        return !looksSame(before, rig.look(layout::driveKnob));
    }

    // The area must not be empty, since the sum is divided by its number of pixels.
    float meanRed(juce::Rectangle<int> area)
    {
        const juce::Image image = rig.look(area);
        float sum = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += image.getPixelAt(x, y).getFloatRed();
        return sum / static_cast<float>(image.getWidth() * image.getHeight());
    }

    float redAt(Point position) { return rig.look({position, position + Point(2, 2)}).getPixelAt(0, 0).getFloatRed(); }

    // Throws if something other than the combo box is found at its place, which fails the test.
    juce::String presetText()
    {
        return dynamic_cast<XeltPresetComboBox&>(*rig.componentAt(layout::presetCombo.getCentre())).getText();
    }
};

TEST_F(VyrmEditor, EveryControlMovesItsParameterAndShowsIt)
{
    using namespace layout;
    // A colour scheme repaints everything, so those cases are compared over the whole editor.
    const Bounds all(width, height);
    const auto scheme = [](int index) { return click(schemeButtons[index].getCentre()); };
    const auto row = [](Bounds selector, int y) { return click({selector.getCentreX(), selector.getY() + y}); };

    // The glow takes its time to follow.
    const auto slowly = [this](Gesture gesture) {
        // Wraps a gesture so that 30 refreshes follow it. The original is captured by copy because
        // the wrapper is used after this call has returned.
        return Gesture{gesture.start, [this, gesture](EditorRig& user) { gesture.perform(user), tick(30); }};
    };

    // A knob moves 0.16 for each point of height and ignores sideways movement: 125 points up turn
    // -20 into 0, and 100 down turn 0 into -16. A plain click leaves it alone. Faders jump to the
    // pointer, and a click with the alt key restores the default. A scheme button works even if
    // the pointer is dragged off it.
    const ControlCase cases[]{
        {ids::drive, -20, slowly(drag(driveKnob.getCentre(), {0, -125})), 0},
        {ids::drive, 12, click(driveKnob.getTopLeft() + Point(60, 30)), 12},
        {ids::output, 0, slowly(drag(outputKnob.getCentre(), {30, 100})), -16},
        {ids::output, 30, slowly(doubleClick(outputKnob.getCentre())), 0},
        {ids::mix, 100, click(along(mixFader, 0.5f)), 50},
        {ids::noise, 12, click(along(noiseFader, 1.0f)), 100},
        {ids::wear, 0, drag(along(wearFader, 0.0f), {39, 0}), 50},
        {ids::glue, 90, click(along(glueFader, 0.0f), juce::ModifierKeys::altModifier), 40},
        {ids::presence, 25, drag(along(presenceFader, 0.5f), {-200, 0}), 0},
        {ids::hiShape, 0, click(along(hiShapeFader, 0.0f)), -100},
        {ids::loShape, 20, click(along(loShapeFader, 0.5f)), 0},
        {ids::autoGain, 1, click(autoGainToggle.getCentre()), 0},
        {ids::input, 0, row(inputSwitch, 28), 1},
        {ids::input, 1, row(inputSwitch, 40), 1},
        {ids::model, 1, row(modelSwitch, 25), 0},
        {ids::colorScheme, 1, scheme(0), 0, {}, {}, all},
        {ids::colorScheme, 2, scheme(1), 1, {}, {}, all},
        {ids::colorScheme, 1, scheme(2), 2, {}, {}, all},
        {ids::colorScheme, 1, drag(schemeButtons[0].getCentre(), {0, 40}), 0, {}, {}, all},
        {ids::power, 1, click(openBypass.getCentre()), 0},
        {ids::power, 0, click(driveKnob.getCentre()), 1},
    };
    expectControlsWork(rig, cases);
}

TEST_F(VyrmEditor, HoveringShowsCurrentCaptionsAndTellsTheHostTheParameter)
{
    struct Row
    {
        layout::Bounds control;
        const char* parameterID;
        std::vector<std::string> texts;
    };

    using namespace layout;
    const Row rows[]{
        {driveKnob, ids::drive, {"-3.5 dB"}},
        {outputKnob, ids::output, {"0.0 dB"}},
        {mixFader.bounds, ids::mix, {"99", "TAPE FLANGING: ON"}},
        {wearFader.bounds, ids::wear, {"10", "TAPE FLANGING: ON"}},
        {loShapeFader.bounds, ids::loShape, {"20"}},
        {autoGainToggle, ids::autoGain, {"DRIVE AUTO-GAIN: OFF"}},
        {modelSwitch, ids::model, {}},
        {openBypass, ids::power, {"BYPASS"}},
        {schemeButtons[1], "", {"COLOR"}},
        {saveButton, "", {"SAVE PRESET"}},
        {loadButton, "", {"LOAD PRESET"}},
        {resetButton, "", {"RESET"}},
    };
    // These values make the captions below distinctive. Mix just under 100 together with some Wear
    // is what turns the flanging caption on.
    rig.set({{ids::drive, -3.5f}, {ids::mix, 99}, {ids::wear, 10}, {ids::autoGain, 0}});

    for (const Row& row : rows)
    {
        EXPECT_EQ(rig.parameterAt(row.control.getCentre()), row.parameterID);
        EXPECT_THAT(rig.getVisibleTexts(), testing::UnorderedElementsAreArray(row.texts));
    }

    // Flanging takes both Wear and some dry signal.
    rig.click(along(mixFader, 1.0f));
    // The second caption is still counted as visible but has no text, hence the empty string.
    EXPECT_THAT(rig.getVisibleTexts(), testing::UnorderedElementsAre("100", ""));
    rig.set({{ids::mix, 50}});
    rig.click(along(wearFader, 0.0f));
    EXPECT_THAT(rig.getVisibleTexts(), testing::UnorderedElementsAre("0", ""));
}

TEST_F(VyrmEditor, HoverShowsOnlyWhereAClickWouldChangeSomething)
{
    struct Row
    {
        const char* parameterID;
        float value;
        layout::Bounds control;
        float heightInControl;
        bool lights;
    };

    using namespace layout;
    // The height tells the halves of the switch apart: 0.25 is the upper one, for value 0, and
    // 0.75 the lower one, for value 1. The half already chosen stays as it is. The toggle lights
    // at 0 and not at 1.
    const Row rows[]{
        {ids::input, 0, inputSwitch, 0.25f, false},      {ids::input, 0, inputSwitch, 0.75f, true},
        {ids::input, 1, inputSwitch, 0.75f, false},      {ids::input, 1, inputSwitch, 0.25f, true},
        {ids::autoGain, 1, autoGainToggle, 0.5f, false}, {ids::autoGain, 0, autoGainToggle, 0.5f, true},
    };

    for (const Row& row : rows)
    {
        rig.set({{row.parameterID, row.value}});
        // The pointer may still be on the control from the round before, so it leaves first and
        // the reference shows the control without hover.
        rig.moveAway();
        const juce::Image before = rig.look(row.control);

        rig.moveTo(row.control.getRelativePoint(0.5f, row.heightInControl).toInt());
        EXPECT_EQ(!looksSame(before, rig.look(row.control)), row.lights) << row.parameterID << " " << row.value;
        rig.moveAway();
        EXPECT_TRUE(looksSame(before, rig.look(row.control)));
    }
}

TEST_F(VyrmEditor, ReelsTurnWithTheTransportHoldUnderThePointerAndCoastToRest)
{
    rig.prepare();
    setPlaying(false);
    EXPECT_FALSE(driveReelMoves());

    setPlaying(true);
    // The reels are given time to get going before their movement is checked.
    tick(60);
    EXPECT_TRUE(driveReelMoves());

    // The pointer stops the reel although the transport is running, and it is moved away again so
    // that the next check sees the effect of the transport alone.
    rig.moveTo(layout::driveKnob.getCentre());
    EXPECT_FALSE(driveReelMoves());
    rig.moveAway();

    setPlaying(false);
    // Just after the stop the reel is still turning. Only the 300 refreshes that follow bring it
    // to rest.
    EXPECT_TRUE(driveReelMoves());
    tick(300);
    EXPECT_FALSE(driveReelMoves());
}

TEST_F(VyrmEditor, UnderTheBypassScreenTheReelsGoOnFollowingTheTransportAndTheValue)
{
    rig.set({{ids::drive, -40}}).prepare();
    setPlaying(true);
    tick(120);

    // Value and transport both change while the bypass screen covers the reels.
    rig.set({{ids::power, 0}, {ids::drive, 40}});
    setPlaying(false);
    tick(150);

    rig.set({{ids::power, 1}});
    // A single refresh is too little for the glow to climb from the bottom of the range. The
    // brightness found here must have built up under the bypass screen.
    tick(1);
    EXPECT_GT(meanRed(layout::driveKnob), 0.5f); // From 0.18 at the bottom of the range.
    EXPECT_FALSE(driveReelMoves());
}

TEST(VyrmReel, KeptFramesMatchTheTurnedPictureAllRoundAndAfterAResize)
{
    ReelPainter painter(picture("Reel_png"));

    // One painter serves all cases, so the last one, at twice the size, shows that frames kept for
    // 165 are not reused for 330. The angles include one shortly before a full turn.
    for (const auto& [degrees, side] : {std::pair{8.0f, 165}, {128.0f, 165}, {356.0f, 165}, {248.0f, 330}})
    {
        // Copies of a JUCE image share their pixels, so createCopy() is needed to give the second
        // picture its own.
        juce::Image kept(juce::Image::RGB, side, side, true), turned = kept.createCopy();
        {
            // The inner block ends both graphics contexts before the pixels are read.
            juce::Graphics onKept(kept), onTurned(turned);
            painter.drawAtFullSpeed(onKept, side, juce::degreesToRadians(degrees));
            painter.draw(onTurned, side, juce::degreesToRadians(degrees), ReelPainter::fullOpacity);
        }

        float difference = 0.0f;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                difference += std::abs(kept.getPixelAt(x, y).getFloatRed() - turned.getPixelAt(x, y).getFloatRed());
        // This is the mean over all pixels, which lets single ones along an edge differ more than
        // the limit.
        EXPECT_LT(difference / static_cast<float>(side * side), 0.01f) << degrees;
    }
}

TEST_F(VyrmEditor, TheGlowGlidesFromBlackToBright)
{
    const Point inWindow = layout::driveKnob.getCentre().translated(0, -42);

    rig.set({{ids::drive, -40}});
    rig.settle();
    tick(120);
    EXPECT_LT(redAt(inWindow), 0.05f);

    rig.set({{ids::drive, 40}});
    rig.settle();
    // Read before further refreshes, to catch the glow on its way. A jump would already give the
    // final brightness, over 0.8, and fail the check for less than 0.7.
    const float soon = redAt(inWindow);
    tick(120);
    EXPECT_GT(redAt(inWindow), 0.8f);
    EXPECT_LT(soon, 0.7f);
}

TEST_F(VyrmEditor, EachMeterShowsItsOwnSignal)
{
    // The scale runs from 0 dB at the top to -72 at the bottom, so -12 is looked up a sixth of the
    // way down and -36 at half height.
    const auto litAt = [this](int meter, float decibels)
    { return redAt(layout::meters[meter].getRelativePoint(0.5f, decibels / -72.0f)) > 0.5f; };

    rig.getEditor().setSize(2 * layout::width, 2 * layout::height);
    // Noise and Glue are at zero so that they neither light the silent channel nor alter the level
    // of the loud one.
    rig.set({{ids::output, -20}, {ids::noise, 0}, {ids::glue, 0}}).prepare();
    const Signal loud = sine(440.0, 0.5, 24000);
    rig.render({loud, Signal(loud.size())});
    tick(1);

    // The tone peaks at -6 dB, which lies between the two points checked on meter 0. After the
    // output's -20 it is near -26, between the two points on meter 2. Meters 1 and 3 belong to the
    // silent right channel.
    EXPECT_TRUE(litAt(0, -12));
    EXPECT_FALSE(litAt(0, -3));
    EXPECT_TRUE(litAt(2, -36));
    EXPECT_FALSE(litAt(2, -12));
    EXPECT_FALSE(litAt(1, -36) || litAt(3, -36));
}

TEST_F(VyrmEditor, PresetsAndResetLeaveTheColourSchemeAlone)
{
    // Drive runs from -40 to 40, so the proportion 0.75 is -40 + 60 = 20 and 1 is 40. Each file
    // also names a colour scheme, which loading has to pass over.
    for (const auto& [name, drive] : {std::pair{"Alpha", "0.75"}, {"Beta", "1"}})
        rig.getPresetFolder()
            .getChildFile(juce::String(name) + ".kivo")
            .replaceWithText(juce::String("Vyrm\n2\ndrive\n") + drive + "\ncolorID\n1\n");
    rig.set({{ids::colorScheme, 0}});
    rig.reopen();

    // The steps build on one another. Going back from the starting state leads to the last preset,
    // and going on from there leads round to the first.
    const std::tuple<layout::Bounds, const char*, float> steps[]{{layout::previousButton, "BETA", 40},
                                                                 {layout::nextButton, "ALPHA", 20},
                                                                 {layout::resetButton, "START HERE", 0}};
    for (const auto& [button, text, drive] : steps)
    {
        rig.click(button.getCentre());
        EXPECT_EQ(presetText(), text);
        EXPECT_NEAR(rig.get(ids::drive), drive, 0.01f);
        EXPECT_EQ(rig.get(ids::colorScheme), 0.0f);
    }

    rig.processor->setCurrentPresetName("From elsewhere");
    tick(1);
    EXPECT_EQ(presetText(), "FROM ELSEWHERE");

    // A name that differs from a listed one only in letter case is that preset.
    rig.processor->setCurrentPresetName("beta");
    // Alpha comes before Beta, so arriving there shows that the position in the list was found
    // despite the small letter.
    rig.click(layout::previousButton.getCentre());
    EXPECT_EQ(presetText(), "ALPHA");
    EXPECT_NEAR(rig.get(ids::drive), 20, 0.01f);
}

TEST_F(VyrmEditor, FirstOpensALittleAboveItsSmallestSizeAndThenAtTheScaleOfItsHeight)
{
    // The height is the same before and after reopening but the width is a point smaller, so the
    // second size is worked out anew and not simply the first one restored.
    EXPECT_EQ(rig.getEditor().getLocalBounds(), layout::Bounds(747, 465));
    rig.reopen();
    EXPECT_EQ(rig.getEditor().getLocalBounds(), layout::Bounds(746, 465));
}
} // namespace
} // namespace kivo::vyrm
