#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where everything stands. The artwork is drawn from these numbers too: redraw it after a change. */
namespace kivo::gristomo::layout
{
using Bounds = juce::Rectangle<int>;

inline constexpr int width = 844, height = 420;

inline const Bounds themeSwitch{3, 2, 16, 16};
inline const Bounds presetCombo{261, 2, 323, 16};
inline const Bounds previousButton{558, 4, 12, 12};
inline const Bounds nextButton{571, 4, 12, 12};
inline const Bounds saveButton{587, 2, 16, 16};
inline const Bounds resetButton{824, 2, 16, 16};
inline const Bounds bypassButton{385, 20, 75, 14};

inline const Bounds themeHint{15, 27, 100, 20};
inline const Bounds saveHint{565, 27, 100, 20};
inline const Bounds resetHint{796, 27, 100, 20};

inline const Bounds spankMeter{12, 55, 114, 228};
inline const Bounds heatMeter{718, 55, 114, 228};
inline constexpr double meterRadiusPerWidth = 0.9;

inline const Bounds spankIntensityKnob{159, 135, 108, 127};
inline const Bounds heatIntensityKnob{577, 135, 108, 127};
inline constexpr int intensityValueLine = 19;

/** Spank, dry, Heat. */
inline const Bounds faders[]{{317, 115, 43, 153}, {400, 115, 43, 153}, {485, 115, 43, 153}};
inline const Bounds soloButtons[]{{309, 282, 61, 61}, {391, 282, 61, 61}, {476, 282, 61, 61}};
inline constexpr int faderValueLine = 20, faderInset = 10, faderTravel = 117;

/** Spank's four, then Heat's. Each key has a band above it for its hover caption. */
inline const Bounds switches[]{{20, 330, 70, 83},  {90, 330, 70, 83},  {160, 330, 70, 83}, {230, 330, 70, 83},
                               {543, 330, 70, 83}, {613, 330, 70, 83}, {683, 330, 70, 83}, {753, 330, 70, 83}};
inline constexpr int switchCaptionBand = 29;

inline const Bounds autoGainSwitch{315, 359, 70, 54};
inline const Bounds outputKnob{400, 361, 44, 40};
inline const Bounds outputMeter{474, 376, 41, 22};
inline constexpr int outputValueLine = 12, outputInset = 8;
} // namespace kivo::gristomo::layout
