#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace kivo::gristomo
{
/** A fixed power-law curve, mixed in by the square root of its amount. */
class ShaperStereo
{
public:
    void setSampleRate(double sampleRate) { amount.setSampleRate(sampleRate); }

    /** 0 to 1. */
    void setAmount(double newAmount) { amount.setTarget(newAmount); }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        const double share = amount.next();
        return share == 0.0 ? x : crossfade(x, Aurvex::Stereo(bend(x.left()), bend(x.right())), std::sqrt(share));
    }

private:
    /** The magnitude to the power of 3/4, with its sign. */
    static double bend(double x)
    {
        const double root = std::sqrt(std::abs(x));
        return std::copysign(root * std::sqrt(root), x);
    }

    Aurvex::SmoothedValue amount{{.start = 0.0, .target = 0.0}};
};
} // namespace kivo::gristomo
