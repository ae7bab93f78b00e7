#pragma once

#include "dsp/convolution/ConvolverFDL.h"
#include "dsp/math/Decibels.h"
#include "dsp/noise/White.h"

namespace Aurvex::Convolution
{
/** A reverb without echoes or resonances: its response is one second of white noise that fades towards -96 dB, a step
    with each partition. Both channels share the noise, which is drawn afresh by each `prepare`. */
class ConvolverFDLWhiteNoise : private ConvolverFDL
{
public:
    using ConvolverFDL::latencySamples;
    using ConvolverFDL::process;

    void seed(std::uint64_t newSeed) { noise.seed(newSeed); }

    void prepare(double sampleRate)
    {
        const std::size_t numSteps = (static_cast<std::size_t>(sampleRate) + partitionLength - 1) / partitionLength;
        std::vector<double> response;
        response.reserve(numSteps * partitionLength);

        for (std::size_t step = 0; step < numSteps; ++step)
        {
            const double gain =
                startGain * decibelsToGain(fadeDb * static_cast<double>(step) / static_cast<double>(numSteps));
            for (std::size_t i = 0; i < partitionLength; ++i)
                response.push_back(noise.nextSample() * gain);
        }
        setImpulseResponse(response);
    }

private:
    static constexpr double startGain = 0.02;
    static constexpr double fadeDb = -96.0;

    Noise::White noise;
};
} // namespace Aurvex::Convolution
