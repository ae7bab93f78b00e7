/*
 * Fills a scratch buffer with modulated, filtered noise, then adds it to the programme in place
 * through a gate that the programme opens. prepare must come first, and a run may not exceed
 * maxRunLength, the size of that buffer.
 */
#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/dynamics/GateWithScStereo.h"
#include "dsp/filters/SmoothedBiquadStereo.h"
#include "dsp/noise/White.h"
#include "products/vyrm/AmplitudeEnsemble.h"

namespace kivo::vyrm
{
/** Adds tape hiss that comes with the programme and dies away after it.

        white noise -- slow swell -- tone filters -- gate, keyed by the programme -- amount
*/
class HissBlock
{
public:
    void prepare(double sampleRate)
    {
        modulator.setSampleRate(sampleRate);
        for (auto& filter : filters)
            filter.prepare(sampleRate);
        gate.setSampleRate(sampleRate);
        level.setSampleRate(sampleRate);
    }

    void seed(std::uint64_t seed) { noiseSource.seed(seed); }

    /** From 0 to 1. */
    void setAmount(double amount) { level.setTarget(amount * amount); }

    void process(Aurvex::FrameRun programme)
    {
        // Runs even at an amount of zero, so the filters and the modulator keep moving and hold no
        // stale state when the hiss is turned up.
        for (Aurvex::Stereo& x : std::span(noise).first(programme.size()))
        {
            // Braces fix the order of the two draws, left before right, so a seed gives the same
            // stereo noise again.
            x = modulator.process({noiseSource.nextSample(), noiseSource.nextSample()});
            for (auto& filter : filters)
                x = filter.process(x);
        }

        // The gate reads the frame before hiss is added to it, so this hiss does not hold its own
        // gate open.
        for (std::size_t i = 0; i < programme.size(); ++i)
            programme[i] += gate.process(noise[i], programme[i]) * (level.next() * fullGain);
    }

private:
    using Filter = Aurvex::SmoothedBiquadStereo;
    using Type = Aurvex::FilterType;

    // At an amount of 0.5 the level is 0.25, or -12 dB, which puts the hiss gain at about -44 dB.
    static constexpr double fullGain = 0.025118864315095794; // -32 dB

    Aurvex::Noise::White noiseSource;
    std::array<Aurvex::Stereo, Aurvex::maxRunLength> noise;
    AmplitudeEnsemble modulator{20.0};
    std::array<Filter, 4> filters{
        Filter{{Type::highPass, 20.0, 0.5}},
        Filter{{Type::lowPass, 15000.0, 0.5}},
        Filter{{Type::highShelf, 7500.0, 0.5, -4.5}},
        Filter{{Type::peak, 60.0, 0.5, 3.0}},
    };
    Aurvex::Gate::GateWithScStereo gate{
        {.thresholdDb = -48.0, .rangeDb = -192.0, .times = {.attackMs = 50.0, .releaseMs = 10000.0, .holdMs = 50.0}}};
    Aurvex::SmoothedValue level{{.start = 0.0, .target = 0.0}};
};
} // namespace kivo::vyrm
