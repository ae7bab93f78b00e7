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

/** tanh(x / Divisor) / Divisor, by a minimax fit that is good to 2e-8, so as exact as a float. Its sums are split in
    halves that need not wait for each other, which makes it quicker than Eigen's own. */
template <int Divisor, int Size>
Vector<Size> scaledTanh(const Vector<Size>& values)
{
    constexpr float s = 1.0f / (Divisor * Divisor);
    constexpr std::array p{s, 1.338397416e-1f * s * s, 3.498988802e-3f * s * s * s, 2.066114216e-5f * s * s * s * s,
                           1.341965343e-8f * s * s * s * s * s};
    constexpr std::array q{1.0f, 4.671729564e-1f * s, 2.589017873e-2f * s * s, 3.291026447e-4f * s * s * s,
                           7.804660787e-7f * s * s * s * s};

    const Vector<Size> x = values.min(9.0f * Divisor).max(-9.0f * Divisor);
    const Vector<Size> x2 = x * x;
    const Vector<Size> x4 = x2 * x2;
    return x * ((p[0] + x2 * p[1]) + x4 * (p[2] + x2 * p[3] + x4 * p[4]))
           / ((q[0] + x2 * q[1]) + x4 * (q[2] + x2 * q[3] + x4 * q[4]));
}

/** The same, four values at a time, so that the interim results stay in registers. */
template <int Divisor = 1, int Size>
Vector<Size> tanhOf(Vector<Size> values)
{
    constexpr int numLanes = std::min(Size, 4);
    for (int i = 0; i < Size; i += numLanes)
        values.template segment<numLanes>(i) = scaledTanh<Divisor, numLanes>(values.template segment<numLanes>(i));
    return values;
}

Units sigmoid(const Units& x)
{
    return tanhOf<2>(x) + 0.5f;
}

/** The first layer for several steps at once, one in each lane. */
template <int NumSteps>
Vector<NumSteps> slide(const NeuralDense<NeuralLayers::windowLength>& dense, const float* window)
{
    Vector<NumSteps> sums = Vector<NumSteps>::Constant(dense.bias);
    for (const float weight : dense.weights)
        sums += Eigen::Map<const Vector<NumSteps>>(window++) * weight;
    return tanhOf(sums);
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
    Vector<NeuralGru::rowLength> sums = view(gru.recurrentBias);
    sums.head<2 * numUnits>() += view(gru.inputWeights).head<2 * numUnits>() * x;
    for (std::size_t unit = 0; unit < numUnits; ++unit)
        sums += view(gru.recurrentWeights[unit]) * state[unit];

    return {.update = sums.head<numUnits>(),
            .reset = sums.segment<numUnits>(numUnits),
            .candidate = sums.tail<numUnits>(),
            .candidateFromInput = view(gru.inputWeights).tail<numUnits>() * x + view(gru.candidateInputBias)};
}
} // namespace

[[gnu::flatten]] void NeuralModel::forward(std::span<NeuralModel, 2> models, std::array<const float*, 2> inputs,
                                           std::span<Stereo> output)
{
    // The first layer has no state, so it can run ahead, and the steps need not wait for it.
    constexpr int stride = 16;
    std::size_t done = 0;
    for (; done + stride <= output.size(); done += stride)
    {
        const auto left = slide<stride>(models[0].layers.input, inputs[0] + done);
        const auto right = slide<stride>(models[1].layers.input, inputs[1] + done);
        for (int i = 0; i < stride; ++i)
            output[done + i] = {left[i], right[i]};
    }
    for (; done < output.size(); ++done)
        output[done] = {slide<1>(models[0].layers.input, inputs[0] + done).value(),
                        slide<1>(models[1].layers.input, inputs[1] + done).value()};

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
            step.candidate = tanhOf(Units(step.candidate * step.reset + step.candidateFromInput));

        for (std::size_t c = 0; c < numChannels; ++c)
        {
            Eigen::Map<Units, Eigen::Aligned16> state(models[c].state.data());
            state = steps[c].candidate + steps[c].update * (state - steps[c].candidate);

            const auto& last = models[c].layers.output;
            samples[c] = (view(last.weights) * state).sum() + last.bias;
        }
        frame = {samples[0], samples[1]};
    }
}
} // namespace Aurvex
