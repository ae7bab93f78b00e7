/*
 * Convolves a stereo stream with a long response in the frequency domain, spreading most of the
 * work over each hop. Setting a response stores the spectrum of each partition. While samples
 * arrive, each slice sums the products of older input spectra for some of the bin groups. When the
 * hop is full, each channel's newest spectrum is stored, its product is added to those sums, and
 * the result is transformed back for playing during the next hop.
 */
#include "dsp/convolution/ConvolverFDL.h"

namespace Aurvex::Convolution
{
ConvolverFDL::ConvolverFDL()
{
    // Without this the partition and delay line vectors would be empty, and the first slice would
    // index into them.
    setImpulseResponse(std::array{1.0});
}

void ConvolverFDL::setImpulseResponse(std::span<const double> response)
{
    // Rounds up: 1025 samples need two partitions. An empty response still gets one, which is
    // silent.
    partitionCount = std::max<std::size_t>(1, (response.size() + partitionLength - 1) / partitionLength);
    partitions.assign(numGroups * partitionCount, {});
    delayLine.assign(numGroups * partitionCount, {});
    // `olderProducts` needs no clearing, since every group is summed anew before the end of the
    // hop reads it.
    delayLineIndex = 0;
    blocks.reset();

    // A product of two spectra carries the transform's scale twice, and the inverse takes it out only once.
    constexpr double scale = transformSize / 2.0;

    // Only the first half is ever filled. The zeros behind it confine the circular wrap-around to
    // the first half of each result, which is not played.
    std::vector<double> padded(transformSize);
    for (std::size_t partition = 0; partition < partitionCount; ++partition)
    {
        for (std::size_t i = 0, source = partition * partitionLength; i < partitionLength; ++i, ++source)
            padded[i] = source < response.size() ? response[source] * scale : 0.0;

        transform->fft.forward(Blocks::Block(padded), transform->spectrum);
        for (std::size_t group = 0; group < numGroups; ++group)
            partitions[group * partitionCount + partition] = transform->getGroup(group);
    }
}

void ConvolverFDL::finishSlice()
{
    // The 257 groups are shared out by rounding down: 16 are due at position 64, 240 at 960 and
    // 257 at 1024. So the last slice takes 17, and none is left out or done twice.
    const auto groupsDueAt = [](std::size_t position) { return numGroups * position / partitionLength; };
    const std::size_t position = blocks.getPosition();
    for (std::size_t group = groupsDueAt(position - sliceLength); group < groupsDueAt(position); ++group)
        olderProducts[group] = sumOlderProducts(group);

    if (!blocks.isHopComplete()) return;

    blocks.finishHop([this](std::size_t channel, auto input, auto output) { processBlock(channel, input, output); });
    // The next hop takes the slot before this one, which holds the oldest spectrum. Testing for 0
    // first keeps the unsigned index from wrapping below zero.
    delayLineIndex = (delayLineIndex == 0 ? partitionCount : delayLineIndex) - 1;
}

ConvolverFDL::StereoBinGroup ConvolverFDL::sumOlderProducts(std::size_t group) const
{
    const StereoBinGroup* const past = &delayLine[group * partitionCount];
    // Starts at partition 1, because partition 0 belongs to the newest input. With four partitions
    // and index 2, slots 3, 0 and 1 meet partitions 1, 2 and 3. With a single partition both
    // ranges are empty.
    const BinGroup* partition = &partitions[group * partitionCount] + 1;
    BinGroup left, right;

    const auto addSlots = [&](std::size_t first, std::size_t end)
    {
        for (std::size_t slot = first; slot < end; ++slot, ++partition)
        {
            left.addProduct(past[slot][0], *partition);
            right.addProduct(past[slot][1], *partition);
        }
    };
    addSlots(delayLineIndex + 1, partitionCount);
    addSlots(0, delayLineIndex);
    return {left, right};
}

void ConvolverFDL::processBlock(std::size_t channel, Blocks::Block input, Blocks::Block output)
{
    // Both channels use this one spectrum as scratch space, so each must finish its inverse before
    // the other begins.
    transform->fft.forward(input, transform->spectrum);

    for (std::size_t group = 0; group < numGroups; ++group)
    {
        const BinGroup newest = transform->getGroup(group);
        delayLine[group * partitionCount + delayLineIndex][channel] = newest;

        BinGroup sum = olderProducts[group][channel];
        sum.addProduct(newest, partitions[group * partitionCount]);
        transform->setGroup(group, sum);
    }

    transform->fft.inverse(transform->spectrum, output);
}

// The last group holds the bin at half the sample rate alone, which is real.

ConvolverFDL::BinGroup ConvolverFDL::Transform::getGroup(std::size_t group) const
{
    const auto narrowed = [](const double* x) {
        return BinGroup::Lanes{float(x[0]), float(x[1]), float(x[2]), float(x[3])};
    };

    // Reading four bins here would run past the end of the spectrum, so the other lanes stay zero.
    if (group == numGroups - 1) return {.re = BinGroup::Lanes{float(spectrum.re.back())}};
    return {narrowed(&spectrum.re[group * binsPerGroup]), narrowed(&spectrum.im[group * binsPerGroup])};
}

void ConvolverFDL::Transform::setGroup(std::size_t group, const BinGroup& bins)
{
    if (group == numGroups - 1)
    {
        spectrum.re.back() = bins.re[0];
        return;
    }

    for (std::size_t lane = 0; lane < binsPerGroup; ++lane)
    {
        spectrum.re[group * binsPerGroup + lane] = bins.re[lane];
        spectrum.im[group * binsPerGroup + lane] = bins.im[lane];
    }
}
} // namespace Aurvex::Convolution
