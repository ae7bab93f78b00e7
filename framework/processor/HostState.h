#pragma once

#include "framework/parameters/ParameterManager.h"

#include <optional>

/** The parameters in a host state: one child `<PARAM id="..." value="..."/>` each, with the plain value. */
namespace kivo
{
/** Nothing if the data is not a whole XML state. */
std::unique_ptr<juce::XmlElement> parseState(const void* data, int sizeInBytes);

void writeParameters(const ParameterManager& parameters, juce::XmlElement& state);

/** A parameter that the state does not know takes its default; one whose value is not a finite number stays as it
    is; and a value out of range is clamped. */
void readParameters(const juce::XmlElement& state, ParameterManager& parameters);

/** Nothing if the attribute is missing or not a finite number. */
std::optional<double> readNumber(const juce::XmlElement& element, juce::StringRef attribute);
} // namespace kivo
