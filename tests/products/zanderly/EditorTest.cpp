/*
 * Works the zanderly editor with simulated mouse gestures and checks the resulting parameter
 * values and the look of its parts. Googletest builds a new fixture for each test, so a test
 * starts with a fresh rig and default values. Looks are compared with an earlier look of the same
 * area, not with stored images.
 */
#include "products/zanderly/Parameters.h"
#include "products/zanderly/Processor.h"
#include "products/zanderly/editor/Layout.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace kivo::zanderly
{
namespace
{
using namespace test;

const EditorRig::Point spank{161, 243}, output{317, 243}, parallel{240, 340}, solo{240, 384};

struct ZanderlyEditor : testing::Test
{
    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();
};

TEST_F(ZanderlyEditor, EveryControlWorksItsParameter)
{
    // A case gives the starting value, the gesture and the value expected after it. Vertical
    // movement counts 0.4 per pixel and sideways movement nothing: 50 pixels up take 50 to 70.
    const ControlCase cases[]{
        {ids::spank, 50, drag(spank, {40, -50}), 70},
        {ids::spank, 90, doubleClick(spank), 50},
        {ids::output, 50, drag(output, {0, 100}), 10},
        {ids::output, 50, drag(output, {0, 200}), 0},
        {ids::parallel, 0, drag(parallel, {0, -250}), 100},
        {ids::parallel, 64, doubleClick(parallel), 0},
        {ids::solo, 0, click(solo), 1},
        {ids::solo, 1, click(solo), 0},
    };
    expectControlsWork(rig, cases);
}

TEST_F(ZanderlyEditor, ADragPastTheEndIsMeasuredFromWhereItBegan)
{
    rig.press(spank);
    rig.moveTo(spank.translated(0, -200));
    rig.moveTo(spank.translated(0, -150));
    // From the default of 50, 150 pixels up ask for 110, which is held at 100, and 100 pixels up
    // ask for 90. Counting from the clamped end would give 80 here.
    EXPECT_EQ(rig.get(ids::spank), 100.0f);
    rig.moveTo(spank.translated(0, -100));
    EXPECT_EQ(rig.get(ids::spank), 90.0f);
    rig.release();
}

TEST_F(ZanderlyEditor, SoloLooksPressedAndIsCancelledByLeavingIt)
{
    const auto off = rig.look(layout::soloButton);

    rig.press(solo);
    EXPECT_FALSE(looksSame(off, rig.look(layout::soloButton)));

    rig.moveTo(solo.translated(0, 30));
    rig.release();
    EXPECT_EQ(rig.get(ids::solo), 0.0f);
    EXPECT_TRUE(looksSame(off, rig.look(layout::soloButton)));
}

TEST_F(ZanderlyEditor, TheLeftLadderShowsReductionAndTheRightTheOutput)
{
    // At spank 0 the threshold is 0 dB, so the tone of about -6 dB moves only the output meter. At
    // 50 it is -36 dB and reduction sets in.
    rig.set({{ids::spank, 0}}).prepare().render(Signal(96000));
    rig.settle();
    const auto left = rig.look(layout::reductionMeter), right = rig.look(layout::outputMeter);

    rig.render(sine(1000.0, 0.5, 4800));
    rig.settle();
    EXPECT_TRUE(looksSame(left, rig.look(layout::reductionMeter)));
    EXPECT_FALSE(looksSame(right, rig.look(layout::outputMeter)));

    rig.set({{ids::spank, 50}}).render(sine(1000.0, 0.5, 4800));
    rig.settle();
    EXPECT_FALSE(looksSame(left, rig.look(layout::reductionMeter)));
}
} // namespace
} // namespace kivo::zanderly
