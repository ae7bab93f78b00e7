#pragma once

#include <array>
#include <cstdint>

namespace kivo::vyrm
{
/** Settings that wait until the audio that they belong to has come through a delay. They arrive in their order, and
    none is ever lost: when the store is full, the oldest arrives early. */
template <typename Owner>
class DeferredActions
{
public:
    using Setter = void (Owner::*)(double);

    explicit DeferredActions(Owner& target) : owner(target) {}

    /** A new delay makes the old due times meaningless, so whatever waits arrives at once. */
    void setDelay(int numSamples)
    {
        while (numSamples != delaySamples && numWaiting > 0)
            runOldest();
        delaySamples = numSamples;
    }

    void schedule(Setter setter, double value)
    {
        if (numWaiting == actions.size()) runOldest();
        actions[(oldest + numWaiting++) % actions.size()] = {setter, value, now + delaySamples};
    }

    /** Moves on by one sample. */
    void advance()
    {
        ++now;
        while (numWaiting > 0 && actions[oldest].dueSample <= now)
            runOldest();
    }

private:
    struct DeferredAction
    {
        Setter setter;
        double value;
        std::int64_t dueSample;
    };

    void runOldest()
    {
        (owner.*actions[oldest].setter)(actions[oldest].value);
        oldest = (oldest + 1) % actions.size();
        --numWaiting;
    }

    Owner& owner;
    std::array<DeferredAction, 200> actions{};
    std::size_t oldest = 0;
    std::size_t numWaiting = 0;
    std::int64_t now = 0;
    int delaySamples = 0;
};
} // namespace kivo::vyrm
