/*
 * Builds the table that defines each parameter's id, name, unit, range, default and conversion
 * between value and text. Switches and choices are floats like the rest, with a step of 1. The
 * helpers above the table cover the texts that the framework's own switchText, decimalText and
 * choiceText do not.
 */
#include "products/vyrm/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::vyrm
{
namespace
{
/** Shows a whole number, and reads any number. */
ParameterText wholeText()
{
    // The cast drops the fraction instead of rounding: 99.7 would show as 99, and -0.5 as 0.
    return {[](float value) { return juce::String(static_cast<int>(value)); }};
}

/** Shows `second` from 0.5 upwards. Any text but exactly `first` picks the second. */
ParameterText modeText(const juce::String& first, const juce::String& second)
{
    // The comparison minds case, so typing "single" for the Model gives 1, which is Dual. The
    // lambda keeps its own copy of `first`, since it outlives this call.
    return {switchText(first, second).valueToTextFunction,
            [first](const juce::String& text) { return text == first ? 0.0f : 1.0f; }};
}

/** The texts that hosts know from other plug-ins' bypass switches. */
ParameterText bypassText()
{
    return {
        switchText("Off", "On").valueToTextFunction, [](const juce::String& text) {
            // Words are matched without regard to case, and a text that starts with a whole number
            // other than zero also counts as on. "Yes" and "2" give 1, while "off", "0" and "0.5"
            // give 0.
            return juce::StringArray{"on", "yes", "true"}.contains(text, true) || text.getIntValue() != 0 ? 1.0f : 0.0f;
        }};
}
} // namespace

// A range reads lowest, highest, step. The processor's parameterChanged picks its action by id, so
// a new row has no effect on the audio until it gets a branch there; the colour scheme has none,
// and its 0 to 2 matches the three entries of colourSchemes.
std::vector<ParameterDefinition> parameterTable()
{
    using Kind = ParameterDefinition::Kind;

    // clang-format off
    return {
        // ID              name            unit   range                    default
        {ids::power,       "Power",        "",    {0.0f, 1.0f, 1.0f},      1.0f,   switchText("OFF", "ON")},
        {ids::drive,       "Drive",        " dB", {-40.0f, 40.0f, 0.1f},   0.0f,   decimalText(1)},
        {ids::output,      "Output",       " dB", {-40.0f, 40.0f, 0.1f},   0.0f,   decimalText(1)},
        {ids::autoGain,    "Auto-Gain",    "",    {0.0f, 1.0f, 1.0f},      1.0f,   switchText("OFF", "ON")},
        {ids::mix,         "Mix",          " %",  {0.0f, 100.0f, 1.0f},    100.0f, wholeText()},
        {ids::glue,        "Glue",         " %",  {0.0f, 100.0f, 1.0f},    40.0f,  wholeText()},
        {ids::wear,        "Wear",         " %",  {0.0f, 100.0f, 1.0f},    0.0f,   wholeText()},
        {ids::noise,       "Noise",        " %",  {0.0f, 100.0f, 1.0f},    12.0f,  wholeText()},
        {ids::model,       "Model",        "",    {0.0f, 1.0f, 1.0f},      0.0f,   modeText("Single", "Dual")},
        {ids::input,       "Input",        "",    {0.0f, 1.0f, 1.0f},      0.0f,   modeText("Normal", "Hot")},
        {ids::presence,    "Presence",     " %",  {0.0f, 100.0f, 1.0f},    25.0f,  wholeText()},
        {ids::hiShape,     "Hi-Shape",     " %",  {-100.0f, 100.0f, 1.0f}, 0.0f,   wholeText()},
        {ids::loShape,     "Lo-Shape",     " %",  {-100.0f, 100.0f, 1.0f}, 20.0f,  wholeText()},
        {ids::colorScheme, "Color Scheme", "",    {0.0f, 2.0f, 1.0f},      1.0f,   choiceText({"BLACK", "GREY", "WHITE"})},
        {ids::hostBypass,  "Bypass",       "",    {0.0f, 1.0f, 1.0f},      0.0f,   bypassText(), Kind::boolean},
    };
    // clang-format on
}
} // namespace kivo::vyrm
