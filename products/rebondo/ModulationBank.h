#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/math/Decibels.h"
#include "dsp/modulation/SteadySineLfo.h"

namespace kivo::rebondo
{
/** The factors by which Destiny scales the settings for one frame. They stand as initialised while it is off. */
struct Drift
{
    double feedback = 1.0;
    double narrowing = 1.0;           ///< Of the delay's band, from both ends.
    double depth = 1.0;               ///< Of the vibrato and the phaser's feedback.
    double gain = 0.9440608762859234; ///< -0.5 dB, the middle of its travel.
};

using Drifts = std::span<const Drift>;

/** The source of Destiny: the mean of three slow sines, which wait while it is off. */
class ModulationBank
{
public:
    void setSampleRate(double sampleRate)
    {
        for (auto& oscillator : oscillators)
            oscillator.setSampleRate(sampleRate);
    }

    void setEnabled(bool on)
    {
        enabled = on;
        drifts.fill({});
    }

    bool isEnabled() const { return enabled; }

    /** For one run of frames; valid until the next call. */
    Drifts next(std::size_t numFrames)
    {
        const std::span run(drifts.data(), numFrames);
        if (enabled) std::ranges::generate(run, [this] { return driftAt(nextPosition()); });
        return run;
    }

private:
    /** From 0 to 1. */
    double nextPosition()
    {
        double sum = 0.0;
        for (auto& oscillator : oscillators)
            sum += oscillator.next();
        return sum * (0.5 / 3.0) + 0.5;
    }

    static Drift driftAt(double position)
    {
        return {.feedback = 0.75 + 0.25 * position,
                .narrowing = Aurvex::fastExp2(position / 4.0),
                .depth = 0.5 + 0.5 * position,
                .gain = Aurvex::decibelsToGain(3.0 * position - 2.0)};
    }

    using Oscillator = Aurvex::SteadySineLfo;

    std::array<Oscillator, 3> oscillators{Oscillator(0.5), Oscillator(0.6), Oscillator(1.3)};
    std::array<Drift, Aurvex::maxRunLength> drifts;
    bool enabled = false;
};
} // namespace kivo::rebondo
