#pragma once

#include "dsp/math/FastMath.h"

#include <span>

namespace Aurvex
{
/** What a moving average makes of the positions that lie beyond either end. */
enum class AverageEdges
{
    leftOut,
    countAsZero ///< This window also leans one position towards the top.
};

/** Blurs a curve of per-bin gains. It stretches the curve onto a logarithmic frequency axis, takes a moving average,
    blends that towards its own mean, and warps the result back to the bins up to half the sample rate. */
template <std::size_t size>
class FocusSmoother
{
public:
    static constexpr std::size_t numOutputBins = size / 2 + 1;

    explicit FocusSmoother(AverageEdges averageEdges) : edges(averageEdges) {}

    /** The axis runs from 1 Hz to the sample rate. */
    void setSampleRate(double sampleRate)
    {
        const double octaves = fastLog2(sampleRate);
        for (std::size_t i = 0; i < size; ++i)
            warpToLogFrequency[i] = Tap((fastExp2(octaves * share(i)) - 1.0) / (sampleRate - 1.0) * size);
        for (std::size_t i = 0; i < numOutputBins; ++i)
            warpFromLogFrequency[i] = Tap(fastLog2(share(i) * (sampleRate - 1.0) + 1.0) / octaves * size);
    }

    /** At 0 the curve keeps all its detail. At 1 every bin gets the same gain. */
    void setBlur(double newBlur) { blur = newBlur; }

    void process(std::span<const double, size> bins, std::span<double, numOutputBins> result)
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < size; ++i)
            runningSums[i + 1] = sum += warpToLogFrequency[i].read(bins);

        const double mean = averageAcrossBins();
        for (std::size_t i = 0; i < numOutputBins; ++i)
            result[i] = warpFromLogFrequency[i].read(averages) * (1.0 - blur) + mean * blur;
    }

private:
    /** A place between two entries of a curve. */
    struct Tap
    {
        Tap() = default;
        explicit Tap(double place)
            : index(std::min(static_cast<std::size_t>(place), size - 2)), fraction(place - static_cast<double>(index))
        {}

        double read(std::span<const double, size> curve) const
        {
            return curve[index] + (curve[index + 1] - curve[index]) * fraction;
        }

        std::size_t index = 0;
        double fraction = 0.0;
    };

    static double share(std::size_t i) { return static_cast<double>(i) / size; }

    /** Fills `averages` and returns their mean. */
    double averageAcrossBins()
    {
        constexpr int count = size;
        const bool padded = edges == AverageEdges::countAsZero;
        const int width = 1 + static_cast<int>(0.25 * (count - 1) * blur);
        const int reach = width / 2 - (padded ? 1 : 0);

        double sum = 0.0;
        for (int i = 0; i < count; ++i)
        {
            const int begin = std::max(i - reach, 0);
            const int end = std::min(i - reach + width, count);
            sum += averages[i] = (runningSums[end] - runningSums[begin]) / (padded ? width : end - begin);
        }
        return sum / count;
    }

    const AverageEdges edges;
    double blur = 0.0;
    std::array<Tap, size> warpToLogFrequency{};
    std::array<Tap, numOutputBins> warpFromLogFrequency{};
    std::array<double, size + 1> runningSums{};
    std::array<double, size> averages{};
};
} // namespace Aurvex
