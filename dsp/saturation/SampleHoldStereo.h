#pragma once

#include "dsp/filters/Biquad.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** Lowers the sample rate the crude way: it repeats each sample, then low-passes the steps. Starts switched off. */
class SampleHoldStereo
{
public:
    explicit SampleHoldStereo(double cutOffHz) : filter({FilterType::lowPass, cutOffHz, 0.71}) {}

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        setHoldTime(holdMs);
        filter.setSampleRate(sampleRate);
        wetShare.setSampleRate(sampleRate);
        counter = 0;
    }

    void setEnabled(bool on) { wetShare.setTarget(on ? 1.0 : 0.0); }

    /** The time that is added to the shortest hold, which is three samples at 44.1 kHz. */
    void setHoldTime(double ms)
    {
        holdMs = ms;
        repeats = static_cast<int>(sampleRate / 44100.0 * 2.0) + static_cast<int>(sampleRate * holdMs * 0.001);
    }

    Stereo process(Stereo x)
    {
        if (counter == 0) held = x;
        if (++counter > repeats) counter = 0;

        return crossfade(x, filter.process(held), wetShare.next());
    }

private:
    DualBiquadStereo filter;
    SmoothedValue wetShare{{.start = 0.0, .target = 0.0}};
    Stereo held;
    double sampleRate = defaultSampleRate;
    double holdMs = 0.0;
    int repeats = 2;
    int counter = 0;
};
} // namespace Aurvex
