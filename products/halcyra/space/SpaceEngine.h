#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/dynamics/TransientShaper.h"
#include "dsp/filters/Biquad.h"
#include "dsp/filters/CascadeFilterStereo.h"
#include "dsp/modulation/ChorusStereo.h"
#include "dsp/modulation/Phaser.h"
#include "products/halcyra/FilteredChorus.h"
#include "products/halcyra/MonoBlend.h"
#include "products/halcyra/space/ReverbAPL.h"
#include "products/halcyra/space/SpacePrograms.h"

namespace kivo::halcyra
{
enum class SpaceModulation
{
    cosmic, ///< The reverb's own detuning, deeper and faster.
    lush,   ///< The filtered chorus.
    alien,  ///< The short chorus.
    trippy  ///< The phaser.
};

/** The reverberation section.

        in -- filters -- Clean-Up -- crossover == reverb, per band == modulation -- program's level and equaliser
           -- widener -- Width -- pre-delay -- balance -- out

    Only the chosen modulation effect runs; the others wait as they were. */
class SpaceEngine
{
public:
    SpaceEngine();

    void setSampleRate(double sampleRate);

    /** Forgets all stored audio and keeps the settings. */
    void reset();

    void process(Aurvex::FrameRun run);

    void setProgram(SpaceProgram newProgram);
    void setLength(double percent);

    /** How many times longer the high band rings than the low band. */
    void setShimmer(double factor);

    void setModulationType(SpaceModulation type);
    void setModulationIntensity(double percent);
    void setPreDelay(double ms) { preDelayMs.setTarget(ms); }
    void setDampHigh(double hz) { reverb.setLowPassFrequency(hz); }
    void setDampLow(double hz) { reverb.setHighPassFrequency(hz); }

    /** From 0 down to -2, which keeps most of each note's decay out of the reverb. */
    void setTighten(double amount) { tighten.setAmount(amount); }

    void setMonoBlend(double share) { monoBlend.setAmount(share); }
    void setOutputGain(double gain) { outputGain.setTarget(gain); }

private:
    BandFrame shapeAndSplit(Aurvex::Stereo x);
    Aurvex::Stereo modulate(Aurvex::Stereo x);
    Aurvex::Stereo finish(Aurvex::Stereo x);
    void updateDecay();
    void updateModulationEffect();

    SpaceProgram program = SpaceProgram::vacuum;
    SpaceModulation modulationType = SpaceModulation::cosmic;
    double lengthPercent = 50.0;
    double shimmer = 1.0;
    double modulationPercent = 0.0;

    std::array<Aurvex::BiquadStereo, 4> inputFilters{
        Aurvex::BiquadStereo({Aurvex::FilterType::highPass, 60.0, 0.71}),
        Aurvex::BiquadStereo({Aurvex::FilterType::highPass, 60.0, 0.71}),
        Aurvex::BiquadStereo({Aurvex::FilterType::lowShelf, 755.0, 1.0, -2.0}),
        Aurvex::BiquadStereo({Aurvex::FilterType::highShelf, 7500.0, 1.0, 2.0}),
    };
    Aurvex::TransientShaper tighten{
        {.fastAttackMs = 0.0, .fastReleaseMs = 2625.0, .slowAttackMs = 0.0, .slowReleaseMs = 131.25}};
    Aurvex::CascadeFilterStereo lowBand{Aurvex::CascadeType::lowPass};
    Aurvex::CascadeFilterStereo highBand{Aurvex::CascadeType::highPass};

    std::array<BandFrame, Aurvex::maxRunLength> bands;
    ReverbAPL reverb;

    FilteredChorus filteredChorus;
    Aurvex::ChorusStereo chorus;
    Aurvex::Phaser<Aurvex::SineLfo> phaser;

    Aurvex::SmoothedValue programLevel{{.start = 1.0}};
    std::array<Aurvex::BiquadStereo, 5> programEq;
    Aurvex::StereoWidener widener;
    MonoBlend monoBlend;
    Aurvex::SmoothedValue preDelayMs{{.start = 0.0, .target = 0.0, .timeMs = 100.0}};
    Aurvex::Delay::Delay<260, Aurvex::Stereo> preDelay;
    Aurvex::SmoothedValue outputGain{{.start = 0.0}};
};
} // namespace kivo::halcyra
