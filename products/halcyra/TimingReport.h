#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <optional>

namespace kivo::halcyra
{
/** Measures what the space engine costs. The audio thread times its runs; one other thread takes a result for every
    `reportInterval` samples. */
class TimingReport
{
public:
    static constexpr int reportInterval = 192000;

    /** In nanoseconds per sample. */
    struct Result
    {
        double average;
        double rollingAverage; ///< Of all results so far.
    };

    template <typename Work>
    void measure(int numSamples, Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

        timingCount += numSamples;
        if (timingCount >= reportInterval) finishInterval();
    }

    /** The oldest result that has not been taken. */
    std::optional<Result> takeResult()
    {
        const unsigned next = numTaken.load();
        if (next == numOffered.load()) return std::nullopt;

        const Result result = results[next % results.size()];
        numTaken.store(next + 1);
        return result;
    }

private:
    void finishInterval()
    {
        const double average = totalNs / timingCount;
        timingCount -= reportInterval; // The rest of the last run opens the next interval.
        totalNs = average * timingCount;
        rollingTotal += average;
        ++rollingCount;

        const unsigned next = numOffered.load();
        if (next - numTaken.load() == results.size()) return; // Nobody is reading.

        results[next % results.size()] = {average, rollingTotal / rollingCount};
        numOffered.store(next + 1);
    }

    double totalNs = 0.0;
    double rollingTotal = 0.0;
    int timingCount = 0;
    int rollingCount = 0;

    std::array<Result, 64> results{};
    std::atomic<unsigned> numOffered = 0;
    std::atomic<unsigned> numTaken = 0;
};
} // namespace kivo::halcyra
