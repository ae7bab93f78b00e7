#pragma once

#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** The sprite controls follow the colour theme by themselves. It is the parameter with this ID. */
inline constexpr const char* themeParameterID = "backgroundThemeId";

inline int currentTheme(const ParameterManager& parameters)
{
    return juce::roundToInt(parameters.getParameterValue(themeParameterID));
}

/** The colour of the text that a control shows while the pointer is over it. */
struct CaptionColours
{
    juce::Colour firstTheme;
    juce::Colour otherThemes;

    juce::Colour forTheme(int theme) const { return theme == 0 ? firstTheme : otherThemes; }
};
} // namespace kivo
