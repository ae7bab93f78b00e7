/*
 * Expresses the two sample rates as whole tick counts and sets up a resampler for each direction
 * from them. The way back uses the same counts swapped. It also gets the extra delay that rounds
 * the trip up to whole host samples.
 */
#include "dsp/resampling/RateBridge.h"

#include <cmath>

namespace Aurvex
{
namespace
{
/** The length of a sample at each rate, on a clock that both divide. */
struct Ticks
{
    int host;
    int inner;
};

Ticks nearestTicks(double hostRate, double innerRate)
{
    constexpr int maxTicks = 640; // What 11025 Hz needs against 48 kHz.
    const double wanted = innerRate / hostRate;
    const auto error = [&](Ticks ticks) { return std::abs(static_cast<double>(ticks.host) / ticks.inner - wanted); };

    Ticks best{1, 1};
    for (int inner = 1; inner <= maxTicks; ++inner)
    {
        const Ticks candidate{std::clamp(static_cast<int>(std::lround(inner * wanted)), 1, maxTicks), inner};
        // The margin keeps the smallest of equal ratios: 44100 Hz against 48000 Hz gives 160 and
        // 147 ticks, and 320 and 294 do not replace them.
        if (error(candidate) < error(best) - 1.0e-12) best = candidate;
    }
    return best;
}
} // namespace

void RateBridge::prepare(Options options)
{
    const Ticks ticks = nearestTicks(options.hostRate, options.innerRate);
    converts = ticks.host != ticks.inner;
    latencySamples = options.innerLatencySamples;
    if (!converts) return;

    const int tripTicks =
        2 * Resampler::filterDelayTicks(ticks.host, ticks.inner) + options.innerLatencySamples * ticks.inner;
    // Rounds up, since delay can only be added. With 160 and 147 ticks and an inner latency of
    // 100, 96620 ticks become 604 samples, and `extraDelayTicks` supplies the missing 20.
    latencySamples = (tripTicks + ticks.host - 1) / ticks.host;

    // One more than the rounded-down ratio, as a block may catch an extra inner frame.
    const int maxInnerLength = options.maxBlockLength * ticks.host / ticks.inner + 1;
    innerFrames.resize(static_cast<std::size_t>(maxInnerLength));
    inward.prepare(
        {.ticksPerInput = ticks.host, .ticksPerOutput = ticks.inner, .maxWriteLength = options.maxBlockLength});
    outward.prepare({.ticksPerInput = ticks.inner,
                     .ticksPerOutput = ticks.host,
                     .extraDelayTicks = latencySamples * ticks.host - tripTicks,
                     .maxWriteLength = maxInnerLength});
}
} // namespace Aurvex
