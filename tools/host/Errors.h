#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace kivo::host
{
/** Ends the run; the message is the one line that the user sees. */
[[noreturn]] inline void fail(const juce::String& message)
{
    throw std::runtime_error(message.toStdString());
}

inline double parseNumber(const juce::String& what, const juce::String& text, double lowest, double highest)
{
    const double number = text.getDoubleValue();
    if (!text.containsAnyOf("0123456789") || !text.containsOnly("0123456789.+-e ") || number < lowest
        || number > highest)
        fail(what + " takes a number from " + juce::String(lowest) + " to " + juce::String(highest));
    return number;
}
} // namespace kivo::host
