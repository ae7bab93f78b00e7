/*
 * Declares a stereo effect that passes audio through one or two neural models and blends the
 * result with an equally late dry path. The base class cuts a block into runs and gives a copy to
 * processDry before processWet works on the original in place. The two paths hold separate
 * filters, as a filter's memory belongs to a single stream. Setters may come at any point in the
 * audio, so what they change glides or waits in deferredActions. prepare must come before the
 * first audio.
 */
#pragma once

#include "dsp/dynamics/CompressorStereo.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "dsp/resampling/RateBridge.h"
#include "products/vyrm/DeferredActions.h"
#include "products/vyrm/HissBlock.h"
#include "products/vyrm/MLProcessor.h"

namespace kivo::vyrm
{
enum class ModelMode
{
    single,
    dual
};

enum class InputMode
{
    normal,
    hot
};

/** Vyrm's chain.

        in --+-- boost -- shape cut -- drive -- | tape -- drive -- tape, if Dual | --+
             |                                  |            at 48 kHz           |   |
             |    +------------------------------------------------------------------+
             |    +-- high-pass -- shape restore -- glue -- wear -- presence -- level -- hiss --+-- Mix -- out
             +-- shape cut -- high-pass -- shape restore -- delay ------------------------------+

    What is done before the tape and undone after it is undone one latency later, when that audio arrives. */
class AurvexEffect final : public MixableEffectBase, public Aurvex::LevelSource
{
public:
    static constexpr int inputLeftMeter = 0;
    static constexpr int inputRightMeter = 1;
    static constexpr int outputLeftMeter = 2;
    static constexpr int outputRightMeter = 3;

    /** Sizes everything for the rate and forgets all stored audio. The only operation that may allocate. */
    void prepare(double sampleRate);

    // Valid only after prepare. The processor gives the same figure to its own bypass delay and to
    // the host, so all three must agree.
    int getLatencySamples() const { return converters.getLatencySamples(); }
    float getLevel(int meterIndex) const override;

    void setDrive(double decibels);
    void setOutput(double decibels) { outputLevel.setTarget(Aurvex::decibelsToGain(decibels)); }
    void setAutoGain(bool on);
    void setGlue(double percent);
    void setWear(double percent);
    // The default of 12 % becomes 0.12, which HissBlock squares to 0.0144, about 37 dB below its
    // full level.
    void setNoise(double percent) { hiss.setAmount(percent / 100.0); }
    void setModel(ModelMode mode);
    void setInputMode(InputMode mode);
    // Maps 0 to 100 % onto 0 to 6 dB, so the default of 25 % lifts the shelf by 1.5 dB.
    void setPresence(double percent) { presenceShelf.setGain(6.0 * percent / 100.0); }
    void setHiShape(double percent);
    void setLoShape(double percent);

    void setWearPhase(double radians) { wearEnsemble.setPhaseOffset(radians); }
    void seedNoise(std::uint64_t seed) { hiss.seed(seed); }

private:
    using Filter = Aurvex::SmoothedBiquadStereo;

    /** The shelves of Lo-Shape and Hi-Shape. */
    struct ShapeFilters
    {
        Filter low{{Aurvex::FilterType::lowShelf, 160.0, 1.0}};
        Filter high{{Aurvex::FilterType::highShelf, 1250.0, 1.0}};

        // Cutting and restoring use this same type on both paths. A corner frequency changed here
        // therefore moves on both sides of the tape together, which the restoring depends on.
        Aurvex::Stereo process(Aurvex::Stereo x) { return high.process(low.process(x)); }
    };

    void processWet(Aurvex::FrameRun frames) override;
    void processDry(Aurvex::FrameRun frames) override;
    Aurvex::Stereo processBeforeTape(Aurvex::Stereo x);
    void processTape(Aurvex::FrameRun frames);
    void processAfterTape(Aurvex::FrameRun frames);

    void updateDriveGains();
    void updateAutoGain(double forDriveDb);
    // These three take one double and return nothing, because DeferredActions can only hold
    // setters of that form. They touch the wet path alone: the dry path restores its shape ahead
    // of its delay and has nothing to wait for.
    void restoreInput(double decibels) { inputRestore.setTarget(Aurvex::decibelsToGain(decibels)); }
    void restoreHiShape(double decibels) { shapeRestore.high.setGain(decibels); }
    void restoreLoShape(double decibels) { shapeRestore.low.setGain(decibels); }

    static constexpr Aurvex::SmoothedValue::Options fadingIn{.start = 0.0};
    // Shared by both paths, so that the filter turns their phase alike and the mix does not cancel
    // low frequencies.
    static constexpr Aurvex::FilterSettings subsonicCut{Aurvex::FilterType::highPass, 10.0, 0.5};
    static constexpr Aurvex::FilterSettings trebleShelf{Aurvex::FilterType::highShelf, 3000.0, 1.0};
    static constexpr double meterFloorDb = -72.0;

    double driveDb = 0.0;
    bool autoGainEnabled = false;
    ModelMode modelMode = ModelMode::single;
    // Calls back into this very object through a reference, so the effect must stay at its
    // address. With a delay of 100, a setter scheduled at sample 500 runs in the advance that
    // reaches 600.
    DeferredActions<AurvexEffect> deferredActions{*this};

    Aurvex::SmoothedValue inputBoost{fadingIn};
    ShapeFilters shapeCut;
    Aurvex::SmoothedValue driveFirst{fadingIn};

    Aurvex::RateBridge converters;
    MLProcessor firstModel;
    Aurvex::SmoothedValue driveSecond{fadingIn};
    MLProcessor secondModel;

    Filter wetHighPass{subsonicCut};
    ShapeFilters shapeRestore;
    Aurvex::Compression::CompressorStereo glueCompressor{
        {.curve = {.ratio = 12.0, .glides = true}, .attackMs = 23.0, .releaseMs = 80.0}};
    Aurvex::SmoothedValue glueMakeup{fadingIn};
    Aurvex::Ensemble<Aurvex::SteadySineLfo> wearEnsemble{wornTape};
    Filter wearShelf{trebleShelf};
    Aurvex::SmoothedValue wearMakeup{fadingIn};
    Filter presenceShelf{trebleShelf};
    Aurvex::SmoothedValue outputLevel{fadingIn};
    Aurvex::SmoothedValue autoGain{fadingIn};
    Aurvex::SmoothedValue inputRestore{fadingIn};
    Aurvex::SmoothedValue dualTrim{fadingIn};
    HissBlock hiss;

    ShapeFilters dryShapeCut;
    Filter dryHighPass{subsonicCut};
    ShapeFilters dryShapeRestore;
    Aurvex::Delay::DelayInSamples dryDelay;

    using Meter = Aurvex::PeakFollowerDb;
    std::array<Meter, 4> levelFollowers{Meter(meterFloorDb), Meter(meterFloorDb), Meter(meterFloorDb),
                                        Meter(meterFloorDb)};
};
} // namespace kivo::vyrm
