#pragma once

#include "framework/parameters/ParameterDefinition.h"

#include <optional>

namespace kivo
{
/** One or more decimals, always after a point. */
ParameterText decimalText(int numDecimals);

/** The number as a stream writes it, to six significant digits and without forced decimals: 75, 33.3, 0.126. Typed
    text gives its leading number. */
ParameterText numberText();

/** Shows `on` from 0.5 upwards. Only exactly that text switches on. */
ParameterText switchText(const juce::String& off, const juce::String& on);

/** Shows the nearest entry. Typed text must match an entry exactly, or it picks the first. */
ParameterText choiceText(const juce::StringArray& choices);

/** The number that a text from a file consists of, under any locale. Nothing if it is not a finite number. */
std::optional<double> parseFiniteNumber(const juce::String& text);
} // namespace kivo
