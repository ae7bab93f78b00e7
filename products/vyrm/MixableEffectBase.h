#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/smoothing/LinearRamp.h"

namespace kivo::vyrm
{
/** A stage that is blended with its own, equally late, dry signal by a mix that glides over 50 ms.

    Both paths are fed whatever the mix, so neither holds old audio, or none, when it comes back into use. */
class MixableEffectBase
{
public:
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

    void process(Aurvex::FrameRun frames)
    {
        for (std::size_t start = 0; start < frames.size(); start += Aurvex::maxRunLength)
            blend(frames.subspan(start, std::min(Aurvex::maxRunLength, frames.size() - start)));
    }

protected:
    ~MixableEffectBase() = default;

    /** Ends a glide in progress. */
    void preparePlayback(double sampleRate) { mixRamp.setLength(static_cast<int>(sampleRate * 0.05)); }

    bool isDryOnly() const { return mixRamp.restsAt(0.0); }

    /** A path is given at most `maxRunLength` frames at once. */
    virtual void processWet(Aurvex::FrameRun frames) = 0;
    virtual void processDry(Aurvex::FrameRun frames) = 0;

private:
    void blend(Aurvex::FrameRun frames)
    {
        const Aurvex::FrameRun dry = dryBuffer.copyOf(frames);
        processDry(dry);
        processWet(frames);
        if (mixRamp.restsAt(1.0)) return;

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = crossfade(dry[i], frames[i], mixRamp.next());
    }

    Aurvex::RunBuffer dryBuffer;
    bool enabled = true;
    double mixPercent = 100.0;
    Aurvex::LinearRamp mixRamp{1.0};
};
} // namespace kivo::vyrm
