/*
 * Resamples by convolving stored input with a windowed sinc that is tabulated once for each tick
 * offset. `prepare` builds the table and a silent history, `write` appends input, and `read` steps
 * through it by `ticksPerOutput`. All positions are integer ticks, so no rounding error builds up
 * over time. The caller must read what is ready between writes, as only input that `readTicks` has
 * passed can be dropped to make room.
 */
#include "dsp/resampling/Resampler.h"

#include "dsp/math/FastMath.h"

namespace Aurvex
{
namespace
{
/** A sinc under a Kaiser window. Lengths are in samples, and frequencies in cycles per sample, of the lower rate. */
constexpr int halfLength = 256;
constexpr double cutoff = 0.49;
constexpr double windowShape = 15.6;

constexpr int numLanes = 4;

double besselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int n = 1; term > sum * 1.0e-12; ++n)
    {
        // Each term of the power series follows from the last, so no factorial is ever formed.
        term *= x * x / (4.0 * n * n);
        sum += term;
    }
    return sum;
}

double lowPassKernel(double time)
{
    static const double windowScale = 1.0 / besselI0(windowShape);
    // Also keeps the square root below from a negative argument.
    if (std::abs(time) >= halfLength) return 0.0;
    // The limit of the sinc, where the formula below would divide zero by zero.
    if (time == 0.0) return 2.0 * cutoff;

    const double position = time / halfLength;
    const double window = besselI0(windowShape * std::sqrt(1.0 - position * position)) * windowScale;
    return window * sineOfCycles(cutoff * time) / (std::numbers::pi * time);
}

double sumOfLanes(__m128 lanes)
{
    alignas(16) float values[numLanes];
    _mm_store_ps(values, lanes);
    return (double{values[0]} + values[1]) + (double{values[2]} + values[3]);
}

/** Sums from both ends towards the middle. The sums stay small until the end, and so does their rounding noise. */
Stereo convolve(const float* taps, const float* left, const float* right, int numTaps)
{
    struct Sums
    {
        __m128 left = _mm_setzero_ps();
        __m128 right = _mm_setzero_ps();
    };
    const auto add = [&](Sums& sums, int index)
    {
        const __m128 weights = _mm_loadu_ps(taps + index);
        sums.left = _mm_add_ps(sums.left, _mm_mul_ps(weights, _mm_loadu_ps(left + index)));
        sums.right = _mm_add_ps(sums.right, _mm_mul_ps(weights, _mm_loadu_ps(right + index)));
    };

    Sums older;
    Sums newer;
    // Needs `numTaps` to be a multiple of eight, so that the two halves meet without overlap or
    // gap.
    for (int index = 0; index < numTaps / 2; index += numLanes)
    {
        add(older, index);
        add(newer, numTaps - numLanes - index);
    }
    return {sumOfLanes(_mm_add_ps(older.left, newer.left)), sumOfLanes(_mm_add_ps(older.right, newer.right))};
}
} // namespace

int Resampler::filterDelayTicks(int ticksPerInput, int ticksPerOutput)
{
    return halfLength * std::max(ticksPerInput, ticksPerOutput);
}

void Resampler::prepare(Options options)
{
    ticksPerInput = options.ticksPerInput;
    ticksPerOutput = options.ticksPerOutput;

    const int filterTicks = filterDelayTicks(ticksPerInput, ticksPerOutput);
    const int delayTicks = filterTicks + options.extraDelayTicks;
    const int ticksPerGroup = 2 * numLanes * ticksPerInput;
    // Covers the kernel from end to end, rounded up to whole groups of eight taps. With 160 ticks
    // per input, 147 per output and no extra delay, 81920 ticks make 512 taps.
    numTaps = (delayTicks + filterTicks + ticksPerGroup - 1) / ticksPerGroup * 2 * numLanes;

    const double slowTicks = std::max(ticksPerInput, ticksPerOutput);
    taps.resize(static_cast<std::size_t>(ticksPerInput * numTaps));
    auto tap = taps.begin();
    for (int phase = 0; phase < ticksPerInput; ++phase)
    {
        for (int age = numTaps - 1; age >= 0; --age)
        {
            // Age 0 is the newest input, and the output lies `phase` ticks after it. The delay
            // makes the filter causal; the scale below keeps unity gain when the output rate is
            // the lower one.
            const double time = (age * ticksPerInput + phase - delayTicks) / slowTicks;
            *tap++ = static_cast<float>(lowPassKernel(time) * ticksPerInput / slowTicks);
        }
    }

    left.assign(static_cast<std::size_t>(2 * numTaps + options.maxWriteLength), 0.0f);
    right = left;
    // Silence fills all but one place of the first window, so the first input written completes
    // it.
    numStored = numTaps - 1;
    readTicks = 0;
}

void Resampler::write(std::span<const Stereo> frames)
{
    // Makes room only if the earlier outputs were read and the block is no longer than
    // `maxWriteLength`.
    if (numStored + std::ssize(frames) > std::ssize(left)) dropSpentInput();

    for (const Stereo frame : frames)
    {
        const auto index = static_cast<std::size_t>(numStored++);
        left[index] = static_cast<float>(frame.left());
        right[index] = static_cast<float>(frame.right());
    }
}

int Resampler::getNumReady() const
{
    // Rounds up, as an output on the newest input's own tick counts. From the start, one input of
    // 160 ticks gives two outputs of 147, at ticks 0 and 147.
    return ((numStored - numTaps + 1) * ticksPerInput - readTicks + ticksPerOutput - 1) / ticksPerOutput;
}

void Resampler::read(std::span<Stereo> frames)
{
    for (Stereo& frame : frames)
    {
        // At `readTicks` 294 and 160 ticks per input, the window starts at input 1 and uses the
        // taps for phase 134.
        const int oldest = readTicks / ticksPerInput;
        const int phase = readTicks % ticksPerInput;
        frame = convolve(taps.data() + phase * numTaps, left.data() + oldest, right.data() + oldest, numTaps);
        readTicks += ticksPerOutput;
    }
}

void Resampler::dropSpentInput()
{
    const int numSpent = readTicks / ticksPerInput;
    for (auto* store : {&left, &right})
        std::copy(store->begin() + numSpent, store->begin() + numStored, store->begin());

    // Both positions move back by the same whole number of inputs, so the phase of the next output
    // is unchanged.
    numStored -= numSpent;
    readTicks -= numSpent * ticksPerInput;
}
} // namespace Aurvex
