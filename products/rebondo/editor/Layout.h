/*
 * Fixes the size of the editor and the rectangle of each control, given as x, y, width and height
 * from the top left corner. The editor places its components by these constants, so moving a
 * control means changing its bounds here and the artwork with them.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::rebondo::layout
{
using Bounds = juce::Rectangle<int>;

inline constexpr int width = 1040, height = 380;

// The room above a control's picture, in which it shows its value.
inline constexpr int valueLine = 12, largeValueLine = 8, toggleValueLine = 14;

// Stands 9 points from the left edge, as the Init button does from the right: 1040 - 1016 - 15 =
// 9.
inline const Bounds themeToggle{9, 3, 15, 15};
inline const Bounds loadButton{372, 3, 15, 15};
inline const Bounds presetLabel{394, 3, 221, 14};
inline const Bounds previousButton{620, 4, 13, 13};
inline const Bounds nextButton{633, 4, 13, 13};
inline const Bounds saveButton{653, 3, 15, 15};
inline const Bounds initButton{1016, 3, 15, 15};

inline const Bounds logo{420, 55, 201, 47};
// Shared by the note value's knob and the free time's, of which the editor shows one at a time.
inline const Bounds timeKnob{332, 169, 129, 155};
inline const Bounds feedbackKnob{581, 169, 129, 155};
inline const Bounds timeReadout{478, 195, 85, 21};
// Covers the readout: it starts 2 points higher and is 2 taller, so both end at 216.
inline const Bounds timeEditBox{478, 193, 85, 23};
inline const Bounds rateSwitch{478, 220, 84, 22};
inline const Bounds pingPongToggle{513, 244, 15, 45};

// Medium knobs in a row are 64 points apart but 67 wide, so neighbours overlap by 3.
inline const Bounds lowCutKnob{45, 86, 67, 87};
inline const Bounds highCutKnob{109, 86, 67, 87};
inline const Bounds attackKnob{180, 93, 51, 75};
inline const Bounds sustainKnob{237, 93, 51, 75};

inline const Bounds widerKnob{45, 253, 67, 87};
inline const Bounds richerKnob{109, 253, 67, 87};
inline const Bounds panKnob{173, 253, 67, 87};
inline const Bounds monoToggle{254, 266, 15, 45};

inline const Bounds cheapToggle{771, 103, 15, 45};
inline const Bounds tapeKnob{800, 86, 67, 87};
inline const Bounds swirlKnob{864, 86, 67, 87};
inline const Bounds sauceKnob{928, 86, 67, 87};

inline const Bounds destinyToggle{771, 266, 15, 45};
inline const Bounds duckerKnob{800, 253, 67, 87};
inline const Bounds dryKnob{864, 253, 67, 87};
inline const Bounds wetKnob{928, 253, 67, 87};

inline const Bounds leftMeter{11, 48, 10, 302};
inline const Bounds rightMeter{1019, 48, 10, 302};
} // namespace kivo::rebondo::layout
