#pragma once

#include "framework/parameters/ParameterManager.h"

namespace kivo::halcyra
{
/** Throws the dice for the whole sound. The power switches, the output level and a locked mix stay as they are. */
void generate(ParameterManager& parameters, juce::Random& random);

/** Early steps are filled more often than late ones. */
void randomiseEchoSteps(ParameterManager& parameters, juce::Random& random);

void clearEchoSteps(ParameterManager& parameters);
} // namespace kivo::halcyra
