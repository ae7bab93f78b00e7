/*
 * Delays audio through one ring buffer per channel. After prepare(), each block is written first
 * and then read back from `latencySamples` earlier.
 */
#include "framework/processor/BypassDelay.h"

#include <bit>

namespace kivo
{
void BypassDelay::prepare(int maxLatencySamples)
{
    // A power of two lets a mask wrap the index: a sum of 5000 gives 8192.
    size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(maxLatencySamples + maxReadLength)));
    writeIndex = 0;
    for (auto& line : lines)
        line.assign(static_cast<std::size_t>(size), 0.0f);
}

void BypassDelay::write(Aurvex::AudioBlock input)
{
    for (int done = 0; done < input.numSamples;)
    {
        // A block that crosses the end of the ring is copied in two parts.
        const int length = std::min(input.numSamples - done, size - writeIndex);
        for (int channel = 0; channel < input.numChannels; ++channel)
            std::copy_n(input.channels[channel] + done, length, lines[channel].data() + writeIndex);

        writeIndex = (writeIndex + length) & (size - 1);
        done += length;
    }
}

void BypassDelay::read(Aurvex::AudioBlock output, int latencySamples) const
{
    // May be negative, which the mask wraps too: in a ring of 8, -3 & 7 is 5.
    const int start = writeIndex - output.numSamples - latencySamples;

    for (int channel = 0; channel < output.numChannels; ++channel)
        for (int i = 0; i < output.numSamples; ++i)
            output.channels[channel][i] = lines[channel][(start + i) & (size - 1)];
}
} // namespace kivo
