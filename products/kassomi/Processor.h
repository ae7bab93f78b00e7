/*
 * Declares the processor, which owns the effect and forwards audio, noise seeds and parameter
 * changes to it.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/kassomi/AurvexEffect.h"

namespace kivo::kassomi
{
/** Kassomi, the lo-fi multi-effect. */
class TemplateEffectAudioProcessor final : public ProcessorBase
{
public:
    TemplateEffectAudioProcessor();

    // The effect is itself the level source, so the reference lasts as long as this processor.
    const Aurvex::LevelSource& getLevelSource() const { return effect; }
    juce::AudioProcessorEditor* createEditor() override;

    void seedNoise(std::uint64_t seed) override { effect.seedNoise(seed); }

private:
    void prepare(double sampleRate, int) override;
    // Works in place on the main block; the second block is ignored.
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { effect.processBlock(main); }
    void parameterChanged(const juce::String& id) override;

    // Held by value: the editor's meters read this same object.
    AurvexEffect effect;
};
} // namespace kivo::kassomi
