#pragma once

#include "framework/editor/Alert.h"
#include "framework/presets/PresetManager.h"

namespace kivo
{
/** What the widgets of a preset bar do: the store's operations, with their file dialogs and an alert for whatever
    fails. Nothing here blocks, and all of it may be destroyed while it shows. */
class PresetActions final : private juce::ComponentListener
{
public:
    /** Alerts appear on the content. */
    PresetActions(ProcessorBase& processor, PresetRules rules, juce::Component& content, const juce::Font& alertFont);
    ~PresetActions() override { owner.removeComponentListener(this); }

    const PresetManager& getStore() const { return store; }

    void showSaveDialog();
    void showLoadDialog();
    void resetToDefault();
    void selectNextPreset() { report(store.selectNextPreset()); }
    void selectPreviousPreset() { report(store.selectPreviousPreset()); }
    void load(const juce::File& file) { report(store.loadPresetFile(file)); }

    /** An alert gives way to whatever the user does next with the presets. */
    void dismissAlert() { alert.setVisible(false); }

    /** Saves under a name from the dialog, adding the extension if it lacks it. */
    void saveAs(const juce::File& chosen);

private:
    void choose(const juce::String& title, int browserFlags, std::function<void(const juce::File&)> onChosen);
    void report(const juce::Result& result);
    void componentParentHierarchyChanged(juce::Component&) override;

    juce::Component& owner;
    PresetManager store;
    Alert alert;
    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace kivo
