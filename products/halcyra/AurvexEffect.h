#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/delay/StereoOffsetDelay.h"
#include "dsp/dynamics/DuckerStereo.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "dsp/tempo/TempoSync.h"
#include "products/halcyra/LiftOff.h"
#include "products/halcyra/TimingReport.h"
#include "products/halcyra/echo/EchoEngine.h"
#include "products/halcyra/echo/TextureStage.h"
#include "products/halcyra/space/SpaceEngine.h"

namespace kivo::halcyra
{
enum class WidthMode
{
    off,
    ultraWide, ///< The echo's channels arrive a few milliseconds apart.
    motion     ///< The echo's input changes sides twice a beat.
};

/** Halcyra's chain.

        in --+-- space ------------------------------+
             +-- narrowing -- motion -- echo --      (+)-- Lift-Off -- ducker --+
             |              texture -- ultra-wide ---+                          Mix -- Output -- power -- out
             +-- dry -----------------------------------------------------------+

    A section that is switched off does not run. With the power off, everything keeps running unheard. */
class AurvexEffect final : public Aurvex::Effect, public Aurvex::LevelSource
{
public:
    static constexpr int inputMeter = 0;
    static constexpr int outputMeter = 1;

    void prepare(double sampleRate) override;
    void processBlock(Aurvex::AudioBlock block) override;
    float getLevel(int meterIndex) const override;

    /** How far through the sixteen echo steps the host is, from 0 to 1. Safe on any thread. */
    double getPublishedPhase() const { return publishedPhase.get(); }

    SpaceEngine& getSpaceEngine() { return spaceEngine; }
    EchoEngine& getEchoEngine() { return echoEngine; }
    TimingReport& getTimingReport() { return timingReport; }

    void setTransport(const Aurvex::TransportState& transport);

    /** Switching a section either way also silences it. */
    void setSpaceOn(bool on);
    void setEchoOn(bool on);

    void setPluginOn(bool on) { power.setTarget(on ? 1.0 : 0.0); }
    void setGlueOn(bool on) { glueOn = on; }
    void setDryWetMix(double share) { mix.setTarget(share); }
    void setOutputGain(double gain) { outputGain.setTarget(gain); }
    void setWidthMode(WidthMode mode) { widthMode = mode; }
    void setEchoTexture(EchoTexture texture);

    /** 0 is echo alone, 50 both at full level, 100 space alone. */
    void setEchoSpaceBalance(double percent);

    /** Ducks on every beat in place of under the input. */
    void setDuckerSync(bool on) { duckSync = on; }
    void setDuckAmount(double percent);

private:
    void processRun(Aurvex::FrameRun run, int indexInBlock);
    Aurvex::Stereo processEcho(Aurvex::Stereo x, double beatPhase);
    Aurvex::Stereo duck(Aurvex::Stereo wet, double key, double beatPhase);

    bool spaceOn = true;
    bool echoOn = true;
    bool glueOn = false;
    bool duckSync = false;
    double duckAmount = 0.0;
    WidthMode widthMode = WidthMode::off;

    Aurvex::TempoSync beatClock{0.25};
    Aurvex::TempoSync stepClock{1.0};
    Aurvex::Published<double> publishedPhase;

    SpaceEngine spaceEngine;
    Aurvex::RunBuffer spaceBuffer;
    TimingReport timingReport;

    Aurvex::Smoothing::SmootherGeneric<double> motionLeft;
    Aurvex::Smoothing::SmootherGeneric<double> motionRight;
    EchoEngine echoEngine;
    TextureStage textureStage;
    Aurvex::StereoOffsetDelay stereoOffset;

    const double wetGain = Aurvex::decibelsToGain(2.0);
    LiftOff liftOff;
    Aurvex::Compression::DuckerStereo ducker{{.glides = false}};
    Aurvex::SmoothedValue mix{{.start = 0.0, .target = 0.0}};
    Aurvex::SmoothedValue outputGain{{.start = 1.0}};
    Aurvex::SmoothedValue power{{.start = 0.0}};

    Aurvex::PeakFollowerDb inputLevel{-72.0};
    Aurvex::PeakFollowerDb outputLevel{-72.0};
};
} // namespace kivo::halcyra
