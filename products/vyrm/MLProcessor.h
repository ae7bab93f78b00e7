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

    MLProcessor() { loadModel(); }

    /** Forgets all audio. The host's rate sets only the length of the fade. */
    void prepare(double hostRate);

private:
    static constexpr std::size_t historyLength = Aurvex::NeuralModel::windowLength - 1;

    void loadModel();

    /** Leaves the models as a long silence would. */
    void reset();

    void processWet(Aurvex::FrameRun frames) override;
    void processDry(Aurvex::FrameRun frames) override;
    void runModels(Aurvex::FrameRun output);
    void clearStates();

    std::array<Aurvex::NeuralModel, 2> models;
    std::array<std::array<float, historyLength + Aurvex::maxRunLength>, 2>
        inputWindows{}; // Those of a whole block, overlapping.
    Aurvex::Delay::DelayInSamplesStaticStereo<latencySamples> dryDelay;
};
} // namespace kivo::vyrm
