#include "framework/parameters/ParameterTexts.h"

#include <charconv>

namespace kivo
{
ParameterText decimalText(int numDecimals)
{
    return {[numDecimals](float value) { return juce::String(value, numDecimals); },
            [](const juce::String& text) { return text.getFloatValue(); }};
}

ParameterText numberText()
{
    return {[](float value) { return juce::String(value); },
            [](const juce::String& text) { return text.getFloatValue(); }};
}

ParameterText switchText(const juce::String& off, const juce::String& on)
{
    return {[off, on](float value) { return isOn(value) ? on : off; },
            [on](const juce::String& text) { return text == on ? 1.0f : 0.0f; }};
}

ParameterText choiceText(const juce::StringArray& choices)
{
    return {[choices](float value) { return choices[std::max(0, static_cast<int>(value + 0.5f))]; },
            [choices](const juce::String& text) { return static_cast<float>(std::max(0, choices.indexOf(text))); }};
}

std::optional<double> parseFiniteNumber(const juce::String& text)
{
    const std::string digits = text.trim().trimCharactersAtStart("+").toStdString();
    const char* const end = digits.data() + digits.size();

    double number = 0.0;
    const auto result = std::from_chars(digits.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}
} // namespace kivo
