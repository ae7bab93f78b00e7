#pragma once

#include <functional>
#include <optional>

namespace kivo::test
{
/** How many messages this thread posts during the action. Nothing in a build that cannot watch for them. */
std::optional<int> countPostedMessages(const std::function<void()>& action);
} // namespace kivo::test
