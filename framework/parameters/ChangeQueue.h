#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace kivo
{
/** Remembers which parameters have changed, each once and in the order of first change.

    Any thread may push and one thread at a time may drain. Neither waits or allocates: a waiting parameter simply
    holds a numbered ticket. */
class ChangeQueue
{
public:
    explicit ChangeQueue(std::size_t numParameters) : tickets(numParameters), batch(numParameters) {}

    void push(std::size_t index)
    {
        std::uint64_t none = 0;
        tickets[index].compare_exchange_strong(none, ++lastTicket);
        anyWaiting = true;
    }

    /** Calls `deliver` with the index of each waiting parameter. A change made meanwhile waits for the next call. */
    template <typename Deliver>
    void drain(Deliver&& deliver)
    {
        if (!anyWaiting.exchange(false)) return;

        auto end = batch.begin();
        for (std::size_t index = 0; index < tickets.size(); ++index)
            if (const auto ticket = tickets[index].exchange(0)) *end++ = {ticket, index};

        std::sort(batch.begin(), end);
        std::for_each(batch.begin(), end, [&](const auto& change) { deliver(change.second); });
    }

private:
    std::vector<std::atomic<std::uint64_t>> tickets;
    std::vector<std::pair<std::uint64_t, std::size_t>> batch;
    std::atomic<std::uint64_t> lastTicket{0};
    std::atomic<bool> anyWaiting{false};
};
} // namespace kivo
