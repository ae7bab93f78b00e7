#pragma once

#include "dsp/reverb/MyRoom.h"
#include "dsp/reverb/MyTail.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex::ReverbAlgo
{
/** A small, dark reverb: room, tail, width, and a mix with the input. */
class ReverbAdvancedStereo
{
public:
    void setSampleRate(double sampleRate)
    {
        room.setSampleRate(sampleRate);
        tail.setSampleRate(sampleRate);
        mix.setSampleRate(sampleRate);
        width.setSampleRate(sampleRate);
    }

    /** From 0, the input alone, to 1, the reverb alone. */
    void setMix(double share) { mix.setTarget(share); }

    /** From 0, mono, to 1. */
    void setWidth(double share) { width.setTarget(share); }

    Stereo process(Stereo x)
    {
        const Stereo wide = tail.process(room.process(x));
        return crossfade(x, crossfade(Stereo(wide.mid()), wide, width.next()), mix.next());
    }

private:
    MyRoom room;
    MyTail tail;
    SmoothedValue mix{{.start = 0.0, .target = 0.5}};
    SmoothedValue width{{.start = 0.0, .target = 1.0}};
};
} // namespace Aurvex::ReverbAlgo
