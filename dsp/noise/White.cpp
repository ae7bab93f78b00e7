#include "dsp/noise/White.h"

#include <atomic>
#include <chrono>

namespace Aurvex::Noise
{
White::White()
{
    // The count sets apart instances that are made within one tick of the clock.
    static std::atomic<std::uint64_t> instances{0};
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    state = ticks + ++instances * 0x9e3779b97f4a7c15U;
}
} // namespace Aurvex::Noise
