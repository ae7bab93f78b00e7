#include "products/vyrm/MLProcessor.h"

#include "vyrm_resources.h"

namespace kivo::vyrm
{
using namespace Aurvex;

namespace
{
constexpr float inputGain = 0.70794576f; // -3 dB
constexpr float outputGain = 2.818383f;  // +9 dB

/** Steps of silence, after which a model rests in the state that silence gives it. */
constexpr std::size_t warmUpSteps = 2048;
} // namespace

void MLProcessor::loadModel()
{
    for (NeuralModel& model : models)
        model.loadFromJson({resources::tape_model_json, resources::tape_model_jsonSize});
}

void MLProcessor::prepare(double hostRate)
{
    preparePlayback(hostRate);
    dryDelay.reset();
    reset();
}

void MLProcessor::reset()
{
    inputWindows = {};
    clearStates();

    std::array<Stereo, maxRunLength> unheard;
    for (std::size_t step = 0; step < warmUpSteps; step += unheard.size())
        runModels(unheard);
}

void MLProcessor::processWet(FrameRun frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const Stereo x = frames[i] * inputGain;
        inputWindows[0][historyLength + i] = static_cast<float>(x.left());
        inputWindows[1][historyLength + i] = static_cast<float>(x.right());
    }

    // Unheard models rest. With their windows kept full they catch up early in the fade that brings them back.
    if (isDryOnly()) clearStates();
    else runModels(frames);

    for (auto& window : inputWindows)
        std::shift_left(window.begin(), window.begin() + historyLength + frames.size(), std::ssize(frames));
}

void MLProcessor::runModels(FrameRun output)
{
    NeuralModel::forward(models, {inputWindows[0].data(), inputWindows[1].data()}, output);
    for (Stereo& frame : output)
        frame *= outputGain;
}

void MLProcessor::clearStates()
{
    for (NeuralModel& model : models)
        model.reset();
}

void MLProcessor::processDry(FrameRun frames)
{
    applyTo(frames, dryDelay);
}
} // namespace kivo::vyrm
