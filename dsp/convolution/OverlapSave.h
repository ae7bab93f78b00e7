#pragma once

#include "dsp/math/Stereo.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace Aurvex::Convolution
{
/** Cuts a stereo stream into blocks of `Size` samples that overlap by half, for filtering by circular convolution.
    The half of each result that has not wrapped around is played during the next hop, so the latency is one hop. */
template <std::size_t Size>
class OverlapSave
{
public:
    static constexpr std::size_t hop = Size / 2;

    using Block = std::span<double, Size>;

    void reset()
    {
        std::ranges::fill(channels, Channel{});
        position = 0;
    }

    /** How many samples of the current hop have been taken. */
    std::size_t getPosition() const { return position; }

    bool isHopComplete() const { return position == hop; }

    /** Not while a hop is complete. */
    Stereo process(Stereo x)
    {
        const std::size_t index = hop + position++;
        channels[0].input[index] = x.left();
        channels[1].input[index] = x.right();
        return {channels[0].output[index], channels[1].output[index]};
    }

    /** Calls `processBlock(channel, input, output)` for both channels and begins the next hop. */
    template <typename ProcessBlock>
    void finishHop(ProcessBlock&& processBlock)
    {
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
        {
            auto& [input, output] = channels[channel];
            processBlock(channel, Block(input), Block(output));
            std::copy_n(input.begin() + hop, hop, input.begin());
        }
        position = 0;
    }

private:
    struct Channel
    {
        std::array<double, Size> input{};
        std::array<double, Size> output{};
    };

    std::vector<Channel> channels = std::vector<Channel>(2);
    std::size_t position = 0;
};
} // namespace Aurvex::Convolution
