#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Aurvex
{
enum class WindowShape
{
    hann,
    rootHann,      ///< For frames that are windowed before and after the transform.
    firstHalfHann, ///< Leaves the second half of the frame empty, as room for a convolution.
};

/** A periodic window, so that copies half its length apart add up to a constant. */
template <std::size_t size>
class WindowTable
{
public:
    explicit WindowTable(WindowShape shape)
    {
        const std::size_t length = shape == WindowShape::firstHalfHann ? size / 2 : size;
        for (std::size_t i = 0; i < length; ++i)
        {
            const double root = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
            weights[i] = shape == WindowShape::rootHann ? root : root * root;
        }
    }

    void apply(std::span<double, size> frame) const
    {
        for (std::size_t i = 0; i < size; ++i)
            frame[i] *= weights[i];
    }

private:
    std::array<double, size> weights{};
};
} // namespace Aurvex
