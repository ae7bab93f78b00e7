/*
 * Checks Gristomo's audio against levels worked out in the test from the gains and curves it
 * expects. A rig is given its settings, prepared, and fed a constant, a sine or noise. The tests
 * then read the end of the output, where gains and detectors have settled, or particular frames
 * where timing matters. Expected values mostly leave out the fixed output trim, which is accounted
 * for in the comparison.
 */
#include "products/gristomo/Parameters.h"
#include "products/gristomo/Processor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::gristomo
{
namespace
{
using namespace test;
using Settings = std::vector<std::pair<const char*, float>>;

constexpr double trimDb = -0.1;
constexpr std::size_t second = 48000;

struct PreparedRig : Rig
{
    explicit PreparedRig(const Settings& settings = {}) : Rig(std::make_unique<TemplateEffectAudioProcessor>())
    {
        for (const auto& setting : settings)
            set({setting});
        prepare();
    }
};

Signal steady(double levelDb, std::size_t length = second)
{
    return Signal(length, static_cast<float>(fromDb(levelDb)));
}

TEST(Gristomo, SettlesAtTheExpectedLevel)
{
    // A steady input passes the detectors' shelves at exactly their gain, and the peak filters unchanged.
    const double input = 0.1;
    // The tanh works on the shelved key, and the gain that results is applied to the input. For
    // drive 0.5 and a shelf of -6 dB, the key is 0.0501, and 24 dB of gain bring it to 0.794,
    // whose tanh is 0.661. That makes 1.32 at the output, 0.132 after the 20 dB cut, and 0.1225
    // once 0.707 of it is blended with the input.
    const auto tape = [&](double drive, double shelfDb, bool extraHot)
    {
        const double key = input * fromDb(shelfDb), wet = std::sqrt(drive);
        const double saturated = input * std::tanh(fromDb(48.0 * drive) * key) / key;
        const double bent = extraHot ? std::pow(saturated, 1.0 - 0.25 * wet) * fromDb(4.5 * drive) : saturated;
        return std::lerp(input, bent * fromDb(-40.0 * drive), wet);
    };
    const double heat = tape(0.5, -6.0, false), hottest = tape(1.0, -6.0, false);
    // At -20 dB the key lies 10 dB over the threshold. A 12:1 ratio removes 11/12 of that, and 9
    // dB of make-up gain leave -20.17 dB.
    const double spankDb = -20.0 - 10.0 * 11.0 / 12.0 + 9.0;
    // The blend factor comes to about 6.2, so std::lerp runs well past its second end: a tanh gain
    // of 0.9967 turns into 0.979, or -0.18 dB.
    const double smack = std::lerp(1.0, std::tanh(input) / input, std::sqrt(50.0 * (10.0 * 11.0 / 12.0) / 12.0));
    const double mix = input + (fromDb(spankDb) + heat) * fromDb(-10.0);

    // Auto gain divides by the sum of the channel gains: 1 / (1 + 2 * 0.316) is the 0.6126 of the
    // first row. In the third row the faders at -32 mute their channels but still count in that
    // sum. The solo rows carry no such factor, and the power row cancels the trim, which a
    // bypassed signal does not get.
    const std::pair<Settings, double> cases[] = {
        {{}, toDb(mix * 0.6126)},
        {{{ids::autoGain, 0}, {ids::output, -6}}, toDb(mix) - 6.0},
        {{{ids::spankLevel, -32}, {ids::heatLevel, -32}}, -20.0 - toDb(1.0 + 2.0 * fromDb(-32.0))},
        {{{ids::power, 0}}, -20.0 - trimDb},
        {{{ids::solo, 2}, {ids::dryLevel, 3}}, -17.0},
        {{{ids::solo, 1}}, spankDb - 10.0},
        {{{ids::solo, 1}, {ids::spankIntensity, 100}}, -20.0 - 46.0 * 11.0 / 12.0 + 36.0 - 10.0},
        {{{ids::solo, 1}, {ids::sideChainFilter, 1}}, -20.0 + 9.0 - 10.0},
        {{{ids::solo, 1}, {ids::punch, 1}}, spankDb + 0.5 / 12.0 - 10.0},
        {{{ids::solo, 1}, {ids::smack, 1}}, spankDb + toDb(smack) + 3.0 - 10.0},
        {{{ids::solo, 3}, {ids::heatIntensity, 0}}, -30.0},
        {{{ids::solo, 3}, {ids::heatHighPass, 1}}, toDb(tape(0.5, -14.0, false)) - 10.0},
        {{{ids::solo, 3}, {ids::extraHot, 1}}, toDb(tape(0.5, -6.0, true)) - 10.0},
        {{{ids::solo, 3}, {ids::heatIntensity, 100}}, toDb(std::lerp(hottest, std::pow(hottest, 0.75), 0.3706)) - 10.0},
    };
    for (int row = 0; const auto& [settings, expectedDb] : cases)
    {
        const auto result = PreparedRig(settings).render(steady(-20.0, 2 * second));
        EXPECT_NEAR(toDb(result.right.back()), expectedDb + trimDb, 0.01) << "row " << row;
        ++row;
    }

    // At -24 the output is silent. As a plain gain that setting would leave about 0.0063.
    EXPECT_LT(std::abs(PreparedRig(Settings{{ids::output, -24}}).render(steady(-20.0)).left.back()), 1.0e-20);
}

TEST(Gristomo, HeatFiltersShapeTheSound)
{
    const auto gainDb = [](const char* filter, double hz)
    {
        // Intensity 0 leaves the saturation out, so only the chosen filter shapes the tone. The
        // last second is measured, after the filter has settled.
        PreparedRig rig({{ids::solo, 3}, {ids::heatLevel, 0}, {ids::heatIntensity, 0}, {filter, 1}});
        return toDb(amplitudeAt(tail(rig.render(sine(hz, 0.1, 2 * second)).left, second), hz) / 0.1) - trimDb;
    };
    EXPECT_NEAR(gainDb(ids::tone, 635.0), 4.5 - 1.5, 0.01);
    EXPECT_NEAR(gainDb(ids::heatLowPass, 8000.0), -3.52 + 1.0, 0.01);
}

TEST(Gristomo, PunchLiftsTheStartOfANote)
{
    Signal note(second / 2);
    std::ranges::copy(sine(5000.0, 0.05, second / 2), std::back_inserter(note));

    PreparedRig rig({{ids::solo, 1}, {ids::spankIntensity, 0}, {ids::punch, 1}});
    const Signal result = rig.render(note).left;
    // Compares the first 2 ms of the note with its last 2 ms. Each 96 frames hold ten cycles of 5
    // kHz.
    EXPECT_GT(toDb(peak(SignalView(result).subspan(second / 2, 96)) / peak(tail(result, 96))), 6.0);
}

TEST(Gristomo, BalanceAndMonoActOnMidAndSide)
{
    struct Case
    {
        Settings settings;
        double mid, side;
    };
    // With the right channel silent, mid and side start out equal, both 1 after scaling. Balance
    // takes 12 dB off side at 100, and a quarter of that, 3 dB, off mid at -25. Mono leaves the
    // dry channel alone and removes Spank's side.
    for (const auto& [settings, mid, side] : {
             Case{{{ids::solo, 2}, {ids::balance, 100}}, 1.0, fromDb(-12.0)},
             Case{{{ids::solo, 2}, {ids::balance, -25}}, fromDb(-3.0), 1.0},
             Case{{{ids::solo, 2}, {ids::mono, 1}}, 1.0, 1.0},
             Case{{{ids::solo, 1}, {ids::spankIntensity, 0}, {ids::spankLevel, 0}, {ids::mono, 1}}, 1.0, 0.0},
         })
    {
        const auto result = PreparedRig(settings).render({steady(-20.0), Signal(second)});
        const double scale = 0.1 * fromDb(trimDb);
        EXPECT_NEAR((result.left.back() + result.right.back()) / scale, mid, 1.0e-4);
        EXPECT_NEAR((result.left.back() - result.right.back()) / scale, side, 1.0e-4);
    }
}

TEST(Gristomo, LimiterHoldsTheCeilingOnceItHasFadedIn)
{
    PreparedRig rig({{ids::autoGain, 0}, {ids::dryLevel, 6}, {ids::output, 6}});
    const auto result = rig.render(stereoNoise(1.0, 3 * second));
    EXPECT_NEAR(toDb(peak(tail(result.left, second))), trimDb, 0.001);
}

TEST(Gristomo, LimiterLetsGoOverAHundredMilliseconds)
{
    // Held 6.02 dB down by a peak of 2, the reduction falls to a tenth of that in 50 ms and to a hundredth in 100 ms.
    PreparedRig rig({{ids::solo, 2}});
    // This quiet second gives the limiter time to fade in before the peak that it has to hold.
    rig.render(steady(-40.0));
    rig.render(steady(toDb(2.0), second / 10));
    const Signal after = rig.render(steady(-20.0, second / 10)).left;
    for (const auto& [milliseconds, reductionDb] : {std::pair{50, 0.60206}, std::pair{100, 0.060206}})
        EXPECT_NEAR(toDb(after[milliseconds * second / 1000 - 1]), -20.0 - reductionDb + trimDb, 0.002) << milliseconds;
}

TEST(Gristomo, PreparingAgainOnlyRestartsTheMonoBlend)
{
    // After a second prepare the settled gains, gates and limiter stand where they were, and Mono glides in anew
    // from stereo over 20 ms. With no reduction at intensity 0, Spank passes its input as it is.
    struct Case
    {
        Settings settings;
        StereoSignal input;
        double expectedLeft, expectedRight; ///< At the first frame after the second prepare, before the trim.
    };
    // A one-pole step that covers 99 % of the way in 20 ms, as 4.605 is about ln 100. At 96 kHz it
    // is 0.0024, so the silent right channel starts at 0.05 * 0.0024 = 0.00012 on its way to 0.05.
    const double glide = 1.0 - std::exp(-4.605 / (0.02 * 96000.0));
    const Signal silence(second);
    for (const auto& [settings, input, left, right] : {
             Case{{{ids::solo, 2}, {ids::dryLevel, -6}},
                  {steady(-20.0), steady(-20.0)},
                  0.1 * fromDb(-6.0),
                  0.1 * fromDb(-6.0)},
             Case{{{ids::solo, 2}}, {steady(toDb(2.0)), steady(toDb(2.0))}, 1.0, 1.0},
             Case{{{ids::solo, 1}, {ids::spankIntensity, 0}, {ids::spankLevel, 0}, {ids::mono, 1}},
                  {steady(-20.0), silence},
                  0.1 - 0.05 * glide,
                  0.05 * glide},
         })
    {
        PreparedRig rig(settings);
        rig.render(input);
        rig.render(input);
        rig.prepare(96000.0);
        const auto result = rig.render(input);
        // The first frame tells kept state from a fresh start: an input of 2 has to come out at 1
        // at once, which a limiter fading in again could not do.
        EXPECT_NEAR(result.left[0], left * fromDb(trimDb), 1.0e-6);
        EXPECT_NEAR(result.right[0], right * fromDb(trimDb), 1.0e-6);
        EXPECT_NEAR(result.left.back(), result.right.back(), 1.0e-6);
    }
}

TEST(Gristomo, MetersShowTheAudibleChannelsAndTheOutput)
{
    PreparedRig rig;
    const auto& processor = static_cast<TemplateEffectAudioProcessor&>(*rig.processor);
    const auto& levels = processor.getLevelSource();

    // Both keys are at -18 dB: 18 dB over Spank's threshold, and 6 dB over full scale on the tape.
    rig.render(steady(-12.0, 8 * second));
    // 18 dB over the threshold give 18 * 11 / 12 = 16.5 dB of reduction. On the tape, tanh turns 6
    // dB over full scale into -0.32 dB, a reduction of 6.32 dB or a third of the 19 dB scale.
    EXPECT_NEAR(levels.getLevel(AurvexEffect::spankMeter), 16.5 / 24.0, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::heatMeter), (6.0 - toDb(std::tanh(fromDb(6.0)))) / 19.0, 0.005);

    rig.set({{ids::solo, 2}}).render(steady(-12.0, 5 * second));
    EXPECT_NEAR(levels.getLevel(AurvexEffect::spankMeter), 0.0, 0.005);
    EXPECT_NEAR(levels.getLevel(AurvexEffect::heatMeter), 0.0, 0.005);
    EXPECT_NEAR(processor.getOutputLevels().getPeakDb(), -12.0 + trimDb, 0.01);
}

TEST(Gristomo, ShowsItsValuesAsTexts)
{
    PreparedRig().expectTexts({{ids::spankLevel, -10.0f, "-10.0"},
                               {ids::spankIntensity, 50.0f, "50"},
                               {ids::balance, -25.0f, "-25"},
                               {ids::solo, 3.0f, "Heat Solo"},
                               {ids::theme, 1.0f, "Gray"},
                               {ids::meterMode, 1.0f, "RMS"},
                               {ids::power, 0.0f, "OFF"}});
}
} // namespace
} // namespace kivo::gristomo
