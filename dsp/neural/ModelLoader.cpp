/*
 * Turns the JSON text of a neural model into the weights of a dense layer, a GRU and a second
 * dense layer. `loadLayers` parses the text and `withModel` fills a copy of the caller's layers,
 * calling `LayerReader` in the order in which the file has to list them. Malformed content, such
 * as a weight array of the wrong size, throws and ends the load. A layer of an unexpected type or
 * size is only reported: it keeps its former weights while the others are still replaced.
 */
#include "dsp/neural/ModelLoader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace Aurvex
{
namespace
{
using Json = nlohmann::json;

template <typename... Parts>
void printDebug(const Parts&... parts)
{
    (std::cout << ... << parts) << std::endl;
}

// A shape of [null, null, 40] gives 40. An empty one throws, because its size less one wraps round
// to an index that `at` rejects.
int lastDimension(const Json& shape)
{
    return shape.at(shape.size() - 1).get<int>();
}

// Callers index the result with an unchecked `[]`, so the size has to be confirmed here first.
const Json& arrayOf(std::size_t size, const Json& array)
{
    if (!array.is_array() || array.size() != size) throw std::runtime_error("a weight array has the wrong size");
    return array;
}

float toWeight(const Json& number)
{
    const auto weight = number.get<float>();
    // A JSON number such as 1e39 fits a double but lies beyond the range of a float.
    if (!std::isfinite(weight)) throw std::runtime_error("a weight is too large");
    return weight;
}

float onlyWeightOf(const Json& array)
{
    return toWeight(arrayOf(1, array).front());
}

NeuralGru::Row toRow(const Json& array)
{
    NeuralGru::Row row;
    std::ranges::transform(arrayOf(row.size(), array), row.begin(), toWeight);
    return row;
}

void readWeights(const Json& weights, NeuralGru& gru)
{
    gru.inputWeights = toRow(arrayOf(1, weights[0]).front());
    std::ranges::transform(arrayOf(NeuralGru::numUnits, weights[1]), gru.recurrentWeights.begin(), toRow);

    const auto inputBias = toRow(arrayOf(2, weights[2]).front());
    const auto gatesEnd = inputBias.end() - NeuralGru::numUnits;
    // Has to be filled before the next step adds to it. Only the entries ahead of the last
    // `numUnits` take in the input bias; the candidate's input bias is kept apart.
    gru.recurrentBias = toRow(weights[2].back());
    std::transform(inputBias.begin(), gatesEnd, gru.recurrentBias.begin(), gru.recurrentBias.begin(), std::plus{});
    std::copy(gatesEnd, inputBias.end(), gru.candidateInputBias.begin());
}

/** Walks the file's layers. An activation is not a layer of its own there, but an entry of the one before it. */
class LayerReader
{
public:
    explicit LayerReader(const Json& fileLayers) : layers(fileLayers) {}

    template <int NumInputs>
    void readDense(NeuralDense<NumInputs>& dense)
    {
        if (isExhausted()) return;

        if (isOfKind({"dense", "time-distributed-dense"}, "Dense", 1))
        {
            const Json& weights = arrayOf(2, layer().at("weights"));
            std::ranges::transform(arrayOf(NumInputs, weights[0]), dense.weights.begin(), onlyWeightOf);
            dense.bias = onlyWeightOf(weights[1]);
        }
        // A named activation sits in this same entry, so the cursor stays for `readTanh` to step
        // past it.
        if (layer().value("activation", "").empty()) ++cursor;
    }

    void readTanh()
    {
        if (isExhausted()) return;
        if (!layer().contains("activation")) return printDebug("No activation layer expected!");

        if (const auto activation = layer().value("activation", ""); !activation.empty())
        {
            printDebug("  activation: ", activation);
            if (hasSize(1) && activation != "tanh") printDebug("Wrong layer type! Expected: tanh");
        }
        ++cursor;
    }

    void readGru(NeuralGru& gru)
    {
        if (isExhausted()) return;

        if (isOfKind({"gru"}, "GRU", NeuralGru::numUnits)) readWeights(arrayOf(3, layer().at("weights")), gru);
        // Moves on after a mismatch too, so that the output layer is not read from the GRU's
        // entry.
        ++cursor;
    }

private:
    const Json& layer() const { return layers[cursor]; }

    bool isExhausted() const
    {
        if (cursor >= layers.size()) printDebug("Too many layers!");
        return cursor >= layers.size();
    }

    bool hasSize(int size) const
    {
        const bool fits = lastDimension(layer().at("shape")) == size;
        if (!fits) printDebug("Wrong layer size! Expected: ", size);
        return fits;
    }

    bool isOfKind(std::initializer_list<std::string_view> types, const char* kind, int size) const
    {
        const auto type = layer().at("type").get<std::string>();
        printDebug("Layer: ", type);
        printDebug("  Dims: ", lastDimension(layer().at("shape")));
        if (std::ranges::find(types, type) != types.end()) return hasSize(size);

        printDebug("Wrong layer type! Expected: ", kind);
        return false;
    }

    // Borrowed, so the parsed JSON has to outlive the reader.
    const Json& layers;
    std::size_t cursor = 0;
};

NeuralLayers withModel(const Json& model, NeuralLayers layers)
{
    // `contains` goes first because a const `[]` must not be given a missing key. It is also false
    // when the document is not an object.
    const auto hasArray = [&](const char* key) { return model.contains(key) && model[key].is_array(); };
    if (!hasArray("in_shape") || !hasArray("layers")) return layers;

    const int numInputs = lastDimension(model["in_shape"]);
    printDebug("# dimensions: ", numInputs);
    if (numInputs != NeuralLayers::windowLength)
    {
        printDebug("Incorrect input size!");
        return layers;
    }

    LayerReader reader(model["layers"]);
    reader.readDense(layers.input);
    reader.readTanh();
    reader.readGru(layers.gru);
    reader.readDense(layers.output);
    return layers;
}
} // namespace

void loadLayers(std::string_view text, NeuralLayers& layers)
{
    try
    {
        // The assignment runs only once `withModel` has returned, so an exception leaves the
        // caller's layers untouched.
        layers = withModel(Json::parse(text), layers);
    }
    catch (const std::exception& error)
    {
        printDebug("Malformed model: ", error.what());
    }
}
} // namespace Aurvex
