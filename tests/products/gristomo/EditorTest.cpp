/*
 * Drives the Gristomo editor with simulated mouse and keyboard input at fixed positions and checks
 * the parameters, texts and pixels that result. Each test gets a fresh rig from the fixture, sets
 * parameters, lets the editor settle or reopens it, makes a gesture and reads the outcome.
 * Pictures are compared with others from the same test, so no reference images are needed.
 */
#include "framework/meters/XeltPeakMeter.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "products/gristomo/Parameters.h"
#include "products/gristomo/Processor.h"
#include "tests/support/EditorRig.h"

#include <gmock/gmock.h>

namespace kivo::gristomo
{
namespace
{
using namespace test;
using Point = EditorRig::Point;

// Positions in the editor's content, written out by hand, so moving a control means changing them
// here.
constexpr Point spankKnob{213, 208}, heatKnob{631, 208}, outputKnob{422, 387};
constexpr Point spankFader{338, 200}, dryFader{421, 200}, heatFader{506, 200};
constexpr Point spankSolo{339, 312}, drySolo{421, 312}, heatSolo{506, 312};
constexpr Point autoGain{350, 387}, readout{494, 387}, themeIcon{11, 10};
constexpr Point presetBox{422, 10}, previous{564, 10}, next{577, 10}, save{595, 10}, reset{832, 10};

struct GristomoEditor : testing::Test
{
    EditorRig rig = EditorRig::of<TemplateEffectAudioProcessor>();
};

// The double click opens the value for typing and the newline commits it. The lambda captures by
// copy, since the gesture runs after this function has returned.
Gesture typeAt(Point valueLine, const juce::String& text)
{
    return {valueLine, [=](EditorRig& rig)
            {
                rig.doubleClick(valueLine);
                rig.type(text + "\n");
            }};
}

TEST_F(GristomoEditor, EveryControlWorks)
{
    const juce::Rectangle<int> window(844, 420);
    // The knob rows agree on 0.4 a pixel: 50 pixels up take an intensity of 50 to 70, and 100 down
    // take it to 10. The solo rows show one parameter shared by three keys: a key replaces
    // another's solo, and the key already lit returns it to 0.
    const ControlCase cases[] = {
        {ids::spankIntensity, 50, drag(spankKnob, {0, -50}), 70},
        {ids::spankIntensity, 80, doubleClick(spankKnob), 50},
        {ids::heatIntensity, 50, drag(heatKnob, {0, 100}), 10},
        {ids::heatIntensity, 50, wheel(heatKnob, 0.1f), 40},
        {ids::heatIntensity, 50, typeAt({631, 140}, "93"), 93},
        {ids::output, 0, drag(outputKnob, {0, 50}), -6},
        {ids::spankLevel, -10, drag(spankFader, {0, -117}), 6},
        {ids::dryLevel, 6, drag(dryFader, {0, 39}), -6.7f},
        {ids::dryLevel, 0, typeAt({421, 120}, "-12.5"), -12.5f},
        {ids::heatLevel, 3, click(heatFader, EditorRig::Keys::altModifier), -10},
        {ids::solo, 0, click(spankSolo), 1},
        {ids::solo, 1, click(drySolo), 2},
        {ids::solo, 0, click(heatSolo), 3},
        {ids::solo, 3, click(heatSolo), 0},
        {ids::punch, 0, click({55, 380}), 1},
        {ids::smack, 0, click({125, 380}), 1},
        {ids::sideChainFilter, 0, click({195, 380}), 1},
        {ids::mono, 1, click({265, 380}), 0},
        {ids::extraHot, 0, click({578, 380}), 1},
        {ids::tone, 0, click({648, 380}), 1},
        {ids::heatHighPass, 0, click({718, 380}), 1},
        {ids::heatLowPass, 0, drag({788, 380}, {0, -200}), 1},
        {ids::autoGain, 1, click(autoGain), 0},
        {ids::meterMode, 0, click(readout), 1},
        {ids::meterMode, 1, click(readout), 0},
        {ids::theme, 2, click(themeIcon), 0},
        {ids::theme, 0, click(themeIcon), 1},
        {.parameterID = ids::power, .before = 1, .gesture = click({422, 27}), .after = 0, .shownIn = window},
        {.parameterID = ids::power, .before = 0, .gesture = click(spankKnob), .after = 1, .shownIn = window},
    };
    expectControlsWork(rig, cases);
}

TEST_F(GristomoEditor, SoloDimsAndLocksWhatHasNoEffect)
{
    const std::pair<Point, const char*> faders[] = {
        {spankFader, ids::spankLevel}, {dryFader, ids::dryLevel}, {heatFader, ids::heatLevel}};

    for (const int solo : {1, 2, 3, 0})
    {
        // Auto gain starts on in each pass, so the click at the end should turn it off only in the
        // pass without a solo.
        rig.set({{ids::solo, static_cast<float>(solo)}, {ids::autoGain, 1}});
        rig.settle();

        // The channel number counts along with the faders and matches the solo values. At solo 2
        // only the dry fader, channel 2, may move and stay opaque, while the others keep their
        // value and fade to a quarter.
        for (int channel = 1; const auto& [position, id] : faders)
        {
            const bool audible = solo == 0 || solo == channel;
            const float before = rig.get(id);
            rig.drag(position, {0, 5});
            EXPECT_EQ(rig.get(id) != before, audible) << id << " in solo " << solo;
            EXPECT_NEAR(rig.componentAt(position)->getAlpha(), audible ? 1.0f : 0.25f, 0.01f);
            ++channel;
        }

        rig.click(autoGain);
        EXPECT_EQ(rig.get(ids::autoGain), solo == 0 ? 0.0f : 1.0f);
    }

    const auto autoGainKey = [this](float solo, float on)
    {
        rig.set({{ids::solo, solo}, {ids::autoGain, on}});
        rig.settle();
        return rig.look().getPixelAt(autoGain.x - 20, autoGain.y).getBrightness();
    };
    // The lit key is the background's own. While it has no effect, the unlit one lies over it at half opacity.
    const float lit = autoGainKey(0, 1), unlit = autoGainKey(0, 0);
    EXPECT_GT(lit - unlit, 0.3f);
    // Under a solo the key looks the same whether auto gain is on or off. A lit brightness of 0.8
    // and an unlit one of 0.2 would give 0.5 in both cases.
    for (const float on : {0.0f, 1.0f})
        EXPECT_NEAR(autoGainKey(1, on), (lit + unlit) / 2, 0.05f) << "auto gain " << on;

    rig.set({{ids::solo, 0}});
    rig.drag(drySolo, {0, -200});
    EXPECT_EQ(rig.get(ids::solo), 0.0f) << "a release outside the key cancels";
}

TEST_F(GristomoEditor, MetersFollowTheSound)
{
    // Held by reference, so the later checks read the meter's current text. It is good only while
    // this editor stays open.
    const auto& readoutText = dynamic_cast<XeltPeakMeter&>(*rig.componentAt(readout)).getText();
    EXPECT_EQ(readoutText, "-inf PEAK");

    // Spank takes off 16.5 dB of its 24, which fills 71 pixels, and Heat 6.3 dB of its 19, which fills 34.
    const auto atRest = rig.look();
    rig.prepare().render(Signal(6 * 48000, static_cast<float>(fromDb(-12.0))));
    rig.settle();
    const auto atWork = rig.look();
    // Each bar is probed just inside and just outside its end. Spank's grows to the right from x
    // 12 and Heat's to the left from 832, so 71 pixels cover 12 + 68 but not 12 + 73, and 34 cover
    // 832 - 32 but not 832 - 37.
    for (const auto& [x, filled] : {std::pair{12 + 68, true}, {12 + 73, false}, {832 - 32, true}, {832 - 37, false}})
        EXPECT_EQ(atWork.getPixelAt(x, 169) != atRest.getPixelAt(x, 169), filled) << x;

    // An amplitude of 0.25 is -12.04 dB, and the output trim of 0.1 dB makes it -12.14. A sine's
    // RMS lies 3.01 dB under its peak, near -15.15, so rounding may go either way.
    rig.set({{ids::solo, 2}}).render(sine(1000.0, 0.25, 5 * 48000));
    rig.settle();
    EXPECT_EQ(readoutText, "-12.1 PEAK");
    rig.click(readout);
    EXPECT_THAT(readoutText.toStdString(), testing::MatchesRegex("-15.[12] RMS"));
}

TEST_F(GristomoEditor, HoveringNamesTheIconsAndKeys)
{
    for (const auto& [position, hint] : {std::pair{themeIcon, "CHANGE COLOR"}, {save, "SAVE PRESET"}, {reset, "RESET"}})
    {
        rig.moveTo(position);
        EXPECT_THAT(rig.getVisibleTexts(), testing::ElementsAre(hint));
    }

    const juce::Rectangle<int> captionBand(20, 330, 70, 12);
    const auto blank = rig.look(captionBand);
    rig.moveTo({55, 380});
    EXPECT_FALSE(looksSame(rig.look(captionBand), blank));
    rig.click({55, 380});
    EXPECT_TRUE(looksSame(rig.look(captionBand), blank));
}

TEST_F(GristomoEditor, EachThemeHasItsBackgroundAndItsHintInk)
{
    // Returns the first visible label among the content's children, or null when no hint is shown.
    const auto shownHint = [this]() -> const juce::Label*
    {
        for (const auto* child : rig.getEditor().getContent().getChildren())
            if (const auto* label = dynamic_cast<const juce::Label*>(child); label != nullptr && label->isVisible())
                return label;
        return nullptr;
    };

    std::vector<juce::Image> looks;
    for (const auto& [theme, ink] : {std::pair{0.0f, 0xff808080u}, {1.0f, 0xffd3d3d3u}, {2.0f, 0xffd3d3d3u}})
    {
        rig.set({{ids::theme, theme}});
        rig.moveTo(themeIcon);
        ASSERT_NE(shownHint(), nullptr);
        EXPECT_EQ(shownHint()->findColour(juce::Label::textColourId), juce::Colour(ink)) << "theme " << theme;
        rig.moveAway();
        looks.push_back(rig.look({20, 60, 100, 20}));
    }
    EXPECT_FALSE(looksSame(looks[0], looks[1]));
    EXPECT_FALSE(looksSame(looks[1], looks[2]));
}

TEST_F(GristomoEditor, PresetsAndResetLeaveTheThemeAlone)
{
    // The file holds theme 0 while the test sets 1, so a preset that touched the theme would be
    // noticed. Intensity is stored from 0 to 1: 0.2 loads as 20.
    const auto write = [this](const char* file, const juce::String& intensity, const char* lineEnd)
    {
        const auto text = "Gristomo\n2\nspankIntensityId\n" + intensity + "\nbackgroundThemeId\n0\n";
        rig.getPresetFolder().getChildFile(file).replaceWithText(text, false, false, lineEnd);
    };
    for (const Point button : {next, previous})
    {
        rig.click(button);
        EXPECT_EQ(rig.processor->getCurrentPresetName(), "00 DEFAULT PRESET") << "with no presets to step to";
        EXPECT_TRUE(rig.getVisibleTexts().empty());
    }

    write("Gentle.kivo", "0.2", "\n");
    write("Hard.kivo", "0.9", "\r\n");
    rig.set({{ids::theme, 1}});
    rig.reopen();

    struct Step
    {
        Point button;
        const char* name;
        float intensity;
    };
    // Stepping wraps around: next from the default gives Gentle, previous from there gives Hard,
    // the last one, and next from Hard gives Gentle again.
    for (const auto& [button, name, intensity] : {Step{next, "Gentle", 20}, Step{previous, "Hard", 90},
                                                  Step{next, "Gentle", 20}, Step{reset, "00 DEFAULT PRESET", 50}})
    {
        rig.click(button);
        EXPECT_EQ(rig.processor->getCurrentPresetName(), name);
        EXPECT_EQ(rig.get(ids::spankIntensity), intensity);
        EXPECT_EQ(rig.get(ids::theme), 1.0f);
    }

    const auto boxText = [this] { return dynamic_cast<XeltPresetComboBox&>(*rig.componentAt(presetBox)).getText(); };
    EXPECT_EQ(boxText(), "00 DEFAULT PRESET");
    rig.click(presetBox);
    // The first click opens the list, and this one, 16 pixels lower, picks its first entry.
    rig.click(presetBox.translated(0, 16));
    EXPECT_EQ(rig.processor->getCurrentPresetName(), "Gentle");
    EXPECT_EQ(rig.get(ids::spankIntensity), 20);
    EXPECT_EQ(boxText(), "GENTLE");
}
} // namespace
} // namespace kivo::gristomo
