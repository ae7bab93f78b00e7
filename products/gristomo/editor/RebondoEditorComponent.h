/*
 * Declares the panel that fills the editor shell and owns its controls, meters and preset bar. The
 * shell drives it through updateFromParameters(), and the private helpers split the building and
 * the refreshing into parts. The order of the members is part of the design, since later ones are
 * built from earlier ones.
 */
#pragma once

#include "framework/controls/KivoAudioRotarySprite2.h"
#include "framework/editor/EditorShell.h"
#include "framework/editor/Overlays.h"
#include "framework/meters/XeltPeakMeter.h"
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "products/gristomo/Processor.h"
#include "products/gristomo/editor/MeterSprite.h"
#include "products/gristomo/editor/Sprites.h"

namespace kivo::gristomo
{
/** Gristomo's panel: Spank on the left, Heat on the right, the three channels between them. */
class RebondoEditorComponent final : public EditorContent
{
public:
    explicit RebondoEditorComponent(TemplateEffectAudioProcessor& processor);

    void updateFromParameters() override;
    void paint(juce::Graphics& g) override;

private:
    void addPresetBar();
    void addRotaries();
    void addKeys();
    void showTheme(int theme);
    void showSolo(Solo solo);

    ParameterManager& parameters;
    const ThemedPictures backgrounds;
    // No theme has been shown yet, so the first refresh counts as a change.
    int shownTheme = -1;

    // Has to stay above the buttons and the theme switch, which keep pointers to these labels.
    KivoLabel themeHint, saveHint, resetHint;
    PresetActions presets;
    XeltPresetComboBox presetCombo;
    XeltPresetButton previousButton, nextButton, saveButton, resetButton;

    KivoAudioRotarySprite2 spankIntensityKnob, heatIntensityKnob, outputKnob;
    KivoAudioRotarySprite2 spankLevelFader, dryLevelFader, heatLevelFader;
    // Owns the solo keys and the switches, which are refreshed alike through their base class.
    juce::OwnedArray<ParameterComponentCompBase> keys;
    ToggleSpriteAutoGain autoGainSwitch;

    MeterSprite spankMeter, heatMeter;
    XeltPeakMeter outputMeter;

    ToggleSpriteThreeStages themeSwitch;
    OpenBypass bypassButton;
    BypassScreen bypassScreen;
};
} // namespace kivo::gristomo
