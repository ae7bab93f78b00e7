/*
 * Holds the fixed sound of each reverb program in one constant table and hands out a row by
 * reference. The program's numeric value is the row index, with no range check, so the enumerators
 * and the rows must stay equal in number and order. The table is static, so a returned reference
 * stays valid and nothing is copied.
 */
#pragma once

#include "dsp/filters/BiquadDesign.h"
#include "dsp/modulation/StereoWidener.h"

#include <array>

namespace kivo::halcyra
{
// The values count up from 0 and pick the row in voicingOf, so an entry added or moved here needs
// the same change there.
enum class SpaceProgram
{
    vacuum,
    smallSpace,
    mediumSpace,
    outerSpace
};

/** What makes one program sound unlike another. */
struct SpaceVoicing
{
    // Scales the decay time, which is 20 s at full length: 0.2 makes that 4 s and 1.5 makes it 30
    // s.
    double decayFactor;
    // Turned into a gain before use, so -13.5 dB becomes about 0.21.
    double levelDb;
    // Shared by the low-pass and the high-pass, so that the two bands meet at one frequency.
    double crossoverHz;
    double sizePercent;
    std::size_t outputSpacing;
    Aurvex::StereoWidener::Settings widener;
    // The filters run one after another in this order, so their gains in dB add up wherever they
    // overlap.
    std::array<Aurvex::FilterSettings, 5> equaliser;
};

inline const SpaceVoicing& voicingOf(SpaceProgram program)
{
    using enum Aurvex::FilterType;

    // clang-format off
    static constexpr SpaceVoicing voicings[] = {
        // decay level  crossover  size  spacing  widener: rate, depth, mix
        //    equaliser: type, Hz, q, dB
        {0.2,    -13.5, 1630.045,  13.0, 1,       {0.64, 0.1, 0.09},
            {{{lowShelf, 20.0, 1.0, 0.0}, {peak, 143.0, 0.5, 1.6}, {peak, 914.0, 1.0, -2.0},
              {peak, 5000.0, 1.0, 0.0}, {highShelf, 10800.0, 0.4, -5.0}}}},
        {0.7,    -13.5, 2477.42,   31.0, 1,       {0.1, 0.46, 0.2},
            {{{lowShelf, 62.0, 0.5, -3.5}, {peak, 95.0, 1.3, 1.2}, {peak, 215.0, 0.7, 1.2},
              {peak, 1290.0, 1.0, 1.5}, {highShelf, 17345.0, 0.7, -10.0}}}},
        {1.0,    -8.0,  2009.5,    40.0, 4,       {0.1, 0.0, 0.0},
            {{{lowShelf, 29.0, 1.0, -5.8}, {peak, 197.0, 0.38, 2.67}, {peak, 341.0, 1.2, -2.2},
              {peak, 1255.0, 1.1, 0.6}, {highShelf, 10145.0, 0.8, -11.0}}}},
        {1.5,    -5.25, 1000.0,    60.0, 4,       {0.1, 0.46, 0.2},
            {{{lowShelf, 50.0, 1.0, -6.0}, {peak, 242.0, 1.0, 1.7}, {peak, 477.0, 1.0, -2.1},
              {peak, 4824.0, 1.0, 2.4}, {highShelf, 4472.0, 0.5, -13.0}}}},
    };
    // clang-format on
    return voicings[static_cast<std::size_t>(program)];
}
} // namespace kivo::halcyra
