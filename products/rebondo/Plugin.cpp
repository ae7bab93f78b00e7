/*
 * Hands the plug-in wrapper a new processor, which the wrapper then owns.
 */
#include "products/rebondo/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::rebondo::TemplateEffectAudioProcessor();
}
