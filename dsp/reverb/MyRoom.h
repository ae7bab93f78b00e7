#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/reverb/AllPass2.h"

#include <array>

namespace Aurvex::ReverbAlgo
{
/** Early reflections: adds to each channel a copy that has been through three all-passes. The two sides' times
    differ, which is all that makes the reverb of a centred sound wide. */
class MyRoom
{
public:
    void setSampleRate(double sampleRate)
    {
        for (auto* side : {&left, &right})
            for (auto& allPass : *side)
                allPass.setSampleRate(sampleRate);
    }

    Stereo process(Stereo x) { return x + Stereo(diffuse(left, x.left()), diffuse(right, x.right())); }

private:
    using Side = std::array<AllPass2<double>, 3>;

    static double diffuse(Side& side, double x)
    {
        for (auto& allPass : side)
            x = allPass.process(x);
        return x;
    }

    static constexpr double diffusion = 0.7;

    Side left{{{21.0, diffusion}, {17.0, diffusion}, {9.0, diffusion}}};
    Side right{{{23.0, diffusion}, {15.0, diffusion}, {11.0, diffusion}}};
};
} // namespace Aurvex::ReverbAlgo
