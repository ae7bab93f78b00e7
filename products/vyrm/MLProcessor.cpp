/*
 * Keeps a sliding window of past input per channel and runs a neural model over it for each run of
 * frames. A window holds the catch-up past, then the history, then the new run; processWet
 * appends, runs the models and shifts. While the stage is all dry, the models are skipped but the
 * windows still fill.
 */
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
    // With the windows at zero and nothing appended between rounds, each round below feeds the
    // models pure silence.
    inputWindows = {};
    clearStates();
    resting = false;

    std::array<Stereo, maxRunLength> unheard;
    for (std::size_t step = 0; step < warmUpSteps; step += unheard.size())
        runModels(unheard);
}

void MLProcessor::processWet(FrameRun frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const Stereo x = frames[i] * inputGain;
        inputWindows[0][catchUpLength + historyLength + i] = static_cast<float>(x.left());
        inputWindows[1][catchUpLength + historyLength + i] = static_cast<float>(x.right());
    }

    // An unheard model rests, and its input is only remembered. When it is heard again it retraces that input.
    if (isDryOnly()) resting = true;
    else
    {
        // Must come before runModels. It replays the steps from 0 up to catchUpLength, and
        // runModels goes on at exactly that step, so none is repeated or left out.
        if (resting) catchUp();
        runModels(frames);
    }

    // Shifts only after the models have read the windows. With 64 new frames, each sample moves 64
    // places towards the past, and the next run overwrites the tail.
    for (auto& window : inputWindows)
        std::shift_left(window.begin(), window.begin() + catchUpLength + historyLength + frames.size(),
                        std::ssize(frames));
}

void MLProcessor::runModels(FrameRun output)
{
    NeuralModel::forward(models, {&inputWindows[0][catchUpLength], &inputWindows[1][catchUpLength]}, output);
    for (Stereo& frame : output)
        frame *= outputGain;
}

void MLProcessor::catchUp()
{
    // The old state belongs to audio from before the rest, so the replay starts afresh.
    clearStates();
    std::array<Stereo, maxRunLength> unheard;
    for (std::size_t start = 0; start < catchUpLength; start += unheard.size())
        NeuralModel::forward(models, {&inputWindows[0][start], &inputWindows[1][start]}, unheard);
    resting = false;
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
