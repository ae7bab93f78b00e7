/*
 * Declares the parallel compression chain with its controls and two meter levels. The gain setters
 * only set targets, which processBlock then approaches frame by frame. prepare has to come before
 * any audio, as it gives the stages their sample rate.
 */
#pragma once

#include "dsp/Effect.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "products/zanderly/ZorvComp.h"

namespace kivo::zanderly
{
/** Zanderly's chain.

        in --+-- compressor -- shelves -- Parallel --+-- Output -- out
             +-- dry, unless Solo is on -------------+
*/
class AurvexEffect final : public Aurvex::Effect, public Aurvex::LevelSource
{
public:
    static constexpr int gainReductionMeter = 0;
    static constexpr int outputLevelMeter = 1;

    void prepare(double sampleRate) override;
    void processBlock(Aurvex::AudioBlock block) override;
    float getLevel(int meterIndex) const override;

    void setAmount(double amount) { compressor.setAmount(amount); }
    void setWetGain(double gain) { wetGain.setTarget(gain); }
    void setOutputGain(double gain) { outputGain.setTarget(gain); }
    void setSolo(bool on) { dryGate.setTarget(on ? 0.0 : 1.0); }

private:
    void process(Aurvex::FrameRun run, bool isStereo);

    Aurvex::RunBuffer wetBuffer;
    ZorvComp compressor;
    // Both shelves have fixed settings, which no setter changes.
    Aurvex::BiquadStereo highShelf{{Aurvex::FilterType::highShelf, 10000.0, 1.0, 3.0}};
    Aurvex::BiquadStereo lowShelf{{Aurvex::FilterType::lowShelf, 100.0, 1.0, 3.0}};
    Aurvex::SmoothedValue wetGain{{.start = 1.0}};
    // Starts closed, unlike the two gains, so the dry signal comes in once setSolo(false) sets the
    // target to 1.
    Aurvex::SmoothedValue dryGate{{.start = 0.0}};
    Aurvex::SmoothedValue outputGain{{.start = 1.0}};

    Aurvex::PeakFollowerDb outputMeter{-48.0};
    // Written at the end of each block and read by getLevel, which so leaves the compressor alone.
    Aurvex::Published<float> gainReductionDb;
};
} // namespace kivo::zanderly
