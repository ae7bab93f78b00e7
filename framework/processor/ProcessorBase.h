#pragma once

#include "dsp/Effect.h"
#include "framework/parameters/ParameterManager.h"
#include "framework/processor/BypassDelay.h"

#include <mutex>
#include <optional>

namespace kivo
{
struct ProductInfo
{
    const char* name;
    const char* stateType;                   ///< The tag of the host state. Projects rely on it.
    const char* defaultPresetName = nullptr; ///< None for a product without presets.
    bool hasSideChain = false;
    int maxLatencySamples = 0; ///< Above 0, the host's bypass is delayed by the latency that the product reports.
};

/** What the processors of all products share: buses, the dispatch of parameter changes, protection from bad input,
    and the host state. A product adds its chain, its parameter laws and its editor. */
class ProcessorBase : public juce::AudioProcessor, private ParameterManager::CallbackListener
{
public:
    ProcessorBase(const ProductInfo& info, const std::vector<ParameterDefinition>& table);

    const ProductInfo& getProductInfo() const { return info; }
    ParameterManager& getParameterManager() { return parameters; }

    /** The name and the scale belong to the editor, but are saved with the project. Not for the audio thread. */
    juce::String getCurrentPresetName() const;
    void setCurrentPresetName(const juce::String& name);
    std::optional<double> getEditorScale() const;
    void setEditorScale(double scale);

    /** Makes a product's noise repeatable. Call it before `prepareToPlay`. */
    virtual void seedNoise(std::uint64_t /*seed*/) {}

    void prepareToPlay(double sampleRate, int maximumBlockSize) final;
    void releaseResources() final {}
    bool isBusesLayoutSupported(const BusesLayout& layout) const final;

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) final;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) final;

    void getStateInformation(juce::MemoryBlock& destination) final;
    void setStateInformation(const void* data, int sizeInBytes) final;

    const juce::String getName() const final { return info.name; }
    double getTailLengthSeconds() const final { return 0.0; }
    bool acceptsMidi() const final { return false; }
    bool producesMidi() const final { return false; }
    bool hasEditor() const final { return true; }

    int getNumPrograms() final { return 1; }
    int getCurrentProgram() final { return 0; }
    void setCurrentProgram(int) final {}
    const juce::String getProgramName(int) final { return {}; }
    void changeProgramName(int, const juce::String&) final {}

protected:
    /** Prepares the chain. Waiting parameter changes are dispatched afterwards. Hosts do send longer blocks than
        they announce here. */
    virtual void prepare(double sampleRate, int maximumBlockSize) = 0;

    /** Runs at the start of each block, before waiting parameter changes are dispatched. */
    virtual void beginBlock() {}

    /** Runs only once prepared, on finite samples, with denormals flushed. The block may be empty, and the side
        chain may have no channels. */
    virtual void render(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain) = 0;

    /** The same while the host bypasses the plug-in. With `maxLatencySamples` the output is the delayed input, and
        the chain runs on unheard, so that it holds no stale audio when the bypass ends. */
    virtual void renderBypassed(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain);

    /** For what a product saves beside its parameters. Called on any thread but the audio thread. */
    virtual void writeExtraState(juce::XmlElement& /*state*/) const {}
    virtual void readExtraState(const juce::XmlElement& /*state*/) {}

    /** The host's transport, if it has one. Only while processing a block. */
    juce::Optional<juce::AudioPlayHead::PositionInfo> getTransport() const;

    ParameterManager parameters;

private:
    void runBlock(juce::AudioBuffer<float>& buffer, bool bypassed);
    void recordAndRender(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain);

    const ProductInfo info;
    bool prepared = false;
    BypassDelay bypassDelay;

    mutable std::mutex editorStateLock;
    juce::String currentPresetName;
    std::optional<double> editorScale;
};
} // namespace kivo
