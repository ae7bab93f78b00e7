#pragma once

#include "dsp/delay/DelayInSamplesStaticStereo.h"
#include "dsp/neural/NeuralModel.h"
#include "products/vyrm/MixableEffectBase.h"

namespace kivo::vyrm
{
/** One pass over the tape: a neural model per channel, between the fixed gains that it was trained with. */
class MLProcessor final : public MixableEffectBase
{
public:
    /** What the model was trained at, and how late it was trained to be. */
    static constexpr double sampleRate = 48000.0;
    static constexpr int latencySamples = 32;

    /** Loads the built-in model. */
    MLProcessor();

    /** Forgets all audio. The host's rate sets only the length of the fade. */
    void prepare(double hostRate);

private:
    static constexpr std::size_t historyLength = Aurvex::NeuralModel::windowLength - 1;

    struct Channel
    {
        Aurvex::NeuralModel model;
        std::array<float, historyLength + maxFrames> input{}; ///< The windows of a whole block, overlapping.
    };

    void processWet(Frames frames) override;
    void processDry(Frames frames) override;

    std::array<Channel, 2> channels;
    Aurvex::Delay::DelayInSamplesStaticStereo<latencySamples> dryDelay;
};
} // namespace kivo::vyrm
