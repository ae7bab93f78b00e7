/*
 * Counts one thread's calls to write by replacing the C library's function with one that bumps a
 * thread-local counter and makes the system call itself. Writes to files or the terminal during
 * the action count too.
 */
#include "tests/support/PostedMessages.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
thread_local int writes = 0;
}

// JUCE wakes the message thread by writing to a socket.
extern "C" ssize_t write(int file, const void* bytes, size_t size)
{
    ++writes;
    return syscall(SYS_write, file, bytes, size);
}

std::optional<int> kivo::test::countPostedMessages(const std::function<void()>& action)
{
    const int before = writes;
    action();
    return writes - before;
}

#else

std::optional<int> kivo::test::countPostedMessages(const std::function<void()>& action)
{
    action();
    return std::nullopt;
}

#endif
