#pragma once

#include <geometric_face.h>
#include <juce_graphics/juce_graphics.h>
#include <label_face.h>
#include <rounded_face.h>
#include <segment_face.h>

/** The embedded typefaces. These functions are inline so that a face is linked only into the plug-ins that call for
    it. Message thread only. */
namespace kivo::fonts
{
struct Face
{
    const char* data;
    int size;
    float ascentInEm, descentInEm; ///< As every system but Windows reads them.
};

juce::Font embedded(const Face& face, float height);

/** League Spartan. */
inline juce::Font geometric(float height)
{
    using namespace geometric_face;
    return embedded({LeagueSpartanMedium_otf, LeagueSpartanMedium_otfSize, 0.7f, 0.22f}, height);
}

/** Quicksand. */
inline juce::Font rounded(float height)
{
    using namespace rounded_face;
    return embedded({QuicksandMedium_ttf, QuicksandMedium_ttfSize, 1.0f, 0.25f}, height);
}

/** Inter. */
inline juce::Font label(float height)
{
    using namespace label_face;
    return embedded({InterMedium_otf, InterMedium_otfSize, 0.96875f, 0.24148f}, height);
}

/** DSEG, with fourteen segments: seven cannot show a slash or an M. */
inline juce::Font segments(float height)
{
    using namespace segment_face;
    return embedded({DSEG14ClassicRegular_ttf, DSEG14ClassicRegular_ttfSize, 1.0f, 0.0f}, height);
}
} // namespace kivo::fonts
