/*
 * Turns the parameters into XML for the host to store, and the stored bytes back into parameter
 * values. Loading first checks the raw data, because the length in its header decides how much
 * text gets parsed, and then restores plain values. Both directions walk the list of parameters
 * rather than the XML, so the order of the entries does not matter and entries with unknown IDs
 * are ignored.
 */
#include "framework/processor/HostState.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo
{
namespace
{
constexpr const char* parameterTag = "PARAM";
constexpr const char* idAttribute = "id";
constexpr const char* valueAttribute = "value";
} // namespace

std::unique_ptr<juce::XmlElement> parseState(const void* data, int sizeInBytes)
{
    // JUCE would parse what is left of a truncated text. The header holds a magic number and the text's length.
    constexpr int headerSize = 8;
    // More than 8 bytes also guarantees that the 4-byte length at offset 4 can be read.
    if (data == nullptr || sizeInBytes <= headerSize) return nullptr;

    const auto textLength = juce::ByteOrder::littleEndianInt(static_cast<const char*>(data) + 4);
    // With 20 bytes of data, a length of 12 passes and 13 is refused. The unsigned comparison
    // keeps a huge length from passing as a negative one.
    if (textLength > static_cast<juce::uint32>(sizeInBytes - headerSize)) return nullptr;

    // JUCE also takes it on trust that the text is UTF-8.
    const char* const text = static_cast<const char*>(data) + headerSize;
    if (!juce::CharPointer_UTF8::isValidString(text, static_cast<int>(textLength))) return nullptr;

    return juce::AudioProcessor::getXmlFromBinary(data, sizeInBytes);
}

void writeParameters(const ParameterManager& parameters, juce::XmlElement& state)
{
    for (const Parameter* parameter : parameters.getParameters())
    {
        auto* const entry = state.createNewChildElement(parameterTag);
        entry->setAttribute(idAttribute, parameter->paramID);
        entry->setAttribute(valueAttribute, double{parameter->getPlainValue()});
    }
}

void readParameters(const juce::XmlElement& state, ParameterManager& parameters)
{
    for (Parameter* parameter : parameters.getParameters())
    {
        const auto& range = parameter->getNormalisableRange();
        const auto* const entry = state.getChildByAttribute(idAttribute, parameter->paramID);

        // An entry without a value counts as unknown. The clamp works on the double, so a finite
        // value too large for a float is brought into range before it is narrowed.
        if (entry == nullptr || !entry->hasAttribute(valueAttribute))
            parameter->restore(parameter->getDefinition().defaultValue);
        else if (const auto value = readNumber(*entry, valueAttribute))
            parameter->restore(static_cast<float>(std::clamp<double>(*value, range.start, range.end)));
    }
}

std::optional<double> readNumber(const juce::XmlElement& element, juce::StringRef attribute)
{
    return parseFiniteNumber(element.getStringAttribute(attribute));
}
} // namespace kivo
