#pragma once

#include <array>

namespace Aurvex
{
/** A dense layer with one output. */
template <int NumInputs>
struct NeuralDense
{
    alignas(16) std::array<float, NumInputs> weights{};
    float bias = 0.0f;
};

/** A gated recurrent layer with one input. */
struct NeuralGru
{
    static constexpr int numUnits = 12;

    /** One weight per unit for the update gate, then for the reset gate, then for the candidate. */
    static constexpr int rowLength = 3 * numUnits;
    using Row = std::array<float, rowLength>;

    alignas(16) Row inputWeights{};
    alignas(16) std::array<Row, numUnits> recurrentWeights{}; ///< One row per unit of the previous state.

    /** A gate's two biases are one sum here. The candidate's stay apart, as the reset gate scales only this one. */
    alignas(16) Row recurrentBias{};
    alignas(16) std::array<float, numUnits> candidateInputBias{};
};

/** The weights of the one architecture there is: window -> dense -> tanh -> GRU -> dense. */
struct NeuralLayers
{
    static constexpr int windowLength = 32;

    NeuralDense<windowLength> input;
    NeuralGru gru;
    NeuralDense<NeuralGru::numUnits> output;
};
} // namespace Aurvex
