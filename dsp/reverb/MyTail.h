/*
 * Builds a decaying tail by passing one running value through four stages in turn and summing what
 * each gives. `lastOutput` links the stages within a sample and also closes the ring, as the
 * fourth stage's result feeds the first on the next sample. The order of the stages therefore
 * matters.
 */
#pragma once

#include "dsp/filters/FirstOrderFilter.h"
#include "dsp/reverb/AllPass2.h"

#include <array>

namespace Aurvex::ReverbAlgo
{
/** The late reverb: a ring of four diffusion stages. Each is fed the input and a share of the stage before it, and
    all four are heard. The channels do not mix. */
class MyTail
{
public:
    void setSampleRate(double sampleRate)
    {
        for (auto& stage : stages)
            stage.setSampleRate(sampleRate);
        // Otherwise the first stage would start with feedback from before the change.
        lastOutput = 0.0;
    }

    Stereo process(Stereo x)
    {
        Stereo sum;
        for (auto& stage : stages)
        {
            lastOutput = stage.process(lastOutput * decayGain + x);
            sum += lastOutput;
        }
        return sum;
    }

private:
    // Two all-passes thicken the echoes before the delay. The filters sit inside the ring, so the
    // sound loses more lows and highs with every stage it passes.
    class Stage
    {
    public:
        Stage(double firstAllPassMs, double secondAllPassMs, double delayMs)
            : first(firstAllPassMs, 0.5), second(secondAllPassMs, 0.5), delay(delayMs)
        {}

        void setSampleRate(double sampleRate)
        {
            first.setSampleRate(sampleRate);
            second.setSampleRate(sampleRate);
            delay.setSampleRate(sampleRate);
            highPass.setSampleRate(sampleRate);
            lowPass.setSampleRate(sampleRate);
        }

        Stereo process(Stereo x)
        {
            return lowPass.process(highPass.process(delay.process(second.process(first.process(x)))));
        }

    private:
        AllPass2<Stereo> first;
        AllPass2<Stereo> second;
        Delay::FixedDelay<Stereo> delay;
        FirstOrderFilter highPass{FirstOrderFilter::Type::highPass, 320.0};
        FirstOrderFilter lowPass{FirstOrderFilter::Type::lowPass, 5000.0};
    };

    static constexpr double decay = 0.75;

    std::array<Stage, 4> stages{{{13.0, 23.0, 49.0}, {17.0, 31.0, 53.0}, {21.0, 33.0, 63.0}, {27.0, 37.0, 71.0}}};
    // Comes to about 0.33 per stage, so a full turn of the ring keeps about 0.012 before the
    // filters take their share. It must stay below 1 for the tail to die away.
    Stereo decayGain = std::pow(std::pow(decay, 1.75) * 0.95, 2.0);
    Stereo lastOutput;
};
} // namespace Aurvex::ReverbAlgo
