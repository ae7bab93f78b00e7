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
constexpr int warmUpSteps = 2048;
} // namespace

MLProcessor::MLProcessor()
{
    for (Channel& channel : channels)
        channel.model.loadFromJson({resources::tape_model_json, resources::tape_model_jsonSize});
}

void MLProcessor::prepare(double hostRate)
{
    prepareMix(hostRate);
    dryDelay.reset();

    for (auto& [model, input] : channels)
    {
        input = {};
        model.reset();
        for (int step = 0; step < warmUpSteps; ++step)
            model.forward(input.data());
    }
}

void MLProcessor::processWet(Frames frames)
{
    auto& [left, right] = channels;

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const Stereo x = frames[i] * inputGain;
        left.input[historyLength + i] = static_cast<float>(x.left());
        right.input[historyLength + i] = static_cast<float>(x.right());
    }

    if (isDryOnly())
    {
        // Unheard models rest. With their windows kept full they catch up early in the fade that brings them back.
        left.model.reset();
        right.model.reset();
    }
    else
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = Stereo(left.model.forward(&left.input[i]), right.model.forward(&right.input[i])) * outputGain;
    }

    for (Channel& channel : channels)
        std::shift_left(channel.input.begin(), channel.input.begin() + historyLength + frames.size(),
                        std::ssize(frames));
}

void MLProcessor::processDry(Frames frames)
{
    for (Stereo& frame : frames)
        frame = dryDelay.process(frame);
}
} // namespace kivo::vyrm
