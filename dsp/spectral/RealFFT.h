#pragma once

#include "dsp/spectral/FFT.h"

#include <span>

namespace Aurvex
{
/** Bins 0 to size / 2 of a real signal's spectrum. The others mirror them as complex conjugates. */
template <std::size_t size>
struct HalfSpectrum
{
    static constexpr std::size_t numBins = size / 2 + 1;

    double magnitude(std::size_t bin) const { return std::sqrt(re[bin] * re[bin] + im[bin] * im[bin]); }

    alignas(16) std::array<double, numBins> re{};
    alignas(16) std::array<double, numBins> im{};
};

/** The transform of `size` real samples, as a complex transform of half as many points: the even samples are its real
    parts and the odd samples its imaginary parts.

    The spectrum is scaled by 2 / size, so that a sine on a bin shows its amplitude, and `inverse` undoes `forward`
    exactly. The product of two spectra is therefore their circular convolution times 2 / size. */
template <std::size_t size>
class RealFFT
{
public:
    using Spectrum = HalfSpectrum<size>;

    RealFFT()
    {
        for (std::size_t k = 0; k < cosines.size(); ++k)
        {
            const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / size;
            cosines[k] = std::cos(angle);
            sines[k] = std::sin(angle);
        }
    }

    void forward(std::span<const double, size> samples, Spectrum& spectrum)
    {
#pragma GCC ivdep
        for (std::size_t i = 0; i < half; ++i)
        {
            packed.re[i] = samples[2 * i];
            packed.im[i] = samples[2 * i + 1];
        }
        fft.transform(packed.re.data(), packed.im.data());

        recombine(packed, spectrum, 1.0, 1.0 / size);
        spectrum.re[0] = (packed.re[0] + packed.im[0]) * (2.0 / size);
        spectrum.re[half] = (packed.re[0] - packed.im[0]) * (2.0 / size);
        spectrum.im[0] = spectrum.im[half] = 0.0;
    }

    /** The first and the last bin of a real signal have no imaginary part. One found there adds to the real part. */
    void inverse(const Spectrum& spectrum, std::span<double, size> samples)
    {
        recombine(spectrum, packed, -1.0, 0.5);
        const double first = spectrum.re[0] + spectrum.im[0];
        const double last = spectrum.re[half] + spectrum.im[half];
        packed.re[0] = (first + last) * 0.5;
        packed.im[0] = (first - last) * 0.5;

        fft.transform(packed.im.data(), packed.re.data());
#pragma GCC ivdep
        for (std::size_t i = 0; i < half; ++i)
        {
            samples[2 * i] = packed.re[i];
            samples[2 * i + 1] = packed.im[i];
        }
    }

private:
    static constexpr std::size_t half = size / 2;

    /** From the spectrum of the packed samples to that of the real ones (direction 1) or back (direction -1). */
    void recombine(const Spectrum& from, Spectrum& to, double direction, double scale) const
    {
#pragma GCC ivdep
        for (std::size_t k = 1; k <= half / 2; ++k)
        {
            const std::size_t mirror = half - k;
            const double sumRe = from.re[k] + from.re[mirror], sumIm = from.im[k] + from.im[mirror];
            const double diffRe = from.re[k] - from.re[mirror], diffIm = from.im[k] - from.im[mirror];
            const double cosine = cosines[k] * direction;
            const double turnedRe = sumIm * cosine - diffRe * sines[k];
            const double turnedIm = sumIm * sines[k] + diffRe * cosine;

            to.re[k] = (sumRe + turnedRe) * scale;
            to.im[k] = (diffIm - turnedIm) * scale;
            to.re[mirror] = (sumRe - turnedRe) * scale;
            to.im[mirror] = (diffIm + turnedIm) * -scale;
        }
    }

    FFT<half> fft;
    Spectrum packed;
    std::array<double, half / 2 + 1> cosines{}, sines{};
};
} // namespace Aurvex
