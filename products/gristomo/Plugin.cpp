/*
 * Creates the processor for JUCE's plug-in wrapper, which then owns it.
 */
#include "products/gristomo/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::gristomo::TemplateEffectAudioProcessor();
}
