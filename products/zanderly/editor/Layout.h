#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::zanderly::layout
{
inline constexpr int width = 480, height = 650;

inline const juce::Rectangle<int> spankKnob{124, 205, 75, 76};
inline const juce::Rectangle<int> outputKnob{280, 205, 75, 76};
inline const juce::Rectangle<int> parallelFader{223, 219, 34, 141};
inline const juce::Rectangle<int> soloButton{215, 373, 50, 22};
inline const juce::Rectangle<int> reductionMeter{7, 166, 47, 150};
inline const juce::Rectangle<int> outputMeter{426, 166, 47, 150};
} // namespace kivo::zanderly::layout
