#pragma once

#include "framework/controls/Filmstrip.h"

namespace kivo::gristomo
{
/** One picture for each theme: Light, Gray, Dark. */
using ThemedPictures = std::vector<Filmstrip>;

/** The embedded file GR_<name>.png. */
Filmstrip picture(const juce::String& name, Filmstrip::Direction direction = Filmstrip::Direction::vertical);

/** The embedded files GR_<name>_L.png, GR_<name>_G.png and GR_<name>_D.png. */
ThemedPictures themedPictures(const juce::String& name,
                              Filmstrip::Direction direction = Filmstrip::Direction::vertical);
} // namespace kivo::gristomo
