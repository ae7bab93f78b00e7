/*
 * Builds the editor's panel from picture strips and keeps it in step with the parameters. The
 * constructor creates the controls and places them by the layout's bounds; updateFromParameters
 * then pulls the current values, picks the time knob that fits the delay mode and refreshes the
 * readout, preset name and meters. Changes made here, as by a click on the logo, go to the
 * parameters and come back to the display by the same way. The processor's createEditor is defined
 * here as well, beside the component it wraps.
 */
#include "products/rebondo/editor/RebondoEditorComponent.h"

#include "products/rebondo/AurvexEffect.h"
#include "products/rebondo/Parameters.h"
#include "products/rebondo/Processor.h"
#include "products/rebondo/editor/ToggleSpriteLabel.h"

#include <rebondo_resources.h>

namespace kivo::rebondo
{
namespace
{
using namespace resources;

constexpr auto horizontal = Filmstrip::Direction::horizontal;
const CaptionColours captionColours{juce::Colour(0xffd3d3d3), juce::Colour(0xff808080)};

juce::Font displayFont()
{
    return fonts::segments(17.0f);
}

/** For each mode, the light theme's picture and the dark one's. */
std::array<ToggleSpriteWithButtonDown2::Strips, 4> rateStrips()
{
    // The rows follow the order of DelayMode. Light comes before dark, as in `backgrounds`, which
    // is indexed by the theme.
    return {{{{Rate_Straight_Light_0_8_png, Rate_Straight_Light_0_8_pngSize},
              {Rate_Straight_Dark_0_8_png, Rate_Straight_Dark_0_8_pngSize}},
             {{Rate_Dotted_Light_0_8_png, Rate_Dotted_Light_0_8_pngSize},
              {Rate_Dotted_Dark_0_8_png, Rate_Dotted_Dark_0_8_pngSize}},
             {{Rate_Triplet_Light_0_8_png, Rate_Triplet_Light_0_8_pngSize},
              {Rate_Triplet_Dark_0_8_png, Rate_Triplet_Dark_0_8_pngSize}},
             {{Rate_Free_Light_0_8_png, Rate_Free_Light_0_8_pngSize},
              {Rate_Free_Dark_0_8_png, Rate_Free_Dark_0_8_pngSize}}}};
}

PresetRules presetRules()
{
    // The theme changes the look and not the sound, so it is listed as exempt from both loading
    // and resetting.
    return {.neverLoaded = {ids::theme}, .neverReset = {ids::theme}, .extensionFollowsDot = true, .stepsByFile = true};
}

Filmstrip meterStrip()
{
    return {Meter_Horizontal_0_8_png, Meter_Horizontal_0_8_pngSize, horizontal};
}
} // namespace

// The meters are named by their place and not by channel: the left one is given the dry level and
// the right one the output level. The edit box gets a function and not a value for the mode,
// because the mode can change while the editor is open.
RebondoEditorComponent::RebondoEditorComponent(ProcessorBase& processor, const Aurvex::LevelSource& levels)
    : parameters(processor.getParameterManager()), backgrounds{{{RB_Light_BG_0_8_png, RB_Light_BG_0_8_pngSize},
                                                                {RB_BG_Dark_ClearFont_0_8_png,
                                                                 RB_BG_Dark_ClearFont_0_8_pngSize}}},
      rateSwitch(parameters, ids::mode, rateStrips()),
      timeEditBox(parameters.getParameter(ids::timeMs), displayFont(), [this] { return getMode() == DelayMode::free; }),
      leftMeter(levels, meterStrip(), AurvexEffect::dryLevelMeter),
      rightMeter(levels, meterStrip(), AurvexEffect::outputLevelMeter),
      presets(processor, presetRules(), *this, fonts::label(14.0f)),
      presetLabel(fonts::label(14.0f), [this] { presets.showLoadDialog(); })
{
    addKnobs();
    addToggles();
    addDisplay();
    addPresetBar();
    place(leftMeter, layout::leftMeter);
    place(rightMeter, layout::rightMeter);

    // The logo doubles as a button that takes the delay out of the signal.
    logoTrigger.onClick = [this] { removeDelay(); };
    place(logoTrigger, layout::logo);

    // A click on the panel then ends typing.
    setWantsKeyboardFocus(true);
}

void RebondoEditorComponent::addKnobs()
{
    const Filmstrip large(Knob_L_0_8_png, Knob_L_0_8_pngSize, horizontal);
    const Filmstrip medium(Knob_M_0_8_png, Knob_M_0_8_pngSize, horizontal);
    const Filmstrip centred(Knob_M_Centred_png, Knob_M_Centred_pngSize, horizontal);
    const Filmstrip little(Knob_S_0_8_png, Knob_S_0_8_pngSize, horizontal);

    const struct
    {
        juce::String id;
        // A reference, because the loop below tells the large knobs by the address of their strip.
        // With a copy in each row, that test would fail for all of them.
        const Filmstrip& strip;
        layout::Bounds bounds;
    } rows[]{
        {ids::timeSync, large, layout::timeKnob},     {ids::timeMs, large, layout::timeKnob},
        {ids::feedback, large, layout::feedbackKnob}, {ids::lowCut, medium, layout::lowCutKnob},
        {ids::highCut, medium, layout::highCutKnob},  {ids::attack, little, layout::attackKnob},
        {ids::sustain, little, layout::sustainKnob},  {ids::wider, medium, layout::widerKnob},
        {ids::richer, medium, layout::richerKnob},    {ids::pan, centred, layout::panKnob},
        {ids::tape, medium, layout::tapeKnob},        {ids::sauce, medium, layout::sauceKnob},
        {ids::swirl, medium, layout::swirlKnob},      {ids::ducker, medium, layout::duckerKnob},
        {ids::dry, medium, layout::dryKnob},          {ids::wet, medium, layout::wetKnob},
    };

    // `id` is a juce::String, so the comparison with the note value's ID is one of text and not of
    // pointers. That knob alone refuses typed entry, and the two with the large strip get the
    // lower value line of 8 points instead of 12.
    for (const auto& [id, strip, bounds] : rows)
    {
        const KivoAudioRotarySprite2::Options options{.captionColours = captionColours,
                                                      .font = fonts::label(11.0f),
                                                      .valueLineHeight =
                                                          &strip == &large ? layout::largeValueLine : layout::valueLine,
                                                      .typedEntry = id != ids::timeSync};
        auto* const knob = knobs.add(new KivoAudioRotarySprite2(parameters, id, {strip}, options));
        // updateFromParameters looks up the two time knobs by this ID and uses the result without
        // a null check, so both must keep their rows above.
        knob->setComponentID(id);
        place(*knob, bounds);
    }
}

void RebondoEditorComponent::addToggles()
{
    const Filmstrip strip(Switch_0_8_png, Switch_0_8_pngSize);
    // The first entry spells out std::pair because the list takes its type from it; the entries in
    // plain braces are then converted to the same type.
    for (const auto& [id, bounds] : {std::pair{ids::pingPong, layout::pingPongToggle},
                                     {ids::mono, layout::monoToggle},
                                     {ids::cheap, layout::cheapToggle},
                                     {ids::destiny, layout::destinyToggle}})
        place(*toggles.add(new ToggleSpriteLabel(parameters, id, strip, captionColours)), bounds);

    const Filmstrip themeStrip(Theme_Switch_0_8_png, Theme_Switch_0_8_pngSize);
    // This one is a plain sprite without captions, unlike the four switches above.
    place(*toggles.add(new ToggleSprite2(parameters, ids::theme, themeStrip)), layout::themeToggle);
}

void RebondoEditorComponent::addDisplay()
{
    timeReadout.setFont(displayFont());
    // Removes the label's default margin, so that the text can use the full 85 by 21 points.
    timeReadout.setBorderSize({});
    timeReadout.setJustificationType(juce::Justification::centred);
    timeReadout.setColour(juce::Label::textColourId, juce::Colour(0xff78ffb4));

    place(timeReadout, layout::timeReadout);
    // Comes after the readout whose area it covers, so that it lies in front and can be clicked.
    place(timeEditBox, layout::timeEditBox);
    place(rateSwitch, layout::rateSwitch);
}

void RebondoEditorComponent::addPresetBar()
{
    // Takes a pointer to a member function, so each button needs only its picture, its place and
    // the action to call on `presets`. The inner lambda copies the pointer, since it runs long
    // after this function has returned.
    const auto addButton = [this](const Filmstrip& strip, layout::Bounds bounds, void (PresetActions::*action)())
    { place(*presetButtons.add(new XeltPresetButton({{strip}}, [this, action] { (presets.*action)(); })), bounds); };

    addButton({Preset_Prev_0_8_png, Preset_Prev_0_8_pngSize}, layout::previousButton,
              &PresetActions::selectPreviousPreset);
    addButton({Preset_Next_0_8_png, Preset_Next_0_8_pngSize}, layout::nextButton, &PresetActions::selectNextPreset);
    // Opens the same dialog as a click on the preset's name.
    addButton({Preset_Load_0_8_png, Preset_Load_0_8_pngSize}, layout::loadButton, &PresetActions::showLoadDialog);
    addButton({Preset_Save_0_8_png, Preset_Save_0_8_pngSize}, layout::saveButton, &PresetActions::showSaveDialog);
    addButton({Init_png, Init_pngSize}, layout::initButton, &PresetActions::resetToDefault);
    place(presetLabel, layout::presetLabel);
}

// Reads the values afresh on each call and remembers only the theme, so it can be called at any
// time once the constructor has added the knobs.
void RebondoEditorComponent::updateFromParameters()
{
    const int newTheme = currentTheme(parameters);
    // std::exchange stores the new theme and returns the old one, so the whole panel is redrawn
    // only when the two differ.
    if (std::exchange(theme, newTheme) != newTheme) repaint();

    const bool free = getMode() == DelayMode::free;
    // Both knobs have the same bounds, so exactly one of them may be visible.
    findChildWithID(ids::timeSync)->setVisible(!free);
    findChildWithID(ids::timeMs)->setVisible(free);
    timeReadout.setText(getTimeText(), juce::dontSendNotification);
    presetLabel.setPresetName(presets.getStore().getCurrentPresetName());

    for (auto* knob : knobs)
        knob->refreshFromParameter();
    rateSwitch.refreshFromParameter();
    leftMeter.refreshFromSource();
    rightMeter.refreshFromSource();
}

void RebondoEditorComponent::paint(juce::Graphics& g)
{
    backgrounds[static_cast<std::size_t>(theme)].drawFitted(g, getLocalBounds().toFloat());
}

DelayMode RebondoEditorComponent::getMode() const
{
    // The parameter's range of 0 to 3 in whole steps keeps the cast within the enum. A new mode
    // needs a wider range, a text, a pair of pictures and a case in getTimeText.
    return static_cast<DelayMode>(static_cast<int>(parameters.getParameterValue(ids::mode)));
}

juce::String RebondoEditorComponent::getTimeText() const
{
    const auto textOf = [this](const char* id) { return parameters.getParameter(id).getCurrentValueAsText(); };

    // With the note at 1/4 this gives "1/4", "1/4." or "1/4T". The free mode leaves the switch and
    // is handled below it.
    switch (getMode())
    {
        case DelayMode::straight: return textOf(ids::timeSync);
        case DelayMode::dotted: return textOf(ids::timeSync) + ".";
        case DelayMode::triplet: return textOf(ids::timeSync) + "T";
        case DelayMode::free: break;
    }
    const juce::String milliseconds = textOf(ids::timeMs);
    // The test is on the text, so it relies on the two decimals that millisecondsText gives to
    // short times: 0 becomes "OFF", 12.5 becomes "12.50 ms" and 250 becomes "250 ms".
    return milliseconds == "0.00" ? "OFF" : milliseconds + " ms";
}

/** Leaves the other stages to work on the signal itself, at a wet level that makes up for the pan's 3 dB. */
void RebondoEditorComponent::removeDelay()
{
    parameters.setParameterValue(ids::mode, static_cast<float>(DelayMode::free));
    // At 0 ms the delay line returns the frame that is just coming in, so what is fed back is
    // still written but no longer heard. The free time glides, so the echoes take a moment to
    // close up.
    parameters.setParameterValue(ids::timeMs, 0.0f);
    parameters.setParameterValue(ids::dry, 0.0f);
    // The processor squares the level, so 123 means a gain of 1.23 * 1.23, about 1.51 or 3.6 dB.
    parameters.setParameterValue(ids::wet, 123.0f);
}

// The component receives references to this processor and its effect, so the editor has to be
// deleted before the processor. The caller owns the editor that is returned.
juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<RebondoEditorComponent>(*this, effect),
                                                  {layout::width, layout::height});
}
} // namespace kivo::rebondo
