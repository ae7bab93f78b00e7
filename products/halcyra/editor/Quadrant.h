#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo::halcyra
{
/** 0 and 1 are the top left and right, 2 and 3 the bottom. */
inline int quadrantOf(const juce::Component& component, juce::Point<int> position)
{
    return (position.x < component.getWidth() / 2 ? 0 : 1) + (position.y < component.getHeight() / 2 ? 0 : 2);
}
} // namespace kivo::halcyra
