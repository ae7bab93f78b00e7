/*
 * Gives the host a new processor, which the caller then owns.
 */
#include "products/sleekmaro/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::sleekmaro::TemplateEffectAudioProcessor();
}
