#include "dsp/neural/NeuralModel.h"

#include <Eigen/Core>

namespace Aurvex
{
namespace
{
constexpr int numUnits = NeuralGru::numUnits;

template <int Size>
using Vector = Eigen::Array<float, Size, 1>;

template <std::size_t Size>
auto view(const std::array<float, Size>& values)
{
    return Eigen::Map<const Vector<Size>, Eigen::Aligned16>(values.data());
}

template <int NumInputs>
float apply(const NeuralDense<NumInputs>& dense, const float* inputs)
{
    return (view(dense.weights) * Eigen::Map<const Vector<NumInputs>>(inputs)).sum() + dense.bias;
}

Vector<numUnits> step(const NeuralGru& gru, float x, const Vector<numUnits>& state)
{
    const Vector<NeuralGru::rowLength> fromInput = view(gru.inputWeights) * x + view(gru.inputBias);
    Vector<NeuralGru::rowLength> fromState = view(gru.recurrentBias);
    for (int unit = 0; unit < numUnits; ++unit)
        fromState += view(gru.recurrentWeights[static_cast<std::size_t>(unit)]) * state[unit];

    // The logistic function as a tanh, which needs no exponential.
    const Vector<2 * numUnits> gates = (0.5f * (fromInput + fromState).head<2 * numUnits>()).tanh() * 0.5f + 0.5f;
    const auto update = gates.head<numUnits>();
    const auto reset = gates.tail<numUnits>();

    const auto candidate = (fromState.tail<numUnits>() * reset + fromInput.tail<numUnits>()).tanh();
    return (1.0f - update) * candidate + update * state;
}
} // namespace

[[gnu::flatten]] float NeuralModel::forward(const float* window)
{
    const float x = Eigen::numext::tanh(apply(layers.input, window));
    Eigen::Map<Vector<numUnits>, Eigen::Aligned16>(state.data()) = step(layers.gru, x, view(state));
    return apply(layers.output, state.data());
}
} // namespace Aurvex
