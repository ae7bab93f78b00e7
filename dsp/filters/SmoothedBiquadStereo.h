#pragma once

#include "dsp/filters/Biquad.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** A stereo filter whose frequency and gain glide over 50 ms. A new one glides in from 0 Hz and 0 dB. */
class SmoothedBiquadStereo
{
public:
    explicit SmoothedBiquadStereo(const FilterSettings& initial)
        : type(initial.type), q(initial.q), frequencyHz({.start = 0.0, .target = initial.frequencyHz, .timeMs = 50.0}),
          gainDb({.start = 0.0, .target = initial.gainDb, .timeMs = 50.0})
    {}

    /** Clears the filter; the glides carry on. */
    void prepare(double sampleRate)
    {
        filter.setSampleRate(sampleRate);
        frequencyHz.setSampleRate(sampleRate);
        gainDb.setSampleRate(sampleRate);
        update();
    }

    void setGain(double decibels)
    {
        gainDb.setTarget(decibels);
        changed = true;
    }

    Stereo process(Stereo x)
    {
        if (changed) update();
        return filter.process(x);
    }

private:
    [[gnu::noinline]] void update()
    {
        const FilterSettings settings{type, frequencyHz.next(), q, gainDb.next()};
        const FilterSettings target{type, frequencyHz.getTarget(), q, gainDb.getTarget()};

        // A glide towards 0 dB would take seconds to run out of digits, with a new design for every sample.
        changed =
            std::abs(settings.frequencyHz - target.frequencyHz) + std::abs(settings.gainDb - target.gainDb) > 1.0e-9;
        filter.setSettings(changed ? settings : target);
    }

    BiquadStereo filter;
    FilterType type;
    double q;
    SmoothedValue frequencyHz;
    SmoothedValue gainDb;
    bool changed = true;
};
} // namespace Aurvex
