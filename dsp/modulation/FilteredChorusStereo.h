#pragma once

#include "dsp/delay/Delay.h"
#include "dsp/filters/Biquad.h"
#include "dsp/modulation/SineLfo.h"

namespace Aurvex
{
/** One channel of the filtered chorus: a delay that swings between 10 and 17.5 ms, once in two seconds. */
template <typename Oscillator>
class FilteredChorusVoice
{
public:
    explicit FilteredChorusVoice(double offsetRadians) : lfo(0.5, offsetRadians) {}

    void setSampleRate(double sampleRate)
    {
        delay.setSampleRate(sampleRate);
        lfo.setSampleRate(sampleRate);
    }

    void reset() { delay.reset(); }

    double process(double x)
    {
        delay.setDelay(lfo.nextUnipolar() * 30.0 * depth + 10.0);
        return delay.process(x);
    }

private:
    static constexpr double depth = 0.25;

    Delay::Delay<80> delay;
    Oscillator lfo;
};

/** Adds a wobbling copy of the band from 100 Hz to 5 kHz to the unfiltered signal. */
template <typename Oscillator>
class FilteredChorusStereo
{
public:
    explicit FilteredChorusStereo(double rightOffsetRadians) : right(rightOffsetRadians) {}

    void setSampleRate(double sampleRate)
    {
        highPass.setSampleRate(sampleRate);
        lowPass.setSampleRate(sampleRate);
        left.setSampleRate(sampleRate);
        right.setSampleRate(sampleRate);
    }

    void setMix(double newMix) { mix = newMix; }

    void reset()
    {
        highPass.reset();
        lowPass.reset();
        left.reset();
        right.reset();
    }

    Stereo process(Stereo x)
    {
        const Stereo band = lowPass.process(highPass.process(x));
        return x + Stereo(left.process(band.left()), right.process(band.right())) * mix;
    }

private:
    BiquadStereo highPass{{FilterType::highPass, 100.0}};
    BiquadStereo lowPass{{FilterType::lowPass, 5000.0}};
    FilteredChorusVoice<Oscillator> left{0.0};
    FilteredChorusVoice<Oscillator> right;
    double mix = 1.0;
};
} // namespace Aurvex
