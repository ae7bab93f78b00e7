/*
 * Mixes a compressed, a dry and a saturated version of the input, then applies balance, output
 * level and limiting in place. The setters only store values and set targets; the smoothers move
 * towards them frame by frame while `process` runs. Fader and solo changes both lead to
 * `updateAutoGain`, because the compensation depends on the two together.
 */
#include "products/gristomo/AurvexEffect.h"

namespace kivo::gristomo
{
using namespace Aurvex;

void AurvexEffect::prepare(double sampleRate)
{
    spank.prepare(sampleRate);
    heat.prepare(sampleRate);

    for (Channel* channel : {&spankChannel, &dryChannel, &heatChannel})
    {
        channel->level.setSampleRate(sampleRate);
        channel->gate.setSampleRate(sampleRate);
    }
    for (SmoothedValue* value : {&monoShare, &autoGain, &midGain, &sideGain, &activeShare})
        value->setSampleRate(sampleRate);
    monoShare.restartFrom(0.0);

    outputLevel.setSampleRate(sampleRate);
    limiter.setSampleRate(sampleRate);

    spankReduction.setSampleRate(sampleRate);
    heatReduction.setSampleRate(sampleRate);
    outputMeter.setSampleRate(sampleRate);
}

void AurvexEffect::setLevel(Channel& channel, double decibels)
{
    // The plain gain is kept beside the smoothed one, so Auto Gain aims straight at the fader's
    // final position.
    channel.faderGain = decibelsToGain(decibels);
    channel.level.setGain(channel.faderGain);
    updateAutoGain();
}

void AurvexEffect::setSolo(Solo newSolo)
{
    solo = newSolo;

    const auto gateOf = [this](Solo channel) { return isAudible(channel, solo) ? 1.0 : 0.0; };
    spankChannel.gate.setTarget(gateOf(Solo::spank));
    dryChannel.gate.setTarget(gateOf(Solo::dry));
    heatChannel.gate.setTarget(gateOf(Solo::heat));
    updateAutoGain();
}

void AurvexEffect::setAutoGain(bool on)
{
    autoGainEnabled = on;
    updateAutoGain();
}

void AurvexEffect::updateAutoGain()
{
    // With faders at -10, 0 and -10 dB the sum is 0.316 + 1 + 0.316 = 1.632, which gives a gain of
    // about 0.61. A soloed channel is heard at its own fader level, without compensation.
    const double sumOfFaders = dryChannel.faderGain + spankChannel.faderGain + heatChannel.faderGain;
    autoGain.setTarget(autoGainEnabled && solo == Solo::off ? 1.0 / sumOfFaders : 1.0);
}

void AurvexEffect::setBalance(double decibels)
{
    // At +6 dB the mid stays at 0 dB and the side drops to -6 dB; at -6 dB it is the reverse.
    // Neither is ever raised.
    midGain.setTarget(decibelsToGain(std::min(decibels, 0.0)));
    sideGain.setTarget(decibelsToGain(std::min(-decibels, 0.0)));
}

void AurvexEffect::processBlock(AudioBlock block)
{
    forEachRun(block, [this](FrameRun run) { process(run); });
}

void AurvexEffect::process(FrameRun run)
{
    // The paths work on copies, since `run` must keep the input for the dry channel and for the
    // crossfade at the end.
    const FrameRun spanked = spankBuffer.copyOf(run);
    const FrameRun heated = heatBuffer.copyOf(run);
    spank.process(spanked);
    heat.process(heated);

    const FrameRun mix = mixBuffer.copyOf(run);
    for (std::size_t i = 0; i < run.size(); ++i)
        mix[i] = balance(mixChannels(spanked[i], run[i], heated[i])) * outputLevel.next();

    applyTo(mix, limiter);

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        // `run` still holds the input here, so switching Active off fades back to the unprocessed
        // signal. The output meter follows the result of that fade.
        run[i] = crossfade(run[i], mix[i] * outputTrim, activeShare.next());
        outputMeter.process(run[i]);
    }

    // The gate's target is 0 for a channel silenced by a solo, so its meter sinks to rest although
    // its processor keeps running.
    spankReduction.update(spankChannel.gate.getTarget() * spank.getGainReductionDb(), run.size());
    heatReduction.update(heatChannel.gate.getTarget() * heat.getGainReductionDb(), run.size());
}

Stereo AurvexEffect::mixChannels(Stereo spanked, Stereo dry, Stereo heated)
{
    spanked = crossfade(spanked, Stereo(spanked.mid()), monoShare.next());
    return (spanked * spankChannel.nextGain() + dry * dryChannel.nextGain() + heated * heatChannel.nextGain())
           * autoGain.next();
}

Stereo AurvexEffect::balance(Stereo x)
{
    // Left 1 and right 0 become mid 0.5 and side 0.5. With a side gain of 0.5 that returns as 0.75
    // and 0.25; with both gains at 1 the input comes back.
    return sumAndDifference(sumAndDifferenceHalved(x) * Stereo(midGain.next(), sideGain.next()));
}

float AurvexEffect::getLevel(int meterIndex) const
{
    switch (meterIndex)
    {
        case spankMeter: return spankReduction.getProportion();
        case heatMeter: return heatReduction.getProportion();
        default: return 0.0f;
    }
}
} // namespace kivo::gristomo
