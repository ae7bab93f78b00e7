#include "dsp/spectral/RealFFT.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace kivo::test
{
namespace
{
template <std::size_t size>
void expectTheDefiningSumAndAnExactInverse()
{
    const Signal input = noise(1.0, size);
    std::array<double, size> samples{};
    std::ranges::copy(input, samples.begin());

    Aurvex::RealFFT<size> transform;
    Aurvex::HalfSpectrum<size> spectrum;
    transform.forward(samples, spectrum);

    for (std::size_t k = 0; k < spectrum.numBins; ++k)
    {
        std::complex<double> sum;
        for (std::size_t n = 0; n < size; ++n)
            sum += samples[n] * std::polar(2.0 / size, -2.0 * std::numbers::pi * double(k * n % size) / size);
        ASSERT_LT(std::abs(sum - std::complex(spectrum.re[k], spectrum.im[k])), 1.0e-14) << size << ", bin " << k;
    }

    samples.fill(0.0);
    transform.inverse(spectrum, samples);
    for (std::size_t n = 0; n < size; ++n)
        ASSERT_NEAR(samples[n], input[n], 1.0e-14) << size << ", sample " << n;
}
} // namespace

TEST(RealFFT, EqualsTheDefiningSumAndInvertsIt)
{
    // These sizes end on either kind of last pass, in either work area.
    expectTheDefiningSumAndAnExactInverse<256>();
    expectTheDefiningSumAndAnExactInverse<512>();
    expectTheDefiningSumAndAnExactInverse<1024>();
    expectTheDefiningSumAndAnExactInverse<2048>();
}

TEST(RealFFT, CountsAnImaginaryPartInTheFirstAndLastBinAsReal)
{
    // A real signal has none there. What the inverse finds there is added to the real part: a constant c shows as 2c
    // in the first bin, and the last bin alternates.
    constexpr std::size_t size = 2048;
    Aurvex::RealFFT<size> transform;
    for (const auto& [bin, imaginary] :
         {std::pair{std::size_t{0}, false}, {0, true}, {size / 2, false}, {size / 2, true}})
    {
        Aurvex::HalfSpectrum<size> spectrum;
        (imaginary ? spectrum.im : spectrum.re)[bin] = 1.0;
        std::array<double, size> samples{};
        transform.inverse(spectrum, samples);
        for (std::size_t n = 0; n < size; n += 333)
            ASSERT_NEAR(samples[n], bin == 0 || n % 2 == 0 ? 0.5 : -0.5, 1.0e-15) << bin << ", sample " << n;
    }
}
} // namespace kivo::test
