/*
 * Holds the parts of the editor as members, in an order that matters. References run between them:
 * the pad and the toolbar write into the readout strip, the bottom controls use the hover labels,
 * and the combo box works through the presets. What is referred to is declared first, so that it
 * is built before its users and destroyed after them.
 */
#pragma once

#include "framework/controls/SmoothTrigger.h"
#include "framework/editor/EditorShell.h"
#include "framework/editor/Overlays.h"
#include "framework/meters/XeltPeakMeter.h"
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "products/sleekmaro/Processor.h"
#include "products/sleekmaro/editor/Controls.h"
#include "products/sleekmaro/editor/Displays.h"
#include "products/sleekmaro/editor/Joystick.h"

namespace kivo::sleekmaro
{
/** Sleekmaro's editor content: a toolbar, the plot with the node pad and its readouts, and a row of controls. */
class RebondoEditorComponent final : public EditorContent
{
public:
    explicit RebondoEditorComponent(TemplateEffectAudioProcessor& processor);

    void updateFromParameters() override;

    void paint(juce::Graphics& g) override { background.drawFrame(g, 0, getLocalBounds()); }
    // Reached when the pointer is over bare background, for instance after leaving the pad, whose
    // own mouseMove() then no longer runs to hide them.
    void mouseMove(const juce::MouseEvent&) override { readouts.hideReadouts(); }

private:
    void applyColorScheme();

    ParameterManager& parameters;
    int colorScheme = -1;
    Filmstrip background;

    LogGrid logGrid;
    Spectrum outputSpectrum;
    Curve curve;
    ReadoutStrip readouts;
    Joystick nodePad;

    KivoLabel soloLabel, focusLabel, outputLabel, meterLabel;
    SmoothToggle soloToggle;
    SmoothSlider focusSlider, outputSlider;
    XeltPeakMeter peakMeter;

    std::array<SmoothTrigger, 3> colorTriggers;
    SmoothToggle2 algoModeToggle, sideChainToggle;

    PresetActions presets;
    XeltPresetComboBox presetComboBox;
    XeltPresetButton previousPresetButton, nextPresetButton, savePresetButton, loadPresetButton, resetPresetButton;

    OpenBypass bypassButtonLeft, bypassButtonRight;
    BypassScreen bypassScreen;
};
} // namespace kivo::sleekmaro
