/*
 * Declares a delay effect whose stages are members used in a fixed order, with run buffers that
 * keep the wet signal and the ducker's key apart from the dry one. Some setters pass their value
 * straight to a stage. Others store it, because process multiplies it by the current drift for
 * every frame. The on and off flags decide which optional stages run at all.
 */
#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/dynamics/DuckerStereo.h"
#include "dsp/dynamics/TransientShaper.h"
#include "dsp/metering/LevelSource.h"
#include "dsp/metering/PeakFollowerDb.h"
#include "dsp/modulation/Phaser.h"
#include "dsp/reverb/ReverbAdvancedStereo.h"
#include "dsp/smoothing/FrequencyGlide.h"
#include "products/rebondo/CheapStage.h"
#include "products/rebondo/KivoAudioDelay.h"
#include "products/rebondo/ModulationBank.h"
#include "products/rebondo/StereoStage.h"
#include "products/rebondo/TapeStage.h"

namespace kivo::rebondo
{
/** Rebondo's chain. Cheap, Swirl and Sauce freeze while they are off.

        in -+- stereo stage - delay - Pan - Attack - Sustain - Cheap - Tape - Swirl - Sauce - Ducker - Wet -+- out
            +-----------------------------------------------------------------------------------^ key       |
            +----------------------------------------------------------------------------------------- Dry -+

    Destiny moves the feedback, the delay's band, the vibrato, the phaser's feedback and the wet level together. */
class AurvexEffect final : public Aurvex::Effect, public Aurvex::LevelSource
{
public:
    // Reads the dry signal after its gain, so turning Dry down lowers this meter too.
    static constexpr int dryLevelMeter = 0;
    static constexpr int outputLevelMeter = 1;

    // Passes the sample rate to every stage and smoother, and so belongs before the first block.
    void prepare(double sampleRate) override;
    void processBlock(Aurvex::AudioBlock block) override;
    float getLevel(int meterIndex) const override;

    void seedNoise(std::uint64_t seed) { cheap.seedNoise(seed); }
    // Empties the delay alone; the reverb and the other stages keep their sound.
    void clearEchoes() { delay.clear(); }

    /** Call it before each block. Under Destiny the echoes drag by one percent. */
    void setTime(const DelayTime& time) { delay.setTime(time, destiny.isEnabled() ? 1.01 : 1.0); }

    // Only stored here; the delay receives it with each frame, multiplied by the drift.
    void setFeedback(double share) { feedback = share; }
    void setPingPong(bool on) { delay.setPingPong(on); }
    // Sets a target for the glide. The drift narrows the band afterwards and leaves the target
    // untouched.
    void setLowCut(double hz) { lowCutHz.setTarget(hz); }
    void setHighCut(double hz) { highCutHz.setTarget(hz); }
    void setWider(double amount) { stereo.setWider(amount); }
    void setRicher(double depth) { vibratoDepth = depth; }
    // Acts on both the stereo stage and the reverb's width.
    void setMono(bool on);
    void setPan(double position); ///< From -1, left, to 1.
    void setAttack(double amount) { attackShaper.setAmount(amount); }
    void setSustain(double amount) { sustainShaper.setAmount(amount); }
    // Switches the stage and the delay's matching mode together.
    void setCheap(bool on);
    void setTapeAmount(double percent) { tape.setAmount(percent); }
    // A mix of zero or less switches the phaser off; the feedback share is kept for the drift to
    // scale.
    void setPhaser(double mix, double feedbackShare);
    void setReverbMix(double mix);
    // The delay time takes up the change at the next setTime call, which asks whether Destiny is
    // on.
    void setDestiny(bool on) { destiny.setEnabled(on); }
    void setDuckerAmount(double percent);
    void setDryGain(double gain) { dryGain.setTarget(gain); }
    void setWetGain(double gain) { wetGain.setTarget(gain); }

private:
    // The run must fit wetBuffer and keyBuffer; processBlock cuts the block into such runs.
    void process(Aurvex::FrameRun run, bool isStereo);
    // Overwrites the run it is given, as colourEchoes does, so it must be handed the wet copy.
    void makeEchoes(Aurvex::FrameRun run, Drifts drifts);
    void colourEchoes(Aurvex::FrameRun run, Drifts drifts);

    // The settings that Destiny scales.
    double feedback = 0.0;
    // Scaled by the same drift as the phaser's feedback, so the two swell together.
    double vibratoDepth = 0.0;
    double phaserFeedback = 0.0;
    // Starts at the bottom of the audible range and highCutHz at the top, so the band is wide open
    // at first.
    Aurvex::FrequencyGlide lowCutHz{20.0};
    Aurvex::FrequencyGlide highCutHz{20000.0};

    // These flags guard whole stages in colourEchoes. All start off, so the setters have to switch
    // them on.
    bool cheapOn = false;
    bool phaserOn = false;
    bool reverbOn = false;

    // Supplies one drift per frame, each with a factor for feedback, depth, narrowing and gain.
    ModulationBank destiny;
    StereoStage stereo;
    KivoAudioDelay delay;
    // Worked out once in setPan, which keeps the sine and cosine out of the audio loop.
    Aurvex::Stereo panGains;
    Aurvex::TransientShaper attackShaper{{.fastAttackMs = 0.0}};
    // The fast release is 20 times as long as the slow one, so the two envelopes part during a
    // note's decay and not at its attack.
    Aurvex::TransientShaper sustainShaper{
        {.fastAttackMs = 0.0, .fastReleaseMs = 2625.0, .slowAttackMs = 0.0, .slowReleaseMs = 131.25}};
    CheapStage cheap;
    TapeStage tape;
    Aurvex::Phaser<Aurvex::SteadySineLfo> phaser;
    Aurvex::ReverbAlgo::ReverbAdvancedStereo reverb;
    Aurvex::Compression::DuckerStereo ducker{{.glides = true}};
    // Kept apart from wetGain so that the drift and the user's level each move smoothly, and
    // multiplied with it at the end.
    Aurvex::SmoothedValue destinyGain{{.start = 1.0}};
    // Both levels start from zero, so the sound rises to the gains the setters give.
    Aurvex::SmoothedValue dryGain{{.start = 0.0}};
    Aurvex::SmoothedValue wetGain{{.start = 0.0}};

    Aurvex::RunBuffer wetBuffer;
    // Holds the input as it arrived, before mono is spread to both sides, for the ducker to listen
    // to.
    Aurvex::RunBuffer keyBuffer;
    Aurvex::PeakFollowerDb dryMeter{-48.0};
    Aurvex::PeakFollowerDb outputMeter{-48.0};
};
} // namespace kivo::rebondo
