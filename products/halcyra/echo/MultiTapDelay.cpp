/*
 * Holds the set-up side of the delay: it allocates the line and turns a spacing, decay or cut-off
 * into per-tap values that process then reads. setSampleRate must run before process, which has no
 * buffer to write to until then. setTapGainDecay must run before anything is heard, as the tap
 * gains start at 0.0.
 */
#include "products/halcyra/echo/MultiTapDelay.h"

#include "dsp/Lifecycle.h"

namespace kivo::halcyra
{
using namespace Aurvex;

namespace
{
constexpr double lineSeconds = 5.0;
// One millisecond short of the line, so that the older neighbour read for interpolation still lies
// within it.
constexpr double longestTapMs = 4999.0;

double shareOfPattern(std::size_t tap)
{
    return static_cast<double>(tap) / MultiTapDelay::numTaps;
}
} // namespace

void MultiTapDelay::setSampleRate(double newSampleRate)
{
    sampleRate = newSampleRate;
    size = static_cast<int>(sampleRate * lineSeconds);
    buffer.assign(static_cast<std::size_t>(size), {});
    writeIndex = 0;
    setTapSpacing(spacingMs);

    for (Tap& tap : taps)
        tap.filter.setSampleRate(sampleRate);
    setSampleRateOf(sampleRate, softGain, softFilter, lowCutHz, highCutHz, lowCut, highCut, limiter);
}

void MultiTapDelay::clear()
{
    std::ranges::fill(buffer, Stereo());
    for (Tap& tap : taps)
        tap.filter.reset();
    resetAll(softFilter, lowCut, highCut);
}

void MultiTapDelay::setTapSpacing(double ms)
{
    spacingMs = std::min(ms, longestTapMs);
    for (std::size_t i = 0; i < numTaps; ++i)
    {
        // At 44.1 kHz and a spacing of 125 ms, tap 1 lies at 5512.5 samples: 5512 whole ones and a
        // fraction of 0.5 towards the older sample.
        const double samples = std::min(longestTapMs, static_cast<double>(i) * spacingMs) * 0.001 * sampleRate;
        taps[i].wholeSamples = static_cast<int>(samples);
        taps[i].fraction = samples - taps[i].wholeSamples;
    }
}

void MultiTapDelay::setTapGainDecay(double decibels)
{
    for (std::size_t i = 0; i < numTaps; ++i)
        taps[i].gain = decibelsToGain(decibels * shareOfPattern(i));
}

void MultiTapDelay::setTapFilterFrequency(double hz)
{
    for (std::size_t i = 0; i < numTaps; ++i)
        taps[i].filter.setFrequency(20000.0 * fastPow(hz / 20000.0, shareOfPattern(i)));
}
} // namespace kivo::halcyra
