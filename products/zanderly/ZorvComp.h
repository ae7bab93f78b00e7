/*
 * Runs a detector over a copy of the audio and applies the gain it finds to the audio itself.
 */
#pragma once

#include "dsp/dynamics/SpankDetector.h"

namespace kivo::zanderly
{
/** Zanderly's compressor: the Spank curve with nothing added. */
class ZorvComp
{
public:
    void prepare(double sampleRate) { detector.setSampleRate(sampleRate); }
    void setAmount(double amount) { detector.setAmount(amount); }

    void process(Aurvex::FrameRun run)
    {
        // Weighing and following work on this copy, so run stays as it came until applyGain.
        const Aurvex::FrameRun key = keyBuffer.copyOf(run);
        detector.weigh(key);
        detector.follow(key);
        detector.applyGain(run);
    }

    double getGainReductionDb() const { return detector.getGainReductionDb(); }

private:
    Aurvex::RunBuffer keyBuffer;
    Aurvex::SpankDetector detector;
};
} // namespace kivo::zanderly
