#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/math/Stereo.h"
#include "dsp/modulation/SineLfo.h"

namespace Aurvex
{
/** Adds a copy whose delay drifts between 10 ms and, at full depth, 40 ms. */
class StereoWidener
{
public:
    struct Settings
    {
        double rateHz = 1.0;
        double depth = 0.0;
        double mix = 1.0;
    };

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        lfo.setSampleRate(sampleRate);
    }

    void setSettings(const Settings& newSettings)
    {
        settings = newSettings;
        lfo.setRate(settings.rateHz);
    }

    /** Empties the delay; the drift carries on. */
    void reset() { delay.reset(); }

    Stereo process(Stereo x)
    {
        delay.setDelay(lfo.nextUnipolar() * 30.0 * settings.depth + 10.0);
        return x + delay.process(x) * settings.mix;
    }

private:
    Settings settings;
    Delay::Delay<80, Stereo> delay;
    SineLfo lfo;
};
} // namespace Aurvex
