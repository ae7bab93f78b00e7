/*
 * Fixes the window's size and the bounds of each control, which the editor uses as they stand.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::kassomi::layout
{
inline constexpr int width = 722, height = 398;

// Each rectangle is x, y, width, height, so this one spans 58 to 147 across.
inline const juce::Rectangle<int> mixFader{58, 22, 89, 100};
inline const juce::Rectangle<int> outputFader{573, 22, 89, 100};
inline const juce::Rectangle<int> heatKnob{141, 135, 78, 78};
inline const juce::Rectangle<int> washKnob{323, 259, 78, 78};
inline const juce::Rectangle<int> driftKnob{502, 134, 78, 78};
inline const juce::Rectangle<int> magicButton{316, 162, 90, 50};
inline const juce::Rectangle<int> staticSlider{75, 343, 178, 32};
inline const juce::Rectangle<int> shapeSlider{470, 343, 178, 32};
inline const juce::Rectangle<int> inputMeter{13, 27, 29, 344};
// Mirrors the input meter: its right edge is at 680 + 29 = 709, which leaves the same 13 points to
// the window's edge.
inline const juce::Rectangle<int> outputMeter{680, 27, 29, 344};
} // namespace kivo::kassomi::layout
