#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/math/Stereo.h"
#include "dsp/modulation/SineLfo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** A fully wet delay that swings between 0 and half of `MaxMs`. Both channels move together. */
template <int MaxMs, typename Oscillator>
class EnsembleVoice
{
public:
    explicit EnsembleVoice(double rateHz) : lfo(rateHz) {}

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        lfo.setSampleRate(sampleRate);
    }

    void setPhaseOffset(double radians) { lfo.setOffset(radians); }
    void reset() { delay.reset(); }

    /** `tremolo` is the share of the depth by which the level dips when the delay is shortest. */
    Stereo process(Stereo x, double depth, double tremolo)
    {
        if (depth == 0.0)
        {
            lfo.advance();
            delay.setDelay(0.0);
            return delay.process(x);
        }

        const double swing = lfo.nextUnipolar();
        delay.setDelay(swing * (MaxMs / 2.0) * depth);
        return delay.process(x) * (1.0 - (1.0 - swing) * depth * tremolo);
    }

private:
    Delay::Delay<MaxMs, Stereo> delay;
    Oscillator lfo;
};

/** The rates of the three voices, before they are divided. */
inline constexpr std::array ensembleRatesHz{0.47, 0.73, 1.09};

struct EnsembleOptions
{
    double rateDivisor = 2.25;
    double tremolo = 0.0;
};

/** Wow and flutter: three slowly swinging delays in series, at unrelated rates. */
template <typename Oscillator>
class Ensemble
{
public:
    explicit Ensemble(EnsembleOptions options = {})
        : tremolo(options.tremolo), first(ensembleRatesHz[0] / options.rateDivisor),
          second(ensembleRatesHz[1] / options.rateDivisor), third(ensembleRatesHz[2] / options.rateDivisor)
    {}

    void setSampleRate(double sampleRate)
    {
        amountPercent.setSampleRate(sampleRate);
        forEachVoice([&](auto& voice) { voice.setSampleRate(sampleRate); });
    }

    void setAmount(double percent) { amountPercent.setTarget(percent); }

    void setPhaseOffset(double radians)
    {
        forEachVoice([&](auto& voice) { voice.setPhaseOffset(radians); });
    }

    /** Empties the delays; the oscillators carry on. */
    void clear()
    {
        forEachVoice([](auto& voice) { voice.reset(); });
    }

    Stereo process(Stereo x)
    {
        const double depth = amountPercent.next() * 0.01;
        forEachVoice([&](auto& voice) { x = voice.process(x, depth, tremolo); });
        return x;
    }

private:
    template <typename Action>
    void forEachVoice(Action&& action)
    {
        action(first);
        action(second);
        action(third);
    }

    double tremolo;
    SmoothedValue amountPercent{{.start = 0.0, .target = 0.0, .timeMs = 50.0}};
    EnsembleVoice<30, Oscillator> first;
    EnsembleVoice<40, Oscillator> second;
    EnsembleVoice<54, Oscillator> third;
};
} // namespace Aurvex
