/*
 * Builds the list of parameters with their ranges, defaults and display texts. Two helpers make
 * the on/off and the multiple-choice rows, which carry an index as a float; the other rows are
 * written out, mostly with a shared range. The list is assembled in three pieces, with the sixteen
 * echo steps generated between the first and the last, and the position of a row is its place in
 * the host. TemplateEffectAudioProcessor passes the table to its base class and later turns the
 * values into engine settings.
 */
#include "products/halcyra/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::halcyra
{
namespace
{
// The step of 1 leaves just 0 and 1 as values, shown as OFF and ON.
ParameterDefinition toggle(const char* id, const char* name, bool on, ParameterDefinition::Kind kind = {})
{
    return {id, name, "", {0.0f, 1.0f, 1.0f}, on ? 1.0f : 0.0f, switchText("OFF", "ON"), kind};
}

// The entries must stand in the order of the enum that the processor casts the index to: HAZY, the
// fourth echo texture, arrives as 3 and becomes EchoTexture::hazy.
ParameterDefinition choice(const char* id, const juce::String& name, int defaultIndex, const juce::StringArray& entries)
{
    // Four entries give a range of 0 to 3. A single entry would give a range without any width.
    const auto lastIndex = static_cast<float>(entries.size() - 1);
    return {id, name, "", {0.0f, lastIndex, 1.0f}, static_cast<float>(defaultIndex), choiceText(entries)};
}
} // namespace

std::vector<ParameterDefinition> parameterTable()
{
    const juce::NormalisableRange<float> percent{0.0f, 100.0f, 1.0f};
    const juce::NormalisableRange<float> signedPercent{-100.0f, 100.0f, 1.0f}; // A joystick's axis: only size is heard.
    const auto frequency = logarithmicRange(20.0f, 20000.0f);

    // clang-format off
    std::vector<ParameterDefinition> table{
        toggle(ids::pluginPower,             "Plugin Active",        true),
        toggle(ids::spacePower,              "Space Active",         true),
        choice(ids::spaceProgram,            "Space Program",        2, {"VACUUM", "SMALL SPACE", "MEDIUM SPACE", "OUTER SPACE"}),
        {ids::spaceLength,                   "Space Length",         "%",  signedPercent, 59.0f},
        choice(ids::spacePostEffectSelected, "Space Modulation FX",  1, {"COSMIC", "LUSH", "ALIEN", "TRIPPY"}),
        {ids::spacePostEffectIntensity,      "Space Modulation Mix", "%",  signedPercent, 47.0f},
        {ids::spacePreDelay,                 "Space Pre-Delay",      "%",  percent,       0.0f},
        {ids::spaceDampHi,                   "Space Mellow Hi",      "hz", frequency,     20000.0f},
        {ids::spaceDampLo,                   "Space Mellow Lo",      "hz", frequency,     20.0f},
        {ids::spaceShimmer,                  "Space Stardust",       "%",  percent,       0.0f},
        {ids::spaceWidth,                    "Space Width",          "%",  percent,       100.0f},
        {ids::spaceTighten,                  "Space Clean-Up",       "%",  percent,       0.0f},
        toggle(ids::echoPower,               "Echo Active",          true),
    };
    // clang-format on

    for (std::size_t i = 0; i < ids::echoSteps.size(); ++i)
    {
        // The index counts from 0, so Echo Step 3, 6 and 9 start as HARD and the rest as OFF. The
        // default of 1 picks HARD from the entries and is also the number of StepState::hard.
        const bool startsHard = i == 2 || i == 5 || i == 8;
        table.push_back(
            choice(ids::echoSteps[i], "Echo Step " + juce::String(i + 1), startsHard ? 1 : 0, {"OFF", "HARD", "SOFT"}));
    }

    // clang-format off
    table.insert(table.end(), {
        {ids::echoFeedback,           "Echo Feedback",    "%",  percent,   38.0f},
        {ids::echoVolumeDecay,        "Echo Sustain",     "%",  percent,   38.0f},
        choice(ids::echoMode,         "Echo Mode",        0, {"STRAIGHT", "2X", "DOTTED", "TRIPLET"}),
        choice(ids::echoFlavor,       "Echo Texture",     0, {"CLEAN", "WONKY TAPE", "LOFI", "HAZY"}),
        toggle(ids::echoReverse,      "Echo Reverse",     false),
        choice(ids::echoWidthMode,    "Echo Dimension",   0, {"OFF", "ULTRA-WIDE", "MOTION"}),
        {ids::echoFilterLo,           "Echo Filter HPF",  "hz", frequency, 20.0f},
        {ids::echoFilerHi,            "Echo Filter LPF",  "hz", frequency, 20000.0f},
        {ids::spaceEchoMix,           "Dry/Wet Mix",      "%",  percent,   50.0f},
        {ids::spaceEchoEmphasis,      "Echo/Space Mix",   "%",  percent,   50.0f},
        toggle(ids::spaceEchoWetLock, "Wet Lock",         false, ParameterDefinition::Kind::meta),
        toggle(ids::mainSync,         "Ducker Sync",      false),
        {ids::mainDucker,             "Main Ducker",      "%",  percent,   0.0f},
        {ids::mainGain,               "Output",           "%",  {0.0f, 100.0f, 0.1f}, 80.0f},
        toggle(ids::glueCompressor,   "Lift-Off",         false),
        choice(ids::backgroundTheme,  "Background Color", 0, {"Light", "Dark"}),
    });
    // clang-format on
    return table;
}
} // namespace kivo::halcyra
