#pragma once

#include "tools/host/HostedPlugin.h"

namespace kivo::benchmark
{
/** Times a built plug-in. Other work on the machine only ever adds time, so each figure is the best of a few
    passes over the same stretch of audio. */
class AudioCost
{
public:
    /** Without a settings file the plug-in stays at its defaults. */
    AudioCost(const juce::File& pluginFile, const juce::File& settings, double sampleRate);

    /** Per stereo frame, in blocks of 512. */
    double nanosecondsPerFrame();
    double nanosecondsPerSilentFrame();

    /** The 99.9th percentile of a block of 64. */
    double slowBlockMicroseconds();

    /** What loading and preparing took from the heap. Nothing where the C library cannot tell. */
    std::optional<double> getHeapMegabytes() const { return heapMegabytes; }

private:
    std::vector<double> timeBlocks(const host::Audio& input, int blockSize);
    double nanosecondsPerFrameOf(const host::Audio& input);

    host::Audio loop;
    host::Audio silence;
    std::unique_ptr<host::HostedPlugin> plugin;
    std::optional<double> heapMegabytes;
};
} // namespace kivo::benchmark
