#pragma once

#include "dsp/math/Stereo.h"
#include "dsp/neural/ModelLoader.h"

#include <span>

namespace Aurvex
{
/** One channel's recurrent network, in single precision. It gives silence until it is loaded. */
class NeuralModel
{
public:
    static constexpr int windowLength = NeuralLayers::windowLength;

    /** Not for the audio thread. */
    void loadFromJson(std::string_view text) { loadLayers(text, layers); }

    void reset() { state = {}; }

    /** Steps two channels' models once for each output frame. Step `i` sees the window that starts at `inputs[i]`,
        oldest sample first. One step is a long chain of results that wait for each other, so two side by side cost
        less than two in turn. */
    static void forward(std::span<NeuralModel, 2> models, std::array<const float*, 2> inputs, std::span<Stereo> output);

private:
    NeuralLayers layers;
    alignas(16) std::array<float, NeuralGru::numUnits> state{};
};
} // namespace Aurvex
