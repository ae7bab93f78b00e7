#pragma once

#include "dsp/neural/ModelLoader.h"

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

    /** One step: the output for a window of the latest samples, oldest first. */
    float forward(const float* window);

private:
    NeuralLayers layers;
    alignas(16) std::array<float, NeuralGru::numUnits> state{};
};
} // namespace Aurvex
