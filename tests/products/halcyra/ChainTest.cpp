/*
 * Checks the stages of Halcyra's chain on rigs reduced to the echo or the space, and the tempo
 * clock on its own. Ducking and gains are measured as level changes against an untouched rig, so
 * the input level and the echo's own gain cancel out. The last tests cover the parameter list and
 * the timing log.
 */
#include "tests/products/halcyra/HalcyraRig.h"

#include <gtest/gtest.h>

namespace kivo::halcyra
{
namespace
{
using namespace test;

/** The wet path of an echo without delay, against the same with every setting left alone. */
double wetChangeDb(HalcyraRig::Settings settings, double inputDb, double fromSeconds, double toSeconds)
{
    const auto level = [&](HalcyraRig::Settings changes)
    {
        auto rig = HalcyraRig::echoOnly({{ids::echoSteps[4], 0}, {ids::echoSteps[0], 1}});
        rig.set(changes).transport.playing = true;
        return levelDb(part(rig.settle().render(sine(1000.0, fromDb(inputDb), 48000)).left, fromSeconds, toSeconds));
    };
    return level(settings) - level({});
}

TEST(Halcyra, DuckerFollowsTheInputOrTheBeat)
{
    EXPECT_NEAR(wetChangeDb({{ids::mainDucker, 100}}, -18.0, 0.5, 1.0), -27.0, 0.1);
    EXPECT_NEAR(wetChangeDb({{ids::mainDucker, 25}}, -18.0, 0.5, 1.0), 0.0, 0.001);

    const HalcyraRig::Settings synced{{ids::mainDucker, 100}, {ids::mainSync, 1}};
    // The windows last 2 ms, since the gain moves through the beat. At 0.5 s nothing is cut, at
    // 0.75 s 0.15 of the level is left, and at 0.875 s the cut of 0.85 has shrunk to an eighth,
    // leaving 0.894 or about -1 dB.
    EXPECT_NEAR(wetChangeDb(synced, -18.0, 0.499, 0.501), 0.0, 0.05);
    EXPECT_NEAR(wetChangeDb(synced, -18.0, 0.749, 0.751), toDb(0.15), 0.3);
    EXPECT_NEAR(wetChangeDb(synced, -18.0, 0.874, 0.876), toDb(1.0 - 0.85 / 8.0), 0.05);
}

TEST(Halcyra, SyncedDuckerKeepsTempiThatTheEchoCannot)
{
    // With the transport stopped the beat runs freely from the start. At 1200 BPM it is 2400 samples long, and a
    // second of settling is twenty beats, so the render starts on a beat.
    auto rig = HalcyraRig::echoOnly(
        {{ids::echoSteps[4], 0}, {ids::echoSteps[0], 1}, {ids::mainDucker, 100}, {ids::mainSync, 1}});
    rig.transport.bpm = 1200.0;
    const Signal output = rig.settle().render(sine(8000.0, 0.1, 48000)).left;

    // Two cycles of the tone, at the start and in the middle of the eleventh beat.
    const auto levelAt = [&](double seconds) { return levelDb(part(output, seconds, seconds + 0.00025)); };
    // At 0.525 s, or 25200 samples, 10.5 beats have passed. The window starts half its length
    // earlier to be centred there.
    EXPECT_NEAR(levelAt(0.525 - 0.000125) - levelAt(0.5), toDb(0.15), 0.3);
}

TEST(Halcyra, LiftOffRaisesQuietSoundsMostAndOutputFollowsItsLaw)
{
    // A quiet sound's compressed copy is as loud as the sound itself, so the sum gains 6.02 dB
    // before 0.75 dB come off. Below, a copy 20 dB down adds only a tenth, 0.83 dB, and nearly
    // nothing remains.
    EXPECT_NEAR(wetChangeDb({{ids::glueCompressor, 1}}, -60.0, 0.5, 1.0), 6.02 - 0.75, 0.1);

    // The wet signal's peaks are 28 dB over the threshold, so the compressed copy is about 20 dB down.
    EXPECT_NEAR(wetChangeDb({{ids::glueCompressor, 1}}, -14.0, 0.5, 1.0), toDb(1.1) - 0.75, 0.15);

    EXPECT_NEAR(wetChangeDb({{ids::mainGain, 100}}, -18.0, 0.5, 1.0), 12.0, 0.001);
    EXPECT_NEAR(wetChangeDb({{ids::mainGain, 0}}, -18.0, 0.5, 1.0), -48.0, 0.001);
}

TEST(Halcyra, PowerOffPassesTheInputWhileTheMetersShowTheEffect)
{
    auto rig = HalcyraRig::spaceOnly({{ids::pluginPower, 0}, {ids::spaceEchoMix, 0}, {ids::mainGain, 50}});
    const Signal input = sine(1000.0, fromDb(-18.0), 24000);
    EXPECT_EQ(rig.settle().render(input).left, input);

    // The rendered output equals the input, yet the two meters differ, so the output meter has to
    // follow the effect and not what is sent out.
    const auto& levels = rig.halcyra().getLevelSource();
    EXPECT_NEAR(levels.getLevel(AurvexEffect::inputMeter), 0.75, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::outputMeter), 0.5, 0.005);
}

TEST(Halcyra, StepPhaseFollowsTheHostAndSurvivesNonsense)
{
    auto rig = HalcyraRig::echoOnly({{ids::mainSync, 1}, {ids::mainDucker, 50}, {ids::echoSteps[0], 1}});
    rig.transport.playing = true;
    rig.prepare();

    // The phase is the fraction of a bar of four beats: 6 / 4 = 1.5 gives 0.5. Negative and
    // non-finite positions give 0, and as 7 follows -2, the clock must recover afterwards.
    for (const auto& [ppq, phase] :
         {std::pair{6.0, 0.5}, {-2.0, 0.0}, {7.0, 0.75}, {HUGE_VAL, 0.0}, {std::nan(""), 0.0}})
    {
        rig.transport.ppqPosition = ppq;
        EXPECT_LT(peak(rig.render(noise(0.25, 512)).left), 1.0) << ppq;
        EXPECT_EQ(rig.halcyra().getPublishedPhase(), phase) << ppq;
    }
}

TEST(TempoSync, CountsBarsAndRunsFreelyWhenStopped)
{
    Aurvex::TempoSync clock(1.0);
    clock.setSampleRate(1000.0);

    // Beat 7.5 in bars of three is 2.5 bars, a phase of 0.5. The 200 frames add 0.1, or 0.0005
    // each, and the 0.6005 below is one frame further: the stopped clock runs on from its own
    // phase, undisturbed by a tempo of 0.
    clock.update({.ppqPosition = 7.5, .timeSigUpper = 3.0, .isPlaying = true});
    EXPECT_NEAR(clock.advance(200), 0.5 + 0.1, 1.0e-12);

    clock.update({.bpm = 0.0});
    EXPECT_NEAR(clock.advance(0), 0.6005, 1.0e-12);
}

TEST(Halcyra, OffersItsParametersInTheOrderThatProjectsRelyOn)
{
    Rig rig = Rig::of<TemplateEffectAudioProcessor>();
    const auto& parameters = rig.processor->getParameterManager().getParameters();
    ASSERT_EQ(parameters.size(), 45u);

    for (const auto& [index, description] : {
             std::pair{2u, "spaceProgram, Space Program, MEDIUM SPACE"},
             {13u, "echoTab0, Echo Step 1, OFF"},
             {21u, "echoTab8, Echo Step 9, HARD"},
             {36u, "echoFilerHi, Echo Filter LPF, 20000.00"},
             {44u, "backgroundTheme, Background Color, Light"},
         })
    {
        const Parameter& parameter = *parameters[index];
        EXPECT_EQ(parameter.paramID + ", " + parameter.name + ", " + parameter.getCurrentValueAsText(), description);
    }
    EXPECT_TRUE(parameters[39]->isMetaParameter());
}

TEST(Halcyra, LogsItsTimingFromTheMessageThreadAlone)
{
    // JUCE keeps only a pointer to the current logger, so it is cleared before the object goes.
    // The rig is declared later and thus destroyed first, while the logger still exists.
    struct Log : juce::Logger
    {
        Log() { setCurrentLogger(this); }
        ~Log() override { setCurrentLogger(nullptr); }
        void logMessage(const juce::String& line) override { lines.add(line); }

        juce::StringArray lines;
    } log;

    auto rig = HalcyraRig::spaceOnly();
    rig.blockSize = 441;
    rig.prepare().render(Signal(2 * 192000));
    EXPECT_TRUE(log.lines.isEmpty());

    // Waits up to 500 * 20 ms, ten seconds in all, and stops after the turn that brings the first
    // line, so all four lines have to arrive in that turn.
    for (int attempt = 0; attempt < 500 && log.lines.isEmpty(); ++attempt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    ASSERT_EQ(log.lines.size(), 4);
    EXPECT_TRUE(
        log.lines[2].matchesWildcard("Samples Measured = 192000 with an average time taken of * per sample.", false));
    EXPECT_GT(log.lines[3].fromFirstOccurrenceOf("Rolling chunk avg: ", false, false).getDoubleValue(), 0.0);
}
} // namespace
} // namespace kivo::halcyra
