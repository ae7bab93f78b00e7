#pragma once

#include "dsp/convolution/OverlapSave.h"
#include "dsp/spectral/RealFFT.h"

#include <memory>

namespace Aurvex::Convolution
{
/** Convolves both channels with one long impulse response, `latencySamples` late.

    The response is cut into partitions of one hop. A frequency-domain delay line keeps as many past input spectra,
    and each output spectrum is the sum of their products with the partitions. Only the first product needs the newest
    input. The others are summed a slice at a time during the hop, so that no short block has to pay for them all.

    The stored spectra are single precision: the sums are bound by memory, and their error stays below -120 dB. */
class ConvolverFDL
{
public:
    static constexpr std::size_t partitionLength = 1024;
    static constexpr std::size_t latencySamples = partitionLength;

    /** Starts with a unit impulse. */
    ConvolverFDL();

    /** Forgets all stored audio. It allocates, so it must not be called while audio runs. */
    void setImpulseResponse(std::span<const double> response);

    Stereo process(Stereo x)
    {
        const Stereo y = blocks.process(x);
        if (blocks.getPosition() % sliceLength == 0) finishSlice();
        return y;
    }

private:
    static constexpr std::size_t transformSize = 2 * partitionLength;
    static constexpr std::size_t sliceLength = 64;
    static constexpr std::size_t binsPerGroup = 4;
    static constexpr std::size_t numGroups = (HalfSpectrum<transformSize>::numBins + binsPerGroup - 1) / binsPerGroup;

    using Blocks = OverlapSave<transformSize>;

    /** Neighbouring bins, side by side in vector registers. */
    struct BinGroup
    {
        using Lanes [[gnu::vector_size(binsPerGroup * sizeof(float))]] = float;

        void addProduct(const BinGroup& a, const BinGroup& b)
        {
            re += a.re * b.re - a.im * b.im;
            im += a.re * b.im + a.im * b.re;
        }

        Lanes re{}, im{};
    };

    using StereoBinGroup = std::array<BinGroup, 2>;

    struct Transform
    {
        BinGroup getGroup(std::size_t group) const;
        void setGroup(std::size_t group, const BinGroup& bins);

        RealFFT<transformSize> fft;
        HalfSpectrum<transformSize> spectrum;
    };

    void finishSlice();
    StereoBinGroup sumOlderProducts(std::size_t group) const;
    void processBlock(std::size_t channel, Blocks::Block input, Blocks::Block output);

    Blocks blocks;
    std::unique_ptr<Transform> transform = std::make_unique<Transform>();

    /** Both hold `partitionCount` entries for the first group of bins, then for the next: a sum reads straight on. */
    std::vector<BinGroup> partitions;
    std::vector<StereoBinGroup> delayLine;

    std::vector<StereoBinGroup> olderProducts = std::vector<StereoBinGroup>(numGroups);
    std::size_t partitionCount = 0;
    std::size_t delayLineIndex = 0; ///< The slot for the hop being taken. Older spectra follow it, wrapping around.
};
} // namespace Aurvex::Convolution
