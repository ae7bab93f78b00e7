/*
 * Compresses a run of stereo frames in place, with two optional colourings around the gain. A run
 * passes through Punch, is copied into a side-chain key, and the detector turns that key into a
 * gain reduction for each frame. The filters and detector work on the key alone, so the audio is
 * changed only by Punch, Smack and the final gain. Smack reads the reduction of the very frame it
 * shapes, so the detector has to follow the key before it.
 */
#pragma once

#include "dsp/dynamics/SpankDetector.h"
#include "dsp/dynamics/TransientShaper.h"
#include "products/gristomo/Saturator.h"

namespace kivo::gristomo
{
/** The Spank path.

        in -- Punch --+-------------------------------- Smack -- gain -- out
                      +-- shelf -- high-pass -- detector --+-------+
*/
class SpankCompressor
{
public:
    void prepare(double sampleRate)
    {
        detector.setSampleRate(sampleRate);
        sideChainHighPass.setSampleRate(sampleRate);
        transientShaper.setSampleRate(sampleRate);
        punchEq.setSampleRate(sampleRate);
        punchShare.setSampleRate(sampleRate);
        punchGain.setSampleRate(sampleRate);
        saturator.setSampleRate(sampleRate);
        smackGain.setSampleRate(sampleRate);
    }

    /** 0 to 1. */
    void setIntensity(double intensity)
    {
        detector.setAmount(intensity);
        // The make-up rises evenly in decibels: an intensity of 0.5 gives 3 dB, a gain of about
        // 1.41. It is heard only in Smack mode, as only smack() applies it.
        smackGain.setTarget(Aurvex::decibelsToGain(intensity * highestSmackGainDb));
    }

    void setPunch(bool on)
    {
        punchOn = on;
        punchShare.setTarget(on ? 1.0 : 0.0);
    }

    void setSmackMode(bool on)
    {
        smackOn = on;
        if (on) detector.setTimes(smackAttackMs, smackReleaseMs);
        else detector.setTimes(Aurvex::SpankDetector::defaultAttackMs, Aurvex::SpankDetector::defaultReleaseMs);
    }

    void setSideChainHighPass(bool on) { sideChainHighPassOn = on; }

    void process(Aurvex::FrameRun run)
    {
        for (Aurvex::Stereo& x : run)
            x = punch(x);

        // Copied after Punch, so that the detector reacts to the shaped transients, while the
        // high-pass below takes no bass from the audio.
        const Aurvex::FrameRun key = keyBuffer.copyOf(run);
        detector.weigh(key);
        if (sideChainHighPassOn) applyTo(key, sideChainHighPass);
        detector.follow(key);

        // Smack comes before the gain, so that its curve sees the level the signal had before
        // compression.
        if (smackOn) smack(run);
        detector.applyGain(run);
    }

    /** Zero or negative. */
    double getGainReductionDb() const { return detector.getGainReductionDb(); }

private:
    /** Its filter and envelopes run while it is off, so that it fades in without a step. */
    Aurvex::Stereo punch(Aurvex::Stereo x)
    {
        const Aurvex::Stereo scooped = punchEq.process(x);
        const double share = punchShare.next();

        if (share == 0.0) transientShaper.follow(scooped);
        else x = crossfade(x, transientShaper.process(scooped), share);

        return punchOn ? x * punchGain.next() : x;
    }

    void smack(Aurvex::FrameRun run)
    {
        for (std::size_t i = 0; i < run.size(); ++i)
        {
            // Both numbers are negative, so the ratio is positive: a reduction of -6 dB gives 0.5
            // and a drive of 25, which the saturator settles to a wet share of 5. From -12 dB down
            // the depth stays at 1.
            const double depth = std::min(detector.getGainReductionDb(i) / fullSmackReductionDb, 1.0);
            run[i] = saturator.process(run[i], depth * highestSmackDrive) * smackGain.next();
        }
    }

    static constexpr double smackAttackMs = 10.0;
    static constexpr double smackReleaseMs = 50.0;
    static constexpr double fullSmackReductionDb = -12.0;
    static constexpr double highestSmackDrive = 50.0;
    static constexpr double highestSmackGainDb = 6.0;

    Aurvex::RunBuffer keyBuffer;
    Aurvex::SpankDetector detector;
    Aurvex::BiquadStereo sideChainHighPass{{Aurvex::FilterType::highPass, 170.0, 0.5}};

    Aurvex::BiquadStereo punchEq{{Aurvex::FilterType::peak, 635.0, 0.25, -3.5}};
    Aurvex::TransientShaper transientShaper{{.amount = 0.4, .fastAttackMs = 0.0, .slowAttackMs = 5.0}};
    Aurvex::SmoothedValue punchShare{{.start = 0.0, .target = 0.0}};
    Aurvex::SmoothedValue punchGain{{.start = 1.0, .target = Aurvex::decibelsToGain(0.5)}};

    Saturator saturator;
    Aurvex::SmoothedValue smackGain{{.start = 1.0}};

    bool sideChainHighPassOn = false;
    bool punchOn = false;
    bool smackOn = false;
};
} // namespace kivo::gristomo
