#pragma once

#include <cmath>

namespace kivo::rebondo
{
/** In the order of the Delay Mode parameter. */
enum class DelayMode
{
    straight,
    dotted,
    triplet,
    free
};

/** How far apart the echoes are: a note value at the host's tempo, or a free time. */
struct DelayTime
{
    static constexpr double defaultBpm = 120.0;

    DelayMode mode = DelayMode::straight;
    int division = 4; ///< Each step doubles the note, from 1/64 at 0 to 1/1 at 6.
    double freeMs = 250.0;
    double bpm = defaultBpm;

    double inMs() const { return mode == DelayMode::free ? freeMs : noteMs(); }

private:
    double noteMs() const
    {
        const double feel = mode == DelayMode::dotted ? 1.5 : mode == DelayMode::triplet ? 2.0 / 3.0 : 1.0;
        const double quarterMs = 60000.0 / (std::isfinite(bpm) && bpm > 0.0 ? bpm : defaultBpm);
        return quarterMs * (1 << division) / 16.0 * feel;
    }
};
} // namespace kivo::rebondo
