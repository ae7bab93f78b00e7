/*
 * Delays the two sides by different amounts, adds vibrato to each and then blends the result
 * towards its middle. The setters only give targets, and process moves the smoothed values towards
 * them, so it must run once for each frame.
 */
#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/modulation/VibratoVoice.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace kivo::rebondo
{
/** Shapes the image of what goes into the delay: Wider, then Richer, then Mono. */
class StereoStage
{
public:
    void prepare(double sampleRate)
    {
        preDelayLeft.setSampleRate(sampleRate);
        preDelayRight.setSampleRate(sampleRate);
        vibratoLeft.setSampleRate(sampleRate);
        vibratoRight.setSampleRate(sampleRate);
        offsetMs.setSampleRate(sampleRate);
        vibratoDepth.setSampleRate(sampleRate);
        monoShare.setSampleRate(sampleRate);
        monoShare.restartFrom(0.0);
    }

    /** At 1 the right side is 25 ms late, and the left side half of that. */
    void setWider(double amount) { offsetMs.setTarget(amount * 25.0); }
    void setRicher(double depth) { vibratoDepth.setTarget(depth); }
    void setMono(bool on) { monoShare.setTarget(on ? 1.0 : 0.0); }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        const double ms = offsetMs.next();
        // The sides end up half the offset apart: an amount of 0.4 aims at 10 ms, which delays the
        // left by 5 ms and the right by 10 ms.
        preDelayLeft.setDelay(ms / 2.0);
        preDelayRight.setDelay(ms);

        const double depth = vibratoDepth.next();
        const Aurvex::Stereo wide(vibratoLeft.process(preDelayLeft.process(x.left()), depth),
                                  vibratoRight.process(preDelayRight.process(x.right()), depth));
        // The middle is taken after the delays and vibratos, so these still colour the sound in
        // mono, where the shifted sides are summed.
        return crossfade(wide, Aurvex::Stereo(wide.mid()), monoShare.next());
    }

private:
    Aurvex::Delay::Delay<30> preDelayLeft;
    Aurvex::Delay::Delay<30> preDelayRight;
    Aurvex::VibratoVoice vibratoLeft{Aurvex::pi / 2.0};
    Aurvex::VibratoVoice vibratoRight{0.0};
    Aurvex::SmoothedValue offsetMs{{.start = 0.0, .target = 0.0, .timeMs = 50.0}};
    Aurvex::SmoothedValue vibratoDepth{{.start = 0.0, .target = 0.0, .timeMs = 50.0}};
    Aurvex::SmoothedValue monoShare{{.start = 0.0, .target = 0.0}};
};
} // namespace kivo::rebondo
