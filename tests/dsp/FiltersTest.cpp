/*
 * Measures filters through their impulse responses and compares the gains with known values of
 * each design. Biquads are checked at corners and band ends, the cascades by the shape of their
 * crossover, and the swept filter sample by sample against a redesigned biquad. One helper does
 * the measuring for the biquads and the cascades.
 */
#include "dsp/filters/Biquad.h"
#include "dsp/filters/CascadeFilterStereo.h"
#include "dsp/filters/SweptPassFilter.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace Aurvex
{
namespace
{
using namespace kivo::test;

// The filter comes by value, so each measurement starts from its own copy. The impulse goes into
// the right channel alone, and setSampleRate must come before the first sample.
template <typename Filter>
double gainDbAt(Filter filter, double hz, double sampleRate = testRate)
{
    filter.setSampleRate(sampleRate);
    return toDb(responseAt(through(impulse(16384),
                                   [&](double x) {
                                       return filter.process({0.0, x}).right();
                                   }),
                           hz, sampleRate));
}

TEST(Biquad, HasTheGainsOfItsType)
{
    using enum FilterType;
    struct Case
    {
        FilterSettings settings;
        double hz, expectedDb;
    };
    // The third setting works like one over a bandwidth in octaves: 0.5 means two octaves, a Q of
    // 2 / 3 and -3.522 dB at the corner, while 1.0 means a Q of 1.414 and 3.010 dB. A shelf has
    // half its decibels at its corner.
    for (const auto& [settings, hz, expectedDb] : {
             Case{{lowPass, 1000, 0.5}, 1000, -3.522},
             Case{{lowPass, 1000, 1.0}, 1000, 3.010},
             Case{{lowPass, 1000, 0.5}, 0, 0.0},
             Case{{highPass, 1000, 0.5}, 1000, -3.522},
             Case{{highPass, 1000, 0.5}, 24000, 0.0},
             Case{{peak, 635, 0.3, 4.5}, 635, 4.5},
             Case{{lowShelf, 250, 1.0, -6.0}, 0, -6.0},
             Case{{lowShelf, 250, 1.0, -6.0}, 250, -3.0},
             Case{{highShelf, 7500, 1.0, 5.0}, 7500, 2.5},
             Case{{highShelf, 7500, 1.0, 5.0}, 24000, 5.0},
             Case{{bandPass, 1000, 1.0}, 1000, 0.0},
             Case{{bandPassSkirt, 1000, 1.0}, 1000, 3.010},
         })
        EXPECT_NEAR(gainDbAt(BiquadStereo(settings), hz), expectedDb, 0.002) << static_cast<int>(settings.type);
}

TEST(Biquad, IsDesignedJustBelowHalfTheRateAtMost)
{
    // A corner of 20 kHz does not fit below 16 kHz, so it lands at 0.49 * 32000 = 15680 Hz, where
    // the usual corner gain must be found.
    EXPECT_NEAR(gainDbAt(BiquadStereo({FilterType::lowPass, 20000.0}), 0.49 * 32000.0, 32000.0), -3.522, 0.002);
}

TEST(SweptPassFilter, FollowsTheDesignerOverTheWholeRange)
{
    SweptPassFilter<FilterType::lowPass> sweptLow(0.75);
    SweptPassFilter<FilterType::highPass> sweptHigh(0.75);
    BiquadStereo low({FilterType::lowPass, 1000.0, 0.75}), high({FilterType::highPass, 1000.0, 0.75});

    double hz = 20.0;
    // The sweep passes 0.49 of the rate, so both filters must also agree where the corner is held.
    // Their states carry over from sample to sample, and one wrong coefficient set would disturb
    // what follows.
    for (const double x : noise(0.5, 7500)) // Up to 36 kHz.
    {
        hz *= 1.001;
        low.setFrequency(hz);
        high.setFrequency(hz);
        ASSERT_NEAR(sweptLow.process(x, hz).left(), low.process(x).left(), 1.0e-9) << hz;
        ASSERT_NEAR(sweptHigh.process(x, hz).left(), high.process(x).left(), 1.0e-9) << hz;
    }
}

TEST(CascadeFilter, IsLinkwitzRileyAtEverySlope)
{
    using enum CascadeFilterStereo::Slope;
    // The bilinear transform bends the frequency axis, so the octave from 500 to 1000 Hz counts as
    // a ratio of 2.002 rather than 2.
    const double octaveUp = std::tan(pi * 1000.0 / testRate) / std::tan(pi * 500.0 / testRate);

    for (const auto& [slope, order] : {std::pair{db12, 2}, {db24, 4}, {db48, 8}, {db96, 16}})
    {
        EXPECT_NEAR(gainDbAt(CascadeFilterStereo(CascadeType::highPass, slope, 500.0), 500.0), -6.021, 0.01);
        // The expected amplitude is 1 / (1 + ratio ^ order). For the second order that is 1 /
        // 5.01, about -14 dB.
        EXPECT_NEAR(gainDbAt(CascadeFilterStereo(CascadeType::lowPass, slope, 500.0), 1000.0),
                    -toDb(1.0 + std::pow(octaveUp, order)), 0.1);
        EXPECT_NEAR(gainDbAt(CascadeFilterStereo(CascadeType::allPass, slope, 500.0), 3000.0), 0.0, 0.01);
    }
}
} // namespace
} // namespace Aurvex
