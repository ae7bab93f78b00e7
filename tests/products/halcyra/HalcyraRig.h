#pragma once

#include "products/halcyra/Parameters.h"
#include "products/halcyra/Processor.h"
#include "tests/support/Rig.h"

namespace kivo::halcyra
{
/** Halcyra, fully wet. */
class HalcyraRig : public test::Rig
{
public:
    using Settings = std::initializer_list<std::pair<const char*, float>>;

    static HalcyraRig spaceOnly(Settings settings = {}) { return HalcyraRig(ids::echoPower, settings); }

    /** With no feedback and with one hard step, the fifth: a beat after the input. */
    static HalcyraRig echoOnly(Settings settings = {}) { return HalcyraRig(ids::spacePower, settings); }

    /** Prepares, then plays a second of silence, after which everything has faded in. At 120 BPM that is two beats. */
    HalcyraRig& settle()
    {
        prepare().render(test::Signal(48000));
        return *this;
    }

    TemplateEffectAudioProcessor& halcyra() { return static_cast<TemplateEffectAudioProcessor&>(*processor); }

private:
    HalcyraRig(const char* sectionToSwitchOff, Settings settings)
        : Rig(std::make_unique<TemplateEffectAudioProcessor>())
    {
        for (const char* step : ids::echoSteps)
            set({{step, 0}});
        set({{sectionToSwitchOff, 0}, {ids::spaceEchoMix, 100}, {ids::echoFeedback, 0}, {ids::echoSteps[4], 1}});
        set(settings);
    }
};

inline test::SignalView part(test::SignalView signal, double fromSeconds, double toSeconds)
{
    return signal.subspan(static_cast<std::size_t>(fromSeconds * test::testRate),
                          static_cast<std::size_t>((toSeconds - fromSeconds) * test::testRate));
}

inline double levelDb(test::SignalView signal)
{
    return test::toDb(test::rms(signal));
}
} // namespace kivo::halcyra
