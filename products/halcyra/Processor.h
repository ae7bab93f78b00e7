#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/halcyra/AurvexEffect.h"

namespace kivo::halcyra
{
/** Halcyra, the space and echo effect. */
class TemplateEffectAudioProcessor final : public ProcessorBase, private juce::Timer
{
public:
    TemplateEffectAudioProcessor();
    ~TemplateEffectAudioProcessor() override;

    /** Its meters are `AurvexEffect::inputMeter` and `AurvexEffect::outputMeter`. */
    const Aurvex::LevelSource& getLevelSource() const { return effect; }

    /** How far through the sixteen echo steps the host is, from 0 to 1. */
    double getPublishedPhase() const { return effect.getPublishedPhase(); }

    juce::AudioProcessorEditor* createEditor() override;

private:
    void prepare(double sampleRate, int) override { effect.prepare(sampleRate); }
    void beginBlock() override;
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { effect.processBlock(main); }
    void parameterChanged(const juce::String& id) override;

    /** Logs the space engine's timing. */
    void timerCallback() override;

    AurvexEffect effect;
};
} // namespace kivo::halcyra
