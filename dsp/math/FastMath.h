#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

/** The functions that run once per sample. They are good to about 1e-14, so they sound like the C library's, but
    they inline and cost the same on every platform. Arguments must be finite. */
namespace Aurvex
{
namespace detail
{
/** Adding this leaves a number rounded to a whole one, which also stands in the low bits of the sum. */
inline constexpr double roundingBias = 0x1.8p52;

/** 2^(i / 64), from the exponential series. */
inline constexpr auto exp2Table = []
{
    std::array<double, 64> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const long double x = std::numbers::ln2_v<long double> * static_cast<long double>(i) / 64;
        long double sum = 1;
        for (int n = 24; n > 0; --n)
            sum = 1 + sum * x / n;
        table[i] = static_cast<double>(sum);
    }
    return table;
}();

struct Log2Node
{
    double reciprocal;
    double logarithm;
};

/** The nodes 1 + i / 128, with logarithms from the series of the inverse hyperbolic tangent. */
inline constexpr auto log2Table = []
{
    std::array<Log2Node, 129> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const long double node = 1 + static_cast<long double>(i) / 128;
        const long double z = (node - 1) / (node + 1);
        long double sum = 0;
        for (int n = 49; n > 0; n -= 2)
            sum = 1.0L / n + sum * z * z;
        table[i] = {static_cast<double>(1 / node),
                    static_cast<double>(2 * z * sum * std::numbers::log2e_v<long double>)};
    }
    return table;
}();
} // namespace detail

/** 2^x, held inside the range of normal numbers. */
inline double fastExp2(double x)
{
    x = std::min(std::max(x, -1022.0), 1023.0);
    const double biased = x * 64.0 + detail::roundingBias;
    const auto steps = static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(biased));
    const double r = (x - (biased - detail::roundingBias) * (1.0 / 64.0)) * std::numbers::ln2;

    const auto octaves = static_cast<std::uint64_t>(steps >> 6) << 52;
    const double node = detail::exp2Table[static_cast<std::size_t>(steps & 63)];
    const double scale = std::bit_cast<double>(std::bit_cast<std::uint64_t>(node) + octaves);

    const double r2 = r * r;
    return scale * ((1.0 + r) + r2 * ((0.5 + r * (1.0 / 6.0)) + r2 * (1.0 / 24.0 + r * (1.0 / 120.0))));
}

/** log2(x) for x >= 0. Zero gives -1023. */
inline double fastLog2(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto fractionBits = bits & 0x000f'ffff'ffff'ffff;
    const double mantissa = std::bit_cast<double>(fractionBits | std::bit_cast<std::uint64_t>(1.0));
    const int exponent = static_cast<int>(bits >> 52) - 1023;

    const auto& node = detail::log2Table[static_cast<std::size_t>(((fractionBits >> 44) + 1) >> 1)];
    const double r = mantissa * node.reciprocal - 1.0;
    const double r2 = r * r;
    const double series = r + r2 * ((r * (1.0 / 3.0) - 0.5) + r2 * (r * 0.2 - 0.25));
    return (exponent + node.logarithm) + series * std::numbers::log2e;
}

/** base^exponent for base >= 0. A base of 0 gives 0. */
inline double fastPow(double base, double exponent)
{
    return base > 0.0 ? fastExp2(exponent * fastLog2(base)) : 0.0;
}

inline double fastTanh(double x)
{
    if (std::abs(x) < 0.02) // Here the quotient below would lose digits.
    {
        const double x2 = x * x;
        return x + x * x2 * (-1.0 / 3.0 + x2 * (2.0 / 15.0 - x2 * (17.0 / 315.0)));
    }

    const double e = fastExp2(x * (2.0 * std::numbers::log2e));
    return (e - 1.0) / (e + 1.0);
}

/** sin(2 pi x cycles). */
inline double sineOfCycles(double cycles)
{
    const double centred = cycles - ((cycles + detail::roundingBias) - detail::roundingBias);
    const double folded = std::max(std::min(centred, 0.5 - centred), -0.5 - centred);
    const double x = folded * (2.0 * std::numbers::pi);

    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double x8 = x4 * x4;
    const double low = (-1.0 / 6.0 + x2 * (1.0 / 120.0)) + x4 * (-1.0 / 5040.0 + x2 * (1.0 / 362880.0));
    const double high = (-1.0 / 39916800.0 + x2 * (1.0 / 6227020800.0))
                        + x4 * (-1.0 / 1307674368000.0 + x2 * (1.0 / 355687428096000.0));
    return x + x * x2 * (low + x8 * high);
}

inline double fastSin(double radians)
{
    return sineOfCycles(radians * (0.5 * std::numbers::inv_pi));
}
} // namespace Aurvex
