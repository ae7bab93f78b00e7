/*
 * Holds the list of a product's presets and carries parameter values between the processor and the
 * files. A load or save that succeeds records its file here and its name in the processor. The two
 * can drift apart when the processor's name changes by another way, so the current preset is
 * looked up by both and then by name alone. Stepping starts from that place, or from the file that
 * last failed to load.
 */
#include "framework/presets/PresetManager.h"

#include "framework/presets/PresetFiles.h"

namespace kivo
{
PresetManager::PresetManager(ProcessorBase& owner, PresetRules productRules)
    : processor(owner), parameters(owner.getParameterManager()), rules(std::move(productRules)),
      presetFolder(presetFolderPath(owner.getName()))
{
    presetFolder.createDirectory(); // Without it the list is empty, and saving there reports the failure.
    rescanPresets();
}

void PresetManager::rescanPresets()
{
    presets.clear();
    for (const auto& file : collectPresetFiles(presetFolder, rules.extensionFollowsDot))
        if (const auto name = presetNameFromPath(file); name.isNotEmpty()) presets.push_back({file, name});
}

std::optional<std::size_t> PresetManager::find(const std::function<bool(const Preset&)>& matches) const
{
    // Runs backwards, so of several presets with one name the last in path order wins.
    for (std::size_t i = presets.size(); i-- > 0;)
        if (matches(presets[i])) return i;
    return std::nullopt;
}

std::optional<std::size_t> PresetManager::findCurrentPreset() const
{
    const juce::String name = getCurrentPresetName();

    // The path tells apart presets of the same name in different folders. It counts only while the
    // name agrees, so an outdated file does not hide a newer name.
    auto found = find([&](const Preset& preset) { return preset.name == name && preset.file == currentFile; });
    if (!found) found = find([&](const Preset& preset) { return preset.name == name; });
    if (!found && rules.matchesAnyCase)
        found = find([&](const Preset& preset) { return preset.name.equalsIgnoreCase(name); });
    return found;
}

juce::Result PresetManager::savePresetFile(const juce::File& file)
{
    PresetContents contents{processor.getName(), {}};
    for (const Parameter* parameter : parameters.getParameters())
        contents.entries.push_back({parameter->paramID, parameter->getValue()});

    if (!writePresetFile(file, contents)) return juce::Result::fail("Could not save \"" + file.getFileName() + "\".");

    // Comes before the rescan, because `file` could refer into the list that the rescan clears.
    setCurrentFile(file);
    rescanPresets();
    return juce::Result::ok();
}

// Both checks come before the first change, so a refused file leaves the parameters alone. Entries
// are matched by ID, but a short file is judged by its count: with 40 parameters and 38 entries,
// the last two are reset unless a rule exempts them.
juce::Result PresetManager::loadPresetFile(const juce::File& file)
{
    const auto& all = parameters.getParameters();
    const auto contents = readPresetFile(file, static_cast<int>(all.size()));

    if (!contents) return juce::Result::fail("Could not open \"" + file.getFileName() + "\".");
    if (contents->productName != processor.getName())
        return juce::Result::fail("This is not a " + processor.getName() + " preset!");

    // A value of 1.7 is taken as 1, but NaN would pass through the clamp and has to be skipped.
    for (const auto& [id, value] : contents->entries)
        if (Parameter* const parameter = parameters.findParameter(id);
            parameter != nullptr && isLoaded(*parameter) && std::isfinite(value))
            parameter->restore(parameter->convertFrom0to1(static_cast<float>(std::clamp(value, 0.0, 1.0))));

    // A short file comes from an older version, which lacked the last parameters.
    for (std::size_t i = contents->entries.size(); i < all.size(); ++i)
        if (!rules.keptByShortFile.contains(all[i]->paramID)) resetParameterToDefault(*all[i]);

    setCurrentFile(file);
    return juce::Result::ok();
}

void PresetManager::resetToDefault()
{
    for (Parameter* parameter : parameters.getParameters())
        resetParameterToDefault(*parameter);

    // Without a file, stepping by file starts again from an end of the list.
    currentFile = refusedFile = juce::File();
    processor.setCurrentPresetName(getDefaultPresetName());
}

void PresetManager::setCurrentFile(const juce::File& file)
{
    currentFile = file;
    refusedFile = juce::File();
    processor.setCurrentPresetName(presetNameFromPath(file));
}

bool PresetManager::isLoaded(const Parameter& parameter) const
{
    // Looked up for each entry, not once for the whole load. Without a lock switch nothing is
    // locked.
    const bool lockIsOn = rules.lockSwitch != nullptr && isOn(parameters.getParameterValue(rules.lockSwitch));
    return !rules.neverLoaded.contains(parameter.paramID) && !(lockIsOn && parameter.paramID == rules.locked);
}

void PresetManager::resetParameterToDefault(Parameter& parameter) const
{
    // The default is already in the parameter's own range, unlike the values in a file, which are
    // converted first.
    if (!rules.neverReset.contains(parameter.paramID)) parameter.restore(parameter.getDefinition().defaultValue);
}

juce::Result PresetManager::step(int direction)
{
    const bool hasFile = currentFile != juce::File();
    const auto current = rules.stepsByFile && !hasFile ? std::nullopt : findCurrentPreset();
    // When stepping by file, having no file yet means starting at an end, but a file that is not
    // listed means staying put.
    if (presets.empty() || (rules.stepsByFile && hasFile && !current)) return juce::Result::ok();

    const auto refused = find([this](const Preset& preset) { return preset.file == refusedFile; });
    const auto origin = refused ? refused : current;
    const std::size_t count = presets.size();
    // Adding count - 1 steps back without going below zero: of 5 presets, 2 leads to 6 % 5 = 1.
    // With no origin, next gives 5 % 5 = 0 and previous gives 4.
    const std::size_t target =
        (direction > 0 ? origin.value_or(count - 1) + 1 : origin.value_or(0) + count - 1) % count;

    // Cleared even if nothing is loaded. With a good preset and a broken one, the step after the
    // failure comes back to the good one, which is current already, and the step after that tries
    // the broken one again.
    refusedFile = juce::File();
    if (target == current && !rules.stepsByFile) return juce::Result::ok();

    const auto result = loadPresetFile(presets[target].file);
    if (result.failed()) refusedFile = presets[target].file;
    return result;
}
} // namespace kivo
