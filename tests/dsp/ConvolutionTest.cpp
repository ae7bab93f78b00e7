/*
 * Checks the convolver against a plain sum over the taps, and the noise variant against the
 * staircase its level should follow. Both tests allow for a delay of 1024 samples between input
 * and output. The first reuses one convolver for several responses, so whatever a reload leaves
 * behind shows up as a difference.
 */
#include "dsp/convolution/ConvolverFDLWhiteNoise.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace Aurvex::Convolution
{
namespace
{
using namespace kivo::test;

constexpr std::size_t latency = 1024;

Signal convolveDirectly(const Signal& input, const std::vector<double>& response)
{
    Signal output(input.size());
    // The first 1024 outputs stay zero, and the bound stops the delayed index from running past
    // the end.
    for (std::size_t n = 0; n + latency < output.size(); ++n)
    {
        double sum = 0.0;
        // Taps that would reach before the start are left out, since n - k is unsigned and would
        // wrap.
        for (std::size_t k = 0; k < std::min(n + 1, response.size()); ++k)
            sum += response[k] * input[n - k];
        output[n + latency] = static_cast<float>(sum);
    }
    return output;
}

TEST(Convolver, MatchesDirectConvolution)
{
    const StereoSignal input = stereoNoise(0.5, 12000);
    ConvolverFDL convolver; // Reloaded in the middle of a hop, with audio in it.

    // One pass is 12000 samples, 736 more than 11 blocks of 1024. The reference starts from
    // silence, so old audio and old taps must both be gone after a reload.
    for (const std::size_t length : {4500, 1, 1024, 1500})
    {
        const Signal taps = noise(0.02, length, 3);
        const std::vector<double> response(taps.begin(), taps.end());
        convolver.setImpulseResponse(response);

        StereoSignal output = input;
        for (std::size_t i = 0; i < input.left.size(); ++i)
        {
            const Stereo y = convolver.process({input.left[i], input.right[i]});
            output.left[i] = static_cast<float>(y.left());
            output.right[i] = static_cast<float>(y.right());
        }
        EXPECT_LT(peakDifference(output.left, convolveDirectly(input.left, response)), 1.0e-6) << length;
        EXPECT_LT(peakDifference(output.right, convolveDirectly(input.right, response)), 1.0e-6) << length;
    }
}

TEST(Convolver, NoiseResponseFadesInStepsOverOneSecond)
{
    for (const auto& [rate, numSteps] : {std::pair{44100.0, 44}, {48000.0, 47}})
    {
        ConvolverFDLWhiteNoise convolver;
        convolver.seed(1);
        convolver.prepare(rate);
        const Signal response = through(impulse(64 * latency), [&](double x) { return convolver.process(x).right(); });

        // The largest of so many uniform samples is at the edge of their range.
        const auto stepDb = [&](int step)
        { return toDb(peak(SignalView(response).subspan((step + 1) * latency, latency))); };
        // Step 0 begins after the latency. At 48 kHz, 47 steps of 1024 samples make 1.003 s, and
        // each lies 96 / 47 = 2.04 dB below the one before.
        for (int step = 0; step < numSteps; ++step)
            EXPECT_NEAR(stepDb(step), toDb(0.02) - 96.0 * step / numSteps, 0.1) << rate << " " << step;
        EXPECT_LT(stepDb(numSteps), -200.0);
    }
}
} // namespace
} // namespace Aurvex::Convolution
