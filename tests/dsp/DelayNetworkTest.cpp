#include "dsp/reverb/FDNDamp.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Aurvex::ReverbAlgo
{
namespace
{
using namespace kivo::test;

TEST(DelayNetwork, EchoesFollowTheMatrix)
{
    // Whole samples at this rate, and no two paths of up to two lines equally long. The damping is wide open.
    constexpr std::array<std::size_t, 4> delays{1000, 1100, 1300, 1700};
    FDNDamp<4> network(
        {.delaysMs = {100.0, 110.0, 130.0, 170.0}, .feedback = 0.8, .lowPassHz = 4900.0, .highPassHz = 0.0});
    network.setSampleRate(10000.0);
    const Signal response = through(impulse(3000), [&](double x) { return network.process({x, 0.0}).left(); });

    const auto echoAt = [&](std::size_t position)
    { return std::accumulate(&response[position - 1], &response[position + 98], 0.0); };

    for (std::size_t line = 0; line < delays.size(); ++line)
        EXPECT_NEAR(echoAt(delays[line]), line % 2 == 0 ? 1.0 : -1.0, 1.0e-6) << line;

    // A second pass is scaled by the feedback over the root of the number of lines.
    EXPECT_NEAR(echoAt(2 * delays[0]), 0.4, 0.002);
    EXPECT_NEAR(echoAt(2 * delays[1]), 0.4, 0.002);
    EXPECT_NEAR(echoAt(delays[0] + delays[1]), 0.0, 0.002);
    EXPECT_NEAR(echoAt(delays[0] + delays[2]), 0.8, 0.002);
    EXPECT_NEAR(echoAt(2 * delays[2]), -0.4, 0.002);
    EXPECT_NEAR(echoAt(delays[1] + delays[3]), 0.8, 0.002);
}
} // namespace
} // namespace Aurvex::ReverbAlgo
