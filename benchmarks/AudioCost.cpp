/*
 * Loads one plug-in, prepares it, and measures what it takes in time and memory. The heap figure
 * is settled once in the constructor. All timings go through one routine that keeps the fastest of
 * five passes for each block position, and the callers then average those times or pick a high
 * percentile. The measurements share one plug-in instance, which is not prepared again between
 * them.
 */
#include "benchmarks/AudioCost.h"

#include "tools/host/Settings.h"

#include <chrono>
#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kivo::benchmark
{
namespace
{
constexpr int usualBlockSize = 512;
constexpr int shortBlockSize = 64;
constexpr int numPasses = 5;

/** A multiple of every product's frame length, so that each pass has its heavy blocks in the same places. */
constexpr int framesPerPass = 94 * 2048;

std::optional<double> heapInUseMegabytes()
{
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1.0e6;
#else
    return std::nullopt;
#endif
}
} // namespace

AudioCost::AudioCost(const juce::File& pluginFile, const juce::File& settings, double sampleRate)
    : loop(host::generateLoop(sampleRate)), silence(loop)
{
    silence.samples.applyGain(0.0f);

    // Read after both test signals exist, so that their buffers do not count towards the plug-in's
    // figure.
    const auto heapBefore = heapInUseMegabytes();
    plugin = std::make_unique<host::HostedPlugin>(pluginFile, 2);
    plugin->getTransport().playing = true;
    if (settings != juce::File()) host::applySettingsFile(plugin->getInstance(), settings);
    plugin->prepare(sampleRate, usualBlockSize);

    if (const auto heapAfter = heapInUseMegabytes(); heapAfter && heapBefore) heapMegabytes = *heapAfter - *heapBefore;
}

std::vector<double> AudioCost::timeBlocks(const host::Audio& input, int blockSize)
{
    using Clock = std::chrono::steady_clock;
    // One slot per block position: 192512 frames make 376 blocks of 512 or 3008 of 64. Starting
    // from the maximum lets the first pass fill every slot.
    std::vector<double> best(static_cast<std::size_t>(framesPerPass / blockSize), std::numeric_limits<double>::max());

    for (int pass = 0; pass < numPasses; ++pass)
    {
        for (double& nanoseconds : best)
        {
            const auto start = Clock::now();
            plugin->process(input, &input, blockSize);
            nanoseconds = std::min(nanoseconds, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        }
    }
    return best;
}

double AudioCost::nanosecondsPerFrameOf(const host::Audio& input)
{
    const auto times = timeBlocks(input, usualBlockSize);
    return std::accumulate(times.begin(), times.end(), 0.0) / framesPerPass;
}

double AudioCost::nanosecondsPerFrame()
{
    return nanosecondsPerFrameOf(loop);
}

double AudioCost::nanosecondsPerSilentFrame()
{
    return nanosecondsPerFrameOf(silence);
}

double AudioCost::slowBlockMicroseconds()
{
    auto times = timeBlocks(loop, shortBlockSize);
    std::ranges::sort(times);
    // For 3008 sorted times the index is 3008 * 999 / 1000 = 3004, which leaves three entries
    // above it.
    return times[times.size() * 999 / 1000] / 1000.0;
}
} // namespace kivo::benchmark
