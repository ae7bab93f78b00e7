/*
 * Turns the command line into one of two tables on standard output, one for audio costs and one
 * for editors. For audio, each plug-in is crossed with its sample rates and settings files, and
 * each combination becomes a row with measurements of its own. Options are taken out of the
 * argument list first, and whatever remains is treated as a plug-in path. Exceptions from either
 * mode end the run in `main`.
 */
#include "benchmarks/AudioCost.h"
#include "benchmarks/EditorCost.h"
#include "tools/host/Errors.h"

#include <iostream>

namespace kivo::benchmark
{
namespace
{
constexpr const char* usage = R"(Usage: kivo-benchmark --settings=FOLDER [--hall=PLUGIN] [--rate=HZ] PLUGIN...
       kivo-benchmark --editors PLUGIN...
Prints the cost of each plug-in at its defaults and with each file in FOLDER/<Name>/*.txt.
Without --rate it runs at 48 kHz, or at each rate that FOLDER/<Name>/rates lists.
With --hall, costs are also given as multiples of that plug-in's at 48 kHz.
With --editors, prints instead what each editor costs while audio runs. That needs a display.
)";

juce::String cell(const std::optional<double>& number, int numDecimals, int width)
{
    // A missing number becomes a padded dash, so the columns stay aligned. 48.0 with one decimal
    // and width 5 gives two spaces, "48.0" and the closing bar.
    return " " + (number ? juce::String(*number, numDecimals) : juce::String("-")).paddedLeft(' ', width) + " |";
}

void printRow(const juce::File& plugin, const juce::File& settings, double sampleRate, std::optional<AudioCost>& hall)
{
    // Loaded afresh for each row, so settings applied for one row cannot carry over into the next.
    AudioCost cost(plugin, settings, sampleRate);
    const double nanoseconds = cost.nanosecondsPerFrame();
    // The reference is timed again for each row, straight after the product. It stays at its
    // defaults and 48 kHz whatever rate the row has, so a row at 96 kHz also shows the price of
    // the higher rate.
    const auto halls = cell(hall ? std::optional(nanoseconds / hall->nanosecondsPerFrame()) : std::nullopt, 3, 6);
    const double slowBlock = cost.slowBlockMicroseconds();
    const double silent = cost.nanosecondsPerSilentFrame();

    const auto label = settings == juce::File() ? "defaults" : settings.getFileNameWithoutExtension().replace("-", " ");
    // Ending with `std::endl` flushes the row, so it shows while the next one is still being
    // measured.
    std::cout << "| " << plugin.getFileNameWithoutExtension().paddedRight(' ', 9) << " | " << label.paddedRight(' ', 14)
              << " |" << cell(sampleRate / 1000.0, 1, 5) << cell(nanoseconds, 1, 8) << halls << cell(silent, 1, 10)
              << cell(slowBlock, 1, 13) << cell(cost.getHeapMegabytes(), 1, 7) << std::endl;
}

juce::StringArray usualRates(const juce::File& productFolder)
{
    // A file that is absent or blank reads as an empty string and falls back to 48 kHz. Trimming
    // keeps a final line break from adding an empty rate.
    const auto list = productFolder.getChildFile("rates").loadFileAsString().trim();
    return juce::StringArray::fromLines(list.isEmpty() ? "48000" : list);
}

void runEditors(juce::ArgumentList arguments)
{
    arguments.removeOptionIfFound("--editors");
    const host::Runtime runtime;

    std::cout << "| Editor    | opens in ms | % of a core |\n"
                 "|-----------|------------:|------------:|\n";

    for (const auto& argument : arguments.arguments)
    {
        const auto plugin = argument.resolveAsFile();
        const EditorCost cost = measureEditor(plugin);
        std::cout << "| " << plugin.getFileNameWithoutExtension().paddedRight(' ', 9) << " |"
                  << cell(cost.openingMs, 1, 11) << cell(cost.percentOfCore, 1, 11) << std::endl;
    }
}

void run(juce::ArgumentList arguments)
{
    const auto fileAt = [](const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile(path); };
    // Each removal shortens the list, so these must come before the loop over the remaining
    // arguments.
    const auto settingsFolder = fileAt(arguments.removeValueForOption("--settings"));
    const auto hallPath = arguments.removeValueForOption("--hall");
    const auto rate = arguments.removeValueForOption("--rate");

    // Declared before the reference plug-in and therefore destroyed after it. It also outlives the
    // plug-ins that each row loads.
    const host::Runtime runtime;
    std::optional<AudioCost> hall;
    if (hallPath.isNotEmpty()) hall.emplace(fileAt(hallPath), juce::File(), 48000.0);

    std::cout << "| Product   | Settings       |   kHz | ns/frame |  halls | silence ns | 64 at 99.9 us | heap MB |\n"
                 "|-----------|----------------|------:|---------:|-------:|-----------:|--------------:|--------:|\n";

    for (const auto& argument : arguments.arguments)
    {
        const auto plugin = argument.resolveAsFile();
        const auto folder = settingsFolder.getChildFile(plugin.getFileNameWithoutExtension());
        auto settings = folder.findChildFiles(juce::File::findFiles, false, "*.txt");
        // Sorted before the empty file goes in at the front, so the defaults row comes first and
        // the others follow in a fixed order.
        settings.sort();
        settings.insert(0, juce::File());

        // Two rates and three settings files give 2 * (3 + 1) = 8 rows.
        for (const auto& hz : rate.isEmpty() ? usualRates(folder) : juce::StringArray(rate))
            for (const auto& file : settings)
                printRow(plugin, file, host::parseNumber("--rate", hz, 8000, 384000), hall);
    }
}
} // namespace
} // namespace kivo::benchmark

int main(int argc, char** argv)
{
    try
    {
        // Help wins over the other options, and an empty command line prints the usage too and
        // still returns 0.
        const juce::ArgumentList arguments(argc, argv);
        if (arguments.size() == 0 || arguments.containsOption("--help")) std::cout << kivo::benchmark::usage;
        else if (arguments.containsOption("--editors")) kivo::benchmark::runEditors(arguments);
        else kivo::benchmark::run(arguments);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "kivo-benchmark: " << error.what() << "\n";
        return 1;
    }
}
