/*
 * Ties the shared processor base to the Gristomo chain, which it owns, and gives the editor access
 * to the meters.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/gristomo/AurvexEffect.h"

namespace kivo::gristomo
{
/** Gristomo: compression and saturation, each in parallel with the dry signal. */
class TemplateEffectAudioProcessor final : public ProcessorBase
{
public:
    TemplateEffectAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    // The reference points into this processor, so it must not outlive it.
    const Aurvex::LevelSource& getLevelSource() const { return effect; }
    const Aurvex::PeakRmsSource& getOutputLevels() const { return effect.getOutputLevels(); }

private:
    // The announced block size is not needed, as the chain cuts every block into runs itself.
    void prepare(double sampleRate, int) override { effect.prepare(sampleRate); }
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { effect.processBlock(main); }
    void parameterChanged(const juce::String& id) override;

    AurvexEffect effect;
};
} // namespace kivo::gristomo
