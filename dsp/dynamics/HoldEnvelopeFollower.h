/*
 * Follows a level with an attack/release envelope and puts a hold in front of the release. The
 * envelope runs on every sample, even during a hold, when the output is the held peak instead.
 * Changes of direction start and extend a hold, so the result depends on the samples arriving in
 * order.
 */
#pragma once

#include "dsp/dynamics/AttackReleaseFollower.h"

#include <algorithm>

namespace Aurvex
{
/** An attack/release follower that holds each peak for a while before it lets go. */
class HoldEnvelopeFollower
{
public:
    struct Options
    {
        double attackMs = 0.0;
        double releaseMs = 0.0;
        double holdMs = 0.0;
        double k = Glide::ninetyNinePercent;
    };

    explicit HoldEnvelopeFollower(Options options)
        : envelope({.attackMs = options.attackMs, .releaseMs = options.releaseMs, .k = options.k})
    {
        setHold(options.holdMs);
    }

    /** Ends a hold, but keeps the envelope. */
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        envelope.setSampleRate(sampleRate);
        setHold(holdMs);
        // Without a remembered rise, no hold can start until the input has climbed above the
        // envelope again.
        direction = Direction::none;
        holding = false;
    }

    void setAttack(double ms) { envelope.setAttack(ms); }
    void setRelease(double ms) { envelope.setRelease(ms); }

    void setHold(double ms)
    {
        holdMs = ms;
        // Rounds down: 10 ms at 44100 Hz is 441 samples.
        holdSamples = static_cast<int>(ms * 0.001 * sampleRate);
    }

    void clearEnvelope() { envelope.reset(); }

    double process(double x)
    {
        const double before = envelope.getValue();
        const Direction previousDirection = direction;
        // An input equal to the envelope keeps the old direction, so a flat top still counts as
        // rising.
        if (x > before) direction = Direction::rising;
        else if (x < before) direction = Direction::falling;

        const double after = envelope.process(x);

        if (!holding)
        {
            if (previousDirection != Direction::rising || direction != Direction::falling) return after;

            holding = true;
            // `after` has already begun to fall, so the peak is the value from before this sample.
            heldPeak = before;
            holdCount = 0;
        }
        else if (previousDirection == Direction::falling && direction == Direction::rising)
        {
            holdCount = 0;
        }

        heldPeak = std::max(heldPeak, after);
        if (++holdCount >= holdSamples)
        {
            // The envelope sank during the hold; lifting it back makes the release start from the
            // peak without a jump.
            envelope.reset(heldPeak);
            holding = false;
        }
        return heldPeak;
    }

private:
    enum class Direction
    {
        none,
        rising,
        falling
    };

    AttackReleaseFollower envelope;
    double sampleRate = defaultSampleRate;
    double holdMs = 0.0;
    double heldPeak = 0.0;
    int holdSamples = 0;
    int holdCount = 0;
    Direction direction = Direction::none;
    bool holding = false;
};
} // namespace Aurvex
