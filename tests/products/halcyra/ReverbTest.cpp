/*
 * Checks the reverb's ring of delay lines against a slow model that does the same arithmetic one
 * sample at a time. The model is a ring of eight stereo lines, each passing its input through two
 * modulated all-passes, a fixed delay and two filters, and handing the result to the next.
 * ringOf() runs the real reverb in blocks with the same settings. The test feeds both a burst of
 * noise and requires the difference to stay far below the signal. The two agree only while their
 * constants, buffer precision and order of steps match.
 */
#include "products/halcyra/space/ReverbAPL.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace kivo::halcyra
{
namespace
{
using namespace test;

// Slightly more than two pi as a double holds it. The oscillator wraps at this value, which is why
// its table needs one spare entry.
constexpr double period = 6.28318530718;

/** The ring written out plainly, one sample, one line and one all-pass at a time, in doubles with
    float buffers: slow, and written without any of the shortcuts of `ReverbAPL`. */
class LineByLineReverb
{
public:
    struct Settings
    {
        double sampleRate, feedback, sizePercent, lowPassHz, highPassHz, depthMs, rateHz;
        std::size_t outputSpacing;
    };

    explicit LineByLineReverb(const Settings& s) : settings(s)
    {
        // Milliseconds at a size factor of 1, by line and then side: two all-pass delays followed
        // by the plain delay.
        constexpr double times[8][2][3] = {
            {{13.309, 23.117, 49.711}, {15.101, 21.911, 51.307}}, {{15.193, 27.103, 51.109}, {17.107, 25.903, 55.313}},
            {{17.707, 31.307, 53.309}, {19.913, 29.101, 57.301}}, {{19.709, 31.907, 59.333}, {21.961, 31.121, 63.311}},
            {{21.997, 33.107, 63.311}, {23.719, 31.721, 67.307}}, {{25.903, 35.107, 69.313}, {27.701, 31.907, 71.317}},
            {{27.241, 37.307, 71.387}, {29.917, 33.703, 73.709}}, {{33.203, 39.301, 75.307}, {32.051, 35.729, 71.707}},
        };
        // The size is exponential: 0 percent gives 0.2, 50 gives 1 and 100 gives 5. At 40 percent
        // the factor is 0.725, which turns the first 49.711 ms into about 36 ms.
        const double sizeFactor = 0.2 * std::pow(25.0, s.sizePercent / 100.0);
        for (int line = 0; line < 8; ++line)
            for (int side = 0; side < 2; ++side)
            {
                Line& l = lines[side][line];
                const double offset = period * (2 * line + side) / 16.0;
                l.allPasses = {AllPass(s, sizeFactor * times[line][side][0], offset),
                               AllPass(s, sizeFactor * times[line][side][1], offset)};
                l.delay = FloatDelay(s.sampleRate, sizeFactor * times[line][side][2]);
                l.highPass = FirstOrder(s.highPassHz, s.sampleRate, true);
                l.lowPass = FirstOrder(s.lowPassHz, s.sampleRate, false);
            }
    }

    // Carries one stereo sample round the whole ring. Every line gets the dry input plus the
    // scaled output of the line before it; the ring closes through the last line's output from the
    // previous sample.
    std::pair<double, double> process(double left, double right)
    {
        double sumL = 0.0, sumR = 0.0, previousL = 0.0, previousR = 0.0;
        for (std::size_t i = 0; i < 8; ++i)
        {
            double xL, xR;
            // The sides cross on entering the even lines and stay put on entering the odd ones.
            // Both inputs are worked out before either previous value is replaced, since a
            // crossing needs the old left and the old right.
            if (i == 0) xL = lastRight * settings.feedback + left, xR = lastLeft * settings.feedback + right;
            else if (i % 2 == 0) xL = previousR * settings.feedback + left, xR = previousL * settings.feedback + right;
            else xL = previousL * settings.feedback + left, xR = previousR * settings.feedback + right;

            previousL = lines[0][i].process(xL);
            previousR = lines[1][i].process(xR);
            if (i % settings.outputSpacing == 0) sumL += previousL, sumR += previousR;
        }
        lastLeft = previousL;
        lastRight = previousR;
        return {sumL, sumR};
    }

private:
    struct SineTable
    {
        SineTable()
        {
            // 257 points bound 256 segments, so the last segment has an end to interpolate
            // towards.
            for (int i = 0; i <= 256; ++i)
                values[i] = std::sin(i / 256.0 * 6.283185307179586);
            for (int j = 0; j < 256; ++j)
                differences[j] = values[j + 1] - values[j];
        }
        double values[257];
        // One more than the 256 that are filled; the last stays zero. A phase at the wrapping
        // point gives index 256, which then reads a valid entry and adds nothing.
        double differences[257]{};
    };

    struct AllPass
    {
        AllPass() = default;
        AllPass(const Settings& s, double baseMs, double offsetRadians)
            : buffer(static_cast<std::size_t>(static_cast<int>(s.sampleRate))), samplesPerMs(s.sampleRate * 0.001),
              baseDelayMs(baseMs), depthMs(s.depthMs), offset(offsetRadians),
              increment(s.rateHz / s.sampleRate * period)
        {}

        // Returns the sine at the current phase and then advances, so the first value belongs to
        // the offset itself. The offset is added to a copy and never builds up in `phase`.
        double nextLfo()
        {
            static const SineTable table;
            double c = phase + offset;
            while (c > period)
                c -= period;
            phase += increment;
            while (phase > period)
                phase -= period;
            // The factor is 256 / (2 pi), which turns radians into a position in the table.
            const double d = c * 40.74366543152521;
            const int i = static_cast<int>(d);
            return table.values[i] + (d - i) * table.differences[i];
        }

        // The buffer holds one second, and the delay must stay shorter than that, since a negative
        // index is wrapped only once.
        double process(double x)
        {
            const int size = static_cast<int>(buffer.size());
            // `depthMs` is the full swing, so 4 ms moves the delay 2 ms either way. The lower
            // limit of zero stops a short delay with a deep swing from reading ahead of the input.
            const double d = std::max(0.0, nextLfo() * depthMs * 0.5 + baseDelayMs) * samplesPerMs;
            int read = writeIndex - static_cast<int>(d);
            if (read < 0) read += size;
            const double fraction = d - static_cast<int>(d);
            const int older = read - 1 < 0 ? size - 1 : read - 1;
            // With a delay below one sample the slot to read hasn't been written yet and still
            // holds a value from a second ago, so the input itself is used.
            const double current = read == writeIndex ? x : buffer[read];
            const double delayed = (buffer[older] - current) * fraction + current;
            const double v = x - gain * delayed;
            // The buffer keeps the rounded value, while the output below uses the unrounded one.
            // The tight comparison depends on rounding in the same places.
            buffer[writeIndex] = static_cast<float>(v);
            if (++writeIndex == size) writeIndex = 0;
            return gain * v + delayed;
        }

        std::vector<float> buffer;
        double samplesPerMs = 0.0, baseDelayMs = 0.0, depthMs = 0.0, offset = 0.0, increment = 0.0, phase = 0.0;
        double gain = -0.71;
        int writeIndex = 0;
    };

    // A delay of fixed length whose two indices advance together. It needs at least one whole
    // sample and at most one second, or the first read would fall outside the buffer.
    struct FloatDelay
    {
        FloatDelay() = default;
        FloatDelay(double sampleRate, double ms) : buffer(static_cast<std::size_t>(static_cast<int>(sampleRate)))
        {
            const double d = ms * 0.001 * sampleRate;
            // A delay of 1729.4 samples at 48 kHz starts reading at 48000 - 1729 = 46271, and the
            // remaining 0.4 leans towards the sample before it.
            readIndex = static_cast<int>(buffer.size()) - static_cast<int>(d);
            fraction = d - static_cast<int>(d);
        }

        double process(double x)
        {
            const int size = static_cast<int>(buffer.size());
            const double current = readIndex == writeIndex ? x : buffer[readIndex];
            const double y = (buffer[readIndex == 0 ? size - 1 : readIndex - 1] - current) * fraction + current;
            buffer[writeIndex] = static_cast<float>(x);
            if (++readIndex == size) readIndex = 0;
            if (++writeIndex == size) writeIndex = 0;
            return y;
        }

        std::vector<float> buffer;
        int readIndex = 0, writeIndex = 0;
        double fraction = 0.0;
    };

    struct FirstOrder
    {
        FirstOrder() = default;
        FirstOrder(double hz, double sampleRate, bool highPass)
        {
            // Puts the pole at c. The low-pass then has a gain of 1 at 0 Hz, and the high-pass,
            // with b1 = -b0, blocks 0 Hz and has a gain of 1 at half the sample rate.
            const double w = period * hz / sampleRate;
            const double c = std::cos(w) / (std::sin(w) + 1.0);
            a1 = -c;
            b0 = highPass ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
            b1 = highPass ? -b0 : b0;
        }

        double process(double x)
        {
            const double y = b0 * x + b1 * x1 - a1 * y1;
            x1 = x;
            y1 = y;
            return y;
        }

        double b0 = 1.0, b1 = 0.0, a1 = 0.0, x1 = 0.0, y1 = 0.0;
    };

    struct Line
    {
        double process(double x)
        {
            // The inner all-pass runs first. Both are modulated, so swapping them would change the
            // sound and not just the rounding.
            x = allPasses[1].process(allPasses[0].process(x));
            return lowPass.process(highPass.process(delay.process(x)));
        }

        std::array<AllPass, 2> allPasses;
        FloatDelay delay;
        FirstOrder highPass, lowPass;
    };

    Settings settings;
    // Indexed by side and then line, the other way round from the table of times.
    std::array<std::array<Line, 8>, 2> lines;
    double lastLeft = 0.0, lastRight = 0.0;
};

/** One band's output of `ReverbAPL`, run in blocks as the space engine does, for a burst followed by its tail. */
StereoSignal ringOf(const LineByLineReverb::Settings& s, bool highBand, const StereoSignal& input)
{
    ReverbAPL reverb;
    reverb.setModulationDepth(s.depthMs);
    reverb.setModulationRate(s.rateHz);
    reverb.setSampleRate(s.sampleRate);
    reverb.setFeedback(s.feedback, s.feedback);
    reverb.setSize(s.sizePercent);
    reverb.setOutputSpacing(s.outputSpacing);
    reverb.setLowPassFrequency(s.lowPassHz);
    reverb.setHighPassFrequency(s.highPassHz);

    StereoSignal output{Signal(input.left.size()), Signal(input.left.size())};
    std::array<BandFrame, 64> frames;
    for (std::size_t start = 0; start < input.left.size(); start += frames.size())
    {
        // The last block may be shorter: three seconds at 44.1 kHz are 132300 samples, which
        // leaves 12 after 2067 full blocks.
        const std::size_t length = std::min(frames.size(), input.left.size() - start);
        for (std::size_t i = 0; i < length; ++i)
        {
            const Aurvex::Stereo x(input.left[start + i], input.right[start + i]);
            // Only one band carries the signal and the other gets zero, so the sum of the bands
            // read back below is the output of the band under test.
            frames[i] = highBand ? BandFrame::ofBands(0.0, x) : BandFrame::ofBands(x, 0.0);
        }
        reverb.process(std::span(frames).first(length));
        for (std::size_t i = 0; i < length; ++i)
        {
            output.left[start + i] = static_cast<float>(frames[i].sumOfBands().left());
            output.right[start + i] = static_cast<float>(frames[i].sumOfBands().right());
        }
    }
    return output;
}

TEST(HalcyraReverb, SoundsLikeItsLineByLineArithmetic)
{
    // From the defaults to the longest, most detuned tail: OUTER SPACE at full length with full Stardust.
    for (const auto& s : {
             LineByLineReverb::Settings{48000, 0.3548, 40, 20000, 20, 4.0, 0.1, 4},
             LineByLineReverb::Settings{44100, 0.7, 13, 6000, 150, 7.0, 0.7, 1},
             LineByLineReverb::Settings{96000, 0.9, 31, 20000, 20, 5.5, 0.3, 1},
             LineByLineReverb::Settings{48000, 0.99655, 60, 20000, 20, 4.0, 0.1, 4},
         })
    {
        const auto length = static_cast<std::size_t>(3.0 * s.sampleRate);
        // Noise for the first 0.3 seconds and silence for the other 2.7, so that most of the
        // comparison is about the tail, where small errors in the loop would add up.
        StereoSignal input = stereoNoise(0.25, length);
        for (std::size_t i = length / 10; i < length; ++i)
            input.left[i] = input.right[i] = 0.0f;

        // One run of the model serves both bands, as ringOf() gives them the same feedback.
        LineByLineReverb plain(s);
        StereoSignal expected{Signal(length), Signal(length)};
        for (std::size_t i = 0; i < length; ++i)
        {
            const auto [l, r] = plain.process(input.left[i], input.right[i]);
            expected.left[i] = static_cast<float>(l);
            expected.right[i] = static_cast<float>(r);
        }

        for (const bool highBand : {false, true})
        {
            const StereoSignal output = ringOf(s, highBand, input);
            // Errors are measured against the louder side's peak. -90 dB allows a difference of
            // about 3.2e-5 of it at the worst sample.
            const double scale = std::max(peak(expected.left), peak(expected.right));
            EXPECT_LT(toDb(peakDifference(output.left, expected.left) / scale), -90.0) << s.feedback;
            EXPECT_LT(toDb(peakDifference(output.right, expected.right) / scale), -90.0) << s.feedback;
        }
    }
}
} // namespace
} // namespace kivo::halcyra
