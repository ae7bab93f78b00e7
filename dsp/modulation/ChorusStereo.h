#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/modulation/ChorusVoice.h"

namespace Aurvex
{
/** A short, slightly ringing chorus that sweeps both channels together once in four seconds. */
class ChorusStereo : public ChorusVoice<Stereo>
{
public:
    ChorusStereo() : ChorusVoice({.rateHz = 0.25, .depth = 0.5, .feedback = 0.25}) {}
};
} // namespace Aurvex
