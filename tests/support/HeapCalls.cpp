/*
 * Counts one thread's heap calls by replacing malloc and its relatives for the whole program; each
 * replacement bumps a thread-local counter and passes on to glibc's own entry point.
 * countHeapCalls returns the counter's growth during the action, so other threads' calls stay out.
 * In other builds the action still runs, but there is no count.
 */
#include "tests/support/HeapCalls.h"

#include <cstdlib>

// JUCE's containers call malloc directly, so watching operator new would not do. Sanitizers bring their own heap.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace
{
thread_local int heapCalls = 0;
}

#pragma GCC visibility push(default)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) noexcept
{
    ++heapCalls;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++heapCalls;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    // One call, even if glibc moves the block to grow it.
    ++heapCalls;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    ++heapCalls;
    return __libc_memalign(alignment, size);
}

void free(void* block) noexcept
{
    // Freeing null does nothing, so it does not count.
    if (block != nullptr) ++heapCalls;
    __libc_free(block);
}
}
#pragma GCC visibility pop

std::optional<int> kivo::test::countHeapCalls(const std::function<void()>& action)
{
    const int before = heapCalls;
    action();
    return heapCalls - before;
}

#else

std::optional<int> kivo::test::countHeapCalls(const std::function<void()>& action)
{
    action();
    return std::nullopt;
}

#endif
