/*
 * Feeds tones, impulses and noise straight into MLProcessor, without the rest of the chain, and
 * checks its delay, saturation and stability. The fixture's play runs a signal through the shared
 * tape at a chosen mix, and settledTone builds on it to give the steady part of a tone. The last
 * test drives two processors by hand, because it has to change the mix halfway.
 */
#include "products/vyrm/MLProcessor.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace kivo::vyrm
{
namespace
{
using namespace test;

/** What the chain relies on in the trained model, whichever training it comes from. */
class TapeModel : public testing::Test
{
protected:
    Signal play(Signal signal, double mixPercent = 100.0)
    {
        tape.setMix(mixPercent);
        // The mix is set before prepare so that the signal starts at it. A change made while
        // running fades in over 50 ms, as the last test shows.
        tape.prepare(testRate);
        std::vector<Aurvex::Stereo> frames(signal.begin(), signal.end());
        tape.process(frames);
        std::ranges::transform(frames, signal.begin(), &Aurvex::Stereo::right);
        return signal;
    }

    Signal settledTone(double levelDb)
    {
        const Signal output = play(sine(1000.0, fromDb(levelDb), 960));
        // At 48 samples a cycle this drops ten whole cycles and keeps ten, which keeps rms and
        // amplitude readings exact.
        return {output.begin() + 480, output.end()};
    }

    MLProcessor tape;
};

TEST_F(TapeModel, LinesUpWithItsDryPath)
{
    EXPECT_NEAR(toDb(amplitudeAt(settledTone(-50.0), 1000.0)), -50.0 + 1.5, 0.3);

    const Signal mixed = play(impulse(1000, 0, 0.01f), 50.0);
    EXPECT_EQ(peakPosition(mixed), MLProcessor::latencySamples);
    for (const double hz : {20.0, 300.0, 3000.0, 6000.0, 10000.0, 16000.0})
        EXPECT_NEAR(toDb(responseAt(mixed, hz) / responseAt(mixed, 1000.0)), 0.0, hz > 10000.0 ? 1.0 : 0.5) << hz;
}

TEST_F(TapeModel, SaturatesSoftly)
{
    for (const auto& [levelDb, lowest, highest] : {std::array{-30.0, 0.0, 0.1}, {-6.0, 0.5, 3.0}, {6.0, 8.0, 20.0}})
    {
        const Signal output = settledTone(levelDb);
        // A pure tone has an rms of its amplitude over the square root of 2, which gives 0 here.
        // What exceeds 1 under the root is the power of everything but the fundamental, relative
        // to it: 1.0009 means 3 %. The absolute value guards against rounding just below 1.
        const double percent =
            100.0 * std::sqrt(std::abs(2.0 * std::pow(rms(output) / amplitudeAt(output, 1000.0), 2.0) - 1.0));
        EXPECT_GE(percent, lowest) << levelDb;
        EXPECT_LT(percent, highest) << levelDb;
    }

    double previous = 0.0;
    for (double levelDb = -20.0; levelDb <= 58.0; levelDb += 2.0)
    {
        const Signal output = settledTone(levelDb);
        // More input may flatten out but must not come out quieter, even at 58 dB, an amplitude of
        // about 794.
        EXPECT_GE(rms(output), previous) << levelDb;
        EXPECT_LT(peak(output), 2.0) << levelDb;
        previous = rms(output);
    }
}

TEST_F(TapeModel, NeitherRingsNorEchoesAheadWhenOverdriven)
{
    Signal burst = noise(800.0, 500);
    burst.resize(1500);
    const Signal output = play(burst);
    EXPECT_EQ(peak(SignalView(output).first(30)), 0.0);
    EXPECT_LT(peak(output), 2.0);
    // The last 600 samples begin 400 after the burst ends, by when the model must have fallen
    // silent.
    EXPECT_LT(peak(tail(output, 600)), 1.0e-5);
}

TEST_F(TapeModel, ComesBackFromRestAsIfItHadRunAllAlong)
{
    // Driven hard, where the model remembers longest.
    const Signal input = noise(10.0, 9600, 5);
    std::vector<Aurvex::Stereo> rested(input.begin(), input.end()), heard(rested);
    const std::size_t fadeStart = 4800;
    const std::size_t fadeLength = 2400; // 50 ms

    // Its mix is left at the default, so the expected values rely on that default being fully wet.
    MLProcessor running;
    running.prepare(testRate);
    running.process(heard);

    tape.setMix(0.0);
    tape.prepare(testRate);
    tape.process(std::span(rested).first(fadeStart));
    tape.setMix(100.0);
    tape.process(std::span(rested).subspan(fadeStart));

    for (std::size_t k = 0; k < fadeLength; ++k)
    {
        const std::size_t i = fadeStart + k;
        const double wet = static_cast<double>(k + 1) / fadeLength;
        // The fade is linear, from 1/2400 wet at its first sample to fully wet at its last. The
        // wet part must already match the model that never rested, so starting it with an empty
        // memory would fail here.
        const double expected = (1.0 - wet) * input[i - MLProcessor::latencySamples] + wet * heard[i].left();
        ASSERT_NEAR(rested[i].left(), expected, 1.0e-6) << k;
    }
}
} // namespace
} // namespace kivo::vyrm
