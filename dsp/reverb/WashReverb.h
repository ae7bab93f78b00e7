#pragma once

#include "dsp/convolution/ConvolverFDLWhiteNoise.h"
#include "dsp/delay/DelayInSamplesStaticStereo.h"
#include "dsp/reverb/FDNDamp.h"
#include "dsp/smoothing/SmoothedValue.h"

namespace Aurvex
{
/** A smear of noise with a long tail behind it. Wet and dry both come out `latencySamples` late.

        in --+-- noise convolver --+-- delay network --+-- wet --+-- out
             |                     +-------------------+         |
             +-- delay ------------------------------------ dry -+
*/
class WashReverb
{
public:
    static constexpr std::size_t latencySamples = Convolution::ConvolverFDLWhiteNoise::latencySamples;

    void seed(std::uint64_t newSeed) { convolver.seed(newSeed); }

    void prepare(double sampleRate)
    {
        convolver.prepare(sampleRate);
        network.setSampleRate(sampleRate);
        dryAlign.reset();
        amount.setSampleRate(sampleRate);
        width.setSampleRate(sampleRate);
    }

    void setAmount(double wetShare) { amount.setTarget(wetShare); }

    Stereo process(Stereo x)
    {
        const Stereo smeared = convolver.process(x);
        const Stereo wet = network.process(smeared) + smeared;
        return crossfade(dryAlign.process(x), crossfade(Stereo(wet.mid()), wet, width.next()), amount.next());
    }

private:
    Convolution::ConvolverFDLWhiteNoise convolver;
    ReverbAlgo::FDNDamp<8> network{{.delaysMs = {29.7, 37.1, 41.1, 43.7, 47.3, 53.9, 59.1, 67.3},
                                    .feedback = 0.9,
                                    .lowPassHz = 10000.0,
                                    .highPassHz = 80.0}};
    Delay::DelayInSamplesStaticStereo<latencySamples> dryAlign;
    SmoothedValue amount{{.start = 0.0, .target = 0.0}};
    SmoothedValue width{{.start = 0.0}}; ///< Opens from mono to full stereo, once, after construction.
};
} // namespace Aurvex
