/*
 * Fixes where each part of the editor sits, in a space of 743 by 425 with its origin at the top
 * left. Several rectangles depend on each other, so they have to be moved together: the readout
 * strip, for one, starts at 353, where the node pad ends.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::sleekmaro::layout
{
inline constexpr int width = 743, height = 425;

inline const juce::Rectangle<int> colorTriggers[]{{7, 4, 12, 12}, {22, 4, 12, 12}, {37, 4, 12, 12}};
inline const juce::Rectangle<int> bypassButtonLeft{79, 3, 80, 14};
inline const juce::Rectangle<int> loadPresetButton{190, 2, 16, 16};
inline const juce::Rectangle<int> presetComboBox{211, 2, 323, 16};
// Both arrows lie inside the combo box, which ends at 534, so they must be placed in front of it.
inline const juce::Rectangle<int> previousPresetButton{510, 4, 12, 12};
inline const juce::Rectangle<int> nextPresetButton{521, 4, 12, 12};
inline const juce::Rectangle<int> savePresetButton{537, 2, 16, 16};
inline const juce::Rectangle<int> bypassButtonRight{589, 3, 80, 14};
inline const juce::Rectangle<int> algoModeToggle{684, 2, 20, 16};
inline const juce::Rectangle<int> sideChainToggle{705, 2, 20, 16};
inline const juce::Rectangle<int> resetPresetButton{725, 2, 16, 16};

inline const juce::Rectangle<int> plot{41, 58, 663, 289};
// The plot grown by 25 on each side.
inline const juce::Rectangle<int> logGrid{16, 33, 713, 339};
// Reaches 5 past the plot at the sides and 6 above and below, which leaves room for nodes on its
// edges.
inline const juce::Rectangle<int> nodePad{36, 52, 673, 301};
inline const juce::Rectangle<int> readoutStrip{36, 353, 673, 15};

inline const juce::Rectangle<int> soloToggle{40, 393, 52, 23};
inline const juce::Rectangle<int> focusSlider{130, 393, 111, 23};
inline const juce::Rectangle<int> outputSlider{501, 393, 113, 23};
inline const juce::Rectangle<int> peakMeter{651, 393, 52, 23};

/** Of the label to the right of each control in the bottom row. */
inline constexpr int hoverLabelWidth = 35;
} // namespace kivo::sleekmaro::layout
