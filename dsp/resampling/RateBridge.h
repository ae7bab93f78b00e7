#pragma once

#include "dsp/resampling/Resampler.h"

namespace Aurvex
{
/** Runs a process at a rate of its own inside a stream at the host's rate.

        host rate -- convert -- process at the inner rate -- convert back -- host rate

    Every block comes back at its own length, and the whole trip takes a whole number of host samples, so that a
    dry path can be lined up with it exactly. At the inner rate itself nothing is converted.

    The usual rates convert exactly. For an odd one the inner rate gives way, by less than 0.1 %, to the nearest ratio
    whose filter is of a sensible size; the way back is the exact inverse, so pitch and timing are untouched. */
class RateBridge
{
public:
    struct Options
    {
        double hostRate;
        double innerRate;
        int innerLatencySamples; ///< The delay of the process, at the inner rate.
        int maxBlockLength;
    };

    /** Forgets all audio. The only operation that allocates. */
    void prepare(Options options);

    /** In host samples, with the delay of the process. */
    int getLatencySamples() const { return latencySamples; }

    /** `processInner` works in place on a span of frames, which may be empty. */
    template <typename Process>
    void process(std::span<Stereo> frames, Process&& processInner)
    {
        if (!converts) return processInner(frames);

        inward.write(frames);
        const auto inner = std::span(innerFrames).first(static_cast<std::size_t>(inward.getNumReady()));
        inward.read(inner);
        processInner(inner);

        // The inner frames reach at least as far in time as the block did, so this never runs short.
        outward.write(inner);
        outward.read(frames);
    }

private:
    Resampler inward;
    Resampler outward;
    std::vector<Stereo> innerFrames;
    bool converts = false;
    int latencySamples = 0;
};
} // namespace Aurvex
