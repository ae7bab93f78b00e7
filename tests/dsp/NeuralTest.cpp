/*
 * Loads a small model from JSON and compares its output with the same network written out in plain
 * loops. The fixture holds the random weights, builds the text from them and runs single steps, so
 * both sides work on the same numbers. The second test damages one place of that text at a time
 * and checks the printed message as well as what the network still puts out. Loading replaces the
 * right model; the left one stays empty.
 */
#include "dsp/neural/NeuralModel.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Aurvex
{
namespace
{
using namespace kivo::test;
using Json = nlohmann::json;
using Matrix = std::vector<Signal>;

Matrix randomMatrix(std::size_t rows, std::size_t columns, unsigned seed)
{
    Matrix matrix;
    // Each row takes its own seed, 100 * seed plus the row number, so rows differ within a matrix
    // and between matrices.
    while (matrix.size() < rows)
        matrix.push_back(noise(0.5, columns, 100 * seed + static_cast<unsigned>(matrix.size())));
    return matrix;
}

/** A model in which every weight and bias differs, so that none can stand in for another. */
class Neural : public testing::Test
{
protected:
    // The 36 columns of the GRU weights are three groups of 12: update gate, reset gate and
    // candidate. The bias has two rows, one for the input side and one for the state side.
    Json text() const
    {
        const auto layer = [](const char* type, int size, Json weights, const char* activation) {
            return Json{
                {"type", type}, {"shape", {nullptr, nullptr, size}}, {"weights", weights}, {"activation", activation}};
        };
        return {{"in_shape", {nullptr, nullptr, 32}},
                {"layers",
                 {layer("time-distributed-dense", 1, {first, Signal{0.1f}}, "tanh"),
                  layer("gru", 12, {kernel, recurrent, bias}, ""), layer("dense", 1, {last, Signal{-0.25f}}, "")}}};
    }

    std::string load(const std::string& json)
    {
        // The model starts empty for each load, so that nothing from an earlier one can hide a
        // layer that was refused. Its messages go to standard output, which is captured and
        // returned.
        models[1] = {};
        testing::internal::CaptureStdout();
        models[1].loadFromJson(json);
        return testing::internal::GetCapturedStdout();
    }

    /** One step of the right channel, beside a left one that must stay silent. */
    double forward(std::size_t start = 0)
    {
        Stereo frame;
        NeuralModel::forward(models, {input.data(), &input[start]}, {&frame, 1});
        EXPECT_EQ(frame.left(), 0.0);
        return frame.right();
    }

    const Matrix first = randomMatrix(32, 1, 1), last = randomMatrix(12, 1, 2);
    const Matrix kernel = randomMatrix(1, 36, 3), recurrent = randomMatrix(12, 36, 4), bias = randomMatrix(2, 36, 5);
    const Signal input = noise(1.0, 100);
    std::array<NeuralModel, 2> models;
};

TEST_F(Neural, FollowsTheTextbookEquations)
{
    EXPECT_EQ(load(text().dump()), "# dimensions: 32\nLayer: time-distributed-dense\n  Dims: 1\n  activation: tanh\n"
                                   "Layer: gru\n  Dims: 12\nLayer: dense\n  Dims: 1\n");

    std::array<double, 12> state{};
    // The window of 32 samples moves on by one each time, 69 steps in all. The state carries over
    // in both versions, so the steps must run in order and without gaps.
    for (std::size_t start = 0; start + 32 <= input.size(); ++start)
    {
        double x = 0.1;
        for (std::size_t i = 0; i < 32; ++i)
            x += first[i][0] * input[start + i];

        const auto fromInput = [&](std::size_t column) { return std::tanh(x) * kernel[0][column] + bias[0][column]; };
        // The old state is copied because the loop below overwrites state[k] while later columns
        // still need the previous values.
        const auto fromState = [&, before = state](std::size_t column)
        {
            double sum = bias[1][column];
            for (std::size_t j = 0; j < 12; ++j)
                sum += before[j] * recurrent[j][column];
            return sum;
        };
        const auto gate = [&](std::size_t column)
        { return 1.0 / (1.0 + std::exp(-fromInput(column) - fromState(column))); };

        double expected = -0.25;
        for (std::size_t k = 0; k < 12; ++k)
        {
            // The reset gate scales the finished state sum, bias included, and not the state
            // before the matrix. The two orders give different results.
            const double candidate = std::tanh(fromState(24 + k) * gate(12 + k) + fromInput(24 + k));
            // A gate near 1 keeps the old value and one near 0 takes the candidate.
            state[k] = (1.0 - gate(k)) * candidate + gate(k) * state[k];
            expected += last[k][0] * state[k];
        }
        ASSERT_NEAR(forward(start), expected, 2.0e-6) << start;
    }
}

TEST_F(Neural, ReportsABadModelAndLoadsOnlyWhatIsSound)
{
    struct Case
    {
        const char* path;
        Json replacement;
        const char* message;
        float output; ///< 0 if the last layer was not loaded; its bias if only the GRU was not.
    };
    // With the GRU refused its outputs are zero, and the dense layer yields its bias of -0.25.
    // Index 36 adds a 37th value to a row of 36, and 1.0e300 is beyond the range of a float.
    for (const auto& [path, replacement, message, output] : std::vector<Case>{
             {"/in_shape/2", 64, "# dimensions: 64\nIncorrect input size!\n", 0.0f},
             {"/in_shape", Json::array(), "Malformed model", 0.0f},
             {"/layers", Json::array(), "Too many layers!", 0.0f},
             {"/layers/0/activation", "", "Expected: GRU\nToo many layers!\n", 0.0f},
             {"/layers/1/shape/2", 8, "Wrong layer size! Expected: 12\nLayer: dense", -0.25f},
             {"/layers/1/weights/1/11/36", 0.5, "wrong size", 0.0f},
             {"/layers/2/weights/1", Json::array(), "wrong size", 0.0f},
             {"/layers/2/weights/1/0", 1.0e300, "too large", 0.0f},
             {"/layers/2/type", 5, "Malformed model", 0.0f},
         })
    {
        Json damaged = text();
        damaged[Json::json_pointer(path)] = replacement;
        EXPECT_THAT(load(damaged.dump()), testing::HasSubstr(message)) << path;
        EXPECT_EQ(forward(), output) << path;
    }

    EXPECT_EQ(load("[]"), "");
    // Text cut off in the middle must give one line of message and leave the network silent, as
    // checked next.
    EXPECT_EQ(std::ranges::count(load(text().dump(1).substr(0, 900)), '\n'), 1);
    EXPECT_EQ(forward(), 0.0f);
}
} // namespace
} // namespace Aurvex
