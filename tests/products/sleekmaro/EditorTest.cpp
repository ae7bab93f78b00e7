/*
 * Drives the plug-in's editor with simulated pointer gestures and compares parameter values,
 * on-screen captions and drawn pixels with what the gestures should produce. Positions on the pad
 * are given in hertz and decibels and turned into whole points by one helper, so the expected
 * values follow from the same scale. Each test starts with a new processor and editor from the
 * fixture. Several tests call settle() or reopen() after a change made behind the editor's back,
 * so that it has caught up before the next gesture or picture.
 */
#include "framework/presets/XeltPresetComboBox.h"
#include "products/sleekmaro/Parameters.h"
#include "products/sleekmaro/Processor.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace kivo::sleekmaro
{
namespace
{
using namespace test;
using Point = EditorRig::Point;
using Texts = std::vector<std::string>;

// The pad's axes: 660 points for three decades from x = 42.5, and 3 points to the decibel from y = 58.5.
Point at(double hz, double levelDb)
{
    // The casts drop the fraction: 632 Hz at -32 dB is 372.4 and 154.5, which becomes the point
    // 372, 154.
    return {static_cast<int>(42.5 + 220.0 * std::log10(hz / 20.0)), static_cast<int>(58.5 - 3.0 * levelDb)};
}

// The nodes lie here only while the parameters have their defaults: threshold -32 dB, offsets 0
// and frequencies 316, 632 and 1264 Hz. A test that moves a node has to work out its new position
// with at().
const Point lowShelf = at(20, -32), leftPeak = at(316, -32), center = at(632, -32), rightPeak = at(1264, -32),
            highShelf = at(20000, -32), emptyPad = at(100, -80);
const Point nextPreset{527, 10}, reset{733, 10};

class SleekmaroEditor : public testing::Test
{
protected:
    SleekmaroEditor() { rig.getEditor().setSize(1486, 850); }

    void moveFrequenciesUp()
    {
        // The order matters because each edit is limited by its neighbours. With the right peak at
        // 8000 the centre may go up to 8000 / 1.1, and with the centre at 4000 the left peak may
        // go up to 3600. Set first, the left peak would stop at 632 * 0.9 = 568.8.
        rig.set({{ids::rightPeak.frequency, 8000}, {ids::centerFrequency, 4000}, {ids::leftPeak.frequency, 2000}});
        rig.settle();
    }

    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();
};

TEST_F(SleekmaroEditor, EveryControlReachesItsParameterAndShowsIt)
{
    // A case gives the parameter, its value before, the gesture and the value after. The last one
    // starts with the power off, where a click on an empty part of the pad switches it on again.
    const ControlCase cases[]{
        {ids::solo, 0, click({66, 404}), 1},           {ids::focus, 75, drag({208, 404}, {-49, 0}), 20},
        {ids::focus, 10, doubleClick({150, 404}), 75}, {ids::output, 80, drag({585, 404}, {40, 0}), 100},
        {ids::meterMode, 0, click({677, 404}), 1},     {ids::colorScheme, 2, click({13, 10}), 0},
        {ids::colorScheme, 0, click({28, 10}), 1},     {ids::colorScheme, 0, click({43, 10}), 2},
        {ids::algoMode, 1, click({694, 10}), 0},       {ids::sideChain, 0, click({715, 10}), 1},
        {ids::power, 1, click({119, 10}), 0},          {ids::power, 1, click({629, 10}), 0},
        {ids::power, 0, click(emptyPad), 1},
    };
    expectControlsWork(rig, cases);
}

TEST_F(SleekmaroEditor, EveryNodeDragsScrollsAndResets)
{
    const auto left = ids::leftPeak, right = ids::rightPeak;
    // Hovering a node selects it, so each of these cases names the selected node as a parameter
    // that moves too. A node dragged in two directions also names its other axis.
    const auto row = [](const char* id, float before, Gesture gesture, float after, const char* alsoMoved = "") {
        return ControlCase{id, before, gesture, after, {}, {ids::selectedNode, alsoMoved}};
    };

    // The pointer is on whole points and the nodes are on half ones, which is a sixth of a decibel.
    const ControlCase cases[]{
        // The value comes from where the pointer ends: 154 + 60 = 214, and (58.5 - 214) / 3 =
        // -51.8 dB. For an offset the threshold is taken off, so the low shelf at point 124 reads
        // -21.8 + 32 = 10.2. Drags that go too far stop at a limit: the high shelf at -64 because
        // -32 - 64 is the floor of -96, the left peak at nine tenths of the centre frequency.
        row(ids::threshold, -32, drag(center, {0, 60}), -51.8f, ids::centerFrequency),
        row(ids::threshold, -32, drag(center, {0, -150}), 0, ids::centerFrequency),
        row(ids::centerFrequency, 632, drag(center, {33, 0}), 888.7f, ids::threshold),
        row(ids::centerFrequency, 632, drag(center, {300, 0}), 1264 / 1.1f, ids::threshold),
        row(ids::lowShelfOffset, 0, drag(lowShelf, {50, -30}), 10.2f),
        row(ids::highShelfOffset, 0, drag(highShelf, {0, 250}), -64),
        row(left.frequency, 316, drag(leftPeak, at(100, -32) - leftPeak), 99.7f, left.offset),
        row(left.frequency, 316, drag(leftPeak, {300, 0}), 632 * 0.9f, left.offset),
        row(left.offset, 0, drag(leftPeak, {0, 45}), -14.8f, left.frequency),
        row(right.frequency, 1264, drag(rightPeak, {300, 0}), 18000, right.offset),
        row(right.offset, 0, drag(rightPeak, {0, -45}), 15.2f, right.frequency),
        row(ids::threshold, -32, wheel(emptyPad, -0.3f), -34),
        row(ids::threshold, -32, wheel(lowShelf, 0.3f), -30),
        row(ids::lowShelfOffset, 12, doubleClick(at(20, -20)), 0),
        row(ids::highShelfOffset, -12, doubleClick(at(20000, -44)), 0),
        row(left.frequency, 100, doubleClick(at(100, -32)), 316),
        row(right.offset, -20, doubleClick(at(1264, -52)), 0),

        // A Q shows only on a peak that has a height.
        {left.q, 0.5f, wheel(at(316, -52), 0.75f), 1.0f, {{left.offset, -20}}, {ids::selectedNode}},
        {right.q,
         0.5f,
         drag(at(1264, -52), {40, -100}, EditorRig::Keys::ctrlModifier),
         1.0f,
         {{right.offset, -20}},
         {ids::selectedNode}},
    };
    expectControlsWork(rig, cases);
}

TEST_F(SleekmaroEditor, ADraggedPeakLandsUnderThePointerOnASlopingCurve)
{
    // The lowered high shelf tilts the curve under the right peak. Threshold and peak alone add up
    // to -128 dB, yet the node is picked up at -96, the floor of the curve.
    rig.set({{ids::highShelfOffset, -40}, {ids::rightPeak.frequency, 5000}, {ids::rightPeak.offset, -96}});
    rig.settle();
    rig.drag(at(5000, -96), at(9000, -20) - at(5000, -96));

    // The offset itself is no use for the check, since the shelf adds a share that changes with
    // frequency. The whole curve is worked out from the parameters and read at the peak's new
    // frequency. Whole points cost up to a third of a decibel; here -20 dB is point 118, or
    // -19.83.
    const Aurvex::ThresholdCurve curve(readThresholdShape(rig.processor->getParameterManager()), testRate);
    EXPECT_NEAR(curve.thresholdAt(rig.get(ids::rightPeak.frequency)), -20.0, 0.3);
}

TEST_F(SleekmaroEditor, HoveringANodeSelectsItAndReadsItOut)
{
    // The hint shows over the empty pad until a node has been hovered; the loop below finds no
    // text in the same place.
    const Texts hint{"DRAG MIDDLE CIRCLE TO GET STARTED"};
    rig.moveTo(emptyPad);
    EXPECT_EQ(rig.getVisibleTexts(), hint);

    struct Case
    {
        Point position;
        float node;
        const char *id, *text;
    };
    // The second value is the number the selected node parameter takes, counted from the low shelf
    // at 0 to the high shelf at 4.
    for (const auto& [position, node, id, text] : {
             Case{lowShelf, 0, ids::lowShelfOffset, "OFFSET: 0.0 dB"},
             Case{leftPeak, 1, ids::leftPeak.offset, "OFFSET: 316 Hz / 0.0 dB / 0.5 Q - SCROLL TO ADJUST Q"},
             Case{center, 2, ids::threshold, "THRESHOLD: -32.0 dB"},
             Case{rightPeak, 3, ids::rightPeak.offset, "OFFSET: 1264 Hz / 0.0 dB / 0.5 Q - SCROLL TO ADJUST Q"},
             Case{highShelf, 4, ids::highShelfOffset, "OFFSET: 0.0 dB"},
         })
    {
        // This call also brings the pointer to the node, so it has to come before the two checks
        // that depend on hovering.
        EXPECT_EQ(rig.parameterAt(position), juce::String(id));
        EXPECT_EQ(rig.get(ids::selectedNode), node);
        EXPECT_EQ(rig.getVisibleTexts(), Texts{text});

        // Leaving for the empty pad between nodes takes the selection back to -1 and clears the
        // caption, so each round starts alike.
        EXPECT_TRUE(rig.parameterAt(emptyPad).isEmpty());
        EXPECT_EQ(rig.get(ids::selectedNode), -1.0f);
        EXPECT_EQ(rig.getVisibleTexts(), Texts{});
    }

    // The caption follows the drag while the pointer stays on the node: point 184 is (58.5 - 184)
    // / 3 = -41.8 dB.
    rig.drag(center, {0, 30});
    EXPECT_EQ(rig.getVisibleTexts(), Texts{"THRESHOLD: -41.8 dB"});
    rig.reopen();
    EXPECT_NE(rig.getVisibleTexts(), hint);
}

TEST_F(SleekmaroEditor, APeakReachedStraightFromAShelfTakesOverItsOffset)
{
    rig.set({{ids::lowShelfOffset, -3}, {ids::leftPeak.offset, -6}});
    rig.settle();

    // There is no stop on the empty pad between these two moves. The shelf's caption is therefore
    // still on screen when the peak is reached, and it shows the peak's -6 dB instead of the
    // shelf's own -3. The low shelf pulls the peak a little further down, hence -38.3 and not -38.
    rig.moveTo(at(20, -35));
    rig.moveTo(at(316, -38.3));
    EXPECT_EQ(rig.getVisibleTexts(),
              (Texts{"OFFSET: -6.0 dB", "OFFSET: 316 Hz / -6.0 dB / 0.5 Q - SCROLL TO ADJUST Q"}));
}

TEST_F(SleekmaroEditor, CaptionsComeAndGoWithThePointer)
{
    for (const auto& [position, text] : {std::pair<Point, const char*>{{28, 10}, "SELECT COLOR: GREEN"},
                                         {{119, 10}, "BYPASS"},
                                         {{198, 10}, "LOAD PRESET"},
                                         {{545, 10}, "SAVE PRESET"},
                                         {{694, 10}, "MODE: HIGH-RES"},
                                         {{715, 10}, "SIDE CHAIN OFF"},
                                         {reset, "RESET"},
                                         {{66, 404}, "OFF"},
                                         {{185, 404}, "75"},
                                         {{677, 404}, "PEAK"}})
    {
        // The comparison is with the complete list of visible texts, so the caption of the
        // previous control must have gone.
        rig.moveTo(position);
        EXPECT_EQ(rig.getVisibleTexts(), Texts{text});
    }
    // The pointer stays where it is, so the caption has to change with the value and not only on
    // entering the button.
    rig.click({715, 10});
    EXPECT_EQ(rig.getVisibleTexts(), Texts{"SIDE CHAIN ON"});
}

TEST_F(SleekmaroEditor, ResetsGetPastTheFrequencyLimitsButALonePeakDoesNot)
{
    const auto frequencies = [&]
    {
        return std::array{rig.get(ids::leftPeak.frequency), rig.get(ids::centerFrequency),
                          rig.get(ids::rightPeak.frequency)};
    };
    constexpr std::array defaults{316.0f, 632.0f, 1264.0f};

    moveFrequenciesUp();
    rig.doubleClick(at(8000, -32));
    // The default of 1264 Hz is below the limit set by the centre, so the right peak stops at 4000
    // * 1.1 = 4400.
    EXPECT_NEAR(frequencies()[2], 4400.0f, 0.1f);

    moveFrequenciesUp();
    rig.doubleClick(at(4000, -32));
    // A reset of the centre brings all three frequencies back. Limited on its own, the centre
    // would stop at 2000 / 0.9 = 2222 Hz above the left peak.
    EXPECT_EQ(frequencies(), defaults);

    moveFrequenciesUp();
    // None of these is at its default, which lets the checks tell what the reset button leaves
    // alone, the colour, from what it restores, the mode and the preset name.
    rig.set({{ids::colorScheme, 2}, {ids::algoMode, 0}}).processor->setCurrentPresetName("Old");
    rig.click(reset);
    EXPECT_EQ(frequencies(), defaults);
    EXPECT_EQ(rig.get(ids::colorScheme), 2.0f);
    EXPECT_EQ(rig.get(ids::algoMode), 1.0f);
    EXPECT_EQ(rig.processor->getCurrentPresetName(), "CLEAN START");
}

TEST_F(SleekmaroEditor, APresetBringsItsFrequenciesButNeitherColourNorMode)
{
    // The text is the product, the number of entries and then an id and a proportion for each.
    // Frequencies run over three decades from 20 Hz, so 0.666667 is 20 * 10^2 = 2000 Hz. The
    // centre is not mentioned and would limit a single edit of the left peak to 568.8 Hz.
    rig.getPresetFolder()
        .getChildFile("High.kivo")
        .replaceWithText("Sleekmaro\n5\npeakFrqID_0\n0.666667\n"
                         "peakFrqID_1\n0.867353\npeakGainID_0\n0.25\n"
                         "colorID\n1\nalgoModeId\n1\n");
    rig.set({{ids::colorScheme, 1}, {ids::algoMode, 0}, {ids::output, 10}});
    // The editor was open before the file was written, so it is opened anew before the button
    // steps to the preset.
    rig.reopen();
    rig.click(nextPreset);

    EXPECT_NEAR(rig.get(ids::leftPeak.frequency), 2000.0f, 0.1f);
    EXPECT_NEAR(rig.get(ids::rightPeak.frequency), 8000.0f, 0.1f);
    // The file has no entry for the output, so loading puts it back to its default of 80 instead
    // of keeping the 10 set above.
    EXPECT_EQ(rig.get(ids::output), 80.0f);
    EXPECT_EQ(rig.get(ids::colorScheme), 1.0f);
    EXPECT_EQ(rig.get(ids::algoMode), 0.0f);
    EXPECT_EQ(rig.processor->getCurrentPresetName(), "High");
}

TEST_F(SleekmaroEditor, NamesAPresetThatCameFromOutsideItsFolder)
{
    rig.processor->setCurrentPresetName("Downloaded");
    rig.settle();
    // The cast to a reference throws if another component lies at this point, so a moved combo box
    // fails the test instead of being misread.
    EXPECT_EQ(dynamic_cast<XeltPresetComboBox&>(*rig.componentAt({370, 10})).getText(), "DOWNLOADED");
}

TEST_F(SleekmaroEditor, TheSpectrumAndTheReductionRiseWhereTheSoundIs)
{
    const auto lookAt = [&](Point position) { return rig.look({position, position.translated(4, 4)}).createCopy(); };
    // The first and last patches are at the same height and differ only in frequency, so together
    // they show that the trace rises around 3000 Hz and not everywhere.
    const Point spectrum = at(3000, -70), reduction = at(3000, -2), elsewhere = at(60, -70);

    rig.set({{ids::threshold, -60}, {ids::focus, 100}}).prepare();
    rig.settle();
    const std::array silent{lookAt(spectrum), lookAt(reduction), lookAt(elsewhere)};

    rig.render(sine(3000.0, 0.5, 96000));
    rig.settle();
    EXPECT_FALSE(looksSame(silent[0], lookAt(spectrum)));
    EXPECT_FALSE(looksSame(silent[1], lookAt(reduction)));
    EXPECT_TRUE(looksSame(silent[2], lookAt(elsewhere)));
}

TEST_F(SleekmaroEditor, MovingTracesLeaveNothingBehind)
{
    rig.set({{ids::threshold, -70}, {ids::focus, 100}}).prepare();
    // The tone jumps far each time, so the trace has to be erased in one place and drawn in
    // another.
    for (const double hz : {3000.0, 80.0, 15000.0})
    {
        rig.render(sine(hz, 0.5, 24000));
        rig.settle();
        const auto patched = rig.look();
        // The first picture holds what the editor redrew by itself. Marking everything for
        // repainting gives the reference, and a remnant of an old trace would show as a
        // difference.
        rig.getEditor().repaint();
        const auto whole = rig.look();

        // The renderer's rounding depends a little on what it is clipped to.
        float worst = 0.0f;
        for (int y = 0; y < whole.getHeight(); ++y)
            for (int x = 0; x < whole.getWidth(); ++x)
                worst = std::max(
                    worst, std::abs(whole.getPixelAt(x, y).getFloatGreen() - patched.getPixelAt(x, y).getFloatGreen()));
        // The limit is about 5 of 255 levels and applies to the worst pixel, so that a small
        // remnant is not averaged away.
        EXPECT_LT(worst, 0.02f) << hz;
    }
}
} // namespace
} // namespace kivo::sleekmaro
