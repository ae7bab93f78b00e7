#pragma once

#include "dsp/spectral/OverlapAddStereoSC.h"
#include "dsp/spectral/RealFFT.h"
#include "dsp/spectral/WindowTable.h"

namespace Aurvex::Vocoder
{
/** Lets a derived class work on the short-time spectra of a stereo stream. The side chain is only analysed.

    A root-Hann window is applied before and after, which hides the edges of a frame whose bins were scaled freely. Any
    other window is applied before only. */
template <std::size_t frameSize>
class PhaseVocoderStereoSC : public OverlapAddStereoSC<frameSize>
{
public:
    void setSideChainEnabled(bool enabled) { sideChainEnabled = enabled; }

protected:
    using Spectrum = HalfSpectrum<frameSize>;

    explicit PhaseVocoderStereoSC(WindowShape shape) : window(shape), windowsOutput(shape == WindowShape::rootHann) {}

    /** `sideChain` is null while it is not enabled. */
    virtual void processSpectra(Spectrum& left, Spectrum& right, const Spectrum* sideChain) = 0;

    void analyse(std::span<double, frameSize> frame, Spectrum& spectrum)
    {
        window.apply(frame);
        transform.forward(frame, spectrum);
    }

    void synthesise(const Spectrum& spectrum, std::span<double, frameSize> frame)
    {
        transform.inverse(spectrum, frame);
        if (windowsOutput) window.apply(frame);
    }

private:
    void processFrame(typename OverlapAddStereoSC<frameSize>::Frames& frames) final
    {
        analyse(frames.left, leftSpectrum);
        analyse(frames.right, rightSpectrum);
        if (sideChainEnabled) analyse(frames.sideChain, sideChainSpectrum);

        processSpectra(leftSpectrum, rightSpectrum, sideChainEnabled ? &sideChainSpectrum : nullptr);

        synthesise(leftSpectrum, frames.left);
        synthesise(rightSpectrum, frames.right);
    }

    RealFFT<frameSize> transform;
    const WindowTable<frameSize> window;
    const bool windowsOutput;
    bool sideChainEnabled = false;
    Spectrum leftSpectrum, rightSpectrum, sideChainSpectrum;
};
} // namespace Aurvex::Vocoder
