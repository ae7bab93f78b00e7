#pragma once

#include "dsp/math/Decibels.h"
#include "dsp/metering/Published.h"
#include "dsp/spectral/RealFFT.h"
#include "dsp/spectral/SpectrumSmoother.h"
#include "dsp/spectral/WindowTable.h"

namespace Aurvex
{
/** A signal's spectrum for a display: Hann-windowed frames without overlap, smoothed over a second. */
class SpectrumAnalyser
{
public:
    static constexpr std::size_t frameSize = 1024;
    static constexpr std::size_t numBins = HalfSpectrum<frameSize>::numBins;

    void prepare(double sampleRate)
    {
        smoother.setFrameRate(sampleRate / frameSize);
        position = 0;
    }

    void push(double x)
    {
        input[position] = x;
        if (++position == frameSize) analyseFrame();
    }

    /** The level at a frequency, given as a share of the sample rate. Silence above the last bin below half the
        rate. Safe on any thread. */
    float getMagnitudeDbAt(double cyclesPerSample) const
    {
        const double place = std::max(cyclesPerSample, 0.0) * frameSize;
        if (place > numBins - 2) return static_cast<float>(silenceDb);

        const auto bin = static_cast<std::size_t>(place);
        return static_cast<float>(std::lerp(gainToDecibels(magnitudes[bin].get()),
                                            gainToDecibels(magnitudes[bin + 1].get()),
                                            place - static_cast<double>(bin)));
    }

private:
    [[gnu::noinline]] void analyseFrame()
    {
        position = 0;
        window.apply(input);
        transform.forward(input, spectrum);
        for (std::size_t bin = 0; bin < numBins; ++bin)
            magnitudes[bin].set(static_cast<float>(smoother.process(bin, spectrum.magnitude(bin))));
    }

    std::array<double, frameSize> input{};
    std::size_t position = 0;
    const WindowTable<frameSize> window{WindowShape::hann};
    RealFFT<frameSize> transform;
    HalfSpectrum<frameSize> spectrum;
    SpectrumSmoother<numBins> smoother{1000.0};
    std::array<Published<float>, numBins> magnitudes;
};
} // namespace Aurvex
