#pragma once

#include "dsp/Effect.h"

#include <array>
#include <span>

/** The block loop for chains whose stages wait on each other's logarithms and powers. Taking one stage at a time
    through a short run of frames lets the processor overlap neighbouring frames, which it cannot do across a whole
    chain. The sound is the same. */
namespace Aurvex
{
inline constexpr std::size_t maxRunLength = 64;
using FrameRun = std::span<Stereo>;

/** Hands `process` each run of the block, to be changed in place. Mono is treated as in `Effect::forEachFrame`. */
template <typename Process>
[[gnu::flatten]] void forEachRun(AudioBlock block, Process&& process)
{
    std::array<Stereo, maxRunLength> frames;
    const auto numFrames = static_cast<std::size_t>(block.numSamples);

    for (std::size_t start = 0; start < numFrames; start += maxRunLength)
    {
        const FrameRun run(frames.data(), std::min(maxRunLength, numFrames - start));
        float* const left = block.channels[0] + start;
        float* const right = block.isStereo() ? block.channels[1] + start : nullptr;

        for (std::size_t i = 0; i < run.size(); ++i)
            run[i] = Stereo(left[i], right != nullptr ? right[i] : 0.0f);

        process(run);

        for (std::size_t i = 0; i < run.size(); ++i)
        {
            left[i] = static_cast<float>(run[i].left());
            if (right != nullptr) right[i] = static_cast<float>(run[i].right());
        }
    }
}

/** Takes a run through a block that processes one frame at a time. */
template <typename Stage>
void applyTo(FrameRun run, Stage& stage)
{
    for (Stereo& x : run)
        x = stage.process(x);
}

/** Room for a parallel path's copy of a run. */
class RunBuffer
{
public:
    FrameRun copyOf(FrameRun run)
    {
        std::ranges::copy(run, frames.begin());
        return {frames.data(), run.size()};
    }

private:
    std::array<Stereo, maxRunLength> frames;
};
} // namespace Aurvex
