#pragma once

#include "dsp/delay/FixedDelay.h"
#include "dsp/filters/FirstOrderFilter.h"
#include "dsp/math/Stereo.h"

#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace Aurvex::ReverbAlgo
{
/** A feedback delay network for each channel. The input goes into every line; the lines' outputs are mixed by a
    Hadamard matrix, band-limited and fed back. The output is their sum with alternating signs.
    It has no buffers until it is given a sample rate. */
template <std::size_t NumLines>
class FDNDamp
{
public:
    struct Options
    {
        std::array<double, NumLines> delaysMs;
        double feedback; ///< The matrix keeps the energy, so anything below 1 decays.
        double lowPassHz;
        double highPassHz;
    };

    explicit FDNDamp(const Options& options) : loopGain(options.feedback / std::sqrt(double{NumLines}))
    {
        for (const double delayMs : options.delaysMs)
            lines.push_back({.delay = Delay::FixedDelay<Stereo>(delayMs),
                             .lowPass = {FirstOrderFilter::Type::lowPass, options.lowPassHz},
                             .highPass = {FirstOrderFilter::Type::highPass, options.highPassHz}});
    }

    void setSampleRate(double sampleRate)
    {
        for (auto& line : lines)
        {
            line.delay.setSampleRate(sampleRate);
            line.lowPass.setSampleRate(sampleRate);
            line.highPass.setSampleRate(sampleRate);
        }
    }

    Stereo process(Stereo x)
    {
        std::array<Stereo, NumLines> mixed;
#pragma GCC unroll 16
        for (std::size_t i = 0; i < NumLines; ++i)
            mixed[i] = lines[i].delay.read();

        applyHadamard(mixed);

#pragma GCC unroll 16
        for (std::size_t i = 0; i < NumLines; ++i)
            lines[i].delay.write(x + lines[i].dampLine(mixed[i]) * loopGain);

        return mixed[1]; // This row of the matrix has the alternating signs.
    }

private:
    static_assert(std::has_single_bit(NumLines) && NumLines >= 2);

    struct FdnLine
    {
        Stereo dampLine(Stereo x) { return highPass.process(lowPass.process(x)); }

        Delay::FixedDelay<Stereo> delay;
        FirstOrderFilter lowPass;
        FirstOrderFilter highPass;
    };

    /** Sylvester's matrix without its scale, as rounds of sums and differences. */
    template <std::size_t distance = 1>
    static void applyHadamard(std::array<Stereo, NumLines>& values)
    {
#pragma GCC unroll 16
        for (std::size_t i = 0; i < NumLines; ++i)
        {
            if ((i & distance) != 0) continue;

            const Stereo a = values[i], b = values[i | distance];
            values[i] = a + b;
            values[i | distance] = a - b;
        }
        if constexpr (2 * distance < NumLines) applyHadamard<2 * distance>(values);
    }

    Stereo loopGain;
    std::vector<FdnLine> lines;
};
} // namespace Aurvex::ReverbAlgo
