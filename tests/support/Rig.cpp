/*
 * Acts as the host of one processor: sets its parameters and layout, prepares it, saves and loads
 * its state and renders signals through it. Most setters return the rig so that calls can be
 * chained. The layout should be chosen before prepare, and prepare called before render, which
 * reads the sample rate and channel counts from the processor. The transport runs on from one
 * render to the next.
 */
#include "tests/support/Rig.h"

#include "tests/support/Products.h"
#include "tools/host/Settings.h"

#include <gtest/gtest.h>

namespace kivo::test
{
Rig::Rig(std::unique_ptr<ProcessorBase> processorUnderTest) : processor(std::move(processorUnderTest))
{
    // The processor keeps this address, so the rig has to stay where it was built.
    processor->setPlayHead(&transport);
    processor->seedNoise(1);
}

void Rig::expectTexts(std::initializer_list<ShownText> cases) const
{
    for (const auto& [id, value, text] : cases)
    {
        const Parameter& parameter = processor->getParameterManager().getParameter(id);
        EXPECT_EQ(parameter.getText(parameter.convertTo0to1(value), 32), text) << id;
        EXPECT_NEAR(parameter.convertFrom0to1(parameter.getValueForText(text)), value, 0.001f) << id;
    }
}

Rig& Rig::set(std::initializer_list<std::pair<const char*, float>> values)
{
    for (const auto& [id, value] : values)
        processor->getParameterManager().setParameterValue(id, value);
    return *this;
}

Rig& Rig::switchEverythingOn()
{
    host::applySettingsFile(*processor,
                            projectFile("benchmarks/settings/" + processor->getName() + "/everything-on.txt"));
    return *this;
}

Rig& Rig::useMono()
{
    auto layout = processor->getBusesLayout();
    // Only the main buses change; a side chain keeps its layout.
    layout.inputBuses.getReference(0) = layout.outputBuses.getReference(0) = juce::AudioChannelSet::mono();
    if (!processor->setBusesLayout(layout)) throw std::logic_error("mono is refused");
    return *this;
}

Rig& Rig::prepare(double sampleRate, int announcedBlockSize)
{
    // prepareToPlay does not itself store the rate that getSampleRate returns, and render needs it
    // for the transport.
    processor->setRateAndBufferSizeDetails(sampleRate, announcedBlockSize);
    processor->prepareToPlay(sampleRate, announcedBlockSize);
    return *this;
}

std::vector<float> Rig::getAllValues() const
{
    std::vector<float> values;
    for (const auto* parameter : processor->getParameterManager().getParameters())
        values.push_back(parameter->getPlainValue());
    return values;
}

juce::MemoryBlock Rig::saveState() const
{
    juce::MemoryBlock state;
    processor->getStateInformation(state);
    return state;
}

void Rig::loadState(const juce::MemoryBlock& state)
{
    processor->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
}

StereoSignal Rig::render(StereoSignal input, const StereoSignal& sideChain)
{
    StereoSignal key = sideChain;
    // A shorter side chain is padded with silence and a longer one is cut.
    key.left.resize(input.left.size());
    key.right.resize(input.left.size());

    std::vector<float*> channels{input.left.data(), input.right.data(), key.left.data(), key.right.data()};
    // The side chain's channels follow the main ones, so mono has to close the gap: left, key
    // left, key right.
    if (processor->getMainBusNumInputChannels() == 1) channels.erase(channels.begin() + 1);

    juce::MidiBuffer midi;
    const auto length = static_cast<int>(input.left.size());
    for (int start = 0; start < length; start += blockSize)
    {
        // The block points into the signals, so processing overwrites `input` in place. With a
        // block size of 512, 1200 samples go through as 512, 512 and 176.
        juce::AudioBuffer<float> block(channels.data(), processor->getTotalNumInputChannels(), start,
                                       std::min(blockSize, length - start));
        if (hostBypass) processor->processBlockBypassed(block, midi);
        else processor->processBlock(block, midi);
        transport.advance(block.getNumSamples(), processor->getSampleRate());
    }
    return input;
}
} // namespace kivo::test
