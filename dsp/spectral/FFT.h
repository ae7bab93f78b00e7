#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Aurvex
{
/** The discrete Fourier transform of `size` complex points: forward, unscaled, in natural order. Exchanging the real
    and imaginary arrays gives the inverse.

    Radix-4 passes alternate between the caller's arrays and a work area (Stockham's ordering), so nothing is
    bit-reversed and every inner loop runs over neighbours, which the compiler turns into vector code. */
template <std::size_t size>
class FFT
{
public:
    FFT()
    {
        for (std::size_t length = size; length > 4; length /= 4)
            for (std::size_t i = 0; i < length * 3 / 4; ++i)
            {
                const std::size_t turns = (i / (length / 4) + 1) * (i % (length / 4));
                const double angle = -2.0 * std::numbers::pi * static_cast<double>(turns) / static_cast<double>(length);
                twiddleRe[size - length + i] = std::cos(angle);
                twiddleIm[size - length + i] = std::sin(angle);
            }
    }

    void transform(double* re, double* im) { passes<size>(re, im, workRe.data(), workIm.data()); }

private:
    static_assert(std::has_single_bit(size) && size >= 16);

    /** Finishes size / length interleaved transforms of `length` points that lie in `from`. */
    template <std::size_t length, bool inWorkArea = false>
    void passes(double* fromRe, double* fromIm, double* toRe, double* toIm) const
    {
        if constexpr (length > 4)
        {
            radix4<length>(fromRe, fromIm, toRe, toIm);
            passes<length / 4, !inWorkArea>(toRe, toIm, fromRe, fromIm);
        }
        else // The last pass reads and writes the same places, so it can end in the caller's arrays either way.
        {
            double* const resultRe = inWorkArea ? toRe : fromRe;
            double* const resultIm = inWorkArea ? toIm : fromIm;
            if constexpr (length == 4) radix4<4>(fromRe, fromIm, resultRe, resultIm);
            else radix2(fromRe, fromIm, resultRe, resultIm);
        }
    }

    template <std::size_t length>
    void radix4(const double* xRe, const double* xIm, double* yRe, double* yIm) const
    {
        constexpr std::size_t stride = size / length;
        constexpr std::size_t quarter = size / 4;

#pragma GCC ivdep
        for (std::size_t p = 0; p < length / 4; ++p)
#pragma GCC ivdep
            for (std::size_t q = 0; q < stride; ++q)
            {
                const std::size_t a = q + stride * p, b = a + quarter, c = b + quarter, d = c + quarter;
                const double evenSumRe = xRe[a] + xRe[c], evenSumIm = xIm[a] + xIm[c];
                const double evenDiffRe = xRe[a] - xRe[c], evenDiffIm = xIm[a] - xIm[c];
                const double oddSumRe = xRe[b] + xRe[d], oddSumIm = xIm[b] + xIm[d];
                const double oddDiffRe = xRe[b] - xRe[d], oddDiffIm = xIm[b] - xIm[d];

                const auto store = [&](std::size_t branch, double re, double im)
                {
                    const bool turns = length > 4 && branch > 0;
                    const std::size_t w = size - length + (branch - 1) * (length / 4) + p;
                    const std::size_t out = q + stride * (4 * p + branch);
                    const double turnedRe = turns ? re * twiddleRe[w] - im * twiddleIm[w] : re;
                    const double turnedIm = turns ? re * twiddleIm[w] + im * twiddleRe[w] : im;
                    yRe[out] = turnedRe;
                    yIm[out] = turnedIm;
                };
                store(0, evenSumRe + oddSumRe, evenSumIm + oddSumIm);
                store(1, evenDiffRe + oddDiffIm, evenDiffIm - oddDiffRe);
                store(2, evenSumRe - oddSumRe, evenSumIm - oddSumIm);
                store(3, evenDiffRe - oddDiffIm, evenDiffIm + oddDiffRe);
            }
    }

    static void radix2(const double* xRe, const double* xIm, double* yRe, double* yIm)
    {
#pragma GCC ivdep
        for (std::size_t a = 0, b = size / 2; b < size; ++a, ++b)
        {
            const double aRe = xRe[a], aIm = xIm[a], bRe = xRe[b], bIm = xIm[b];
            yRe[a] = aRe + bRe;
            yIm[a] = aIm + bIm;
            yRe[b] = aRe - bRe;
            yIm[b] = aIm - bIm;
        }
    }

    /** The padding keeps arrays that are walked together out of each other's cache sets. */
    using Points = std::array<double, size + 24>;

    /** For each pass, from index size - length: the factors of branch 1, then of branches 2 and 3. */
    alignas(16) Points twiddleRe{}, twiddleIm{};
    alignas(16) Points workRe{}, workIm{};
};
} // namespace Aurvex
