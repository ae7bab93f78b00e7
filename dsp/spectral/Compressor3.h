#pragma once

#include "dsp/spectral/SpectralCompressor.h"

namespace Aurvex
{
/** The spectral compressor that turns its gains into a linear-phase filter. The audio and the filter each fill half a
    frame, so the product of their spectra is a true convolution and nothing wraps around. */
template <std::size_t frameSize>
class Compressor3 final : public SpectralCompressor<frameSize>
{
    using Base = SpectralCompressor<frameSize>;
    using Spectrum = HalfSpectrum<frameSize>;

public:
    static constexpr std::size_t latency = frameSize + frameSize / 4;

    Compressor3()
        : Base({.window = WindowShape::firstHalfHann, .detectorGain = 2.0, .edges = AverageEdges::countAsZero})
    {
        constexpr double quarterTurn = std::numbers::pi_v<float> / 2.0f; // Single precision, as it was voiced.
        for (std::size_t bin = 0; bin < Base::numBins; ++bin)
        {
            centringDelay.re[bin] = std::cos(static_cast<double>(bin) * -quarterTurn);
            centringDelay.im[bin] = std::sin(static_cast<double>(bin) * -quarterTurn);
        }
    }

private:
    void applyGains(const typename Base::BinValues& gains, Spectrum& left, Spectrum& right) override
    {
        for (std::size_t bin = 0; bin < Base::numBins; ++bin)
        {
            kernel.re[bin] = gains[bin] * centringDelay.re[bin];
            kernel.im[bin] = gains[bin] * centringDelay.im[bin];
        }

        // The audio's window cuts the filter to length too.
        this->synthesise(kernel, taps);
        this->analyse(taps, kernel);

        filter(left);
        filter(right);
        for (std::size_t bin = 0; bin < Base::numBins; ++bin)
            this->publishSquaredGain(bin, kernel.re[bin] * kernel.re[bin] + kernel.im[bin] * kernel.im[bin]);
    }

    void filter(Spectrum& spectrum) const
    {
        for (std::size_t bin = 0; bin < Base::numBins; ++bin)
        {
            const double re = spectrum.re[bin], im = spectrum.im[bin];
            spectrum.re[bin] = re * kernel.re[bin] - im * kernel.im[bin];
            spectrum.im[bin] = re * kernel.im[bin] + im * kernel.re[bin];
        }
    }

    Spectrum centringDelay; ///< A quarter of a frame: to the middle of the window.
    Spectrum kernel;
    std::array<double, frameSize> taps{};
};
} // namespace Aurvex
