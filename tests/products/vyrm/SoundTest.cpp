/*
 * Plays test signals through the whole vyrm processor and compares level, timing and noise with
 * worked-out figures. A test builds a rig, sets parameters, prepares it and renders, and gainDb
 * turns such a render into one gain reading. Settings made before prepare belong to the start,
 * while those made afterwards reach a running processor, which the tests on switching and gliding
 * depend on. A rig keeps its state between renders, so the order of calls within a test matters.
 */
#include "products/vyrm/Parameters.h"
#include "products/vyrm/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::vyrm
{
namespace
{
using namespace test;
using Settings = std::initializer_list<std::pair<const char*, float>>;

/** Only the tape is left. */
void neutralise(Rig& rig)
{
    // Only the stages with a default above zero are listed. Wear and hi_shape already start at 0,
    // so a new colouring stage that is on by default has to be added here.
    rig.set({{ids::glue, 0}, {ids::noise, 0}, {ids::presence, 0}, {ids::loShape, 0}});
}

Rig create()
{
    return Rig::of<TemplateEffectAudioProcessor>();
}

double gainDb(Rig& rig, double hz, double levelDb, double rate = testRate)
{
    // The tone lasts four tenths of a second and only the last tenth is measured, which leaves
    // three tenths for glides and filters to settle. A tenth also holds whole cycles of any
    // frequency that is a multiple of 10 Hz.
    const auto length = static_cast<std::size_t>(rate / 10.0);
    const Signal output = rig.render(sine(hz, fromDb(levelDb), 4 * length, rate)).left;
    return toDb(amplitudeAt(tail(output, length), hz, rate)) - levelDb;
}

TEST(Vyrm, OffersItsParametersInTheOrderThatProjectsRelyOn)
{
    TemplateEffectAudioProcessor processor;
    ParameterManager& parameters = processor.getParameterManager();

    juce::StringArray defaults;
    for (const Parameter* parameter : parameters.getParameters())
        defaults.add(parameter->paramID + "=" + parameter->getCurrentValueAsText());
    EXPECT_EQ(defaults.joinIntoString(" "),
              "power=ON drive=0.0 output=0.0 link=ON mix=100 glue=40 wear=0 noise=12 model=Single input=Normal "
              "presence=25 hi_shape=0 lo_shape=20 colorID=GREY host_bypass=Off");

    EXPECT_EQ(processor.getBypassParameter(), parameters.getParameters().back());
    EXPECT_EQ(parameters.getParameter("model").getValueForText("Single"), 0.0f);
    // Texts are matched with their case: "Single" gives the first choice, while "single" is not
    // recognised as it and gives 1.
    EXPECT_EQ(parameters.getParameter("model").getValueForText("single"), 1.0f);
}

TEST(Vyrm, IsNearUnityAtItsDefaults)
{
    for (const float model : {0.0f, 1.0f})
        EXPECT_NEAR(gainDb(create().set({{ids::model, model}}).prepare(), 1000.0, -18.0), 0.0, 1.5) << model;
}

TEST(Vyrm, ControlsChangeAQuietToneByTheirLaws)
{
    const auto check = [](Settings settings, double hz, double expectedDb)
    {
        Rig rig = create();
        neutralise(rig);
        // The same rig is measured before and after the change, so the tape's own gain cancels out
        // and the difference belongs to the control alone. At -90 dB the tape adds no noticeable
        // saturation that would blur the 0.05 dB tolerance.
        const double before = gainDb(rig.prepare(), hz, -90.0);
        EXPECT_NEAR(gainDb(rig.set(settings), hz, -90.0) - before, expectedDb, 0.05) << settings.begin()->first;
    };
    check({{ids::output, -7}}, 1000.0, -7.0);
    // Drive is partly compensated: 12 dB raises the level by only 5.23 dB, and 40 dB by 23.75 dB.
    // With autoGain at 0 the full 12 dB comes through.
    check({{ids::drive, 12}}, 1000.0, 12.0 - 6.77);
    check({{ids::drive, 40}}, 1000.0, 40.0 - 16.25);
    check({{ids::drive, -40}}, 1000.0, -40.0 + 10.0);
    check({{ids::autoGain, 0}, {ids::drive, 12}}, 1000.0, 12.0);
    check({{ids::input, 1}}, 1000.0, 4.0);
    check({{ids::glue, 50}}, 1000.0, 18.5 / 4.0);
    check({{ids::presence, 100}}, 3000.0, 3.0);
    check({{ids::hiShape, 100}}, 5000.0, 0.0);
    check({{ids::loShape, -100}}, 50.0, 0.0);
}

TEST(Vyrm, WetAndDryLineUpAtTheReportedLatency)
{
    for (const double rate : {8000.0, 44100.0, 48000.0, 88200.0, 192000.0})
    {
        Rig rig = create();
        neutralise(rig);
        rig.prepare(rate);
        for (const float mix : {100.0f, 0.0f})
        {
            // A fifth of a second of silence lets the change of mix finish, so that the impulse
            // meets one path alone.
            rig.set({{ids::mix, mix}}).render(Signal(static_cast<std::size_t>(rate / 5.0)));
            EXPECT_EQ(peakPosition(rig.render(impulse(4000, 0, 0.01f)).left), rig.processor->getLatencySamples())
                << rate;
        }

        // The tape is within a decibel of unity, so only a comb could take the mix further from it.
        rig.set({{ids::mix, 50}});
        // An equal mix turns a timing error into a loss at high frequencies. At 44100 Hz a single
        // sample is about 131 degrees of a 16 kHz tone, which would lower the sum by some 7.6 dB.
        // The 0.4 * rate limit keeps the tone below half the sample rate, for example 3200 Hz at
        // 8000 Hz.
        EXPECT_NEAR(gainDb(rig, std::min(0.4 * rate, 16000.0), -40.0, rate), 0.0, 1.0) << rate;
    }
}

TEST(Vyrm, SwitchedOffItIsThePlainDelayedInput)
{
    const Signal input = noise(2.0, 6000);
    for (const int way : {0, 1, 2})
    {
        Rig rig = create();
        // Way 0 turns the power off, way 1 sets the bypass parameter and way 2 leaves both alone
        // and uses the rig's own bypass flag.
        rig.prepare(44100.0).set({{ids::power, way != 0}, {ids::hostBypass, way == 1}});
        rig.hostBypass = way == 2;

        const auto latency = static_cast<std::size_t>(rig.processor->getLatencySamples());
        // Dropping the last latency samples of the input makes both signals end on the same
        // moment, so equally long tails can be compared directly.
        const auto expected = SignalView(input).first(input.size() - latency);
        const Signal output = rig.render(input).right;
        // The fade takes 50 ms, or 2205 samples. From index 2204 on the output must equal the
        // delayed input exactly, and the next check fails if the fade ends before index 2190.
        EXPECT_EQ(peakDifference(tail(output, 6000 - 2204), tail(expected, 6000 - 2204)), 0.0) << way;
        EXPECT_GT(peakDifference(tail(output, 6000 - 2190), tail(expected, 6000 - 2190)), 0.0) << way;
    }
}

TEST(Vyrm, SwitchingNeitherReplaysOldAudioNorLeavesAGap)
{
    struct Switch
    {
        const char* id;
        float from, to;
    };
    for (auto [id, from, to] : {Switch{ids::power, 1, 0}, {ids::mix, 100, 0}, {ids::model, 0, 1}})
    {
        Rig rig = create();
        neutralise(rig);
        rig.prepare(44100.0);
        const Signal tone = sine(4410.0, 0.02, 8820, 44100.0);

        for (int direction = 0; direction < 2; ++direction, std::swap(from, to))
        {
            // The tone first fills the path being switched to, then that path is left while tone
            // and half a second of silence pass. Anything heard after switching back to it would
            // be old audio from its buffers.
            rig.set({{id, to}}).render(tone);
            rig.set({{id, from}}).render(tone);
            rig.render(Signal(22050));
            EXPECT_LT(peak(rig.set({{id, to}}).render(Signal(4410)).left), 1.0e-7) << id << " " << to;

            rig.set({{id, from}}).render(tone);
            const Signal output = rig.set({{id, to}}).render(tone).left;
            for (std::size_t start = 10; start < 2500; start += 10)
            {
                // At 4410 Hz a cycle is 10 samples, so each window holds exactly one and its level
                // does not depend on the phase. A gap or a bump shows as a jump between
                // neighbouring cycles.
                const auto cycle = [&](std::size_t at) { return rms(SignalView(output).subspan(at, 10)); };
                ASSERT_NEAR(toDb(cycle(start) / cycle(start - 10)), 0.0, 0.1) << id << " " << to << " " << start;
            }
        }
    }
}

TEST(Vyrm, TheLatestOfAFloodOfChangesArrives)
{
    Rig rig = create();
    neutralise(rig);
    const double before = gainDb(rig.prepare(44100.0), 1000.0, -70.0, 44100.0);

    for (int step = 0; step < 400; ++step)
        rig.set({{ids::drive, static_cast<float>(step % 30)}, {ids::input, step % 2}}).render(Signal(1));
    // The flood ends with drive 9 and input 1, so the expected gain is reached only if this last
    // pair is not dropped.
    rig.set({{ids::drive, 12}, {ids::input, 0}});
    EXPECT_NEAR(gainDb(rig, 1000.0, -70.0, 44100.0) - before, 12.0 - 6.77, 0.05);
}

TEST(Vyrm, UndoesWhatItDidBeforeTheTapeWhenThatAudioComesOut)
{
    // Hot raises the level into the tape by 10 dB more and lowers it after by 6 dB more, both over 20 ms. When the
    // lowering waits for the raised audio, the two glides run side by side: the level climbs to +4 dB, overshooting
    // to +4.30 dB where the product of the glides peaks. Early it would first dip by 6 dB, late it would near +10 dB.
    Rig rig = create();
    neutralise(rig);
    rig.prepare(44100.0);
    const Signal tone = sine(2205.0, fromDb(-70.0), 22050, 44100.0); // 20 samples a cycle
    const double before = rms(tail(rig.render(tone).left, 2000));

    const Signal output = rig.set({{ids::input, 1}}).render(tone).left;
    double lowestDb = 0.0, highestDb = 0.0;
    for (std::size_t start = 0; start + 40 <= output.size(); start += 20)
    {
        const double levelDb = toDb(rms(SignalView(output).subspan(start, 40)) / before);
        lowestDb = std::min(lowestDb, levelDb);
        highestDb = std::max(highestDb, levelDb);
    }
    EXPECT_GT(lowestDb, -0.05);
    // With linear glides from 1 to 3.162 and from 1 to 0.501, the product peaks about 77 % of the
    // way: 2.67 * 0.615 is 1.64, or 4.30 dB.
    EXPECT_NEAR(highestDb, 4.30, 0.05);
    EXPECT_NEAR(toDb(rms(tail(output, 2000)) / before), 4.0, 0.05);
}

TEST(Vyrm, HissComesWithTheProgrammeAndDiesAway)
{
    Rig rig = create();
    rig.set({{ids::noise, 100}}).prepare();

    // What differs between the sides of an equal pair is the hiss alone.
    const auto hissDb = [&](double programme, std::size_t length)
    {
        auto [left, right] = rig.render(sine(1000.0, programme, length));
        std::ranges::transform(left, right, left.begin(), std::minus{});
        // The hiss of the two sides is independent, so their difference is stronger than one side
        // by the square root of 2.
        return toDb(rms(tail(left, 4800)) / std::numbers::sqrt2);
    };
    EXPECT_LT(hissDb(fromDb(-54.0), 96000), -130.0);
    EXPECT_NEAR(hissDb(fromDb(-30.0), 24000), -44.0, 3.0);
}

TEST(Vyrm, LimitsAndMetersItsOutput)
{
    Rig rig = create();
    const auto& levels = static_cast<TemplateEffectAudioProcessor&>(*rig.processor).getLevelSource();
    rig.set({{ids::output, 40}, {ids::noise, 0}}).prepare();
    // The left tone would leave at about -18 + 40 = +22 dB, far beyond full scale, so its peak of
    // 1.0 is the limiter's doing. The silent right side shows that the meters keep the channels
    // apart.
    const auto output = rig.render({sine(1000.0, fromDb(-18.0), 96000), Signal(96000)});

    EXPECT_NEAR(peak(tail(output.left, 4800)), 1.0, 1.0e-4);
    for (const auto& [meter, expected] : {std::pair{AurvexEffect::inputLeftMeter, 0.75},
                                          {AurvexEffect::inputRightMeter, 0.0},
                                          {AurvexEffect::outputLeftMeter, 1.0},
                                          {AurvexEffect::outputRightMeter, 0.0}})
        EXPECT_NEAR(levels.getLevel(meter), expected, 0.005) << meter;
}

TEST(Vyrm, MonoSoundsLikeOneSideOfAnEqualPair)
{
    const Signal input = noise(0.5, 9600);
    // The samples must match exactly, so random parts such as the hiss have to start alike in each
    // new processor, whether mono or stereo.
    EXPECT_EQ(create().useMono().switchEverythingOn().prepare(44100.0).render(input).left,
              create().switchEverythingOn().prepare(44100.0).render(input).left);
}

TEST(Vyrm, WearWaversAsItDidWhenSaved)
{
    const auto render = [](const char* phase)
    {
        Rig saved = create();
        saved.processor->seedNoise(2);
        juce::MemoryBlock state = saved.set({{ids::wear, 100}}).saveState();
        if (phase != nullptr)
        {
            const auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
            xml->setAttribute("PHASE_OFFSET", phase);
            juce::AudioProcessor::copyXmlToBinary(*xml, state);
        }

        Rig restored = create();
        restored.loadState(state);
        // Hiss is turned off for both, which leaves the wavering as what the comparison is about.
        const auto play = [](Rig& rig) { return rig.set({{ids::noise, 0}}).prepare().render(noise(0.25, 4800)).left; };
        return std::pair{play(saved), play(restored)};
    };

    const auto [saved, restored] = render(nullptr);
    EXPECT_EQ(restored, saved);
    // A changed PHASE_OFFSET must be heard, or the equality above would prove nothing. An offset
    // that is not a number counts as 0 instead of reaching the audio.
    EXPECT_NE(render("0").second, saved);
    EXPECT_EQ(render("nan").second, render("0").second);
}
} // namespace
} // namespace kivo::vyrm
