/*
 * Holds the fixed places of the editor's controls and labels within a window of 714 by 445. A
 * rectangle reads x, y, width, height, counted from the top left. Since the artwork shares these
 * numbers, moving a control here means redrawing it there.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** In points. The artwork is drawn from these bounds too. */
namespace kivo::vyrm::layout
{
using Bounds = juce::Rectangle<int>;

inline constexpr int width = 714, height = 445;

inline const Bounds schemeButtons[]{{9, 6, 9, 9}, {18, 6, 9, 9}, {27, 6, 9, 9}};
inline const Bounds loadButton{167, 3, 14, 14};
inline const Bounds presetCombo{186, 2, 342, 16};
// Both arrows lie inside the preset box: it spans 186 to 528, and the next button ends at 514 + 14
// = 528.
inline const Bounds previousButton{503, 3, 14, 14};
inline const Bounds nextButton{514, 3, 14, 14};
inline const Bounds saveButton{534, 3, 14, 14};
inline const Bounds resetButton{694, 3, 14, 14};
inline const Bounds openBypass{320, 30, 73, 14};

// The pairs mirror each other, with outer margins of 11 on the left and 714 - 703 = 11 on the
// right.
inline const Bounds meters[]{{11, 64, 2, 274}, {14, 64, 2, 274}, {698, 64, 2, 274}, {701, 64, 2, 274}};
inline const Bounds driveKnob{92, 105, 165, 165};
inline const Bounds outputKnob{458, 105, 165, 165};
inline const Bounds autoGainToggle{350, 180, 15, 15};
inline const Bounds inputSwitch{307, 373, 24, 54};
inline const Bounds modelSwitch{384, 373, 24, 54};

// Bounds are whole points, so shifts by a fraction of a point are held apart in drawOffset.
struct Fader
{
    Bounds bounds;
    juce::Point<float> drawOffset;
    Bounds valueLabel;
};

inline const Fader mixFader{{307, 262, 100, 22}, {0.0f, 0.25f}, {410, 263, 30, 22}};
inline const Fader noiseFader{{122, 350, 100, 22}, {0.25f, -0.25f}, {225, 351, 30, 22}};
inline const Fader wearFader{{122, 376, 100, 22}, {0.25f, 0.25f}, {225, 377, 30, 22}};
inline const Fader glueFader{{122, 404, 100, 22}, {0.25f, -0.2f}, {225, 405, 30, 22}};
// On this side the value stands 62 points after the fader's end at 592, against 3 on the left.
inline const Fader presenceFader{{492, 350, 100, 22}, {-0.25f, -0.25f}, {654, 350, 30, 22}};
inline const Fader hiShapeFader{{492, 376, 100, 22}, {-0.25f, 0.25f}, {654, 377, 30, 22}};
inline const Fader loShapeFader{{492, 404, 100, 22}, {-0.25f, -0.2f}, {654, 404, 30, 22}};

inline const Bounds colorHoverLabel{17, 34, 80, 20};
inline const Bounds loadHoverLabel{142, 34, 80, 20};
inline const Bounds bypassHoverLabel{337, 46, 80, 20};
inline const Bounds saveHoverLabel{512, 34, 80, 20};
inline const Bounds resetHoverLabel{664, 34, 80, 20};
inline const Bounds autoGainInfoLabel{296, 206, 124, 13};
inline const Bounds flangingInfoLabel{307, 240, 100, 22};
inline const Bounds driveValueLabel{199, 289, 50, 23};
inline const Bounds outputValueLabel{572, 289, 50, 23};
} // namespace kivo::vyrm::layout
