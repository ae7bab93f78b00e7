#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vyrm_resources.h>

namespace kivo::vyrm
{
struct ColourScheme
{
    const char* background; ///< The names of resources.
    const char* faderKnob;
    std::size_t iconVariant; ///< 0 for the light icons and 1 for the dark.
    juce::uint32 labelText, presetText, presetHoverText, listBackground, switchPreview;
};

/** By the value of the parameter. */
// clang-format off
inline constexpr std::array<ColourScheme, 3> colourSchemes{{
    // background           knob             icons  labels      preset      hovered     list        preview
    {"BackgroundBlack_png", "KnobBlack_png", 1,     0xff8f8f8f, 0xffff9985, 0xffffffff, 0xff121212, 0xff5a5a5a},
    {"BackgroundGrey_png",  "KnobGrey_png",  0,     0xffc5c5c5, 0xffffffff, 0xffff9985, 0xff7b7b7b, 0xff818181},
    {"BackgroundWhite_png", "KnobWhite_png", 1,     0x7f000000, 0xff000000, 0xffff9985, 0xffdadada, 0xff979797},
}};
// clang-format on

inline juce::Image picture(const juce::String& resourceName)
{
    int size = 0;
    const char* const png = resources::getNamedResource(resourceName.toRawUTF8(), size);
    return juce::ImageCache::getFromMemory(png, size);
}
} // namespace kivo::vyrm
