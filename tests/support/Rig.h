#pragma once

#include "framework/processor/ProcessorBase.h"
#include "tests/support/Signals.h"
#include "tools/host/Transport.h"

namespace kivo::test
{
struct ShownText
{
    const char* id;
    float value;
    const char* text;
};

/** Plays the host to one processor, whose noise it makes repeatable. */
class Rig
{
public:
    explicit Rig(std::unique_ptr<ProcessorBase> processorUnderTest);

    template <typename Processor>
    static Rig of()
    {
        return Rig(std::make_unique<Processor>());
    }

    /** Sets plain values, in the order given. */
    Rig& set(std::initializer_list<std::pair<const char*, float>> values);
    Rig& switchEverythingOn();
    Rig& useMono();
    Rig& prepare(double sampleRate = testRate, int announcedBlockSize = 512);

    float get(const char* id) const { return processor->getParameterManager().getParameterValue(id); }

    /** Each value shows its text, and the text reads back as the value. */
    void expectTexts(std::initializer_list<ShownText> cases) const;
    std::vector<float> getAllValues() const;

    juce::MemoryBlock saveState() const;
    void loadState(const juce::MemoryBlock& state);

    /** In mono only the left channels count. */
    StereoSignal render(StereoSignal input, const StereoSignal& sideChain = {});
    StereoSignal render(const Signal& bothChannels) { return render({bothChannels, bothChannels}); }

    const std::unique_ptr<ProcessorBase> processor;
    host::Transport transport;
    int blockSize = 512;
    bool hostBypass = false;
};
} // namespace kivo::test
