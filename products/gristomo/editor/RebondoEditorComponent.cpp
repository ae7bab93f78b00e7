/*
 * Builds the panel and keeps it in step with the parameters. The constructor creates the controls
 * from small tables and kinds, then places them by the numbers in the layout. From then on
 * updateFromParameters() pulls the current state into the controls, and the theme and solo state
 * fan out from there to whatever depends on them. Painting draws only the background of the theme
 * last shown; the child components draw themselves on top. The processor's createEditor() is
 * defined here too and wraps the panel in the editor shell.
 */
#include "products/gristomo/editor/RebondoEditorComponent.h"

#include "framework/editor/Fonts.h"
#include "products/gristomo/Parameters.h"
#include "products/gristomo/Processor.h"

namespace kivo::gristomo
{
namespace
{
// One switch of the bottom row. Its position is not stored here: it follows from the row's place
// in the table.
struct KeyRow
{
    const char* parameterID;
    const char* caption;
    const char* pictureName;
};

/** In the order of the layout's switches. */
// clang-format off
constexpr KeyRow switchTable[] = {
    {ids::punch,           "EXTRA PUNCH", "Punch"},
    {ids::smack,           "EXTRA SMACK", "Smack"},
    {ids::sideChainFilter, "LO-PRESERVE", "SideChain"},
    {ids::mono,            "MONO",        "Mono"},
    {ids::extraHot,        "EXTRA HOT",   "ExtraHot"},
    {ids::tone,            "TONE",        "Tone"},
    {ids::heatHighPass,    "LO-PRESERVE", "LowPreserve"},
    {ids::heatLowPass,     "HI-CUT",      "HiCut"},
};
// clang-format on

constexpr std::pair<Solo, const char*> soloTable[] = {
    {Solo::spank, "SoloSpank"}, {Solo::dry, "SoloDry"}, {Solo::heat, "SoloHeat"}};

// What sets one kind of rotary control apart from another. Knobs and faders share a class and
// differ only in these values.
struct RotaryKind
{
    const char* pictureName;
    float fontHeight;
    int valueLineHeight;
    int sideInset = 0;
    double dragPixels = 250.0;
};

constexpr RotaryKind largeKnob{"KnobL", 11.0f, layout::intensityValueLine};
constexpr RotaryKind smallKnob{"KnobS", 9.0f, layout::outputValueLine, layout::outputInset};
// The drag length is the layout's fader travel, 117, in place of the 250 that the knobs keep. A
// change to the travel in the layout therefore carries over to the drag.
constexpr RotaryKind fader{"Fader", 10.0f, layout::faderValueLine, layout::faderInset, layout::faderTravel};

// The braced return builds the control directly in the member that it initialises, so the control
// needs no copy or move. The same holds for hint().
KivoAudioRotarySprite2 rotary(ParameterManager& parameters, const char* parameterID, const RotaryKind& kind)
{
    const KivoAudioRotarySprite2::Options options{.captionColours = captionColours,
                                                  .font = fonts::label(kind.fontHeight),
                                                  .valueLineHeight = kind.valueLineHeight,
                                                  .sideInset = kind.sideInset,
                                                  .dragPixels = kind.dragPixels,
                                                  .wheelAndAltClick = true};
    return {parameters, parameterID, themedPictures(kind.pictureName, Filmstrip::Direction::horizontal), options};
}

KivoLabel hint(const char* text)
{
    return {text, fonts::rounded(10.0f)};
}

PresetComboLNF comboLook()
{
    const juce::Colour highlight(0xffcc8166);
    return {.font = fonts::rounded(11.0f),
            .arrow = picture("ListArrow"),
            .hoverTextColour = highlight,
            .highlightedItemTextColour = highlight};
}
} // namespace

// Members are initialised in the order of their declaration in the header, whatever the order
// here. The buttons take pointers to the hints, and the combo box takes the preset actions, so
// those have to be declared first. The theme is listed as never loaded and never reset, which
// keeps it out of the reach of presets.
RebondoEditorComponent::RebondoEditorComponent(TemplateEffectAudioProcessor& processor)
    : parameters(processor.getParameterManager()), backgrounds(themedPictures("Background")),
      themeHint(hint("CHANGE COLOR")), saveHint(hint("SAVE PRESET")), resetHint(hint("RESET")),
      presets(processor, {.neverLoaded = {ids::theme}, .neverReset = {ids::theme}, .extensionFollowsDot = true}, *this,
              fonts::label(13.0f)),
      presetCombo(presets, comboLook()),
      previousButton({.pictures = {picture("Previous")}}, [this] { presets.selectPreviousPreset(); }),
      nextButton({.pictures = {picture("Next")}}, [this] { presets.selectNextPreset(); }),
      saveButton({.pictures = {picture("Save")}, .caption = {&saveHint}}, [this] { presets.showSaveDialog(); }),
      resetButton({.pictures = {picture("Reset")}, .caption = {&resetHint}}, [this] { presets.resetToDefault(); }),
      spankIntensityKnob(rotary(parameters, ids::spankIntensity, largeKnob)),
      heatIntensityKnob(rotary(parameters, ids::heatIntensity, largeKnob)),
      outputKnob(rotary(parameters, ids::output, smallKnob)),
      spankLevelFader(rotary(parameters, ids::spankLevel, fader)),
      dryLevelFader(rotary(parameters, ids::dryLevel, fader)),
      heatLevelFader(rotary(parameters, ids::heatLevel, fader)),
      autoGainSwitch(parameters, ids::autoGain, themedPictures("AutoGain")),
      spankMeter(processor.getLevelSource(), AurvexEffect::spankMeter, MeterSprite::Edge::left),
      heatMeter(processor.getLevelSource(), AurvexEffect::heatMeter, MeterSprite::Edge::right),
      outputMeter(parameters, ids::meterMode, processor.getOutputLevels(), fonts::label(8.0f)),
      themeSwitch(parameters, ids::theme, picture("ThemeSwitch"), {0, 1, 2}, {&themeHint}),
      bypassButton(parameters, ids::power), bypassScreen(parameters, ids::power, picture("Bypass"))
{
    addPresetBar();
    addRotaries();
    addKeys();

    place(spankMeter, layout::spankMeter);
    place(heatMeter, layout::heatMeter);
    place(outputMeter, layout::outputMeter);
    place(bypassButton, layout::bypassButton);
    // Covers the whole panel of 844 by 420 and is placed last, because JUCE draws later children
    // over earlier ones.
    place(bypassScreen, {layout::width, layout::height});
}

void RebondoEditorComponent::addPresetBar()
{
    place(themeSwitch, layout::themeSwitch);
    place(presetCombo, layout::presetCombo);
    place(previousButton, layout::previousButton);
    place(nextButton, layout::nextButton);
    place(saveButton, layout::saveButton);
    place(resetButton, layout::resetButton);

    for (const auto& [label, bounds] :
         {std::pair{&themeHint, layout::themeHint}, {&saveHint, layout::saveHint}, {&resetHint, layout::resetHint}})
    {
        label->setBounds(bounds);
        // Adds the hint without making it visible, so it stays hidden until something shows it.
        // The theme, save and reset buttons hold the pointers to these labels.
        addChildComponent(label);
    }
}

void RebondoEditorComponent::addRotaries()
{
    place(spankIntensityKnob, layout::spankIntensityKnob);
    place(heatIntensityKnob, layout::heatIntensityKnob);
    place(outputKnob, layout::outputKnob);
    place(spankLevelFader, layout::faders[0]);
    place(dryLevelFader, layout::faders[1]);
    place(heatLevelFader, layout::faders[2]);
}

void RebondoEditorComponent::addKeys()
{
    // The table and the layout's solo rectangles are paired by index, both in the order Spank,
    // dry, Heat. Reordering one without the other would put a key in another channel's place.
    for (std::size_t i = 0; const auto& [solo, pictureName] : soloTable)
    {
        auto key = std::make_unique<ToggleSpriteWithButtonDownVal>(parameters, ids::solo, static_cast<float>(solo),
                                                                   themedPictures(pictureName));
        // The array takes ownership and returns a plain pointer, which stays valid for as long as
        // the key is in the array.
        place(*keys.add(std::move(key)), layout::soloButtons[i++]);
    }

    // Paired by index as well, so a new row needs a new rectangle at the same position. Row 4,
    // EXTRA HOT, takes the rectangle that starts at x = 543, the first on the Heat side.
    for (std::size_t i = 0; const auto& [parameterID, caption, pictureName] : switchTable)
    {
        auto key = std::make_unique<ToggleSpriteLabel>(parameters, parameterID, caption, themedPictures(pictureName));
        place(*keys.add(std::move(key)), layout::switches[i++]);
    }

    place(autoGainSwitch, layout::autoGainSwitch);
}

// Pulls the state instead of listening for changes, so it is meant to be called again and again.
// The theme and the keys repaint only when what they show has changed.
void RebondoEditorComponent::updateFromParameters()
{
    showTheme(currentTheme(parameters));
    // The parameter is a float; it is cut to a whole number first and then read as the enum.
    showSolo(static_cast<Solo>(static_cast<int>(parameters.getParameterValue(ids::solo))));

    for (auto* control :
         {&spankIntensityKnob, &heatIntensityKnob, &outputKnob, &spankLevelFader, &dryLevelFader, &heatLevelFader})
        control->refreshFromParameter();
    for (auto* key : keys)
        key->refreshFromParameter();
    autoGainSwitch.refreshFromParameter();

    spankMeter.refreshFromSource();
    heatMeter.refreshFromSource();
    outputMeter.refreshMode();

    presetCombo.refreshPresetList();
    themeSwitch.updateFromParameter();
    bypassScreen.updateVisibility();
}

void RebondoEditorComponent::showTheme(int theme)
{
    // Stores the new theme and compares the old one in a single step. As shownTheme starts at -1,
    // the first call with a theme of 0 or more gets past this line and sets the colours.
    if (std::exchange(shownTheme, theme) == theme) return;

    for (auto* label : {&themeHint, &saveHint, &resetHint})
        label->setColour(juce::Label::textColourId, captionColours.forTheme(theme));
    outputMeter.setTextColour(theme == 0 ? juce::Colours::white : juce::Colour(0xff63aacf));
    // The background belongs to this component, so a new theme needs a repaint of the whole panel.
    repaint();
}

void RebondoEditorComponent::showSolo(Solo solo)
{
    spankLevelFader.setActive(isAudible(Solo::spank, solo));
    dryLevelFader.setActive(isAudible(Solo::dry, solo));
    heatLevelFader.setActive(isAudible(Solo::heat, solo));
    // Auto gain can be switched only while no channel is soloed. With a solo active, the key is
    // dimmed and ignores clicks.
    autoGainSwitch.setEnabledDimmed(solo == Solo::off);
}

void RebondoEditorComponent::paint(juce::Graphics& g)
{
    // Before the first refresh the theme is -1, which becomes a huge number as std::size_t, fails
    // the comparison and leaves the background undrawn.
    if (const auto theme = static_cast<std::size_t>(shownTheme); theme < backgrounds.size())
        backgrounds[theme].drawFitted(g, getLocalBounds().toFloat());
}

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The shell takes the panel over as a unique_ptr, and the caller owns the returned shell, as
    // JUCE expects of createEditor().
    return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<RebondoEditorComponent>(*this),
                                                  {.baseWidth = layout::width, .baseHeight = layout::height});
}
} // namespace kivo::gristomo
