/*
 * Runs a product's chain inside a JUCE processor and saves its state. Every block takes the same
 * path through `runBlock`: the samples are cleaned, waiting parameter changes are dispatched, and
 * the buffer is split into main and side-chain channels for `render` or `renderBypassed`. A
 * product with latency also has its input recorded on the way, so that bypassed output keeps its
 * timing. The preset name and the editor scale are shared between threads and are only touched
 * under `editorStateLock` once the object is constructed.
 */
#include "framework/processor/ProcessorBase.h"

#include "framework/processor/HostState.h"

namespace kivo
{
namespace
{
constexpr const char* presetNameAttribute = "PRESET_NAME";
constexpr const char* editorScaleAttribute = "scale_fac_id";

/** Some hosts prepare with a rate of 0 while they scan. Audio then passes through. */
bool isUsable(double sampleRate)
{
    // A rate that is not a number fails both comparisons and counts as unusable.
    return sampleRate >= 1000.0 && sampleRate <= 2.0e6;
}

/** A single sample that is not finite would stay in every filter and loop for good. */
void sanitise(juce::AudioBuffer<float>& buffer)
{
    static constexpr float limit = 1.0e6f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        float* const samples = buffer.getWritePointer(channel);
        // The test for finite values comes first, so infinities become silence instead of being
        // clamped to the limit.
        std::transform(samples, samples + buffer.getNumSamples(), samples,
                       [](float x) { return std::isfinite(x) ? std::min(std::max(x, -limit), limit) : 0.0f; });
    }
}

using ChannelPointers = std::array<float*, BypassDelay::maxChannels>;

/** A stretch of the block's first two channels. It is valid for as long as `pointers` is. */
Aurvex::AudioBlock partOf(Aurvex::AudioBlock block, int start, int length, ChannelPointers& pointers)
{
    // Only the pointers move; no audio is copied, so whatever is written to the part lands in the
    // host's buffer. A side chain without channels gives a part without channels.
    const int numChannels = std::min(block.numChannels, BypassDelay::maxChannels);
    std::transform(block.channels, block.channels + numChannels, pointers.begin(),
                   [start](float* channel) { return channel + start; });
    return {pointers.data(), numChannels, length};
}
} // namespace

ProcessorBase::ProcessorBase(const ProductInfo& productInfo, const std::vector<ParameterDefinition>& table)
    : AudioProcessor(
        [&]
        {
            const auto stereo = juce::AudioChannelSet::stereo();
            const auto buses = BusesProperties().withInput("Input", stereo).withOutput("Output", stereo);
            // The side chain has to be the second input bus: `runBlock` expects its channels right
            // behind the main ones.
            return productInfo.hasSideChain ? buses.withInput("Sidechain", stereo) : buses;
        }()),
      parameters(*this, table, *this), info(productInfo), currentPresetName(productInfo.defaultPresetName)
{}

juce::String ProcessorBase::getCurrentPresetName() const
{
    const std::scoped_lock lock(editorStateLock);
    return currentPresetName;
}

void ProcessorBase::setCurrentPresetName(const juce::String& name)
{
    const std::scoped_lock lock(editorStateLock);
    currentPresetName = name;
}

std::optional<double> ProcessorBase::getEditorScale() const
{
    const std::scoped_lock lock(editorStateLock);
    return editorScale;
}

void ProcessorBase::setEditorScale(double scale)
{
    const std::scoped_lock lock(editorStateLock);
    editorScale = scale;
}

bool ProcessorBase::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    // Input and output must match because the chain works in place on one set of channels. The
    // side chain's layout is not restricted here.
    return (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo())
           && input == layout.getMainOutputChannelSet();
}

void ProcessorBase::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    // An unusable rate also withdraws an earlier preparation, so blocks skip the chain until a
    // usable rate arrives.
    prepared = isUsable(sampleRate);
    if (!prepared) return;

    // The delay and the chain must both be ready before the changes are dispatched, since the
    // dispatch reaches the product's own code. An announced block size of 0 is raised to 1.
    bypassDelay.prepare(info.maxLatencySamples);
    prepare(sampleRate, std::max(1, maximumBlockSize));
    parameters.dispatchPendingChanges();
}

void ProcessorBase::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    runBlock(buffer, false);
}

void ProcessorBase::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    runBlock(buffer, true);
}

void ProcessorBase::runBlock(juce::AudioBuffer<float>& buffer, bool bypassed)
{
    const juce::ScopedNoDenormals noDenormals;
    // This precedes the early return, so audio that merely passes through is cleaned as well.
    sanitise(buffer);

    // Main channels come first in the buffer, followed by the side chain. With a stereo bus for
    // each, there are 2 main channels out of 4 inputs, so the side chain starts at pointer 2 and
    // has 2 channels. The minimum keeps the count within a buffer that holds fewer channels than
    // the bus.
    const int numMainChannels = std::min(buffer.getNumChannels(), getMainBusNumInputChannels());
    if (!prepared || numMainChannels == 0) return;

    beginBlock();
    // Changes are dispatched once per block, ahead of rendering, so they already apply to this
    // block.
    parameters.dispatchPendingChanges();

    float* const* const channels = buffer.getArrayOfWritePointers();
    const int numInputChannels = std::min(buffer.getNumChannels(), getTotalNumInputChannels());
    const Aurvex::AudioBlock main{channels, numMainChannels, buffer.getNumSamples()};
    const Aurvex::AudioBlock sideChain{channels + numMainChannels, numInputChannels - numMainChannels, main.numSamples};

    if (bypassed) renderBypassed(main, sideChain);
    else recordAndRender(main, sideChain);
}

void ProcessorBase::recordAndRender(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain)
{
    // The input must be recorded first, because `render` may overwrite the same samples with its
    // output.
    if (info.maxLatencySamples > 0) bypassDelay.write(main);
    render(main, sideChain);
}

void ProcessorBase::renderBypassed(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain)
{
    // Without latency the buffer already holds the right output, the input itself, and the chain
    // does not run.
    if (info.maxLatencySamples == 0) return;

    // The block is cut to what `read` can fill: 1200 samples are handled as 512, 512 and 176. Each
    // part has to be written and read before the next one, as `read` counts back from the latest
    // samples written.
    for (int start = 0; start < main.numSamples; start += BypassDelay::maxReadLength)
    {
        const int length = std::min(main.numSamples - start, BypassDelay::maxReadLength);
        ChannelPointers mainChannels, sideChainChannels;
        const auto part = partOf(main, start, length, mainChannels);

        recordAndRender(part, partOf(sideChain, start, length, sideChainChannels));
        // Replaces what the chain has just rendered into this part with the delayed input.
        bypassDelay.read(part, getLatencySamples());
    }
}

juce::Optional<juce::AudioPlayHead::PositionInfo> ProcessorBase::getTransport() const
{
    const auto* const head = getPlayHead();
    return head != nullptr ? head->getPosition() : juce::nullopt;
}

void ProcessorBase::getStateInformation(juce::MemoryBlock& destination)
{
    juce::XmlElement state(info.stateType);
    writeParameters(parameters, state);
    // A scale that was never set leaves no attribute, and loading such a state gives no scale
    // again.
    if (const auto scale = getEditorScale()) state.setAttribute(editorScaleAttribute, *scale);
    writeExtraState(state);
    if (info.defaultPresetName != nullptr) state.setAttribute(presetNameAttribute, getCurrentPresetName());

    copyXmlToBinary(state, destination);
}

void ProcessorBase::setStateInformation(const void* data, int sizeInBytes)
{
    const auto state = parseState(data, sizeInBytes);
    // Data that cannot be parsed, or that carries another product's tag, changes nothing at all.
    // The case of the tag's letters does not matter.
    if (state == nullptr || !state->getTagName().equalsIgnoreCase(info.stateType)) return;

    {
        // The lock is released before the product's own code runs. `std::mutex` is not recursive,
        // so an override of `readExtraState` that asked for the editor scale would otherwise block
        // itself.
        const std::scoped_lock lock(editorStateLock);
        // A state without this attribute gives an empty name, not the default one.
        currentPresetName = state->getStringAttribute(presetNameAttribute);
        editorScale = readNumber(*state, editorScaleAttribute);
    }
    readExtraState(*state);
    readParameters(*state, parameters);
}
} // namespace kivo
