/*
 * Works the editor with simulated mouse gestures and checks the parameters, the host's
 * notifications and the pixels that result. Positions are given as points in the editor, so moving
 * a control in the layout means changing them here. Tests that look at the picture settle the rig
 * first, so that the editor has caught up with the parameters or the sound.
 */
#include "products/kassomi/Parameters.h"
#include "products/kassomi/Processor.h"
#include "products/kassomi/editor/Layout.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace kivo::kassomi
{
namespace
{
using namespace test;

// The test framework builds a new fixture for each test, so no parameter or meter level carries
// over.
struct KassomiEditor : testing::Test
{
    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();
};

TEST_F(KassomiEditor, EveryControlWorksItsParameter)
{
    // A case gives the parameter, its starting value, the gesture and the value expected. Knobs
    // take 250 points for their full travel: 125 up moves heat from 0 to 50. The diagonal faders
    // count vertical movement alone, 68 points in full, so 34 down takes mix from 100 to 50.
    const ControlCase cases[]{
        {ids::mix, 100, drag({74, 38}, {10, 34}), 50},   {ids::output, 80, drag({635, 52}, {0, 17}), 55},
        {ids::output, 20, doubleClick({635, 52}), 80},   {ids::heat, 0, drag({180, 174}, {0, -125}), 50},
        {ids::wash, 10, drag({362, 298}, {0, -50}), 30}, {ids::drift, 100, drag({541, 173}, {0, 25}), 90},
        {ids::magic, 0, click({361, 187}), 1},           {ids::noise, 0, drag({91, 359}, {73, -20}), 50},
        {ids::shape, 10, drag({632, 359}, {-40, 0}), 7},
    };
    expectControlsWork(rig, cases);
}

TEST_F(KassomiEditor, WritesWithoutTellingTheHostOfGestures)
{
    struct : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int) override { ++gestures; }
        int changes = 0, gestures = 0;
    } host;
    rig.processor->addListener(&host);

    // A knob, a diagonal fader, a slider and the button, each dragged, reset and clicked.
    for (const EditorRig::Point control : {EditorRig::Point{180, 174}, {635, 52}, {91, 359}, {361, 187}})
    {
        // The diagonal drag moves controls that follow vertical movement as well as those that
        // follow horizontal movement.
        rig.drag(control, {30, -30});
        rig.doubleClick(control);
        rig.click(control);
    }
    // Enough changes must have arrived, or the absence of gestures would mean nothing.
    EXPECT_GT(host.changes, 8);
    EXPECT_EQ(host.gestures, 0);
    // The rig outlives this local listener, so the processor must let go of it before the test
    // returns.
    rig.processor->removeListener(&host);
}

TEST_F(KassomiEditor, HandlesRunFromOneEndOfTheirTrackToTheOther)
{
    // A handle has a dark dot at its middle, where the track is orange.
    const auto handleIsAt = [&](EditorRig::Point centre)
    { return rig.look().getPixelAt(centre.x, centre.y).getBrightness() < 0.3f; };

    const struct
    {
        const char* id;
        EditorRig::Point lowest, highest;
    } faders[]{
        {ids::mix, {131, 106}, {74, 38}}, {ids::output, {589, 106}, {646, 38}}, {ids::noise, {91, 359}, {237, 359}}};

    for (const auto& [id, lowest, highest] : faders)
        for (const bool up : {false, true})
        {
            // Both ends are checked at both extremes, so a handle that stayed put or was drawn
            // twice would fail.
            rig.set({{id, up ? 100.0f : 0.0f}});
            rig.settle();
            EXPECT_EQ(handleIsAt(highest), up) << id;
            EXPECT_EQ(handleIsAt(lowest), !up) << id;
        }
}

TEST_F(KassomiEditor, TheLeftMeterShowsTheInputAndTheRightTheOutput)
{
    // Four seconds of silence bring the meters to rest before their pictures are taken for
    // comparison.
    rig.prepare().render(Signal(192000));
    rig.settle();
    const auto left = rig.look(layout::inputMeter), right = rig.look(layout::outputMeter);

    // The input stays silent and the noise arises inside the processor, so only the output meter
    // may move.
    rig.set({{ids::noise, 100}, {ids::output, 100}}).render(Signal(9600));
    rig.settle();
    EXPECT_TRUE(looksSame(left, rig.look(layout::inputMeter)));
    EXPECT_FALSE(looksSame(right, rig.look(layout::outputMeter)));

    rig.render(sine(1000.0, 0.5, 4800));
    rig.settle();
    EXPECT_FALSE(looksSame(left, rig.look(layout::inputMeter)));
}
} // namespace
} // namespace kivo::kassomi
