#pragma once

#include "tools/host/AudioFiles.h"
#include "tools/host/Transport.h"

namespace kivo::host
{
/** Starts JUCE for as long as it lives. */
class Runtime : private juce::Logger
{
public:
    Runtime();
    ~Runtime() override { setCurrentLogger(nullptr); }

    static void runMessages(int milliseconds);

private:
    void logMessage(const juce::String&) override {} // JUCE reports each step of loading a VST2.

    std::optional<juce::ScopedJuceInitialiser_GUI> initialiser;
};

/** A built VST3 or VST2, loaded through its entry point as a workstation would load it. */
class HostedPlugin
{
public:
    /** Throws if the file is missing, is no plug-in or refuses the number of channels. */
    HostedPlugin(const juce::File& file, int numChannels);
    ~HostedPlugin();

    juce::AudioPluginInstance& getInstance() { return *instance; }
    Transport& getTransport() { return transport; }

    void prepare(double sampleRate, int blockSize);

    /** Processes the next frames of `input`, which is looped, and returns them until the next call. */
    const juce::AudioBuffer<float>& process(const Audio& input, const Audio* sideChain, int numSamples);

private:
    Transport transport;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    int numMainChannels;
    juce::int64 position = 0;
};
} // namespace kivo::host
