#pragma once

#include "framework/editor/EditorShell.h"
#include "framework/editor/Overlays.h"
#include "framework/meters/KivoAudioPeakMeterSingle.h"
#include "framework/presets/XeltPresetButton.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "products/halcyra/editor/CaptionLayout.h"
#include "products/halcyra/editor/Decorations.h"
#include "products/halcyra/editor/Joysticks.h"
#include "products/halcyra/editor/SectorControls.h"
#include "products/halcyra/editor/SliderControls.h"

namespace kivo::halcyra
{
class TemplateEffectAudioProcessor;

/** Halcyra's console: the echo section on the left, the space section on the right, and their mix between. */
class RebondoEditorComponent final : public EditorContent
{
public:
    explicit RebondoEditorComponent(TemplateEffectAudioProcessor& processor);

    void updateFromParameters() override;
    void paint(juce::Graphics& g) override;

private:
    using Section = std::vector<juce::Component*>;

    /** Builds a control and shows it over those added before. It is refreshed and themed if it can be. */
    template <typename Control, typename... Arguments>
    Control& add(juce::Rectangle<int> bounds, Arguments&&... arguments);

    /** The same for a control that edits one parameter and shows it in a caption. */
    template <typename Control, typename... Arguments>
    Control& addSlider(juce::Rectangle<int> bounds, const char* id, const captions::Caption& caption,
                       Arguments&&... arguments);

    void addButton(juce::Rectangle<int> bounds, XeltPresetButton::Options options, std::function<void()> action);
    juce::Label* addCaption(const captions::Caption& caption);

    void addTopBar();
    void addMeters();
    void addEchoSection();
    void addMixSection();
    void addSpaceSection();

    void applyTheme(std::size_t theme);
    void showPlayingStep();
    bool isSwitchedOn(const char* id) const { return isOn(parameters.getParameterValue(id)); }

    TemplateEffectAudioProcessor& processor;
    ParameterManager& parameters;
    PresetActions presets;
    juce::Random random;
    const ThemedPicture backgrounds;
    std::optional<std::size_t> currentTheme;

    juce::OwnedArray<KivoLabel> labels;
    juce::OwnedArray<juce::Component> controls;

    std::vector<std::function<void()>> refreshers;
    std::vector<std::function<void(std::size_t theme)>> themeFollowers;
    Section echoSection, spaceSection;
    std::vector<KivoAudioGridControl*> echoSteps;
};
} // namespace kivo::halcyra
