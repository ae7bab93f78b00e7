/*
 * Fixes the place and size of the panel's controls as constants, grouped into top bar, middle,
 * echo, mix and space. Each rectangle holds x, y, width and height relative to the panel's top
 * left corner. The constants do nothing themselves: the editor passes them on when it creates its
 * controls, so a change here moves a control without touching that code.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::halcyra::layout
{
using Bounds = juce::Rectangle<int>;

inline constexpr int width = 940, height = 445;

inline const Bounds themeSwitch{3, 2, 16, 16};
inline const Bounds presetCombo{261, 2, 418, 16};
// Both arrow buttons lie inside the combo, which ends at 261 + 418 = 679, so they have to be added
// after it to stay on top.
inline const Bounds previousButton{653, 4, 12, 12};
inline const Bounds nextButton{666, 4, 12, 12};
inline const Bounds saveButton{682, 2, 16, 16};
inline const Bounds wetLockSwitch{901, 2, 16, 16};
inline const Bounds resetButton{921, 2, 16, 16};

inline const Bounds openBypass{385, 25, 170, 14};
inline const Bounds logo{400, 63, 141, 12};
inline const Bounds inputMeter{8, 78, 11, 254};
inline const Bounds outputMeter{921, 78, 11, 254};

inline constexpr int stepsPerRow = 4;
// The remaining steps are placed by shifting this one by its own size: the seventh, in row 1 and
// column 2, starts at 184, 158.
inline const Bounds firstEchoStep{110, 121, 37, 37};
inline const Bounds echoModeGroup{134, 50, 102, 24};
inline const Bounds randomStepsButton{85, 180, 14, 14};
inline const Bounds clearStepsButton{85, 198, 14, 14};
inline const Bounds echoPowerToggle{328, 189, 14, 14};
inline const Bounds intensityControl{41, 360, 38, 38};
inline const Bounds dimensionToggle{115, 372, 14, 14};
inline const Bounds textureControl{160, 356, 46, 46};
inline const Bounds reverseToggle{238, 372, 14, 14};
inline const Bounds echoFilterControl{288, 360, 38, 38};

inline const Bounds mixPad{410, 135, 121, 121};
inline const Bounds textOverlayTop{457, 115, 28, 10};
inline const Bounds textOverlayBottom{457, 268, 28, 10};
inline const Bounds diceButton{454, 315, 32, 32};
inline const Bounds duckerBubble{371, 360, 38, 38};
inline const Bounds liftOffToggle{425, 365, 90, 30};
inline const Bounds syncToggle{462, 409, 14, 14};
inline const Bounds outputBubble{530, 360, 38, 38};

inline const Bounds spaceProgramGroup{706, 50, 102, 24};
inline const Bounds spacePad{678, 117, 157, 157};
inline const Bounds spacePowerToggle{598, 189, 14, 14};
inline const Bounds preDelayBubble{613, 360, 38, 38};
inline const Bounds stardustBubble{675, 360, 38, 38};
inline const Bounds spaceDampControl{737, 360, 38, 38};
inline const Bounds tightenBubble{799, 360, 38, 38};
inline const Bounds widthBubble{861, 360, 38, 38};
} // namespace kivo::halcyra::layout
