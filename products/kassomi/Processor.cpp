/*
 * Connects the host's side to the effect: it registers the parameter table, reports the latency
 * and turns each changed parameter into the unit its setter expects.
 */
#include "products/kassomi/Processor.h"

#include "products/kassomi/Parameters.h"

namespace kivo::kassomi
{
TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Kassomi", .stateType = "Marrowvane_1", .maxLatencySamples = AurvexEffect::latencySamples},
                    parameterTable())
{}

void TemplateEffectAudioProcessor::prepare(double sampleRate, int)
{
    // The same constant that sizes the dry delay, so the host compensates for exactly what the
    // effect adds.
    setLatencySamples(AurvexEffect::latencySamples);
    effect.prepare(sampleRate);
}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);
    const double share = value / 100.0;

    // Output maps 100 to 12 dB, 80 to 0 dB and 0 to -48 dB, which is quiet but not silent. Static
    // is cubed, so 50 percent gives 0.125, and Wash is squared and ends near 0.35.
    if (id == ids::mix) effect.setMix(share);
    else if (id == ids::output) effect.setOutputGain(Aurvex::decibelsToGain(12.0 - (1.0 - share) * 60.0));
    else if (id == ids::heat) effect.setHeat(value);
    else if (id == ids::wash) effect.setWash(share * share / 2.85);
    else if (id == ids::drift) effect.setDrift(value * 0.35);
    else if (id == ids::magic) effect.setMagic(isOn(value));
    else if (id == ids::noise) effect.setStatic(share * share * share);
    else if (id == ids::shape) effect.setShape(value * 10.0);
}
} // namespace kivo::kassomi
