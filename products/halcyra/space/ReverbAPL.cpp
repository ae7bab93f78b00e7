/*
 * Produces reverberation by passing audio round a ring of delay lines in short runs. For each run
 * it reads the outputs of all lines, then writes their new inputs, and finally replaces the input
 * with the sum of the chosen outputs. Runs also end at the oscillator's corners, so the modulation
 * within one is a straight ramp. The sample rate must be set before processing, since that
 * allocates the lines and fixes the longest run.
 */
#include "products/halcyra/space/ReverbAPL.h"

#include "dsp/filters/BiquadDesign.h"

namespace kivo::halcyra
{
using namespace Aurvex;

namespace
{
struct LineTimesMs
{
    double allPass1, allPass2, delay;
};

// clang-format off
constexpr LineTimesMs lineTimes[][2] = {
    // left                      right
    {{13.309, 23.117, 49.711}, {15.101, 21.911, 51.307}},
    {{15.193, 27.103, 51.109}, {17.107, 25.903, 55.313}},
    {{17.707, 31.307, 53.309}, {19.913, 29.101, 57.301}},
    {{19.709, 31.907, 59.333}, {21.961, 31.121, 63.311}},
    {{21.997, 33.107, 63.311}, {23.719, 31.721, 67.307}},
    {{25.903, 35.107, 69.313}, {27.701, 31.907, 71.317}},
    {{27.241, 37.307, 71.387}, {29.917, 33.703, 73.709}},
    {{33.203, 39.301, 75.307}, {32.051, 35.729, 71.707}},
};
// clang-format on

ReverbLine::Times timesOf(std::size_t line, double sizePercent, double sampleRate)
{
    const auto& [left, right] = lineTimes[line];
    // The result is in samples: at 50 % and 48 kHz, 49.711 ms become about 2386. At the maximum of
    // 60 % the scale is about 1.38 times the table.
    const double scale = 0.2 * std::pow(25.0, sizePercent / 100.0) * 0.001 * sampleRate;
    return {{Stereo(left.allPass1, right.allPass1) * scale, Stereo(left.allPass2, right.allPass2) * scale},
            Stereo(left.delay, right.delay) * scale};
}

double leakAt(double hz, double sampleRate)
{
    const double w = twoPi * limitDesignFrequency(hz, sampleRate) / sampleRate;
    // The pole is cos(w) / (1 + sin(w)), and this is its distance from 1: about 0.0026 for 20 Hz
    // at 48 kHz.
    return 1.0 - std::cos(w) / (std::sin(w) + 1.0);
}
} // namespace

void ReverbAPL::setSampleRate(double newSampleRate)
{
    sampleRate = newSampleRate;
    lfo.setSampleRate(sampleRate);
    // Allocates for the largest size and the widest swing, half the peak-to-peak depth, so later
    // changes to either need no new memory.
    for (std::size_t i = 0; i < numLines; ++i)
        lines[i].allocate(timesOf(i, maxSizePercent, sampleRate), 0.5 * maxModulationDepthMs * 0.001 * sampleRate);
    outputs.back().front() = {};

    const int shortestDelay = static_cast<int>(timesOf(0, 0.0, sampleRate).delay.left());
    runLength = std::clamp(shortestDelay, 1, longestRun);
    updateTimes();
    updateDamping();
}

void ReverbAPL::setSize(double percent)
{
    // The lines have no room for a size above the maximum.
    sizePercent = std::clamp(percent, 0.0, maxSizePercent);
    updateTimes();
}

void ReverbAPL::setLowPassFrequency(double hz)
{
    lowPassHz = hz;
    updateDamping();
}

void ReverbAPL::setHighPassFrequency(double hz)
{
    highPassHz = hz;
    updateDamping();
}

void ReverbAPL::reset()
{
    for (auto& line : lines)
        line.reset();
    outputs.back().front() = {};
}

void ReverbAPL::process(std::span<BandFrame> frames)
{
    while (!frames.empty())
    {
        // With 512 frames left and 100 samples to the corner, the first run takes 64 and the next
        // 36.
        const int length = std::min({static_cast<int>(frames.size()), runLength, lfo.getSamplesToCorner()});
        processRun(frames.first(static_cast<std::size_t>(length)));
        lfo.advance(length);
        frames = frames.subspan(static_cast<std::size_t>(length));
    }
}

void ReverbAPL::processRun(std::span<BandFrame> run)
{
    const std::size_t length = run.size();
    const auto outputOf = [&](std::size_t line) { return std::span(outputs[line]).subspan(1, length); };

    for (std::size_t line = 0; line < numLines; ++line)
        lines[line].readOutput(outputOf(line), damping);

    // Half the depth to either side: 7 ms at 48 kHz swing by 168 samples each way.
    const double swingSamples = 0.5 * modulationDepthMs * 0.001 * sampleRate;
    for (std::size_t line = 0; line < numLines; ++line)
    {
        // The ring closes with one more sample of delay.
        const BandFrame* const previous = line == 0 ? outputs.back().data() : outputOf(line - 1).data();
        const bool crosses = line % 2 == 0;
        std::transform(run.begin(), run.end(), previous, lineInput.begin(),
                       [crosses, gain = feedback](BandFrame input, BandFrame fed)
                       { return (crosses ? fed.withChannelsSwapped() : fed) * gain + input; });

        // The sixteen channels are spread evenly over the oscillator's cycle.
        constexpr int spacing = SineTableLfo::numSegments / (2 * numLines);
        const int offset = 2 * spacing * static_cast<int>(line);
        const Ramp sine = lfo.getRamp(offset, offset + spacing);
        lines[line].writeInput({lineInput.data(), length}, {sine.start * swingSamples, sine.perSample * swingSamples});
    }
    outputs.back().front() = outputs.back()[length];

    // Only now may the input be overwritten, as every line has added it to its own.
    std::ranges::copy(outputOf(0), run.begin());
    for (std::size_t line = outputSpacing; line < numLines; line += outputSpacing)
        std::ranges::transform(run, outputOf(line), run.begin(), std::plus{});
}

void ReverbAPL::updateTimes()
{
    for (std::size_t i = 0; i < numLines; ++i)
        lines[i].setTimes(timesOf(i, sizePercent, sampleRate));
}

void ReverbAPL::updateDamping()
{
    damping = {leakAt(highPassHz, sampleRate), leakAt(lowPassHz, sampleRate)};
}
} // namespace kivo::halcyra
