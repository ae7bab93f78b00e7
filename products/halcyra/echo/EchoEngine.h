#pragma once

#include "products/halcyra/echo/MultiTapDelay.h"
#include "products/halcyra/echo/ReverseRecorder.h"

namespace kivo::halcyra
{
enum class EchoFeel
{
    straight,
    doubleTime,
    dotted,
    triplet
};

/** The sixteen-step tempo echo: the reverse recorder, the taps a sixteenth note apart, and the echo's side of the
    echo/space balance. */
class EchoEngine
{
public:
    EchoEngine() { updateTapTimes(); }

    void setSampleRate(double sampleRate)
    {
        recorder.setSampleRate(sampleRate);
        multiTap.setSampleRate(sampleRate);
        outputGain.setSampleRate(sampleRate);
    }

    /** Forgets all stored audio and keeps the settings. */
    void reset()
    {
        recorder.clear();
        multiTap.clear();
    }

    /** Positive and finite. A change restarts the reverse recorder. */
    void setBpm(double newBpm)
    {
        if (newBpm == bpm) return;

        bpm = newBpm;
        recorder.setBpm(bpm);
        updateTapTimes();
    }

    void setFeel(EchoFeel newFeel)
    {
        feel = newFeel;
        updateTapTimes();
    }

    void setStepState(std::size_t step, StepState state) { multiTap.setTapState(step, state); }
    void setFeedback(double share) { multiTap.setFeedback(share); }
    void setLowCut(double hz) { multiTap.setLowCut(hz); }
    void setHighCut(double hz) { multiTap.setHighCut(hz); }
    void setReverse(bool on) { reverse = on; }
    void setOutputGain(double gain) { outputGain.setTarget(gain); }
    MultiTapDelay& getMultiTap() { return multiTap; }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        return multiTap.process(recorder.process(x, reverse)) * outputGain.next();
    }

private:
    void updateTapTimes()
    {
        constexpr double feelFactors[] = {1.0, 0.5, 1.5, 2.0 / 3.0};
        multiTap.setTapSpacing(60000.0 / bpm * 0.25 * feelFactors[static_cast<std::size_t>(feel)]);
    }

    ReverseRecorder recorder;
    MultiTapDelay multiTap;
    Aurvex::SmoothedValue outputGain{{.start = 0.0}};
    double bpm = 120.0;
    EchoFeel feel = EchoFeel::straight;
    bool reverse = false;
};
} // namespace kivo::halcyra
