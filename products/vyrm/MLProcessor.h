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

    /** How far back a model that comes out of rest retraces its input. The state forgets its start within a few
        hundred steps even when driven hard, so it then stands where it would if it had run all along. */
    static constexpr std::size_t catchUpLength = 4 * Aurvex::maxRunLength;

    void loadModel();

    /** Leaves the models as a long silence would. */
    void reset();

    void processWet(Aurvex::FrameRun frames) override;
    void processDry(Aurvex::FrameRun frames) override;
    void runModels(Aurvex::FrameRun output);
    void catchUp();
    void clearStates();

    std::array<Aurvex::NeuralModel, 2> models;
    std::array<std::array<float, catchUpLength + historyLength + Aurvex::maxRunLength>, 2>
        inputWindows{}; // The recent past, then the windows of a whole run, overlapping.
    bool resting = false;
    Aurvex::Delay::DelayInSamplesStaticStereo<latencySamples> dryDelay;
};
} // namespace kivo::vyrm
