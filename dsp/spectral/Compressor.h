/*
 * Multiplies both channels' spectra by one real gain per bin, which leaves phase and stereo
 * balance alone, then publishes those gains.
 */
#pragma once

#include "dsp/spectral/SpectralCompressor.h"

namespace Aurvex
{
/** The spectral compressor that simply scales each bin. */
template <std::size_t frameSize>
class Compressor final : public SpectralCompressor<frameSize>
{
    using Base = SpectralCompressor<frameSize>;

public:
    // The overlap-add delay alone, since real gains shift nothing in time.
    static constexpr std::size_t latency = frameSize;

    Compressor() : Base({.window = WindowShape::rootHann, .detectorGain = 1.0, .edges = AverageEdges::leftOut}) {}

private:
    void applyGains(const typename Base::BinValues& gains, HalfSpectrum<frameSize>& left,
                    HalfSpectrum<frameSize>& right) override
    {
        for (auto* values : {&left.re, &left.im, &right.re, &right.im})
            for (std::size_t bin = 0; bin < Base::numBins; ++bin)
                (*values)[bin] *= gains[bin];

        // The reader takes the root: a gain of 0.5 is stored as 0.25 and reads as about -6 dB.
        for (std::size_t bin = 0; bin < Base::numBins; ++bin)
            this->publishSquaredGain(bin, gains[bin] * gains[bin]);
    }
};
} // namespace Aurvex
