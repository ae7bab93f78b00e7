/*
 * Drives the editor with simulated mouse gestures at fixed pixel positions and checks the
 * resulting parameter values, captions and pixels. The fixture builds a new rig for each editor
 * test, so nothing carries over between them, though within a test the steps build on one another.
 * The positions belong to the layout, so moving a control means changing them here. The last test
 * needs no editor: it calls the randomiser thousands of times and checks ranges and frequencies.
 */
#include "products/halcyra/Parameters.h"
#include "products/halcyra/Processor.h"
#include "products/halcyra/editor/Randomiser.h"
#include "tests/support/EditorRig.h"

#include <gmock/gmock.h>

namespace kivo::halcyra
{
namespace
{
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Point = EditorRig::Point;

// The handle of the mix pad with both of its values at 50; gestures start here and are measured
// from it.
constexpr Point mixPuck{470, 195};
constexpr Point spaceNode{798, 162}; // At the default length of 59 and mix of 47.

// The sixteen steps form a grid of four by four, row by row, 37 pixels apart. Step 5 is in the
// second column of the second row, at {165, 176}.
Point stepCentre(int step)
{
    return {128 + 37 * (step % 4), 139 + 37 * (step / 4)};
}

struct HalcyraEditor : testing::Test
{
    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();
};

TEST_F(HalcyraEditor, EveryControlWorks)
{
    // A row gives a parameter, its value before the gesture, the gesture and the value expected
    // after it; then come other parameters to set first and others that the gesture moves too.
    // Most knobs cover their range in 250 pixels, so 125 up takes the ducker from 0 to 50, while
    // sustain and feedback need only 125. Frequencies move on a logarithmic scale: half the travel
    // from 20 Hz is 20 * sqrt(1000) = 632.46. Adjacent clicks, such as 25 and 26 pixels into a
    // selector, pin the border between two choices.
    std::vector<ControlCase> cases{
        {ids::backgroundTheme, 0, click({11, 10}), 1, {}, {}, {300, 100, 20, 20}},
        {ids::backgroundTheme, 1, click({11, 10}), 0},
        {ids::spaceEchoWetLock, 0, click({909, 10}), 1},
        {ids::pluginPower, 1, click({470, 32}), 0},
        {ids::pluginPower, 0, click(stepCentre(0)), 1},
        {ids::echoPower, 1, click({335, 196}), 0},
        {ids::spacePower, 0, click({605, 196}), 1},

        {ids::echoMode, 3, click({134 + 25, 62}), 0},
        {ids::echoMode, 3, click({134 + 26, 62}), 1},
        {ids::echoMode, 0, wheel({185, 62}, 0.1f), 1},
        {ids::spaceProgram, 0, click({706 + 51, 62}), 2},
        {ids::spaceProgram, 0, drag({710, 62}, {300, 0}), 3},
        {ids::echoFlavor, 0, click({160 + 23, 356 + 22}), 1},
        {ids::echoFlavor, 0, click({160 + 22, 356 + 23}), 2},
        {ids::echoWidthMode, 1, click({122, 379}), 2},
        {ids::echoWidthMode, 2, click({122, 379}), 0},
        {ids::echoReverse, 0, click({245, 379}), 1},
        {ids::mainSync, 1, click({469, 416}), 0},
        {ids::glueCompressor, 0, click({470, 380}), 1},
        {ids::echoSteps[1], 0, doubleClick(stepCentre(1)), 2},
        {ids::echoSteps[1], 1, click(stepCentre(1), juce::ModifierKeys::ctrlModifier), 0},

        {ids::mainDucker, 0, drag({390, 379}, {0, -125}), 50},
        {ids::mainGain, 80, drag({549, 379}, {0, 25}), 70},
        {ids::mainGain, 10, doubleClick({549, 379}), 10}, // Two presses that move nothing.
        {ids::spaceWidth, 50, wheel({880, 379}, 1.0f), 65},
        {ids::spacePreDelay, 0, drag({632, 379}, {0, -50}), 20},
        {ids::spaceShimmer, 0, drag({694, 379}, {0, -300}), 100},
        {ids::spaceTighten, 0, drag({818, 379}, {0, -75}), 30},
        {ids::spaceWidth, 100, drag({880, 379}, {0, 50}), 80},

        // A third of the frequency scale is a decade.
        {ids::echoVolumeDecay, 38, drag({50, 379}, {0, -25}), 58},
        {ids::echoFeedback, 38, drag({70, 379}, {0, 60}), 0},
        {ids::echoFeedback, 38, doubleClick({60, 379}), 0, {}, {ids::echoVolumeDecay}},
        {ids::echoFeedback, 38, wheel({70, 379}, 1.0f), 38},
        {ids::echoFilterLo, 20, drag({298, 388}, {0, -125}), 632.46f},
        {ids::echoFilterLo, 20, drag({298, 388}, {0, -250}), 1002.4f, {{ids::echoFilerHi, 2000}}},
        {ids::echoFilerHi, 20000, drag({316, 388}, {0, -125}), 632.46f},
        {ids::spaceDampHi, 20000, drag({765, 388}, {0, -300}), 39.905f},
        {ids::spaceDampLo, 200, drag({747, 375}, {0, 25}), 100.24f},
        {ids::spaceDampHi, 900, doubleClick({756, 379}), 20000},

        {ids::spaceEchoEmphasis, 50, drag(mixPuck, {49, 0}), 100},
        {ids::spaceEchoMix, 50, drag(mixPuck, {0, -19}), 70},
        {ids::spaceEchoMix, 50, drag(mixPuck + Point{0, 30}, {0, -19}), 50},
        {ids::spaceEchoEmphasis, 50, drag(mixPuck, {-19, -19}), 30, {{ids::spaceEchoWetLock, 1}}},
        {ids::spaceEchoMix, 90, doubleClick(mixPuck), 50},
        {ids::spaceEchoEmphasis, 9, doubleClick(mixPuck), 50, {{ids::spaceEchoWetLock, 1}, {ids::spaceEchoMix, 90}}},
        {ids::spaceLength, 59, drag(spaceNode, {-10, 0}), 45},
        {ids::spacePostEffectIntensity, 47, drag(spaceNode, {0, -10}), 61},
        {ids::spacePostEffectSelected,
         1,
         drag(spaceNode, {-70, 70}),
         2,
         {},
         {ids::spaceLength, ids::spacePostEffectIntensity}},
        {ids::spacePostEffectSelected, 3, doubleClick({756, 195}), 1},

        // A section that is switched off ignores the mouse.
        {ids::echoSteps[0], 0, click(stepCentre(0)), 0, {{ids::echoPower, 0}}},
        {ids::echoFeedback, 38, drag({70, 379}, {0, 60}), 38, {{ids::echoPower, 0}}},
        {ids::spaceWidth, 100, drag({880, 379}, {0, 50}), 100, {{ids::spacePower, 0}}},
        {ids::spaceLength, 59, drag(spaceNode, {-10, 0}), 59, {{ids::spacePower, 0}}},
    };
    for (int step = 0; const char* id : ids::echoSteps)
    {
        // A click cycles a step through 0, 1 and 2. Starting from step % 3 tries all three changes
        // across the grid: step 5 starts at 2 and has to wrap to 0.
        cases.push_back({id, float(step % 3), click(stepCentre(step)), float((step + 1) % 3)});
        ++step;
    }
    expectControlsWork(rig, cases);
}

TEST_F(HalcyraEditor, NamesWhatIsUnderThePointerToTheUserAndTheHost)
{
    // The editor is resized, yet the positions below are the same ones the other tests use, so
    // this also tries the scaling of mouse positions.
    rig.getEditor().setSize(1880, 890);

    // Each place has the caption shown to the user and the parameter reported to the host. An
    // empty id means that the place has a caption but no parameter.
    const std::tuple<Point, const char*, const char*> places[]{
        {{50, 379}, "SUSTAIN: 38", ids::echoVolumeDecay},
        {{70, 379}, "FEEDBACK: 38", ids::echoFeedback},
        {{298, 388}, "HPF: 20", ids::echoFilterLo},
        {{765, 388}, "HI: 20000", ids::spaceDampHi},
        {{195, 365}, "WONKY TAPE", ids::echoFlavor},
        {{800, 62}, "OUTER SPACE", ids::spaceProgram},
        {{549, 379}, "80", ids::mainGain},
        {{470, 366}, "OFF", ids::glueCompressor},
        {{909, 10}, "WET LOCK", ids::spaceEchoWetLock},
        {{690, 10}, "SAVE", ""},
        {{13, 200}, "INPUT METER", ""},
    };
    for (const auto& [position, caption, id] : places)
    {
        // This has to come before the captions are read: nothing else in the loop takes the
        // position, so it is this call that brings the pointer there.
        EXPECT_EQ(rig.parameterAt(position), id);
        EXPECT_THAT(rig.getVisibleTexts(), ElementsAre(caption));
    }

    rig.press(mixPuck);
    // Moving 19 pixels up adds 20 to the mix and 10 to the right adds 10 to the emphasis, so the
    // pad shows 70 and 60 together with their complements, 30 and 40.
    rig.moveTo(mixPuck + Point{10, -19});
    EXPECT_THAT(rig.getVisibleTexts(), ElementsAre("70%", "60%", "30%", "40%"));
    rig.release();

    rig.press(spaceNode);
    // Length is the horizontal distance from the middle of the pad at x = 756, about 1.4 percent a
    // pixel. The node starts 42 pixels to the right, at 59; 71 to the left puts it 29 beyond the
    // middle, which is 40 percent again on the other side, where another effect is selected.
    rig.moveTo(spaceNode + Point{-71, 0});
    EXPECT_THAT(rig.getVisibleTexts(), UnorderedElementsAre("LENGTH: 40%", "COSMIC: 47%"));
    rig.release();
    // The captions of a drag must go when the button is released.
    EXPECT_THAT(rig.getVisibleTexts(), IsEmpty());
}

TEST_F(HalcyraEditor, FollowsTheClockAndTheLevels)
{
    // Reads a single pixel on the step's outline, 17 pixels above its centre. A red value above 50
    // counts as lit.
    const auto outlineOf = [&](int step) { return rig.look().getPixelAt(stepCentre(step).x, stepCentre(step).y - 17); };
    const auto isLit = [&](int step) { return outlineOf(step).getRed() > 50; };
    const juce::Rectangle<int> inputMeter{8, 78, 11, 254}, outputMeter{921, 78, 11, 254};
    // These pictures have to be taken before any sound is played, as the meters are later compared
    // with them.
    const auto silentInput = rig.look(inputMeter), silentOutput = rig.look(outputMeter);
    EXPECT_TRUE(isLit(0));

    // At 120 beats a minute a step lasts 6000 samples.
    rig.transport.playing = true;
    // 33000 samples end in the middle of the sixth step, so a small error in timing can't light a
    // neighbour.
    rig.prepare().render(stereoNoise(0.25, 5 * 6000 + 3000));
    rig.settle();
    EXPECT_FALSE(isLit(0));
    EXPECT_TRUE(isLit(5));
    EXPECT_FALSE(looksSame(silentInput, rig.look(inputMeter)));
    EXPECT_FALSE(looksSame(silentOutput, rig.look(outputMeter)));
}

TEST_F(HalcyraEditor, ButtonsStepResetClearAndThrowTheDice)
{
    // A preset holds names and values on alternate lines after its heading. Values are stored from
    // 0 to 1, so a width of 0.1 reads as 10 once loaded.
    const auto write = [&](const char* name, const char* width)
    {
        rig.getPresetFolder().getChildFile(name).replaceWithText(
            "Halcyra\n45\nbackgroundTheme\n0\nspaceEchoWetLock\n0\nspaceEchoMix\n1\nspaceWidth\n"
            + juce::String(width));
    };
    write("a.kivo", "0.1");
    write("b.kivo", "0.2");
    // All three differ from what the files say, so that the checks below can tell whether loading
    // a preset has overwritten them.
    rig.set({{ids::backgroundTheme, 1}, {ids::spaceEchoWetLock, 1}, {ids::spaceEchoMix, 12}});
    rig.reopen();

    rig.click({659, 10});
    EXPECT_EQ(rig.get(ids::spaceWidth), 20);
    rig.click({672, 10});
    EXPECT_EQ(rig.get(ids::spaceWidth), 10);
    EXPECT_EQ(rig.processor->getCurrentPresetName(), "a");

    const auto beforeDice = rig.getAllValues();
    rig.click({470, 331});
    EXPECT_NE(rig.getAllValues(), beforeDice);
    // Still 12 after two presets that ask for full mix and a throw of the dice: the wet lock
    // protects it. The dice alone would give at least 20.
    EXPECT_EQ(rig.get(ids::spaceEchoMix), 12);

    rig.click({929, 10});
    // Unlike a preset, the reset changes the mix even with the wet lock on, but it leaves the
    // theme alone.
    EXPECT_EQ(rig.get(ids::spaceEchoMix), 50);
    EXPECT_EQ(rig.get(ids::backgroundTheme), 1);
    EXPECT_EQ(rig.processor->getCurrentPresetName(), "CLEAN START");

    const auto anyStep = [&] { return std::ranges::any_of(ids::echoSteps, [&](auto id) { return rig.get(id) > 0; }); };
    rig.click({92, 205});
    EXPECT_FALSE(anyStep());
    // Stops at the first throw that fills a step, so the test fails only if five in a row leave
    // the grid empty.
    for (int throws = 0; throws < 5; ++throws) // One throw in 300 fills no step.
        if (!anyStep()) rig.click({92, 187});
    EXPECT_TRUE(anyStep());
}

TEST(HalcyraDice, StayWithinTheirLimitsAndFavourEarlySteps)
{
    // Lowest and highest value allowed for each parameter. Where the two are equal, the dice must
    // leave the parameter at exactly that value.
    const std::tuple<const char*, float, float> limits[]{
        {ids::spaceEchoMix, 20, 95},  {ids::echoFeedback, 0, 77},      {ids::echoVolumeDecay, 0, 77},
        {ids::mainDucker, 0, 50},     {ids::spaceDampHi, 1261, 20000}, {ids::spaceDampLo, 20, 317},
        {ids::echoFilterLo, 20, 633}, {ids::echoFilerHi, 632, 20000},  {ids::spacePreDelay, 0, 33},
        {ids::mainGain, 80, 80},      {ids::pluginPower, 1, 1},        {ids::echoPower, 1, 1},
        {ids::spacePower, 1, 1},      {ids::backgroundTheme, 0, 0},    {ids::spaceEchoWetLock, 0, 0}};
    // The share of throws that should give zero. It rises from 0.456 at the fourth step to 0.869
    // at the ninth, so the later steps stay empty more often.
    const std::pair<const char*, double> oddsOfZero[]{{ids::echoSteps[3], 0.456},
                                                      {ids::echoSteps[4], 0.663},
                                                      {ids::echoSteps[8], 0.869},
                                                      {ids::echoMode, 0.7},
                                                      {ids::echoReverse, 0.67}};
    constexpr int throws = 4000;

    Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    // A fixed seed makes the throws the same on every run.
    juce::Random random(1);
    // Keyed by pointer, not by text. That works because both loops take their ids from the same
    // table.
    std::map<const char*, double> zeros;
    for (int i = 0; i < throws; ++i)
    {
        generate(rig.processor->getParameterManager(), random);
        for (const auto& [id, lowest, highest] : limits)
            ASSERT_TRUE(rig.get(id) >= lowest && rig.get(id) <= highest) << id << " is " << rig.get(id);
        for (const auto& [id, odds] : oddsOfZero)
            zeros[id] += rig.get(id) == 0;
    }
    // With 4000 throws the standard deviation of a share is at most 0.008, so the tolerance of
    // 0.03 is nearly four of them.
    for (const auto& [id, odds] : oddsOfZero)
        EXPECT_NEAR(zeros[id] / throws, odds, 0.03) << id;
}
} // namespace
} // namespace kivo::halcyra
