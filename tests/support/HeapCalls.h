#pragma once

#include <functional>
#include <optional>

namespace kivo::test
{
/** How often this thread allocates or frees during the action. Nothing in a build that cannot watch the heap. */
std::optional<int> countHeapCalls(const std::function<void()>& action);
} // namespace kivo::test
