#pragma once

#include "framework/controls/Filmstrip.h"

#include <optional>

namespace kivo
{
/** The look of the preset box and its list. */
struct PresetComboLNF
{
    juce::Font font;
    Filmstrip arrow; ///< The "next" button's strip of three frames. Turned, its first frame marks a list that scrolls.

    juce::Colour boxFill{0xff121212};
    juce::Colour boxOutline{};
    juce::Colour normalTextColour{0xff808080};
    juce::Colour hoverTextColour{0xffeef035};

    juce::Colour listBackground{0xff121212};
    juce::Colour itemTextColour{0xff808080};
    juce::Colour highlightedItemTextColour{0xffeef035};
    std::optional<juce::Colour> currentMarkColour{juce::Colour(0xff808080)}; ///< None: the colour of its item's text.
};
} // namespace kivo
