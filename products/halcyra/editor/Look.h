#pragma once

#include "framework/controls/Filmstrip.h"

#include <array>

namespace kivo::halcyra
{
namespace colours
{
inline const juce::Colour dimPurple{0x66be68ff};
inline const juce::Colour purple{0xffbe68ff};
inline const juce::Colour lightPurple{0xffe0a3f6};
inline const juce::Colour yellow{0xffeef035};
inline const juce::Colour signalYellow{0xffeff100};
} // namespace colours

/** Of the rings and sectors in the bottom row. */
inline constexpr float dialLineWidth = 1.4814814f;

/** A picture for the light theme and one for the dark, indexed by the theme parameter's value. */
using ThemedPicture = std::array<Filmstrip, 2>;
} // namespace kivo::halcyra
