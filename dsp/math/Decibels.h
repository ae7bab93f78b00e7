#pragma once

#include "dsp/math/FastMath.h"

namespace Aurvex
{
/** 20 log10(2): what a doubling of the level is in decibels. */
inline constexpr double decibelsPerDoubling = 6.020599913279624;

/** The level that detectors report for silence. */
inline constexpr double silenceDb = -96.0;
inline constexpr double silenceGain = 1.5848931924611134e-5;

inline double decibelsToGain(double decibels)
{
    return fastExp2(decibels * (1.0 / decibelsPerDoubling));
}

/** `floorDb` when the gain is below `threshold`, else the level of its magnitude. */
inline double gainToDecibels(double gain, double threshold = silenceGain, double floorDb = silenceDb)
{
    return gain < threshold ? floorDb : fastLog2(std::abs(gain)) * decibelsPerDoubling;
}
} // namespace Aurvex
