#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace kivo::halcyra
{
/** Narrows the image: 0 keeps it, 1 makes it mono. It glides over a fixed number of samples, 20 ms at 44.1 kHz. */
class MonoBlend
{
public:
    void setAmount(double share) { amount.setTarget(share); }

    /** Glides in again from the full image. */
    void restart() { amount.restartFrom(0.0); }

    Aurvex::Stereo process(Aurvex::Stereo x) { return crossfade(x, Aurvex::Stereo(x.mid()), amount.next()); }

private:
    Aurvex::SmoothedValue amount{{.start = 0.0, .target = 0.0}};
};
} // namespace kivo::halcyra
