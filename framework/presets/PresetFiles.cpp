/*
 * Presets are listed, read and written here as lines of plain text. Listing walks a folder and
 * sorts what it finds by path. Reading loads a limited number of bytes and picks the lines apart,
 * while writing builds the whole text first and swaps it in by a rename. No state is kept between
 * calls, and values are passed on unchecked, so the caller must deal with those that are out of
 * range or not finite.
 */
#include "framework/presets/PresetFiles.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <sstream>

namespace kivo
{
namespace
{
namespace fs = std::filesystem;

// 262144 bytes. A longer file is cut there, and lines beyond the cut read as empty.
constexpr juce::int64 maximumBytesRead = 1 << 18;

#if JUCE_WINDOWS
constexpr const char* lineEnd = "\r\n";
#else
constexpr const char* lineEnd = "\n";
#endif

juce::File dataFolder()
{
#if JUCE_WINDOWS
    return juce::File::getSpecialLocation(juce::File::commonApplicationDataDirectory);
#else
    const auto chosen = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    // A relative path in the variable is ignored in favour of the home folder.
    if (chosen.startsWithChar('/')) return chosen;
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
#endif
}

fs::path toPath(const juce::File& file)
{
    // The cast marks the bytes as UTF-8. As plain char, Windows would take them to be in its own
    // code page.
    return reinterpret_cast<const char8_t*>(file.getFullPathName().toRawUTF8());
}

bool hasPresetExtension(const juce::File& file)
{
    return file.getFileName().endsWith(presetExtension);
}

/** `ancestors` holds the real paths of the folders above, so that a link back to one of them is not followed. */
void walk(const juce::File& folder, std::set<fs::path> ancestors, const juce::String& ending,
          std::vector<juce::File>& presets)
{
    std::error_code error;
    // The set is a copy for each branch, so a folder reached by two links is listed twice and only
    // a loop is cut short. A folder that cannot be resolved yields nothing.
    if (!ancestors.insert(fs::canonical(toPath(folder), error)).second || error) return;

    for (const auto& child : folder.findChildFiles(juce::File::findFilesAndDirectories, false))
    {
        if (child.isDirectory()) walk(child, ancestors, ending, presets);
        else if (child.getFileName().endsWith(ending) && fs::is_regular_file(toPath(child), error))
            presets.push_back(child);
    }
}

/** Empty at the end of the file, and where the bytes are not text. */
juce::String readLine(std::istream& stream)
{
    std::string line;
    std::getline(stream, line);
    // Lets a file with Windows line ends be read anywhere.
    std::erase(line, '\r');
    return juce::CharPointer_UTF8::isValidString(line.c_str(), static_cast<int>(line.size())) ? line : std::string();
}

/** The number that the line starts with, or else 0. JUCE's own reader overflows on a long exponent. */
double parseValue(const juce::String& line)
{
    // std::from_chars accepts neither leading blanks nor a plus sign.
    const std::string digits = line.trimStart().trimCharactersAtStart("+").toStdString();

    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "1e999" becomes NaN, which loading skips, while text that is no number leaves 0.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<double>::quiet_NaN() : value;
}

/** Six significant digits, with a point under any locale. */
juce::String formatValue(double value)
{
    char digits[32];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 6);
    return std::string(digits, result.ptr);
}

bool writeText(const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream stream(file);
    if (stream.failedToOpen() || !stream.write(text.toRawUTF8(), text.getNumBytesAsUTF8())) return false;

    stream.flush();
    // A full disk may show only at the flush. The size is compared in bytes, since the text may
    // hold longer characters.
    return stream.getStatus().wasOk() && file.getSize() == static_cast<juce::int64>(text.getNumBytesAsUTF8());
}
} // namespace

juce::File presetFolderPath(const juce::String& productName)
{
    return dataFolder().getChildFile("KIVO Audio").getChildFile("presets").getChildFile(productName);
}

juce::String presetNameFromPath(const juce::File& file)
{
    if (!hasPresetExtension(file)) return file.getFileNameWithoutExtension();
    // The extra 1 is for the dot: "Warm.kivo" gives "Warm", but "Warmkivo" gives "War".
    return file.getFileName().dropLastCharacters(juce::String(presetExtension).length() + 1);
}

std::vector<juce::File> collectPresetFiles(const juce::File& folder, bool extensionFollowsDot)
{
    std::vector<juce::File> presets;
    walk(folder, {}, (extensionFollowsDot ? "." : "") + juce::String(presetExtension), presets);

    // With one separator the order is the same on each platform: "A/x" sorts before "AB", but
    // "A\x" would sort after it.
    const auto portablePath = [](const juce::File& file)
    { return file.getFullPathName().replaceCharacter(juce::File::getSeparatorChar(), '/').toStdString(); };
    std::ranges::sort(presets, {}, portablePath);
    return presets;
}

std::optional<PresetContents> readPresetFile(const juce::File& file, int maximumEntries)
{
    std::error_code error;
    if (!fs::is_regular_file(toPath(file), error)) return std::nullopt;

    juce::FileInputStream input(file);
    if (input.failedToOpen()) return std::nullopt;

    juce::MemoryBlock bytes;
    input.readIntoMemoryBlock(bytes, maximumBytesRead);
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));

    PresetContents contents{readLine(lines), {}};
    // A line that is no number counts as 0, and so gives no entries.
    const auto announced = std::strtoll(readLine(lines).toRawUTF8(), nullptr, 10);

    // Braced values are evaluated from left to right, so the ID's line is read before the value's.
    // If the file ends early, the remaining entries have an empty ID and the value 0.
    for (int i = 0; i < announced && i < maximumEntries; ++i)
        contents.entries.push_back({readLine(lines), parseValue(readLine(lines))});
    return contents;
}

bool writePresetFile(const juce::File& file, const PresetContents& contents)
{
    // A rename can replace a read-only file, so that case is refused here.
    if (file.exists() && !file.hasWriteAccess()) return false;

    juce::StringArray lines{contents.productName, juce::String(contents.entries.size())};
    for (const auto& entry : contents.entries)
        lines.addArray({entry.parameterID, formatValue(entry.normalisedValue)});

    // Lies in the same folder, so the rename stays on one volume. Its name ends in ".tmp", which
    // keeps a leftover out of the preset list, and the destructor deletes it after a failure.
    const juce::TemporaryFile temporary(file.getSiblingFile("saving.tmp"));
    if (!writeText(temporary.getFile(), lines.joinIntoString(lineEnd) + lineEnd)) return false;

    // JUCE's own move would fall back on deleting the old file first.
    std::error_code error;
    fs::rename(toPath(temporary.getFile()), toPath(file), error);
    return !error;
}
} // namespace kivo
