/*
 * Makes the pairs of functions that show plain values and read typed ones, and parses numbers from
 * files. Typed text is read leniently and yields some value whatever it says, while the parser
 * accepts a text only as a whole. The functions hold copies of their settings, so they stay valid
 * after the call that made them.
 */
#include "framework/parameters/ParameterTexts.h"

#include <charconv>

namespace kivo
{
namespace
{
/** The number that the text starts with, or else 0. */
float leadingNumber(const juce::String& text)
{
    return text.getFloatValue();
}
} // namespace

ParameterText decimalText(int numDecimals)
{
    return {[numDecimals](float value) { return juce::String(value, numDecimals); }, leadingNumber};
}

ParameterText numberText()
{
    return {[](float value) { return juce::String(value); }, leadingNumber};
}

ParameterText switchText(const juce::String& off, const juce::String& on)
{
    return {[off, on](float value) { return isOn(value) ? on : off; },
            [on](const juce::String& text) { return text == on ? 1.0f : 0.0f; }};
}

ParameterText choiceText(const juce::StringArray& choices)
{
    const auto shown = [choices](float value)
    {
        // The first entry that the value lies below the middle of. Rounding value + 0.5 would round 0.49999997 up.
        for (int index = 0; index < choices.size(); ++index)
            if (value < static_cast<float>(index) + 0.5f) return choices[index];
        // With three entries this is reached from 2.5 upwards, and by not a number, which fails
        // each comparison.
        return juce::String();
    };
    // `indexOf` answers -1 for a text that matches no entry, and the maximum turns that into the
    // first.
    return {shown,
            [choices](const juce::String& text) { return static_cast<float>(std::max(0, choices.indexOf(text))); }};
}

std::optional<double> parseFiniteNumber(const juce::String& text)
{
    // `from_chars` accepts neither leading spaces nor a plus sign, so both are removed first.
    const std::string digits = text.trim().trimCharactersAtStart("+").toStdString();
    const char* const end = digits.data() + digits.size();

    double number = 0.0;
    const auto result = std::from_chars(digits.data(), end, number);
    // Parsing "12 dB" stops after 12, short of the end, and so gives nothing. `from_chars` also
    // reads "inf" and "nan", which the last check turns away.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}
} // namespace kivo
