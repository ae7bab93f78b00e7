/*
 * Compares the processor time of the whole process with audio alone and with the editor window
 * open as well. The two steady shares differ by the editor's running cost. Work in the first
 * second beyond the steady share counts towards opening.
 */
#include "benchmarks/EditorCost.h"

#include "tools/host/LiveEditor.h"

#include <ctime>

namespace kivo::benchmark
{
namespace
{
/** The processor time that all threads take in the next so many milliseconds. */
double processorMsDuring(int milliseconds)
{
    const std::clock_t start = std::clock();
    host::Runtime::runMessages(milliseconds);
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
} // namespace

EditorCost measureEditor(const juce::File& file)
{
    constexpr int settlingMs = 1000, steadyMs = 3000;

    const host::Audio loop = host::generateLoop(48000.0);
    host::HostedPlugin plugin(file, loop.samples.getNumChannels());
    plugin.getTransport().playing = true;
    plugin.prepare(loop.sampleRate, 512);

    // Declared after the plug-in and the loop that it is given, so it is destroyed before them.
    const host::AudioThread audio(plugin, loop, nullptr);
    const double closedShare = processorMsDuring(steadyMs) / steadyMs;

    const double start = juce::Time::getMillisecondCounterHiRes();
    const host::EditorWindow window(plugin.getInstance());
    const double buildingMs = juce::Time::getMillisecondCounterHiRes() - start;

    const double firstWorkMs = processorMsDuring(settlingMs);
    const double openShare = processorMsDuring(steadyMs) / steadyMs;
    // If the first second took 300 ms at an open share of 0.1, 100 ms of that were steady work and
    // 200 ms are added to the building time. The clamp keeps a noisy reading from lowering it.
    return {buildingMs + std::max(0.0, firstWorkMs - openShare * settlingMs), 100.0 * (openShare - closedShare)};
}
} // namespace kivo::benchmark
