/*
 * Gives JUCE's plug-in wrapper a new processor, which the caller owns.
 */
#include "products/vyrm/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::vyrm::TemplateEffectAudioProcessor();
}
