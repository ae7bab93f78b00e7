#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/FastMath.h"
#include "dsp/math/Stereo.h"

#include <utility>
#include <vector>

namespace kivo::halcyra
{
/** Records each beat while it plays the one before backwards, under a Hann window.

    One head reads and then overwrites the buffer, turning round at the end of each beat. Nothing is ever copied or
    erased: the recorder remembers where each recording starts to count. */
class ReverseRecorder
{
public:
    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        buffer.assign(static_cast<std::size_t>(beatLengthAt(slowestBpm)), {});
        setBpm(bpm);
    }

    /** Starts a new beat, with nothing to play in it. */
    void setBpm(double newBpm)
    {
        bpm = newBpm;
        beatLength = beatLengthAt(std::max(bpm, slowestBpm));
        windowCyclesPerSample = 1.0 / (beatLength - 1);
        position = 0;
        clear();
    }

    /** Forgets what was recorded and keeps its place in the beat. */
    void clear()
    {
        playableLength = 0;
        recordedFrom = position;
    }

    /** Always records. Returns the reversed beat if that is wanted, and otherwise the input. */
    Aurvex::Stereo process(Aurvex::Stereo x, bool reversed)
    {
        const int head = headRunsBack ? beatLength - 1 - position : position;
        const Aurvex::Stereo stored = std::exchange(buffer[static_cast<std::size_t>(head)], x);
        if (reversed) x = position < playableLength ? stored * window() : 0.0;

        if (++position == beatLength)
        {
            playableLength = beatLength - recordedFrom;
            position = recordedFrom = 0;
            headRunsBack = !headRunsBack;
        }
        return x;
    }

private:
    int beatLengthAt(double tempo) const
    {
        return std::max(2, static_cast<int>(60000.0 / tempo / 1000.0 * sampleRate));
    }
    double window() const { return 0.5 - 0.5 * Aurvex::sineOfCycles(position * windowCyclesPerSample + 0.25); }

    static constexpr double slowestBpm = 10.0;

    std::vector<Aurvex::Stereo> buffer;
    double sampleRate = Aurvex::defaultSampleRate;
    double bpm = 120.0;
    double windowCyclesPerSample = 0.0;
    int beatLength = 0;
    int position = 0;
    int recordedFrom = 0;
    int playableLength = 0;
    bool headRunsBack = false;
};
} // namespace kivo::halcyra
