/*
 * Wraps the embedded PNG resources as filmstrips, one at a time or as a set for the themes.
 */
#include "products/gristomo/editor/Pictures.h"

#include <gristomo_resources.h>

namespace kivo::gristomo
{
Filmstrip picture(const juce::String& name, Filmstrip::Direction direction)
{
    int size = 0;
    const char* const png = resources::getNamedResource(("GR_" + name + "_png").toRawUTF8(), size);
    jassert(png != nullptr);
    return {png, size, direction};
}

ThemedPictures themedPictures(const juce::String& name, Filmstrip::Direction direction)
{
    // The order matters: pictures are chosen by using the theme's number as the index.
    return {picture(name + "_L", direction), picture(name + "_G", direction), picture(name + "_D", direction)};
}
} // namespace kivo::gristomo
