#pragma once

#include "products/halcyra/space/ReverbLine.h"
#include "products/halcyra/space/SineTableLfo.h"

namespace kivo::halcyra
{
/** The all-pass loop reverb: a ring of eight stereo lines. Each takes the input plus the output of the line before
    it, with the channels swapped at every second step, and some or all of the outputs are summed.

    The low and the high band each have such a ring. They differ only in their feedback, so they run side by side in
    the lanes of a `BandFrame`. */
class ReverbAPL
{
public:
    static constexpr double maxSizePercent = 60.0;
    static constexpr double maxModulationDepthMs = 7.0;

    /** Sizes the lines and forgets all stored audio. */
    void setSampleRate(double newSampleRate);

    /** The gain from one line into the next. */
    void setFeedback(double lowBand, double highBand) { feedback = BandFrame::ofBands(lowBand, highBand); }

    /** Scales all times: by 0.2 at 0 % and by 1 at 50 %. */
    void setSize(double percent);

    /** 1 sums all lines into the output, 4 only every fourth. */
    void setOutputSpacing(std::size_t everyNthLine) { outputSpacing = everyNthLine; }

    void setLowPassFrequency(double hz);
    void setHighPassFrequency(double hz);

    /** From peak to peak. */
    void setModulationDepth(double ms) { modulationDepthMs = std::min(ms, maxModulationDepthMs); }
    void setModulationRate(double hz) { lfo.setRate(hz); }

    /** Silences the ring; the modulation carries on. */
    void reset();

    /** In place. */
    void process(std::span<BandFrame> frames);

private:
    static constexpr std::size_t numLines = 8;
    static constexpr int longestRun = 64;

    void processRun(std::span<BandFrame> run);
    void updateTimes();
    void updateDamping();

    std::array<ReverbLine, numLines> lines;
    SineTableLfo lfo;
    BandFrame feedback;
    Damping damping;

    double sampleRate = Aurvex::defaultSampleRate;
    double sizePercent = 50.0;
    double lowPassHz = 20000.0;
    double highPassHz = 20.0;
    double modulationDepthMs = 0.0;
    std::size_t outputSpacing = 1;
    int runLength = 1;

    /** Each line's output for the run, after one frame that only the last line uses: its output before the run. */
    std::array<std::array<BandFrame, 1 + longestRun>, numLines> outputs;
    std::array<BandFrame, longestRun> lineInput;
};
} // namespace kivo::halcyra
