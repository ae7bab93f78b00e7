/*
 * Splits each run into a dry copy and a wet copy, makes echoes from the wet one, colours them,
 * ducks them under the input and adds the two together. One set of drifts per run is shared by all
 * these steps, so that the feedback, filters, vibrato, phaser and level move in step. Settings
 * that drift are stored unscaled and multiplied anew for each frame.
 */
#include "products/rebondo/AurvexEffect.h"

namespace kivo::rebondo
{
using namespace Aurvex;

void AurvexEffect::prepare(double sampleRate)
{
    lowCutHz.setSampleRate(sampleRate);
    highCutHz.setSampleRate(sampleRate);
    destiny.setSampleRate(sampleRate);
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
    forEachRun(block, [&](FrameRun run) { process(run, block.isStereo()); });
}

void AurvexEffect::process(FrameRun run, bool isStereo)
{
    // In mono the key keeps its silent right side, so the ducker hears the input 6 dB down.
    const FrameRun key = keyBuffer.copyOf(run);
    // Copies left over right for the dry and wet paths. The key has to be copied before this, or
    // it would lose the difference.
    if (!isStereo)
        for (Stereo& x : run)
            x = x.left();

    const Drifts drifts = destiny.next(run.size());
    // The effects work on this copy, so run still holds the dry signal until the final loop.
    const FrameRun wet = wetBuffer.copyOf(run);
    makeEchoes(wet, drifts);
    colourEchoes(wet, drifts);

    // Keyed by the input and not by the echoes, so the echoes give way while new sound arrives.
    for (std::size_t i = 0; i < run.size(); ++i)
        wet[i] = ducker.process(wet[i], key[i].mid());

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        destinyGain.setTarget(drifts[i].gain);
        // Taken into a local first because the next statement overwrites the frame it is read
        // from.
        const Stereo dry = run[i] * dryGain.next();
        run[i] = wet[i] * (destinyGain.next() * wetGain.next()) + dry;

        dryMeter.process(dry.meanMagnitude());
        outputMeter.process(run[i].meanMagnitude());
    }
}

void AurvexEffect::makeEchoes(FrameRun run, Drifts drifts)
{
    for (std::size_t i = 0; i < run.size(); ++i)
    {
        // The depth is renewed before each frame, since the drift changes within the run.
        stereo.setRicher(vibratoDepth * drifts[i].depth);
        run[i] = stereo.process(run[i]);
    }

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        // Multiplying the low cut and dividing the high cut by the same factor narrows the band
        // from both ends: a factor of 2 turns 20 Hz and 20000 Hz into 40 Hz and 10000 Hz.
        const double lowHz = lowCutHz.next() * drifts[i].narrowing;
        const double highHz = highCutHz.next() / drifts[i].narrowing;
        // The pan gains apply to what leaves the delay, not to its feedback, so repeated echoes
        // are not panned again and again.
        run[i] = delay.process(run[i], feedback * drifts[i].feedback, lowHz, highHz) * panGains;
    }
}

void AurvexEffect::colourEchoes(FrameRun run, Drifts drifts)
{
    applyTo(run, attackShaper);
    applyTo(run, sustainShaper);
    // While off, the stage is skipped and not advanced. The tape after it runs regardless.
    if (cheapOn) cheap.process(run);
    tape.process(run);

    if (phaserOn)
        for (std::size_t i = 0; i < run.size(); ++i)
        {
            phaser.setFeedback(phaserFeedback * drifts[i].depth);
            run[i] = phaser.process(run[i]);
        }

    if (reverbOn) applyTo(run, reverb);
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
    // The reverb comes after the stereo stage and could widen the sound again, so its width must
    // be closed as well.
    reverb.setWidth(on ? 0.0 : 1.0);
}

void AurvexEffect::setPan(double position)
{
    // Constant power: -3 dB on both sides in the centre.
    const double angle = (position + 1.0) * std::numbers::pi / 4.0;
    // At -1 the angle is 0 and the gains are 1 and 0; at 1 it is a quarter turn and they change
    // places.
    panGains = {std::cos(angle), std::sin(angle)};
}

void AurvexEffect::setCheap(bool on)
{
    cheapOn = on;
    // The delay has a cheap mode of its own, so both must be told.
    delay.setCheap(on);
}

void AurvexEffect::setPhaser(double mix, double feedbackShare)
{
    // A mix of zero also takes the phaser out of the chain, which spares its work for each frame.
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
    // 0 percent puts the threshold at 0 dB, 50 percent at -24 dB and 100 percent at -48 dB.
    ducker.setThreshold(-48.0 * share);
    // The release grows only slightly: 81.25 at 50 percent and 85 at 100.
    ducker.setRelease(80.0 + 5.0 * share * share);
}
} // namespace kivo::rebondo
