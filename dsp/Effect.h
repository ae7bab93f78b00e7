#pragma once

#include "dsp/math/Stereo.h"

namespace Aurvex
{
/** A view of the host's samples: at least one channel, processed in place. */
struct AudioBlock
{
    float* const* channels = nullptr;
    int numChannels = 0;
    int numSamples = 0;

    bool isStereo() const { return numChannels == 2; }
};

/** The base of a product's effect chain. */
class Effect
{
public:
    virtual ~Effect() = default;

    /** Sizes everything for the rate and forgets all stored audio. The only operation that may allocate. */
    virtual void prepare(double sampleRate) = 0;

    virtual void processBlock(AudioBlock block) = 0;

protected:
    /** The block loop: hands each frame to `process` in double precision and stores the frame that it returns.
        Unless the block is stereo, the right input is silent and the right result is dropped. */
    template <typename Process>
    [[gnu::flatten]] static void forEachFrame(AudioBlock block, Process&& process)
    {
        float* const left = block.channels[0];
        float* const right = block.isStereo() ? block.channels[1] : nullptr;

        for (int i = 0; i < block.numSamples; ++i)
        {
            const Stereo output = process(Stereo(left[i], right != nullptr ? right[i] : 0.0f));
            left[i] = static_cast<float>(output.left());
            if (right != nullptr) right[i] = static_cast<float>(output.right());
        }
    }
};
} // namespace Aurvex
