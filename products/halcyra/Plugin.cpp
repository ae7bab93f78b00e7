/*
 * Creates the processor for JUCE's plug-in wrapper, which takes ownership of it.
 */
#include "products/halcyra/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::halcyra::TemplateEffectAudioProcessor();
}
