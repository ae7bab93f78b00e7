/*
 * Checks a threshold curve made of a centre, two shelves and two peaks, first at points with known
 * values and then with extreme settings that must not leave its range.
 */
#include "dsp/spectral/ThresholdCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Aurvex
{
TEST(ThresholdCurve, PassesThroughItsFiveNodes)
{
    // Each peak lies half way, on the logarithmic axis, between the centre and an end: there half a shelf has arrived.
    const ThresholdShape shape{-40.0, 2000.0, 10.0, -30.0, {{{200.0, -12.0, 3.0}, {std::sqrt(4.0e7), 20.0, 0.5}}}};
    const ThresholdCurve curve(shape, 48000.0);

    // At 200 Hz half of the 10 dB low shelf and the peak of -12 dB give -40 + 5 - 12 = -47 dB.
    // Beyond 20 Hz and 20 kHz the curve stays level.
    for (const auto& [hz, expectedDb] : {std::pair{0.0, -30.0},
                                         {20.0, -30.0},
                                         {200.0, -40.0 + 5.0 - 12.0},
                                         {2000.0, -40.0},
                                         {std::sqrt(4.0e7), -40.0 - 15.0 + 20.0},
                                         {30000.0, -70.0}})
        EXPECT_NEAR(curve.thresholdAt(hz), expectedDb, 1.0e-6) << hz;

    EXPECT_NEAR(curve.thresholdWithoutPeaksAt(200.0), -35.0, 1.0e-6);
}

TEST(ThresholdCurve, StaysInRangeWithExtremeOrCoincidingNodes)
{
    for (const double rate : {8000.0, 48000.0, 384000.0})
        for (const double offsetDb : {-96.0, 96.0})
            for (const double hz : {20.0, 23.4375, 20000.0})
                for (const double centerHz : {20.0, 632.0, 20000.0})
                {
                    // Two equal peaks add up to 192 dB either way, and the centre may sit on an
                    // end of the axis.
                    const PeakNode peak{hz, offsetDb, 10.0};
                    const ThresholdCurve curve({-32.0, centerHz, 0.0, 0.0, {peak, peak}}, rate);
                    // -48 with a tolerance of 48 means -96 to 0 dB; a NaN fails as well.
                    for (const double at : {20.0, 23.4375, 632.0, 20000.0})
                        EXPECT_NEAR(curve.thresholdAt(at), -48.0, 48.0) << rate << " " << hz << " " << centerHz;
                }
}
} // namespace Aurvex
