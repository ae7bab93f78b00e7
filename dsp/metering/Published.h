#pragma once

#include <atomic>

namespace Aurvex
{
/** A single value that the audio thread writes and a display reads, neither ever waiting. */
template <typename Value>
class Published
{
public:
    explicit Published(Value initial = {}) : value(initial) {}

    void set(Value newValue) { value.store(newValue, std::memory_order_relaxed); }
    Value get() const { return value.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<Value>::is_always_lock_free);
    std::atomic<Value> value;
};
} // namespace Aurvex
