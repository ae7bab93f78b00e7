/*
 * Declares the plug-in's processor, which owns the effect and lends it to readers as const.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/sleekmaro/AurvexEffect.h"

namespace kivo::sleekmaro
{
/** Sleekmaro, the spectral compressor. */
class TemplateEffectAudioProcessor final : public ProcessorBase
{
public:
    TemplateEffectAudioProcessor();

    const AurvexEffect& getEffect() const { return effect; }
    juce::AudioProcessorEditor* createEditor() override;

private:
    // The second argument goes unused, because the effect works sample by sample and needs no
    // block size.
    void prepare(double sampleRate, int) override { effect.setSampleRate(sampleRate); }
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain) override;
    void parameterChanged(const juce::String& id) override;

    AurvexEffect effect;
};
} // namespace kivo::sleekmaro
