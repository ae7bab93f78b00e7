#pragma once

#include "dsp/dynamics/EnvelopeDetector.h"
#include "dsp/filters/Biquad.h"
#include "dsp/smoothing/FrequencyGlide.h"

#include <vector>

namespace kivo::halcyra
{
enum class StepState
{
    off,
    hard,
    soft
};

/** Sixteen evenly spaced taps on one stereo line. Later taps are quieter and darker; the first has no delay.

        in --(+)-- limiter -- line == taps ==+-- hard ----------------(+)-- low cut -- high cut --+-- out
              |                              +-- soft: -6 dB, 2.5 kHz -+                          |
              +------------------------------------ feedback -------------------------------------+
*/
class MultiTapDelay
{
public:
    static constexpr std::size_t numTaps = 16;

    void setSampleRate(double newSampleRate);

    /** Forgets all stored audio and keeps the settings. */
    void clear();

    /** Taps that would lie beyond the line's five seconds pile up at its end. */
    void setTapSpacing(double ms);

    void setTapState(std::size_t tap, StepState state) { taps[tap].state = state; }

    /** The gain and the cut-off that a seventeenth tap would have. The first has 0 dB and 20 kHz. */
    void setTapGainDecay(double decibels);
    void setTapFilterFrequency(double hz);

    void setFeedback(double share) { feedback = share; }
    void setLowCut(double hz) { lowCutHz.setTarget(hz); }
    void setHighCut(double hz) { highCutHz.setTarget(hz); }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        Aurvex::Stereo* const line = buffer.data();
        line[writeIndex] = x; // For the first tap, which hears the input without the feedback.

        Aurvex::Stereo hard;
        Aurvex::Stereo soft;
        for (Tap& tap : taps)
        {
            if (tap.state == StepState::off) continue;

            const int newer = writeIndex - tap.wholeSamples + (writeIndex < tap.wholeSamples ? size : 0);
            const int older = (newer == 0 ? size : newer) - 1;
            const auto y = tap.filter.process((line[newer] + (line[older] - line[newer]) * tap.fraction) * tap.gain);
            if (tap.state == StepState::hard) hard += y;
            else soft += y;
        }

        lowCut.setFrequency(lowCutHz.next());
        highCut.setFrequency(highCutHz.next());
        const Aurvex::Stereo echo = highCut.process(lowCut.process(softFilter.process(soft * softGain.next()) + hard));

        line[writeIndex] = limiter.process(echo * feedback + x);
        if (++writeIndex == size) writeIndex = 0;
        return echo;
    }

private:
    static constexpr double filterQ = 0.71;

    /** While a tap is off, its filter waits as it was. */
    struct Tap
    {
        StepState state = StepState::off;
        int wholeSamples = 0;
        double fraction = 0.0;
        double gain = 0.0;
        Aurvex::BiquadStereo filter{{Aurvex::FilterType::lowPass, 20000.0, filterQ}};
    };

    std::array<Tap, numTaps> taps;
    std::vector<Aurvex::Stereo> buffer;
    int size = 0;
    int writeIndex = 0;
    double sampleRate = Aurvex::defaultSampleRate;
    double spacingMs = 0.0;
    double feedback = 0.0;

    Aurvex::SmoothedValue softGain{{.start = 1.0, .target = Aurvex::decibelsToGain(-6.0)}};
    Aurvex::BiquadStereo softFilter{{Aurvex::FilterType::lowPass, 2500.0, filterQ}};
    Aurvex::FrequencyGlide lowCutHz{20.0};
    Aurvex::FrequencyGlide highCutHz{20000.0};
    Aurvex::BiquadStereo lowCut{{Aurvex::FilterType::highPass, 20.0, filterQ}};
    Aurvex::BiquadStereo highCut{{Aurvex::FilterType::lowPass, 20000.0, filterQ}};
    Aurvex::FeedbackLimiter limiter{{}};
};
} // namespace kivo::halcyra
