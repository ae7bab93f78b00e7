/*
 * Connects the framework's processor to the effect: audio blocks pass straight through to it, and
 * parameter changes are converted into its units. The colour scheme and the meter mode match no
 * branch, as they do not alter the sound.
 */
#include "products/sleekmaro/Processor.h"

#include "products/sleekmaro/Parameters.h"

namespace kivo::sleekmaro
{
TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Sleekmaro",
                     .stateType = "Sleekmaro_1",
                     .defaultPresetName = "CLEAN START",
                     .hasSideChain = true,
                     .maxLatencySamples = AurvexEffect::HighResEngine::latency},
                    parameterTable())
{}

void TemplateEffectAudioProcessor::render(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain)
{
    effect.processBlock(main, sideChain);
}

// Focus at 75 % becomes a blur of about 0.22, and at 100 % it is 0.1, so the blur does not reach
// 0. Output at 80 % is 0 dB, with +12 dB at the top and -48 dB at the bottom.
void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);

    if (std::ranges::any_of(ids::curve, [&](const char* curveID) { return id == curveID; }))
        effect.setThresholdShape(readThresholdShape(parameters));
    else if (id == ids::power) effect.setPower(isOn(value));
    else if (id == ids::focus) effect.setFocus(1.0 - 0.9 * std::sqrt(value / 100.0));
    else if (id == ids::sideChain) effect.setSideChain(isOn(value));
    else if (id == ids::solo) effect.setSolo(isOn(value));
    else if (id == ids::output) effect.setOutputGain(Aurvex::decibelsToGain(12.0 - (1.0 - value / 100.0) * 60.0));
    else if (id == ids::selectedNode) effect.setSelectedNode(static_cast<Node>(static_cast<int>(value)));
    else if (id == ids::algoMode)
    {
        // The mode has to be set before the next line, which reads the latency from it.
        effect.setAlgoMode(isOn(value) ? AlgoMode::highRes : AlgoMode::classic);
        setLatencySamples(effect.getLatencySamples());
    }
}
} // namespace kivo::sleekmaro
