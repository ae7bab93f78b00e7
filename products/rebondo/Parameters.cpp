/*
 * Defines the plug-in's parameters as one table, along with the functions that turn some of their
 * values into text. Values are kept in display units, such as percent and hertz, and the processor
 * converts them in parameterChanged. The editor's time readout fetches its text through the
 * parameters, so a change of format here shows there too.
 */
#include "products/rebondo/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::rebondo
{
namespace
{
// The sign is picked before rounding, which agrees with the number shown because the ranges that
// use it move in whole steps: 25 gives "+25", 0 gives "0", and -25 brings its own minus.
juce::String signedText(float value)
{
    return (value > 0.0f ? "+" : "") + juce::String(juce::roundToInt(value));
}

/** From 100 ms upwards the decimals are dropped, so that the time fits the display. */
juce::String millisecondsText(float value)
{
    const juce::String text(value, 2);
    // This cuts and does not round: 12.5 gives "12.50", but 250.75 gives "250". The editor
    // compares the text with "0.00", so the two decimals of short times must stay.
    return value < 100.0f ? text : text.upToFirstOccurrenceOf(".", false, false);
}
} // namespace

std::vector<ParameterDefinition> parameterTable()
{
    using Range = juce::NormalisableRange<float>;
    const Range toggle{0.0f, 1.0f, 1.0f}, percent{0.0f, 100.0f, 1.0f};
    const Range bipolar{-100.0f, 100.0f, 1.0f}, level{0.0f, 200.0f, 1.0f};
    // The skew of 0.25 raises the knob's position to the fourth power, which gives short times
    // more travel: halfway is 2500 / 16 = 156.25 ms.
    const Range milliseconds{0.0f, 2500.0f, 0.01f, 0.25f};
    const Range lows = logarithmicRange(20.0f, 15000.0f, 1.0f), highs = logarithmicRange(100.0f, 20000.0f, 1.0f);

    // DelayTime shifts by the index in this list, so the order sets the length: index 4 gives 16 /
    // 16 of a quarter note.
    const ParameterText notes = choiceText({"1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1/1"});
    // Must keep the order of DelayMode, to which the processor and the editor cast the value.
    const ParameterText modes = choiceText({"Straight", "Dotted", "Triplet", "Free"});
    const ParameterText onOff = switchText("Off", "On"), withSign{signedText}, plain = numberText();
    constexpr auto meta = ParameterDefinition::Kind::meta;

    // clang-format off
    return {
        // ID           name                 unit  range               default   text
        {ids::timeSync, "Delay Time - Sync", "",   {0.0f, 6.0f, 1.0f}, 4.0f,     notes,              meta},
        {ids::timeMs,   "Delay Time - MS",   "ms", milliseconds,       250.0f,   {millisecondsText}, meta},
        {ids::mode,     "Delay Mode",        "",   {0.0f, 3.0f, 1.0f}, 0.0f,     modes,              meta},
        {ids::feedback, "Feedback",          "%",  percent,            50.0f,    plain,              meta},
        {ids::pingPong, "Ping-Pong",         "",   toggle,             0.0f,     onOff},
        {ids::wider,    "Wider",             "%",  percent,            0.0f,     plain},
        {ids::richer,   "Richer",            "%",  percent,            0.0f,     plain},
        {ids::pan,      "Pan",               "%",  bipolar,            0.0f,     withSign},
        {ids::mono,     "Mono",              "",   toggle,             0.0f,     onOff},
        {ids::lowCut,   "Lo-Cut",            "hz", lows,               40.0f,    plain},
        {ids::highCut,  "Hi-Cut",            "hz", highs,              10000.0f, plain},
        {ids::attack,   "Attack",            "%",  bipolar,            0.0f,     withSign},
        {ids::sustain,  "Sustain",           "%",  bipolar,            0.0f,     withSign},
        {ids::cheap,    "Cheap",             "",   toggle,             0.0f,     onOff},
        {ids::tape,     "Tape",              "%",  percent,            0.0f,     plain},
        {ids::sauce,    "Sauce",             "%",  percent,            0.0f,     plain},
        {ids::swirl,    "Swirl",             "%",  percent,            0.0f,     plain},
        {ids::destiny,  "Destiny",           "%",  toggle,             0.0f,     onOff},
        {ids::ducker,   "Ducker",            "%",  percent,            0.0f,     plain},
        {ids::dry,      "Dry/Out",           "%",  level,              100.0f,   plain},
        {ids::wet,      "Wet/Out",           "%",  level,              100.0f,   plain},
        {ids::theme,    "Background Theme",  "",   toggle,             1.0f,     switchText("Light", "Dark")},
    };
    // clang-format on
}
} // namespace kivo::rebondo
