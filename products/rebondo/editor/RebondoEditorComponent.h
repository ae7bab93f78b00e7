/*
 * Declares a panel that holds its controls as members or in arrays that own them, so they are
 * deleted along with it. The parameters are held by reference and must outlive the panel.
 */
#pragma once

#include "framework/controls/KivoAudioRotarySprite2.h"
#include "framework/controls/SwitchSprite.h"
#include "framework/controls/TindermarlEditBoxControl.h"
#include "framework/controls/ToggleSprite2.h"
#include "framework/controls/TriggerButton2.h"
#include "framework/editor/EditorShell.h"
#include "framework/meters/MeterSprite.h"
#include "framework/presets/PresetActions.h"
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetLabel.h"
#include "products/rebondo/DelayTime.h"

namespace kivo::rebondo
{
/** Rebondo's front panel. The note-value knob and the milliseconds knob share one place; the mode picks which shows. */
class RebondoEditorComponent final : public EditorContent
{
public:
    RebondoEditorComponent(ProcessorBase& processor, const Aurvex::LevelSource& levels);

    void updateFromParameters() override;
    void paint(juce::Graphics& g) override;

private:
    void addKnobs();
    void addToggles();
    void addDisplay();
    void addPresetBar();

    DelayMode getMode() const;
    juce::String getTimeText() const;
    void removeDelay();

    ParameterManager& parameters;
    const std::array<Filmstrip, 2> backgrounds;
    int theme = 0;

    // An `OwnedArray` deletes what it holds, so a knob added here must not be deleted elsewhere.
    juce::OwnedArray<KivoAudioRotarySprite2> knobs;
    // Held by their base class, so that different kinds of switch can share one array.
    juce::OwnedArray<ParameterComponentDiscrete> toggles;
    SwitchSprite rateSwitch;
    juce::Label timeReadout;
    TindermarlEditBoxControl timeEditBox;
    MeterSprite leftMeter;
    MeterSprite rightMeter;
    TriggerButton2 logoTrigger;

    // Declared ahead of the label and the buttons, so it is built before them and destroyed after
    // them.
    PresetActions presets;
    XeltPresetLabel presetLabel;
    juce::OwnedArray<XeltPresetButton> presetButtons;
};
} // namespace kivo::rebondo
