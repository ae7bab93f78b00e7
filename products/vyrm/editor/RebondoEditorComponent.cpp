/*
 * Builds the editor's controls, ties them to parameters and redraws them from polled values. The
 * constructor creates captions and hands them to the controls that show them, then lays the bypass
 * screen over the controls. After that, updateFromParameters picks the colour scheme, rereads the
 * bypass state, refreshes the preset list and moves reels and meters on. The background, knob
 * pictures and caption colours arrive with the first update, when applyScheme runs for the first
 * time.
 */
#include "products/vyrm/editor/RebondoEditorComponent.h"

#include "framework/editor/Fonts.h"
#include "products/vyrm/Parameters.h"
#include "products/vyrm/Processor.h"
#include "products/vyrm/editor/ColourSchemes.h"
#include "products/vyrm/editor/Layout.h"

namespace kivo::vyrm
{
namespace
{
constexpr float labelHeight = 11.0f;
constexpr float reelLabelHeight = 12.0f;

PresetRules presetRules()
{
    // The colour scheme is left out of both loading and resetting, so a change of preset doesn't
    // alter the look of the editor.
    return {.neverLoaded = {ids::colorScheme}, .neverReset = {ids::colorScheme}, .matchesAnyCase = true};
}

PresetComboLNF presetLook(const ColourScheme& scheme)
{
    const juce::Colour text(scheme.presetText), hoverText(scheme.presetHoverText);
    return {.font = fonts::rounded(14.5f),
            .arrow = picture("NextLight_png"),
            .boxFill = juce::Colours::transparentBlack,
            .normalTextColour = text,
            .hoverTextColour = hoverText,
            .listBackground = juce::Colour(scheme.listBackground),
            .itemTextColour = text,
            .highlightedItemTextColour = hoverText,
            .currentMarkColour = std::nullopt};
}
} // namespace

// Some initialisers call addLabel, which fills labels, so labels has to be declared above the
// members that use it. The first scheme only gives presetCombo a starting look; the first update
// sets the chosen one.
RebondoEditorComponent::RebondoEditorComponent(TemplateEffectAudioProcessor& owner)
    : processor(owner), parameters(owner.getParameterManager()), reelPainter(picture("Reel_png")),
      flangingInfoLabel(addLabel(layout::flangingInfoLabel, {}, juce::Justification::centred)),
      presetActions(owner, presetRules(), *this, fonts::label(14.0f)),
      presetCombo(presetActions, presetLook(colourSchemes.front()), XeltPresetComboBox::Unlisted::showsOwnName),
      autoGainToggle(parameters, ids::autoGain, picture("AutoGain_png"),
                     addLabel(layout::autoGainInfoLabel, {}, juce::Justification::centred)),
      openBypass(parameters, ids::power, {&addLabel(layout::bypassHoverLabel, "BYPASS")}),
      bypassScreen(parameters, ids::power, picture("Bypass_png"),
                   BypassScreen::VersionText{fonts::label(10.0f), juce::Colour(0xff8f8f8f)})
{
    addPresetBar();
    addControls();
    // Placed last, so that it lies in front of the controls added before it.
    place(bypassScreen, {layout::width, layout::height});

    // A caption that is showing as the screen comes up stays readable until the pointer moves on.
    for (auto* label : labels)
        label->toFront(false);
}

// The array owns the label and stores a pointer to it, so the returned reference stays good as
// more labels are added. It also lets applyScheme recolour every label in one pass.
juce::Label& RebondoEditorComponent::addLabel(juce::Rectangle<int> bounds, const juce::String& text,
                                              juce::Justification justification)
{
    juce::Label& label = *labels.add(new KivoLabel(text, fonts::label(labelHeight), justification));
    label.setBorderSize({});
    label.setBounds(bounds);
    addChildComponent(label);
    return label;
}

juce::Label& RebondoEditorComponent::addReelLabel(juce::Rectangle<int> bounds)
{
    juce::Label& label = addLabel(bounds);
    label.setFont(fonts::label(reelLabelHeight));
    label.setBorderSize({0, 5, 0, 0});
    return label;
}

void RebondoEditorComponent::addPresetBar()
{
    // The icon name makes two picture names: "Save" gives SaveLight_png and SaveDark_png.
    // applyScheme later picks one of the two by the scheme's iconVariant.
    const auto addButton = [this](juce::Rectangle<int> bounds, const juce::String& icon,
                                  void (PresetActions::*action)(), juce::Label* label)
    {
        XeltPresetButton::Options options{.pictures = {picture(icon + "Light_png"), picture(icon + "Dark_png")},
                                          .hoverFrame = 1,
                                          .caption = {label},
                                          .cursor = juce::MouseCursor::PointingHandCursor};
        add(presetButtons, bounds, std::move(options), [this, action] { (presetActions.*action)(); });
    };

    place(presetCombo, layout::presetCombo);
    addButton(layout::previousButton, "Previous", &PresetActions::selectPreviousPreset, nullptr);
    addButton(layout::nextButton, "Next", &PresetActions::selectNextPreset, nullptr);
    addButton(layout::saveButton, "Save", &PresetActions::showSaveDialog,
              &addLabel(layout::saveHoverLabel, "SAVE PRESET"));
    addButton(layout::loadButton, "Load", &PresetActions::showLoadDialog,
              &addLabel(layout::loadHoverLabel, "LOAD PRESET"));
    addButton(layout::resetButton, "Reset", &PresetActions::resetToDefault,
              &addLabel(layout::resetHoverLabel, "RESET"));
}

void RebondoEditorComponent::addControls()
{
    const HoverCaption schemeCaption{&addLabel(layout::colorHoverLabel, "COLOR")};
    // Button i stands for value i of the parameter, and updateFromParameters uses that value as an
    // index into colourSchemes. So the layout needs a rectangle for each scheme, in the same
    // order.
    for (std::size_t i = 0; i < colourSchemes.size(); ++i)
        add(schemeButtons, layout::schemeButtons[i], parameters, ids::colorScheme, static_cast<float>(i),
            schemeCaption);

    // The index picks both the bounds and the level, so layout::meters has to follow the numbering
    // in AurvexEffect.
    for (const int index : {AurvexEffect::inputLeftMeter, AurvexEffect::inputRightMeter, AurvexEffect::outputLeftMeter,
                            AurvexEffect::outputRightMeter})
        add(meters, layout::meters[index], processor.getLevelSource(), index, KivoAudioPeakMeterSingle::Style::bar,
            juce::Colour(0xffff9985));

    add(reels, layout::driveKnob, parameters, ids::drive, reelPainter, addReelLabel(layout::driveValueLabel));
    add(reels, layout::outputKnob, parameters, ids::output, reelPainter, addReelLabel(layout::outputValueLabel));

    const auto addFader = [this](const char* id, const layout::Fader& fader, juce::Label* infoLabel = nullptr)
    { add(faders, fader.bounds, parameters, id, fader.drawOffset, addLabel(fader.valueLabel), infoLabel); };

    // Mix and Wear share one info label, as the flanging text depends on both.
    addFader(ids::mix, layout::mixFader, &flangingInfoLabel);
    addFader(ids::noise, layout::noiseFader);
    addFader(ids::wear, layout::wearFader, &flangingInfoLabel);
    addFader(ids::glue, layout::glueFader);
    addFader(ids::presence, layout::presenceFader);
    addFader(ids::hiShape, layout::hiShapeFader);
    addFader(ids::loShape, layout::loShapeFader);

    add(switches, layout::inputSwitch, parameters, ids::input);
    add(switches, layout::modelSwitch, parameters, ids::model);
    place(autoGainToggle, layout::autoGainToggle);
    place(openBypass, layout::openBypass);
}

void RebondoEditorComponent::updateFromParameters()
{
    const auto value = [this](const char* id) { return parameters.getParameterValue(id); };

    // The value is used as an index, so the parameter's range must not go past the last scheme.
    const ColourScheme* const chosen = &colourSchemes[static_cast<std::size_t>(value(ids::colorScheme))];
    // The exchange stores the new scheme and returns the old one, so the scheme is applied only on
    // a change. At the first call the old one is null, so it is applied whatever the value.
    if (std::exchange(scheme, chosen) != chosen) applyScheme();

    // This comes before isVisible is read below, so that reels and meters follow the current
    // bypass state.
    bypassScreen.updateVisibility();
    presetCombo.refreshPresetList();

    // Wear wavers the tape's delay, so that it combs with whatever Mix leaves of the dry signal.
    const bool flanging = value(ids::mix) < 100.0f && value(ids::wear) > 0.0f;
    // With Mix at 80 and Wear at 10 the text is there; with Mix at 100 or Wear at 0 it is empty.
    flangingInfoLabel.setText(flanging ? "TAPE FLANGING: ON" : "", juce::dontSendNotification);

    const bool bypassed = bypassScreen.isVisible();
    // Reels advance under the bypass screen too, because their smoothers are stepped once a tick;
    // the meters can wait.
    for (auto* reel : reels)
        reel->advance(processor.isPlaying(), bypassed);
    if (bypassed) return;

    for (auto* meter : meters)
        meter->refreshFromSource();
}

void RebondoEditorComponent::applyScheme()
{
    background = picture(scheme->background);
    presetCombo.setLook(presetLook(*scheme));

    for (auto* button : presetButtons)
        button->setImageIndex(scheme->iconVariant);
    for (auto* fader : faders)
        fader->setKnobImage(picture(scheme->faderKnob));
    for (auto* selector : switches)
        selector->setHoverColour(juce::Colour(scheme->switchPreview));
    for (auto* label : labels)
        label->setColour(juce::Label::textColourId, juce::Colour(scheme->labelText));

    repaint();
}

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The refresh interval is the tick that SmoothRotary's smoothers are set for, so changing one
    // without the other alters the reels' speed. The default scale is about 1.047.
    return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<RebondoEditorComponent>(*this),
                                                  {.baseWidth = layout::width,
                                                   .baseHeight = layout::height,
                                                   .refreshIntervalMs = SmoothRotary::tickMs,
                                                   .scalable = true,
                                                   .defaultScale = 445.0f / 425.0f});
}
} // namespace kivo::vyrm
