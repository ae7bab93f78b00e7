#pragma once

#include "framework/presets/PresetActions.h"
#include "framework/presets/PresetList.h"

namespace kivo
{
/** Names the current preset, in capitals, and drops the list from which another is loaded. */
class XeltPresetComboBox final : public juce::Component
{
public:
    /** What the box reads while the current preset is not in the list. */
    enum class Unlisted
    {
        showsDefaultName,
        showsOwnName
    };

    XeltPresetComboBox(PresetActions& actions, PresetComboLNF look, Unlisted unlisted = Unlisted::showsDefaultName);

    void setLook(PresetComboLNF newLook);

    /** Follows the store. Call it from the content's refresh. */
    void refreshPresetList();
    const juce::String& getText() const { return text; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void showPopup();

    PresetActions& actions;
    const PresetManager& store;
    PresetComboLNF look;
    const Unlisted unlisted;
    PresetList list{look};
    std::vector<PresetManager::Preset> listed; ///< As of when the list opened: a save may rescan the store meanwhile.
    juce::String text;
};
} // namespace kivo
