/*
 * Fixes the text, place and alignment of the hover labels as constants that the including files
 * share. The blocks run from the top bar through the echo side on the left and the mix and output
 * controls in the middle to the space side on the right.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The labels that show while a control is hovered or held. Parameter controls write their values over the texts. */
namespace kivo::halcyra::captions
{
// The text is not copied, so it must outlive the caption, as string literals do.
struct Caption
{
    const char* text;
    juce::Rectangle<int> bounds;
    juce::Justification justification = juce::Justification::centred;
};

// Bounds are x, y, width and height. Boxes in this row overlap: WET LOCK spans 871 to 926 and
// RESET 889 to 929, so the two would collide if shown together.
inline const Caption color{"COLOR", {20, 37, 80, 20}, juce::Justification::centredLeft};
inline const Caption save{"SAVE", {676, 37, 60, 20}, juce::Justification::centredLeft};
inline const Caption reset{"RESET", {889, 37, 40, 20}, juce::Justification::centredLeft};
inline const Caption wetLock{"WET LOCK", {871, 37, 55, 20}, juce::Justification::centredLeft};
inline const Caption inputMeter{"INPUT METER", {12, 37, 80, 20}};
inline const Caption outputMeter{"OUTPUT METER", {846, 37, 80, 20}};

inline const Caption echoFeel{"ECHO FEEL", {243, 51, 80, 20}, juce::Justification::centredLeft};
inline const Caption echoPower{"ECHO POWER", {316, 170, 40, 20}};
// Both step captions end at x 85, which is 25 + 60. Plain right, unlike centredRight, asks for no
// vertical centring.
inline const Caption generateSteps{"GENERATE", {25, 177, 60, 20}, juce::Justification::right};
inline const Caption clearSteps{"CLEAR", {25, 195, 60, 20}, juce::Justification::right};
inline const Caption intensity{"INTENSITY", {21, 339, 78, 20}};
inline const Caption dimension{"DIMENSION", {93, 350, 60, 20}};
inline const Caption texture{"TEXTURE", {144, 342, 80, 14}};
inline const Caption reverse{"REVERSE", {227, 350, 38, 20}};
inline const Caption echoDamp{"ECHO DAMP", {268, 339, 78, 20}};

// WET, SPACE, DRY and ECHO stand round a point near (471, 196): WET and DRY are centred on x 471,
// ECHO and SPACE on y 196.
inline const Caption wet{"WET", {451, 110, 40, 20}};
inline const Caption space{"SPACE", {529, 186, 40, 20}};
inline const Caption dry{"DRY", {451, 263, 40, 20}};
inline const Caption echo{"ECHO", {372, 186, 40, 20}};
inline const Caption generate{"GENERATE", {445, 346, 90, 20}, juce::Justification::centredLeft};
inline const Caption ducker{"DUCKER", {371, 339, 38, 20}};
inline const Caption liftOff{"LIFTOFF", {424, 341, 90, 30}};
inline const Caption sync{"SYNC", {450, 390, 38, 20}};
inline const Caption output{"OUTPUT", {530, 339, 38, 20}};

inline const Caption spaceSize{"SPACE SIZE", {814, 51, 80, 20}, juce::Justification::centredLeft};
inline const Caption spacePower{"SPACE POWER", {586, 170, 40, 20}};
inline const Caption length{"LENGTH", {621, 278, 80, 20}, juce::Justification::left};
inline const Caption effect{"EFFECT", {621, 293, 80, 20}, juce::Justification::left};
inline const Caption preDelay{"PREDELAY", {614, 339, 38, 20}};
inline const Caption stardust{"STARDUST", {676, 339, 38, 20}};
inline const Caption spaceDamp{"SPACE DAMP", {717, 339, 78, 20}};
inline const Caption tighten{"TIGHTEN", {800, 339, 38, 20}};
inline const Caption width{"WIDTH", {862, 339, 38, 20}};
} // namespace kivo::halcyra::captions
