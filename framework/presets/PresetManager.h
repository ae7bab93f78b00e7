#pragma once

#include "framework/processor/ProcessorBase.h"

namespace kivo
{
/** How one product's presets differ from another's. */
struct PresetRules
{
    // What presets leave alone, by parameter ID. Every parameter is saved all the same.
    juce::StringArray neverLoaded{};
    juce::StringArray neverReset{};
    juce::StringArray keptByShortFile{}; ///< Reset by the user, but not by a file that has too few entries.

    const char* lockSwitch = nullptr; ///< While this is on,
    const char* locked = nullptr;     ///< this is not loaded.

    bool matchesAnyCase = false; ///< Failing an exact match, the current name finds a preset in any letter case.

    /** Lists only the files whose names end in ".kivo", where others list any name that ends in "kivo" and take all but
        its last five letters for the preset's name. */
    bool extensionFollowsDot = false;

    /** Next and previous go by the file that this editor last loaded or saved, not by the current name. They do
        nothing while that file is not listed, and load a lone preset afresh. */
    bool stepsByFile = false;
};

/** A product's preset store: lists its folder, and moves the parameters to and from files. The current preset's name
    lives in the processor, which saves it with the project. A failure carries a text for the user and changes nothing.
    Message thread only. */
class PresetManager
{
public:
    struct Preset
    {
        juce::File file;
        juce::String name;
    };

    PresetManager(ProcessorBase& processor, PresetRules rules);

    const juce::File& getPresetFolder() const { return presetFolder; }

    /** Scanned at construction and after saving. A file without a name is left out. */
    const std::vector<Preset>& getPresets() const { return presets; }

    juce::String getCurrentPresetName() const { return processor.getCurrentPresetName(); }
    juce::String getDefaultPresetName() const { return processor.getProductInfo().defaultPresetName; }

    /** Its place in the list: by its path, or else by its name. */
    std::optional<std::size_t> findCurrentPreset() const;

    juce::Result savePresetFile(const juce::File& file);
    juce::Result loadPresetFile(const juce::File& file);
    void resetToDefault();

    /** Load the current preset's neighbour, round the ends of the list. Without one, the first or the last. */
    juce::Result selectNextPreset() { return step(1); }
    juce::Result selectPreviousPreset() { return step(-1); }

private:
    void rescanPresets();
    void setCurrentFile(const juce::File& file);
    bool isLoaded(const Parameter& parameter) const;
    void resetParameterToDefault(Parameter& parameter) const;
    std::optional<std::size_t> find(const std::function<bool(const Preset&)>& matches) const;
    juce::Result step(int direction);

    ProcessorBase& processor;
    ParameterManager& parameters;
    const PresetRules rules;
    const juce::File presetFolder;
    std::vector<Preset> presets;
    juce::File currentFile;
    juce::File refusedFile; ///< Where a step last failed, so that the next one gets past it.
};
} // namespace kivo
