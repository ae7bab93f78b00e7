#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace kivo::host
{
/** Applies "NAME=VALUE", with the name that hosts show and a value from 0 to 1. Throws if either is wrong. */
void applySetting(juce::AudioProcessor& processor, const juce::String& setting);

/** Applies each line of a file that is neither empty nor a # comment. */
void applySettingsFile(juce::AudioProcessor& processor, const juce::File& file);
} // namespace kivo::host
