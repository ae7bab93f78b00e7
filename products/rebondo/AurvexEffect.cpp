#include "products/rebondo/AurvexEffect.h"

namespace kivo::rebondo
{
using namespace Aurvex;

namespace
{
/** The factors by which Destiny scales the settings. They stand as initialised while it is off. */
struct Drift
{
    double feedback = 1.0;
    double narrowing = 1.0;           ///< Of the delay's band, from both ends.
    double depth = 1.0;               ///< Of the vibrato and the phaser's feedback.
    double gain = 0.9440608762859234; ///< -0.5 dB, the middle of its travel.
};

Drift driftAt(double position)
{
    return {.feedback = 0.75 + 0.25 * position,
            .narrowing = fastExp2(position / 4.0),
            .depth = 0.5 + 0.5 * position,
            .gain = decibelsToGain(3.0 * position - 2.0)};
}
} // namespace

void AurvexEffect::prepare(double sampleRate)
{
    lowCutHz.setSampleRate(sampleRate);
    highCutHz.setSampleRate(sampleRate);
    modulationBank.setSampleRate(sampleRate);
    stereo.prepare(sampleRate);
    delay.prepare(sampleRate);
    attackShaper.setSampleRate(sampleRate);
    sustainShaper.setSampleRate(sampleRate);
    cheap.prepare(sampleRate);
    tape.prepare(sampleRate);
    phaser.setSampleRate(sampleRate);
    reverb.setSampleRate(sampleRate);
    ducker.setSampleRate(sampleRate);
    ducker.reset();
    destinyGain.setSampleRate(sampleRate);
    dryGain.setSampleRate(sampleRate);
    wetGain.setSampleRate(sampleRate);
    dryMeter.setSampleRate(sampleRate);
    outputMeter.setSampleRate(sampleRate);
}

void AurvexEffect::processBlock(AudioBlock block)
{
    forEachFrame(block,
                 [&](Stereo input) { return process(block.isStereo() ? input : Stereo(input.left()), input.mid()); });
}

void AurvexEffect::applyDestiny()
{
    const Drift drift = destinyOn ? driftAt(modulationBank.next()) : Drift{};

    delay.setFeedback(feedback * drift.feedback);
    delay.setBand(lowCutHz.next() * drift.narrowing, highCutHz.next() / drift.narrowing);
    stereo.setRicher(vibratoDepth * drift.depth);
    phaser.setFeedback(phaserFeedback * drift.depth);
    destinyGain.setTarget(drift.gain);
}

Stereo AurvexEffect::process(Stereo input, double duckerKey)
{
    applyDestiny();

    Stereo wet = delay.process(stereo.process(input)) * panGains;
    wet = sustainShaper.process(attackShaper.process(wet));
    if (cheapOn) wet = cheap.process(wet);
    wet = tape.process(wet);
    if (phaserOn) wet = phaser.process(wet);
    if (reverbOn) wet = reverb.process(wet);
    wet = ducker.process(wet, duckerKey);

    const Stereo dry = input * dryGain.next();
    const Stereo output = wet * (destinyGain.next() * wetGain.next()) + dry;

    dryMeter.process(dry.meanMagnitude());
    outputMeter.process(output.meanMagnitude());
    return output;
}

float AurvexEffect::getLevel(int meterIndex) const
{
    switch (meterIndex)
    {
        case dryLevelMeter: return dryMeter.getProportion();
        case outputLevelMeter: return outputMeter.getProportion();
        default: return 0.0f;
    }
}

void AurvexEffect::setMono(bool on)
{
    stereo.setMono(on);
    reverb.setWidth(on ? 0.0 : 1.0);
}

void AurvexEffect::setPan(double position)
{
    // Constant power: -3 dB on both sides in the centre.
    const double angle = (position + 1.0) * std::numbers::pi / 4.0;
    panGains = {std::cos(angle), std::sin(angle)};
}

void AurvexEffect::setCheap(bool on)
{
    cheapOn = on;
    delay.setCheap(on);
}

void AurvexEffect::setPhaser(double mix, double feedbackShare)
{
    phaserOn = mix > 0.0;
    phaser.setMix(mix);
    phaserFeedback = feedbackShare;
}

void AurvexEffect::setReverbMix(double mix)
{
    reverbOn = mix > 0.0;
    reverb.setMix(mix);
}

void AurvexEffect::setDuckerAmount(double percent)
{
    const double share = percent / 100.0;
    ducker.setThreshold(-48.0 * share);
    ducker.setRelease(80.0 + 5.0 * share * share);
}
} // namespace kivo::rebondo
