#include "tools/host/HostedPlugin.h"

#include "tools/host/Errors.h"

namespace kivo::host
{
namespace
{
std::unique_ptr<juce::AudioPluginInstance> load(const juce::File& file)
{
    if (!file.exists()) fail("no such file: " + file.getFullPathName());

    juce::VST3PluginFormat vst3;
    juce::VSTPluginFormat vst2;
    auto& format = file.hasFileExtension("vst3") ? static_cast<juce::AudioPluginFormat&>(vst3) : vst2;

    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile(types, file.getFullPathName());

    auto instance = types.isEmpty() ? nullptr : format.createInstanceFromDescription(*types[0], 48000.0, 512);
    if (instance == nullptr) fail("not a plug-in: " + file.getFullPathName());
    return instance;
}

void copyLooped(const Audio& source, int sourceChannel, juce::int64 position, float* destination, int numSamples)
{
    const float* const samples = source.samples.getReadPointer(sourceChannel % source.samples.getNumChannels());
    const int length = source.samples.getNumSamples();

    for (int start = static_cast<int>(position % length); numSamples > 0; start = 0)
    {
        const int count = std::min(numSamples, length - start);
        destination = std::copy_n(samples + start, count, destination);
        numSamples -= count;
    }
}
} // namespace

Runtime::Runtime()
{
#if JUCE_LINUX
    // Without a display JUCE would try the first one, which may be another test's, and die with it.
    setenv("DISPLAY", "none", 0);
#endif

    // Only a JUCE that takes itself for an application survives X errors, which a bare X server provokes.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    initialiser.emplace();
    setCurrentLogger(this);
}

void Runtime::runMessages(int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}

HostedPlugin::HostedPlugin(const juce::File& file, int numChannels) : instance(load(file)), numMainChannels(numChannels)
{
    instance->enableAllBuses();
    instance->setPlayHead(&transport);
    if (numChannels == 2) return;

    auto layout = instance->getBusesLayout();
    layout.inputBuses.getReference(0) = layout.outputBuses.getReference(0) = juce::AudioChannelSet::mono();
    if (!instance->setBusesLayout(layout)) fail("the plug-in does not take mono");

    // A VST2 with a side chain stays stereo whatever is asked of it. It then gets the input on both sides.
    numMainChannels = instance->getTotalNumOutputChannels();
}

HostedPlugin::~HostedPlugin()
{
    instance->releaseResources();
}

void HostedPlugin::prepare(double sampleRate, int blockSize)
{
    instance->prepareToPlay(sampleRate, blockSize);
    Runtime::runMessages(20); // A VST3's latency arrives as a message.

    block.setSize(std::max(instance->getTotalNumInputChannels(), instance->getTotalNumOutputChannels()), blockSize);
}

const juce::AudioBuffer<float>& HostedPlugin::process(const Audio& input, const Audio* sideChain, int numSamples)
{
    block.setSize(block.getNumChannels(), numSamples, false, false, true);

    // In both formats a side chain shows as the channels after the main ones.
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const bool isMain = channel < numMainChannels;
        if (const Audio* source = isMain ? &input : sideChain)
            copyLooped(*source, isMain ? channel : channel - numMainChannels, position, block.getWritePointer(channel),
                       numSamples);
        else block.clear(channel, 0, numSamples);
    }

    instance->processBlock(block, midi);
    transport.advance(numSamples, input.sampleRate);
    position += numSamples;
    return block;
}
} // namespace kivo::host
