#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Presets on disk. A file holds, one to a line: the product's name, the number of entries, and for each entry a
    parameter's ID and its normalised value. */
namespace kivo
{
inline constexpr const char* presetExtension = "kivo";

struct PresetEntry
{
    juce::String parameterID;
    double normalisedValue; ///< As it stands in the file: perhaps out of range, or not finite.
};

struct PresetContents
{
    juce::String productName;
    std::vector<PresetEntry> entries;
};

/** Shared by all users on Windows, and under `$XDG_DATA_HOME` elsewhere. */
juce::File presetFolderPath(const juce::String& productName);

juce::String presetNameFromPath(const juce::File& file);

/** The presets in the folder and below it, in the byte order of their paths: the files whose names end in the
    extension, or in a dot and the extension. */
std::vector<juce::File> collectPresetFiles(const juce::File& folder, bool extensionFollowsDot);

/** As many entries as the file announces, up to the maximum. Nothing if the file cannot be opened. */
std::optional<PresetContents> readPresetFile(const juce::File& file, int maximumEntries);

/** A failure leaves an existing file as it was. */
bool writePresetFile(const juce::File& file, const PresetContents& contents);
} // namespace kivo
