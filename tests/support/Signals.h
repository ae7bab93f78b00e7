/*
 * Makes repeatable test signals and measures them. The measurements take views, so that part of a
 * signal, such as its tail, can be measured without a copy. They build on one another:
 * peakDifference ends in peak, and amplitudeAt scales responseAt.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>
#include <vector>

/** Test signals and measurements, worked out with the C library alone. */
namespace kivo::test
{
using Signal = std::vector<float>;
using SignalView = std::span<const float>;

struct StereoSignal
{
    Signal left;
    Signal right;
};

inline constexpr double testRate = 48000.0;

inline double toDb(double gain)
{
    // The floor turns silence into -600 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(gain, 1.0e-30));
}

inline double fromDb(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

inline Signal sine(double hz, double amplitude, std::size_t length, double sampleRate = testRate)
{
    Signal signal(length);
    for (std::size_t i = 0; i < length; ++i)
        signal[i] =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate));
    return signal;
}

inline Signal noise(double amplitude, std::size_t length, unsigned seed = 1)
{
    std::mt19937 generator(seed);
    Signal signal(length);
    // The generator yields 32 bits, so 0 becomes -amplitude, 2^31 becomes 0 and the largest value
    // nearly +amplitude. The standard fixes the sequence of mt19937, so a seed gives the same
    // noise everywhere.
    std::ranges::generate(
        signal, [&] { return static_cast<float>(amplitude * (static_cast<double>(generator()) / 0x1p31 - 1.0)); });
    return signal;
}

inline StereoSignal stereoNoise(double amplitude, std::size_t length)
{
    // Different seeds keep the channels from being copies of each other.
    return {noise(amplitude, length, 1), noise(amplitude, length, 2)};
}

inline Signal impulse(std::size_t length, std::size_t position = 0, float height = 1.0f)
{
    Signal signal(length);
    // A position past the end throws.
    signal.at(position) = height;
    return signal;
}

inline SignalView tail(SignalView signal, std::size_t length)
{
    // The length must not exceed the signal's, and the view is valid only as long as the signal it
    // looks into.
    return signal.last(length);
}

/** Infinite if any sample is not finite. */
inline double peak(SignalView signal)
{
    double result = 0.0;
    // Once infinite, the result stays so, as no later sample exceeds it. An empty signal gives 0.
    for (const double x : signal)
        result = std::isfinite(x) ? std::max(result, std::abs(x)) : HUGE_VAL;
    return result;
}

inline std::size_t peakPosition(SignalView signal)
{
    // The first of equal peaks wins, and an empty signal gives 0.
    const auto loudest = std::ranges::max_element(signal, {}, [](float x) { return std::abs(x); });
    return static_cast<std::size_t>(loudest - signal.begin());
}

inline double rms(SignalView signal)
{
    double sum = 0.0;
    for (const double x : signal)
        sum += x * x;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

inline double peakDifference(SignalView a, SignalView b)
{
    // Signals of different lengths fail any limit instead of being compared in part.
    if (a.size() != b.size()) return HUGE_VAL;

    Signal difference(a.size());
    std::ranges::transform(a, b, difference.begin(), std::minus{});
    return peak(difference);
}

/** The magnitude of the transform at one frequency: of an impulse response, its gain. */
inline double responseAt(SignalView signal, double hz, double sampleRate = testRate)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += double{signal[i]} * std::polar(1.0, -2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate);
    return std::abs(sum);
}

/** The amplitude of a sine that fits the signal a whole number of times. */
inline double amplitudeAt(SignalView signal, double hz, double sampleRate = testRate)
{
    // Over whole periods a sine sums to half its amplitude per sample: 0.5 over 480 samples gives
    // 120, and 2 * 120 / 480 is 0.5 again.
    return 2.0 * responseAt(signal, hz, sampleRate) / static_cast<double>(signal.size());
}

/** The signal through a function from one sample to the next. */
template <typename Process>
Signal through(Signal signal, Process&& process)
{
    // Runs from first to last, so the function may carry state along.
    for (float& x : signal)
        x = static_cast<float>(process(double{x}));
    return signal;
}
} // namespace kivo::test
