/*
 * Saturates a run of frames in place and then shapes it with three filters in series. One
 * percentage sets both the drive and the filters' gains, so the tone change grows with the
 * saturation.
 */
#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/saturation/Tape.h"

namespace kivo::rebondo
{
/** Tape saturation and the tone that goes with it: less mud, more bite, a softer top. */
class TapeStage
{
public:
    void prepare(double sampleRate)
    {
        tape.prepare(sampleRate);
        mud.setSampleRate(sampleRate);
        bite.setSampleRate(sampleRate);
        top.setSampleRate(sampleRate);
    }

    void setAmount(double percent)
    {
        tape.setDrive(percent);
        // The gains are in decibels and linear in the amount: 50 gives -1 here, +1 for the bite
        // and -1.5 for the top.
        mud.setGain(-2.0 * percent / 100.0);
        bite.setGain(2.0 * percent / 100.0);
        top.setGain(-3.0 * percent / 100.0);
    }

    void process(Aurvex::FrameRun run)
    {
        applyTo(run, tape);
        for (Aurvex::Stereo& x : run)
            x = top.process(bite.process(mud.process(x)));
    }

private:
    Aurvex::Tape<40, -32, 5> tape{{.squareRootTaper = true}};
    Aurvex::BiquadStereo mud{{Aurvex::FilterType::peak, 200.0, 1.0}};
    Aurvex::BiquadStereo bite{{Aurvex::FilterType::peak, 3000.0, 1.0}};
    Aurvex::BiquadStereo top{{Aurvex::FilterType::highShelf, 7500.0, 1.0}};
};
} // namespace kivo::rebondo
