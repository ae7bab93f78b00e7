/*
 * Gives JUCE its entry point, which creates a new processor that the caller owns.
 */
#include "products/kassomi/Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new kivo::kassomi::TemplateEffectAudioProcessor();
}
