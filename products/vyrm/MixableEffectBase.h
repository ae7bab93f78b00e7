#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/smoothing/LinearRamp.h"

#include <array>
#include <span>

namespace kivo::vyrm
{
using Frames = std::span<Aurvex::Stereo>;

/** A stage that is blended with its own, equally late, dry signal by a mix that glides over 50 ms.

    Both paths are fed whatever the mix, so neither holds old audio, or none, when it comes back into use. */
class MixableEffectBase
{
public:
    /** The most frames that a path is given at once. */
    static constexpr std::size_t maxFrames = 64;

    void setMix(double percent)
    {
        mixPercent = percent;
        mixRamp.setTarget(enabled ? percent / 100.0 : 0.0);
    }

    /** A stage that is switched off is all dry, and remembers its mix. */
    void setEnabled(bool on)
    {
        enabled = on;
        setMix(mixPercent);
    }

    void process(Frames frames)
    {
        for (std::size_t start = 0; start < frames.size(); start += maxFrames)
            blend(frames.subspan(start, std::min(maxFrames, frames.size() - start)));
    }

protected:
    ~MixableEffectBase() = default;

    /** Ends a glide in progress. */
    void prepareMix(double sampleRate) { mixRamp.setLength(static_cast<int>(sampleRate * 0.05)); }

    bool isDryOnly() const { return mixRamp.restsAt(0.0); }

    virtual void processWet(Frames frames) = 0;
    virtual void processDry(Frames frames) = 0;

private:
    void blend(Frames frames)
    {
        const Frames dry(dryBuffer.data(), frames.size());
        std::ranges::copy(frames, dry.begin());
        processDry(dry);
        processWet(frames);
        if (mixRamp.restsAt(1.0)) return;

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = crossfade(dry[i], frames[i], mixRamp.next());
    }

    std::array<Aurvex::Stereo, maxFrames> dryBuffer;
    bool enabled = true;
    double mixPercent = 100.0;
    Aurvex::LinearRamp mixRamp{1.0};
};
} // namespace kivo::vyrm
