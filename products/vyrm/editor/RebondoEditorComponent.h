/*
 * Holds the controls of the tape deck, in owning arrays or as plain members, and updates them from
 * the processor's parameters. Declaration order matters here: members are built from the top down
 * and destroyed from the bottom up. So the labels, the painter and the preset actions, which
 * controls refer to, exist before those controls and outlive them.
 */
#pragma once

#include "framework/controls/SmoothTrigger.h"
#include "framework/editor/EditorShell.h"
#include "framework/editor/Overlays.h"
#include "framework/meters/KivoAudioPeakMeterSingle.h"
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "products/vyrm/editor/SmoothRotary.h"
#include "products/vyrm/editor/SmoothSlider.h"
#include "products/vyrm/editor/SwitchImageTwoState.h"
#include "products/vyrm/editor/ToggleImageTwoState.h"

namespace kivo::vyrm
{
// Only references and pointers to these appear below, so the declarations are enough.
class TemplateEffectAudioProcessor;
struct ColourScheme;

/** Vyrm's tape deck: the preset bar, two reels between the meters, and a console of faders and switches. */
class RebondoEditorComponent final : public EditorContent
{
public:
    explicit RebondoEditorComponent(TemplateEffectAudioProcessor& processor);

    void updateFromParameters() override;
    void paint(juce::Graphics& g) override { background.drawFitted(g, getLocalBounds().toFloat()); }

private:
    /** Hidden until a control shows it. */
    juce::Label& addLabel(juce::Rectangle<int> bounds, const juce::String& text = {},
                          juce::Justification justification = juce::Justification::centredLeft);
    juce::Label& addReelLabel(juce::Rectangle<int> bounds);

    // The new control belongs to the group, so callers never delete it; the remaining arguments go
    // to its constructor.
    template <typename Control, typename... Arguments>
    void add(juce::OwnedArray<Control>& group, juce::Rectangle<int> bounds, Arguments&&... arguments)
    {
        place(*group.add(new Control(std::forward<Arguments>(arguments)...)), bounds);
    }

    void addPresetBar();
    void addControls();
    void applyScheme();

    const TemplateEffectAudioProcessor& processor;
    ParameterManager& parameters;
    // Points at an entry of colourSchemes, and is null until the first update.
    const ColourScheme* scheme = nullptr;
    Filmstrip background;
    // Shared by both reels, so that they use the same kept pictures.
    ReelPainter reelPainter;

    juce::OwnedArray<KivoLabel> labels;
    juce::Label& flangingInfoLabel;

    PresetActions presetActions;
    XeltPresetComboBox presetCombo;
    juce::OwnedArray<XeltPresetButton> presetButtons;
    juce::OwnedArray<SmoothTrigger> schemeButtons;
    juce::OwnedArray<KivoAudioPeakMeterSingle> meters;
    juce::OwnedArray<SmoothRotary> reels;
    juce::OwnedArray<SmoothSlider> faders;
    juce::OwnedArray<SwitchImageTwoState> switches;
    ToggleImageTwoState autoGainToggle;
    OpenBypass openBypass;
    BypassScreen bypassScreen;
};
} // namespace kivo::vyrm
