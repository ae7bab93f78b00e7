/*
 * Builds the list of parameters from which the processor is set up. Each row gives an ID, a name,
 * a unit, a range with its step, a default and the conversion to text. The values are plain ones,
 * and `parameterChanged` in the processor turns them into the units that the chain expects.
 */
#include "products/gristomo/Parameters.h"

#include "framework/parameters/ParameterTexts.h"

namespace kivo::gristomo
{
// The defaults matter beyond a fresh instance: a parameter that is missing from a saved state is
// restored to the default given here, so a new default also changes how such a state loads.
std::vector<ParameterDefinition> parameterTable()
{
    // Start, end and step. A switch is a float that takes 0 or 1.
    const juce::NormalisableRange<float> toggle{0.0f, 1.0f, 1.0f};
    const juce::NormalisableRange<float> percent{0.0f, 100.0f, 1.0f};
    // Has 380 steps of 0.1 dB. The lower end must stay equal to the -32 dB given to the channels'
    // `SmoothedLevel`.
    const juce::NormalisableRange<float> fader{-32.0f, 6.0f, 0.1f};

    const auto onOff = switchText("OFF", "ON");
    const auto decibels = decimalText(1);
    // The position in the list is the parameter's value, and it must follow the order of the
    // `Solo` enumeration.
    const auto solos = choiceText({"All Channels", "Spank Solo", "Dry Solo", "Heat Solo"});
    // The default of 2 picks the last entry, "Dark". The theme does not touch the audio.
    const auto themes = choiceText({"Light", "Gray", "Dark"});
    // Used for the percentages. Balance runs from -100 to 100, which the processor scales to -12
    // to 12 dB.
    const auto number = numberText();

    // clang-format off
    return {
        // ID                  name                unit  range                    default
        {ids::power,           "Active",           "",   toggle,                  1.0f,   onOff},
        {ids::spankIntensity,  "Spank Intensity",  "%",  percent,                 50.0f,  number},
        {ids::spankLevel,      "Spank Level",      "db", fader,                   -10.0f, decibels},
        {ids::dryLevel,        "Dry Level",        "db", fader,                   0.0f,   decibels},
        {ids::heatLevel,       "Heat Level",       "db", fader,                   -10.0f, decibels},
        {ids::heatIntensity,   "Heat Intensity",   "%",  percent,                 50.0f,  number},
        {ids::solo,            "Solo",             "",   {0.0f, 3.0f, 1.0f},      0.0f,   solos},
        {ids::punch,           "Punchy Mode",      "",   toggle,                  0.0f,   onOff},
        {ids::smack,           "Smack Mode",       "",   toggle,                  0.0f,   onOff},
        {ids::sideChainFilter, "Spank SC Filter",  "",   toggle,                  0.0f,   onOff},
        {ids::mono,            "Spank Mono",       "",   toggle,                  0.0f,   onOff},
        {ids::autoGain,        "Auto Gain",        "",   toggle,                  1.0f,   onOff},
        {ids::meterMode,       "Meter Display",    "",   toggle,                  0.0f,   switchText("PEAK", "RMS")},
        {ids::output,          "Global Output",    "db", {-24.0f, 6.0f, 0.1f},    0.0f,   decibels},
        {ids::balance,         "Balance",          "%",  {-100.0f, 100.0f, 1.0f}, 0.0f,   number},
        {ids::extraHot,        "Extra Hot",        "",   toggle,                  0.0f,   onOff},
        {ids::tone,            "Heat Tone",        "",   toggle,                  0.0f,   onOff},
        {ids::heatHighPass,    "Heat Hpf",         "",   toggle,                  0.0f,   onOff},
        {ids::heatLowPass,     "Heat Lpf",         "",   toggle,                  0.0f,   onOff},
        {ids::theme,           "Background Color", "",   {0.0f, 2.0f, 1.0f},      2.0f,   themes},
    };
    // clang-format on
}
} // namespace kivo::gristomo
