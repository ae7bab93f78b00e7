/*
 * Identifies the product to the shared base class and translates its parameters into calls on the
 * chain. A change arrives as an ID only; the current value is then fetched and handed to the one
 * setter that belongs to it.
 */
#include "products/gristomo/Processor.h"

#include "products/gristomo/Parameters.h"

namespace kivo::gristomo
{
// Side chain and latency keep their defaults of none and 0, so a bypassed block stays just as the
// input was.
TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Gristomo", .stateType = "Gristomo_1", .defaultPresetName = "00 DEFAULT PRESET"},
                    parameterTable())
{}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    // The plain value, not the normalised one. `on` has a meaning for the switches only.
    const double value = parameters.getParameterValue(id);
    const bool on = isOn(value);

    // Units differ between setters: an intensity of 50 reaches Spank as 0.5 but Heat as 50, and a
    // balance of 50 becomes 6 dB. IDs without a branch, such as the theme's, leave the chain
    // alone.
    if (id == ids::power) effect.setActive(on);
    else if (id == ids::spankIntensity) effect.getSpank().setIntensity(value / 100.0);
    else if (id == ids::spankLevel) effect.setSpankLevel(value);
    else if (id == ids::dryLevel) effect.setDryLevel(value);
    else if (id == ids::heatLevel) effect.setHeatLevel(value);
    else if (id == ids::heatIntensity) effect.getHeat().setIntensity(value);
    else if (id == ids::solo) effect.setSolo(static_cast<Solo>(static_cast<int>(value)));
    else if (id == ids::punch) effect.getSpank().setPunch(on);
    else if (id == ids::smack) effect.getSpank().setSmackMode(on);
    else if (id == ids::sideChainFilter) effect.getSpank().setSideChainHighPass(on);
    else if (id == ids::mono) effect.setSpankMono(on);
    else if (id == ids::autoGain) effect.setAutoGain(on);
    else if (id == ids::output) effect.setOutputLevel(value);
    else if (id == ids::balance) effect.setBalance(value / 100.0 * 12.0);
    else if (id == ids::extraHot) effect.getHeat().setExtraHot(on);
    else if (id == ids::tone) effect.getHeat().setTone(on);
    else if (id == ids::heatHighPass) effect.getHeat().setLowPreserve(on);
    else if (id == ids::heatLowPass) effect.getHeat().setLowPass(on);
}
} // namespace kivo::gristomo
