/*
 * Checks how long a held maximum lasts and which levels the peak and RMS meter reports for a sine
 * in one channel.
 */
#include "dsp/metering/PeakRmsMeter.h"

#include <gtest/gtest.h>

namespace Aurvex
{
TEST(MaxValueDetector, HoldsAPeakForTwoSecondsAndOnlyALouderOneRestartsTheHold)
{
    Metering::MaxValueDetector<2, -96> detector;
    detector.setSampleRate(1000.0);
    EXPECT_EQ(detector.getMaxDb(), -96.0f);

    for (int i = 0; i < 500; ++i)
        detector.process(0.5);

    detector.process(-1.0);
    // The hold is 2000 samples at this rate. Equal peaks must not extend it, so two samples after
    // this loop it is over.
    for (int i = 0; i < 1998; ++i)
        detector.process(i % 2 == 0 ? 1.0 : 0.25);
    EXPECT_NEAR(detector.getMaxDb(), 0.0f, 1.0e-6f);

    detector.process(0.0);
    detector.process(1.0e-6);
    EXPECT_EQ(detector.getMaxDb(), -96.0f);
}

TEST(PeakRmsMeter, MeasuresTheMidSignal)
{
    PeakRmsMeter meter;
    meter.setSampleRate(48000.0);
    for (int i = 0; i < 48000; ++i)
        meter.process({sineOfCycles(i / 48.0), 0.0});

    // With one channel silent the mid signal has half the amplitude, -6.02 dB; a sine's RMS lies
    // 3.01 dB lower.
    EXPECT_NEAR(meter.getPeakDb(), -6.02f, 0.01f);
    EXPECT_NEAR(meter.getRmsDb(), -9.03f, 0.03f);
}
} // namespace Aurvex
