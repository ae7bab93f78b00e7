#pragma once

#include "dsp/math/Stereo.h"

#include <array>

namespace Aurvex::Vocoder
{
/** Cuts a stereo stream and its side chain into overlapping frames, and adds the processed frames up to a stream again.
    The result is `frameSize` samples late. */
template <std::size_t frameSize>
class OverlapAddStereoSC
{
public:
    static constexpr std::size_t hopSize = 512;

    virtual ~OverlapAddStereoSC() = default;

    /** Forgets all audio, but stays in step. */
    void clearFrames()
    {
        for (Frame* frame : {&input.left, &input.right, &input.sideChain, &leftSum, &rightSum})
            frame->fill(0.0);
    }

    void restart()
    {
        clearFrames();
        position = 0;
    }

    Stereo processSample(Stereo x, double sideChain)
    {
        if (position == 0) beginHop();

        const std::size_t newest = frameSize - hopSize + position;
        input.left[newest] = x.left();
        input.right[newest] = x.right();
        input.sideChain[newest] = sideChain;

        const Stereo y(leftSum[position], rightSum[position]);
        position = (position + 1) % hopSize;
        return y;
    }

protected:
    /** The oldest sample comes first. */
    using Frame = std::array<double, frameSize>;

    struct Frames
    {
        alignas(16) Frame left{}, right{}, sideChain{};
    };

    /** Leaves the output in `left` and `right`. */
    virtual void processFrame(Frames& frames) = 0;

private:
    [[gnu::noinline]] void beginHop()
    {
        work = input;
        processFrame(work);

        for (Frame* frame : {&input.left, &input.right, &input.sideChain})
            std::copy(frame->begin() + hopSize, frame->end(), frame->begin());
        advanceAndAdd(leftSum, work.left);
        advanceAndAdd(rightSum, work.right);
    }

    static void advanceAndAdd(Frame& sum, const Frame& frame)
    {
        for (std::size_t i = 0; i < frameSize - hopSize; ++i)
            sum[i] = sum[i + hopSize] + frame[i];
        std::copy(frame.end() - hopSize, frame.end(), sum.end() - hopSize);
    }

    Frames input, work;
    Frame leftSum{}, rightSum{};
    std::size_t position = 0;
};
} // namespace Aurvex::Vocoder
