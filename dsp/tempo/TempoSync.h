#pragma once

#include "dsp/math/Constants.h"

#include <algorithm>
#include <cmath>

namespace Aurvex
{
/** The host's transport at the start of a block. */
struct TransportState
{
    double ppqPosition = 0.0;
    double timeSigUpper = 4.0;
    double timeSigLower = 4.0;
    double bpm = 120.0;
    bool isPlaying = false;
};

/** A phase that runs from 0 to 1 once per note length: locked to the host while it plays, and freely otherwise.

    Each block starts from the position in bars, while the phase moves in whole notes. They agree in 4/4. */
class TempoSync
{
public:
    explicit TempoSync(double lengthInWholeNotes) : noteLength(lengthInWholeNotes) {}

    void setSampleRate(double newSampleRate)
    {
        sampleRate = newSampleRate;
        update(transport);
    }

    /** Without a usable tempo and time signature the clock keeps its pace. */
    void update(const TransportState& newTransport)
    {
        transport = newTransport;
        if (!(transport.timeSigUpper > 0.0 && transport.bpm > 0.0 && std::isfinite(transport.bpm))) return;

        const double bars = transport.timeSigLower / transport.timeSigUpper * transport.ppqPosition * 0.25;
        blockStartPhase = std::isfinite(bars) && bars > 0.0 ? std::fmod(bars, noteLength) / noteLength : 0.0;
        increment = 0.25 / (sampleRate * 60.0 / transport.bpm) / noteLength;
    }

    /** Moves to the sample at this index of the block, and returns its phase. */
    double advance(int sampleIndex)
    {
        phase = transport.isPlaying ? sampleIndex * increment + blockStartPhase : phase + increment;
        if (phase >= 1.0) phase -= std::floor(phase);
        return phase;
    }

private:
    double noteLength;
    double sampleRate = defaultSampleRate;
    TransportState transport;
    double blockStartPhase = 0.0;
    double phase = 0.0;
    double increment = 0.0;
};
} // namespace Aurvex
