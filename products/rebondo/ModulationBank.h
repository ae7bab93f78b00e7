#pragma once

#include "dsp/modulation/SineLfo.h"

#include <array>

namespace kivo::rebondo
{
/** The source of Destiny: the mean of three slow sines, which wanders between 0 and 1. */
class ModulationBank
{
public:
    void setSampleRate(double sampleRate)
    {
        for (auto& oscillator : oscillators)
            oscillator.setSampleRate(sampleRate);
    }

    double next()
    {
        double sum = 0.0;
        for (auto& oscillator : oscillators)
            sum += oscillator.next();
        return sum * (0.5 / 3.0) + 0.5;
    }

private:
    using Oscillator = Aurvex::TrueSineLfo;
    std::array<Oscillator, 3> oscillators{Oscillator(0.5), Oscillator(0.6), Oscillator(1.3)};
};
} // namespace kivo::rebondo
