/*
 * Compares fast maths, smoothing, oscillators, noise and quantising with the standard library or
 * with closed formulas. The smoothers and oscillators are stepped without a sample rate being set,
 * except for the glide, so their expected values rest on a default of 44100 Hz. Exact comparisons
 * mark values that must be hit without rounding error, such as unity gain and a finished glide.
 */
#include "dsp/math/Decibels.h"
#include "dsp/math/Quantise.h"
#include "dsp/modulation/OscDigital.h"
#include "dsp/modulation/SineLfo.h"
#include "dsp/modulation/SteadySineLfo.h"
#include "dsp/noise/White.h"
#include "dsp/smoothing/FrequencyGlide.h"
#include "dsp/smoothing/SmoothedLevel.h"

#include <gtest/gtest.h>

namespace Aurvex
{
namespace
{
TEST(FastMath, AgreesWithTheLibrary)
{
    for (int i = -40000; i <= 40000; ++i)
    {
        // The range is about -29.24 to 29.24. The small offset keeps x off zero, where the ratio
        // of the two tanh values would be 0 / 0.
        const double x = i * 0.000731 + 1.0e-9;
        ASSERT_NEAR(fastExp2(x) / std::exp2(x), 1.0, 1.0e-14) << x;
        ASSERT_NEAR(fastLog2(std::exp(x)), std::log2(std::exp(x)), 2.0e-14) << x;
        ASSERT_NEAR(fastTanh(x) / std::tanh(x), 1.0, 1.0e-13) << x;
        ASSERT_NEAR(fastSin(x), std::sin(x), 1.0e-13) << x;
    }
    EXPECT_EQ(decibelsToGain(0.0), 1.0);
    EXPECT_EQ(fastTanh(1.0e9), 1.0);
    // A negative gain has no logarithm and must give the floor instead.
    EXPECT_EQ(gainToDecibels(-0.5), silenceDb);
    EXPECT_NEAR(gainToDecibels(silenceGain), silenceDb, 1.0e-9);
}

TEST(Smoother, Covers99PercentInItsTimeAndThenLandsExactly)
{
    Smoothing::SmootherGeneric<double> smoother(20.0);
    // 882 steps are 20 ms at 44100 Hz.
    for (int i = 0; i < 882; ++i)
        smoother.step(0.3);
    EXPECT_NEAR(smoother.getCurrent(), 0.3 * 0.99, 1.0e-6);

    for (int i = 0; i < 10000; ++i)
        smoother.step(0.3);
    // An exponential approach may stall just short of its target through rounding, so the smoother
    // has to land on it.
    EXPECT_TRUE(smoother.hasArrivedAt(0.3));
}

TEST(Smoother, LevelAtTheBottomOfItsTravelFadesToSilence)
{
    SmoothedLevel level(-32.0);
    // As a plain gain -32 dB would be about 0.025. The level near zero below shows that the bottom
    // counts as off.
    level.setGain(decibelsToGain(-32.0));
    for (int i = 0; i < 10000; ++i)
        level.next();
    EXPECT_LT(level.next(), 1.0e-12);
}

TEST(Smoother, FrequencyStartsAtItsSettingAndThenGlidesInOctaves)
{
    FrequencyGlide glide(1000.0);
    glide.setSampleRate(48000.0);
    glide.setTarget(20000.0);
    // The first target is taken at once, with no glide from the 1000 Hz given at construction.
    EXPECT_EQ(glide.next(), 20000.0);

    glide.setTarget(20.0);
    // 479 steps here and one in the check make 480. By then a tenth of the way is left on the
    // logarithmic axis, 20 * 1000 ^ 0.1 = 39.9 Hz.
    for (int i = 1; i < 480; ++i)
        glide.next();
    EXPECT_NEAR(glide.next(), 20.0 * std::pow(1000.0, 0.1), 0.01);
    for (int i = 0; i < 4800; ++i)
        glide.next();
    EXPECT_EQ(glide.next(), 20.0);
}

TEST(Oscillators, FollowTheirWaves)
{
    SineLfo rational(3.0, 1.0);
    TrueSineLfo exact(3.0, 1.0);
    SteadySineLfo steady(3.0, 2.5);
    // This offset counts in cycles, so 1 / twoPi equals the one radian given to the sines above.
    Osc::SineDigital digital({.rateHz = 3.0, .phaseOffset = 1.0 / twoPi});
    Osc::SawDigital shaped({.rateHz = 0.5, .shape = 100.0});

    for (int i = 0; i < 44100; ++i)
    {
        const double expected = std::sin(1.0 + twoPi * 3.0 * i / 44100.0);
        ASSERT_NEAR(rational.next(), expected, 1.2e-5);
        ASSERT_NEAR(exact.next(), expected, 1.0e-9);
        // The new offset must apply to the very next sample and leave the running phase alone.
        if (i == 1000) steady.setOffset(1.0);
        ASSERT_NEAR(steady.next(), i < 1000 ? std::sin(2.5 + twoPi * 3.0 * i / 44100.0) : expected, 1.0e-9);
        ASSERT_NEAR(digital.next(), expected, 1.0e-9);
        // A cycle lasts 88200 samples. The bent ramp crosses zero after a quarter of it: 1 - 2 *
        // sqrt(22050 / 88200) = 0.
        ASSERT_NEAR(shaped.next(), 1.0 - 2.0 * std::sqrt(i / 88200.0), 1.0e-9);
    }
}

TEST(WhiteNoise, IsUniformAndDiffersBetweenInstances)
{
    Noise::White noise, other;
    // Two generators may agree once by chance, so a second pair of draws has to match as well
    // before this fails.
    EXPECT_FALSE(noise.nextInt() == other.nextInt() && noise.nextInt() == other.nextInt());

    noise.seed(1);
    std::array<int, 8> counts{};
    for (int i = 0; i < 800000; ++i)
        ++counts.at(static_cast<std::size_t>(noise.nextInt() / 4096));
    for (const int count : counts)
        EXPECT_NEAR(count, 100000, 1500);
}

TEST(Quantise, RoundsInSinglePrecisionWithHalvesAwayFromZero)
{
    // As a float 1000.49999 is already 1000.5 and rounds up, while 1000.4999 stays below the half.
    // 0.49999997 would become 1 if 0.5 were added in single precision, and 4.0e9 does not fit a
    // signed 32-bit integer. Scaling by 4096 is exact.
    for (const auto& [steps, expected] :
         {std::pair{0.49999997, 0.0}, {0.5, 1.0}, {1000.4999, 1000.0}, {1000.49999, 1001.0}, {4.0e9, 4.0e9}})
    {
        const Stereo result = quantise(Stereo(steps, -steps) / 4096.0, 4096.0) * 4096.0;
        EXPECT_EQ(result.left(), expected) << steps;
        EXPECT_EQ(result.right(), -expected) << steps;
    }
}
} // namespace
} // namespace Aurvex
