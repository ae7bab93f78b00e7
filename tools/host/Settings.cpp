/*
 * Sets parameters from text by their displayed name, for single settings and for files, which stop
 * at the first bad line with the earlier ones already applied.
 */
#include "tools/host/Settings.h"

#include "tools/host/Errors.h"

namespace kivo::host
{
void applySetting(juce::AudioProcessor& processor, const juce::String& setting)
{
    // Splits at the last equals sign, so a name may hold one: A=B=0.5 sets A=B to 0.5.
    const auto name = setting.upToLastOccurrenceOf("=", false, false).trim();

    for (auto* parameter : processor.getParameters())
    {
        if (parameter->getName(100) != name) continue;

        const double value = parseNumber(name, setting.fromLastOccurrenceOf("=", false, false), 0.0, 1.0);
        parameter->setValueNotifyingHost(static_cast<float>(value));
        return;
    }
    fail("unknown parameter: " + name);
}

void applySettingsFile(juce::AudioProcessor& processor, const juce::File& file)
{
    if (!file.existsAsFile()) fail("no such file: " + file.getFullPathName());

    for (const auto& line : juce::StringArray::fromLines(file.loadFileAsString()))
        if (line.isNotEmpty() && !line.startsWithChar('#')) applySetting(processor, line);
}
} // namespace kivo::host
