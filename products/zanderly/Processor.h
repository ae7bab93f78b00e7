/*
 * Connects the effect to the plugin framework: sample rate, audio and parameter changes go in, and
 * meter levels come out through getLevelSource.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"
#include "products/zanderly/AurvexEffect.h"

namespace kivo::zanderly
{
/** Zanderly, the parallel compressor. */
class TemplateEffectAudioProcessor final : public ProcessorBase
{
public:
    TemplateEffectAudioProcessor();

    const Aurvex::LevelSource& getLevelSource() const { return effect; }
    juce::AudioProcessorEditor* createEditor() override;

private:
    void prepare(double sampleRate, int) override { effect.prepare(sampleRate); }
    // The second block is ignored; the effect works on main in place.
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { effect.processBlock(main); }
    void parameterChanged(const juce::String& id) override;

    AurvexEffect effect;
};
} // namespace kivo::zanderly
