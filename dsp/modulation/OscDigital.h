#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/FastMath.h"

namespace Aurvex::Osc
{
/** An oscillator that counts its phase in cycles and reads a waveform without band-limiting. */
template <double (*Waveform)(double cycles)>
class OscDigital
{
public:
    struct Options
    {
        double rateHz = 1.0;
        double phaseOffset = 0.0; ///< In cycles.
        double shape = 0.0;       ///< -100 lingers at the start of the cycle, 100 at its end.
        double amplitude = 1.0;
        bool reverse = false;
        bool unipolar = false;
    };

    explicit OscDigital(Options settings) : options(settings) { setSampleRate(defaultSampleRate); }

    void setSampleRate(double sampleRate) { increment = options.rateHz / sampleRate; }

    /** Moves on by one sample without working out the value. */
    void advance() { phase = wrapped(phase + increment); }

    double next()
    {
        const double position = wrapped(phase + options.phaseOffset);
        const double value = Waveform(warped(options.reverse ? 1.0 - position : position));
        advance();
        return (options.unipolar ? (value + 1.0) * 0.5 : value) * options.amplitude;
    }

private:
    static double wrapped(double cycles) { return cycles > 1.0 ? cycles - 1.0 : cycles; }

    double warped(double p) const
    {
        if (options.shape == 0.0) return p;

        const double strength = std::sqrt(std::abs(options.shape) / 100.0);
        const double lean = (options.shape + 100.0) / 200.0;
        return ((1.0 - std::sqrt(1.0 - p)) * (1.0 - lean) + std::sqrt(p) * lean) * strength + (1.0 - strength) * p;
    }

    Options options;
    double phase = 0.0;
    double increment = 0.0;
};

inline double fallingRamp(double cycles)
{
    return 1.0 - 2.0 * cycles;
}

using SineDigital = OscDigital<sineOfCycles>;
using SawDigital = OscDigital<fallingRamp>;
} // namespace Aurvex::Osc
