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

    Aurvex::Stereo process(Aurvex::Stereo x) { return x * detector.nextGain(detector.weigh(x)); }

    double getGainReductionDb() const { return detector.getGainReductionDb(); }

private:
    Aurvex::SpankDetector detector;
};
} // namespace kivo::zanderly
