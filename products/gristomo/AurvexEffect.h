/*
 * Holds the state of the parallel chain: the two processors, a fader and a gate for each channel,
 * and the smoothers and meters around them. `prepare` passes the sample rate to all of them and
 * comes before processing. Setters may then be called between blocks, and the glides carry over
 * from one block to the next.
 */
#pragma once

#include "dsp/Effect.h"
#include "dsp/dynamics/EnvelopeDetector.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakRmsMeter.h"
#include "dsp/smoothing/SmoothedLevel.h"
#include "products/gristomo/HeatSection.h"
#include "products/gristomo/ReductionMeter.h"
#include "products/gristomo/SpankCompressor.h"

namespace kivo::gristomo
{
/** The values of the Solo parameter. */
enum class Solo
{
    // The order is fixed by the Solo parameter: its value is cast straight to this type, so 2 must
    // remain `dry` to agree with the text "Dry Solo".
    off,
    spank,
    dry,
    heat
};

inline bool isAudible(Solo channel, Solo soloed)
{
    // With no solo every channel is heard; with `dry` soloed, only `dry` is.
    return soloed == Solo::off || soloed == channel;
}

/** Gristomo's chain. Each of the three channels has a fader and a solo gate.

             +-- Spank -- Mono --+
        in --+-- dry ------------+-- Auto Gain -- Balance -- Output -- limiter -- Active -- out
             +-- Heat -----------+
*/
class AurvexEffect final : public Aurvex::Effect, public Aurvex::LevelSource
{
public:
    // Indices for `getLevel`, which answers 0 for any other number.
    static constexpr int spankMeter = 0;
    static constexpr int heatMeter = 1;

    void prepare(double sampleRate) override;
    void processBlock(Aurvex::AudioBlock block) override;

    float getLevel(int meterIndex) const override;
    const Aurvex::PeakRmsSource& getOutputLevels() const { return outputMeter; }

    SpankCompressor& getSpank() { return spank; }
    HeatSection& getHeat() { return heat; }

    void setSpankLevel(double decibels) { setLevel(spankChannel, decibels); }
    void setDryLevel(double decibels) { setLevel(dryChannel, decibels); }
    void setHeatLevel(double decibels) { setLevel(heatChannel, decibels); }
    void setSolo(Solo newSolo);
    void setAutoGain(bool on);

    /** Positive values lower the side signal by that much, negative ones the mid. */
    void setBalance(double decibels);

    void setSpankMono(bool on) { monoShare.setTarget(on ? 1.0 : 0.0); }
    void setOutputLevel(double decibels) { outputLevel.setGain(Aurvex::decibelsToGain(decibels)); }
    void setActive(bool on) { activeShare.setTarget(on ? 1.0 : 0.0); }

private:
    // One path's way into the mix. The fader and the gate glide separately, so a solo leaves the
    // fader's setting alone.
    struct Channel
    {
        double faderGain = 1.0; ///< What Auto Gain counts, even where the fader's bottom silences the channel.
        // The -32 dB agrees with the bottom of the fader range in the parameter table.
        Aurvex::SmoothedLevel level{-32.0};
        // Starts closed, so a channel fades in instead of entering at full gain.
        Aurvex::SmoothedValue gate{{.start = 0.0}};

        // Advances both smoothers, so it must be called exactly once per frame; a second call
        // would shorten the glides.
        double nextGain() { return level.next() * gate.next(); }
    };

    void setLevel(Channel& channel, double decibels);
    void updateAutoGain();

    void process(Aurvex::FrameRun run);
    Aurvex::Stereo mixChannels(Aurvex::Stereo spanked, Aurvex::Stereo dry, Aurvex::Stereo heated);
    Aurvex::Stereo balance(Aurvex::Stereo x);

    // Scratch space for a single run, filled anew each time.
    Aurvex::RunBuffer spankBuffer, heatBuffer, mixBuffer;
    SpankCompressor spank;
    HeatSection heat;
    Aurvex::SmoothedValue monoShare{{.start = 0.0, .target = 0.0}};
    Channel spankChannel, dryChannel, heatChannel;
    // Kept because a later fader or Auto Gain change has to know whether a solo is on.
    Solo solo = Solo::off;

    bool autoGainEnabled = false;
    Aurvex::SmoothedValue autoGain{{.start = 1.0}};
    Aurvex::SmoothedValue midGain{{.start = 1.0}};
    Aurvex::SmoothedValue sideGain{{.start = 1.0}};
    // Here too the -24 dB is the bottom of the parameter's range.
    Aurvex::SmoothedLevel outputLevel{-24.0};
    Aurvex::EnvelopeDetector limiter{{.fadeInMs = 500.0}};
    // About 0.989. It follows the limiter and applies to the processed signal only, not to the
    // input that is heard with Active off.
    const double outputTrim = Aurvex::decibelsToGain(-0.1);
    Aurvex::SmoothedValue activeShare{{.start = 0.0}};

    // A swing time in milliseconds, then the reduction that counts as full scale: a steady -12 dB
    // settles at 0.5 on this meter.
    ReductionMeter spankReduction{2000.0, -24.0};
    ReductionMeter heatReduction{1000.0, -19.0};
    Aurvex::PeakRmsMeter outputMeter;
};
} // namespace kivo::gristomo
