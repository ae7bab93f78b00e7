#include "dsp/neural/NeuralModel.h"

#include <Eigen/Core>

namespace Aurvex
{
namespace
{
constexpr int numUnits = NeuralGru::numUnits;
constexpr std::size_t numChannels = 2;

template <int Size>
using Vector = Eigen::Array<float, Size, 1>;
using Units = Vector<numUnits>;

template <std::size_t Size>
auto view(const std::array<float, Size>& values)
{
    return Eigen::Map<const Vector<Size>, Eigen::Aligned16>(values.data());
}

/** A minimax fit that is good to 2e-8, so as exact as a float. Its sums are split in halves that need not wait for
    each other, which makes it quicker than Eigen's own. */
template <int Size>
Vector<Size> tanhOf(const Vector<Size>& values)
{
    const Vector<Size> x = values.min(9.0f).max(-9.0f);
    const Vector<Size> x2 = x * x;
    const Vector<Size> x4 = x2 * x2;
    return x * ((1.0f + x2 * 1.338397416e-1f) + x4 * (3.498988802e-3f + x2 * 2.066114216e-5f + x4 * 1.341965343e-8f))
           / ((1.0f + x2 * 4.671729564e-1f) + x4 * (2.589017873e-2f + x2 * 3.291026447e-4f + x4 * 7.804660787e-7f));
}

Units sigmoid(const Units& x)
{
    return tanhOf<numUnits>(x * 0.5f) * 0.5f + 0.5f;
}

template <int NumInputs>
float apply(const NeuralDense<NumInputs>& dense, const float* inputs)
{
    return (view(dense.weights) * Eigen::Map<const Vector<NumInputs>>(inputs)).sum() + dense.bias;
}

/** One step of the GRU, before its activations and after them. */
struct GruStep
{
    Units update;
    Units reset;
    Units candidate;
    Units candidateFromInput; ///< The share that the reset gate leaves alone.
};

GruStep weigh(const NeuralGru& gru, float x, const std::array<float, numUnits>& state)
{
    Vector<NeuralGru::rowLength> fromState = view(gru.recurrentBias);
    for (std::size_t unit = 0; unit < numUnits; ++unit)
        fromState += view(gru.recurrentWeights[unit]) * state[unit];

    const Vector<NeuralGru::rowLength> fromInput = view(gru.inputWeights) * x;
    return {.update = fromState.head<numUnits>() + fromInput.head<numUnits>(),
            .reset = fromState.segment<numUnits>(numUnits) + fromInput.segment<numUnits>(numUnits),
            .candidate = fromState.tail<numUnits>(),
            .candidateFromInput = fromInput.tail<numUnits>() + view(gru.candidateInputBias)};
}
} // namespace

[[gnu::flatten]] void NeuralModel::forward(std::span<NeuralModel, 2> models, std::array<const float*, 2> inputs,
                                           std::span<Stereo> output)
{
    // The first layer has no state, so it can run ahead, and the steps need not wait for it.
    for (std::size_t i = 0; i < output.size(); ++i)
    {
        const auto dense = [&](std::size_t c) { return apply(models[c].layers.input, inputs[c] + i); };
        const auto x = tanhOf<4>({dense(0), dense(1), 0.0f, 0.0f});
        output[i] = {x[0], x[1]};
    }

    for (Stereo& frame : output)
    {
        std::array samples{static_cast<float>(frame.left()), static_cast<float>(frame.right())};
        std::array<GruStep, numChannels> steps;

        for (std::size_t c = 0; c < numChannels; ++c)
            steps[c] = weigh(models[c].layers.gru, samples[c], models[c].state);
        for (GruStep& step : steps)
            step.reset = sigmoid(step.reset);
        for (GruStep& step : steps)
            step.update = sigmoid(step.update);
        for (GruStep& step : steps)
            step.candidate = tanhOf<numUnits>(step.candidate * step.reset + step.candidateFromInput);

        for (std::size_t c = 0; c < numChannels; ++c)
        {
            Eigen::Map<Units, Eigen::Aligned16> state(models[c].state.data());
            state = steps[c].candidate + steps[c].update * (state - steps[c].candidate);
            samples[c] = apply(models[c].layers.output, state.data());
        }
        frame = {samples[0], samples[1]};
    }
}
} // namespace Aurvex
