/*
 * Carries the host's parameters and transport to the effect. Most parameter changes are scaled and
 * passed on at once, but those of the delay time are only gathered in `time`. Before each block,
 * render adds the tempo and hands the effect the complete time.
 */
#include "products/rebondo/Processor.h"

#include "products/rebondo/Parameters.h"

namespace kivo::rebondo
{
TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Rebondo", .stateType = "Rebondo_1", .defaultPresetName = "blank"}, parameterTable())
{}

void TemplateEffectAudioProcessor::render(Aurvex::AudioBlock main, Aurvex::AudioBlock)
{
    // Has to come first, as it puts the tempo into `time` and may clear the echoes that this block
    // would otherwise play.
    followTransport();
    effect.setTime(time);
    effect.processBlock(main);
}

void TemplateEffectAudioProcessor::followTransport()
{
    time.bpm = DelayTime::defaultBpm;
    const auto transport = getTransport();
    // `wasPlaying` keeps its value here, so a block without a transport in the middle of a take
    // does not count as a new start.
    if (!transport) return;

    time.bpm = transport->getBpm().orFallback(DelayTime::defaultBpm);

    // A take starts without the echoes of whatever was played before it.
    if (transport->getIsPlaying() && !wasPlaying) effect.clearEchoes();
    wasPlaying = transport->getIsPlaying();
}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);
    // From 0 to 1 for a percentage, from -1 to 1 for a bipolar control, and up to 2 for the two
    // output levels, whose squares give gains from 0 to 4.
    const double share = value / 100.0;

    // An ID without a branch, such as the theme's, changes nothing in the sound. Feedback ends at
    // 0.995, so the loop's own factor stays below 1.
    if (id == ids::timeSync) time.division = static_cast<int>(value);
    else if (id == ids::timeMs) time.freeMs = value;
    else if (id == ids::mode) time.mode = static_cast<DelayMode>(static_cast<int>(value));
    else if (id == ids::feedback) effect.setFeedback(static_cast<float>(value) * 0.995f / 100.0);
    else if (id == ids::pingPong) effect.setPingPong(isOn(value));
    else if (id == ids::wider) effect.setWider(share);
    else if (id == ids::richer) effect.setRicher(share);
    else if (id == ids::pan) effect.setPan(share);
    else if (id == ids::mono) effect.setMono(isOn(value));
    else if (id == ids::lowCut) effect.setLowCut(value);
    else if (id == ids::highCut) effect.setHighCut(value);
    else if (id == ids::attack) effect.setAttack(share);
    else if (id == ids::sustain) effect.setSustain(share);
    else if (id == ids::cheap) effect.setCheap(isOn(value));
    else if (id == ids::tape) effect.setTapeAmount(value);
    else if (id == ids::sauce) effect.setReverbMix(share * share / 2.85);
    else if (id == ids::swirl) effect.setPhaser(share * 0.75, share * 0.25 + 0.25);
    else if (id == ids::destiny) effect.setDestiny(isOn(value));
    else if (id == ids::ducker) effect.setDuckerAmount(value);
    else if (id == ids::dry) effect.setDryGain(share * share);
    else if (id == ids::wet) effect.setWetGain(share * share);
}
} // namespace kivo::rebondo
