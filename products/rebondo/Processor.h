/*
 * Declares the processor, which owns the effect and the state that lasts between blocks: the delay
 * time and whether the host was playing.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/rebondo/AurvexEffect.h"

namespace kivo::rebondo
{
/** Rebondo, the delay. */
class TemplateEffectAudioProcessor final : public ProcessorBase
{
public:
    TemplateEffectAudioProcessor();

    // The reference is to a member, so it must not outlive the processor.
    const Aurvex::LevelSource& getLevelSource() const { return effect; }
    juce::AudioProcessorEditor* createEditor() override;
    void seedNoise(std::uint64_t seed) override { effect.seedNoise(seed); }

private:
    void prepare(double sampleRate, int) override { effect.prepare(sampleRate); }
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override;
    void parameterChanged(const juce::String& id) override;
    void followTransport();

    AurvexEffect effect;
    DelayTime time;
    // Starts as false, so the first block that is already playing also clears the echoes.
    bool wasPlaying = false;
};
} // namespace kivo::rebondo
