/*
 * Gives JUCE a new processor, which the caller then owns.
 */
#include "products/zanderly/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::zanderly::TemplateEffectAudioProcessor();
}
