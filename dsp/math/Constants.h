#pragma once

namespace Aurvex
{
/** Filter designs and oscillators are tuned with pi to eleven decimals. */
inline constexpr double pi = 3.14159265359;
inline constexpr double twoPi = 6.28318530718;

inline constexpr double defaultSampleRate = 44100.0;
} // namespace Aurvex
