/*
 * Declares an effect that owns all its stages by value and exposes them as plain setters. Most
 * setters pass their value straight to one stage, and the private process method then carries each
 * frame through the stages in a fixed order. The wash reverb's latency sets the length of the dry
 * path's delay, so both paths meet in step. The levels of the two meters are read through getLevel
 * with the indices given here.
 */
#pragma once

#include "dsp/Effect.h"
#include "dsp/dynamics/EnvelopeDetector.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "dsp/modulation/Ensemble.h"
#include "dsp/modulation/FilteredChorusStereo.h"
#include "dsp/noise/StaticSource.h"
#include "dsp/reverb/WashReverb.h"
#include "dsp/saturation/SampleHoldStereo.h"
#include "dsp/saturation/Tape.h"

namespace kivo::kassomi
{
/** Kassomi's chain.

        in --+-- Static -- shelf -- Heat -- limiter -- quantiser -- Shape -- Magic -- Drift -- Wash --+
             +-- dry, delayed as much as Wash delays ---------------------------------------------- Mix -- Output -- out
*/
class AurvexEffect final : public Aurvex::Effect, public Aurvex::LevelSource
{
public:
    // The editor passes these indices to its meters, and getLevel answers 0 for any other number.
    static constexpr int inputLevelMeter = 0;
    static constexpr int outputLevelMeter = 1;
    // Taken from the reverb, so the delay reported to the host and the dry path follow if it
    // changes.
    static constexpr int latencySamples = Aurvex::WashReverb::latencySamples;

    void seedNoise(std::uint64_t seed);
    void prepare(double sampleRate) override;
    void processBlock(Aurvex::AudioBlock block) override;
    float getLevel(int meterIndex) const override;

    void setStatic(double level) { staticSource.setLevel(level); }
    void setHeat(double percent) { tape.setDrive(percent); }
    void setShape(double percent);
    // Switches by the mix alone: the stage is still called on every frame while off.
    void setMagic(bool on) { magic.setMix(on ? 1.0 : 0.0); }
    void setDrift(double percent) { drift.setAmount(percent); }
    void setWash(double wetShare) { wash.setAmount(wetShare); }
    // Sets a target that the smoothed value approaches frame by frame. The output gain works the
    // same way.
    void setMix(double wetShare) { mix.setTarget(wetShare); }
    void setOutputGain(double gain) { outputGain.setTarget(gain); }

private:
    // The isStereo flag decides only what feeds the wet chain; the dry path takes the input as it
    // comes.
    Aurvex::Stereo process(Aurvex::Stereo input, bool isStereo);

    Aurvex::StaticSource staticSource;
    Aurvex::BiquadStereo inputFilter{{Aurvex::FilterType::highShelf, 7500.0, 1.0, -4.0}};
    Aurvex::Tape<48, -27, 1> tape;
    Aurvex::EnvelopeDetector limiter{{.fadeInMs = 0.0}};
    Aurvex::SampleHoldStereo shape{9200.0};
    Aurvex::FilteredChorusStereo<Aurvex::TrueSineLfo> magic{Aurvex::pi / 2.0};
    Aurvex::Ensemble<Aurvex::TrueSineLfo> drift;
    Aurvex::WashReverb wash;

    // The length is a template argument, so it cannot drift from the reported latency.
    Aurvex::Delay::DelayInSamplesStaticStereo<latencySamples> dryDelay;
    // Starts fully wet, in line with the Mix parameter's default of 100 percent.
    Aurvex::SmoothedValue mix{{.start = 1.0}};
    Aurvex::SmoothedValue outputGain{{.start = 1.0}};

    // Both meters are built alike, so their proportions can be compared.
    Aurvex::PeakFollowerDb inputMeter{-48.0};
    Aurvex::PeakFollowerDb outputMeter{-48.0};
};
} // namespace kivo::kassomi
