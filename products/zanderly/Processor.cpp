/*
 * Sets up the processor from its table and converts each changed parameter to what the effect
 * expects.
 */
#include "products/zanderly/Processor.h"

#include "products/zanderly/Parameters.h"

namespace kivo::zanderly
{
using Aurvex::decibelsToGain;

TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Zanderly", .stateType = "Zanderly_1"}, parameterTable())
{}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);

    // Parallel at 0 gives -96 dB, at 64 it gives 0.8 * 120 - 96 = 0 dB, and at 100 it gives 24 dB.
    // Output spans -48 to 48 dB, with 0 dB at 50.
    if (id == ids::spank) effect.setAmount(value / 100.0);
    else if (id == ids::parallel) effect.setWetGain(decibelsToGain(std::sqrt(value / 100.0) * 120.0 - 96.0));
    else if (id == ids::output) effect.setOutputGain(decibelsToGain(value / 100.0 * 96.0 - 48.0));
    else if (id == ids::solo) effect.setSolo(isOn(value));
}
} // namespace kivo::zanderly
