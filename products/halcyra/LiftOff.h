/*
 * Runs each stereo sample through a fixed chain with no user settings: compressor, side gain, high
 * shelf, low shelf and trim. setSampleRate passes the rate on to the four blocks that need it.
 */
#pragma once

#include "dsp/Lifecycle.h"
#include "dsp/dynamics/CompressorStereo.h"
#include "dsp/filters/Biquad.h"

namespace kivo::halcyra
{
/** The glue on the wet signal: parallel compression, 2 dB more width, and a little more bass and air. */
class LiftOff
{
public:
    void setSampleRate(double sampleRate)
    {
        Aurvex::setSampleRateOf(sampleRate, compressor, sideGain, highShelf, lowShelf);
    }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        x += compressor.process(x);
        // The side gain glides up from 0.0, so the first samples are close to mono and the side
        // then grows to about 1.26 times its size.
        x = Aurvex::sumAndDifference({x.mid(), x.side() * sideGain.next()});
        return lowShelf.process(highShelf.process(x)) * trim;
    }

private:
    Aurvex::Compression::CompressorStereo compressor{
        {.curve = {.ratio = 3.5, .thresholdDb = -40.0, .kneeFraction = 0.25}, .attackMs = 10.0, .releaseMs = 500.0}};
    Aurvex::SmoothedValue sideGain{{.start = 0.0, .target = Aurvex::decibelsToGain(2.0)}};
    Aurvex::BiquadStereo highShelf{{Aurvex::FilterType::highShelf, 10000.0, 1.0, 1.5}};
    Aurvex::BiquadStereo lowShelf{{Aurvex::FilterType::lowShelf, 100.0, 1.0, 1.5}};
    const double trim = Aurvex::decibelsToGain(-0.75);
};
} // namespace kivo::halcyra
