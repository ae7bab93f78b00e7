/*
 * Processes the block one frame at a time through a single wet chain, from added noise to the wash
 * reverb, then blends it with a delayed copy of the input. The input meter reads the frame before
 * anything is added, the output meter after the final gain.
 */
#include "products/kassomi/AurvexEffect.h"

#include "dsp/math/Quantise.h"

namespace kivo::kassomi
{
using namespace Aurvex;

void AurvexEffect::seedNoise(std::uint64_t seed)
{
    staticSource.seed(seed);
    // The inverted bits give the second noise source a different seed from the same number, and
    // the result stays repeatable.
    wash.seed(~seed);
}

void AurvexEffect::prepare(double sampleRate)
{
    staticSource.setSampleRate(sampleRate);
    inputFilter.setSampleRate(sampleRate);
    tape.prepare(sampleRate);
    limiter.setSampleRate(sampleRate);
    shape.setSampleRate(sampleRate);
    magic.setSampleRate(sampleRate);
    drift.setSampleRate(sampleRate);
    wash.prepare(sampleRate);
    // Its length is fixed in samples, so it needs clearing but no sample rate.
    dryDelay.reset();
    mix.setSampleRate(sampleRate);
    outputGain.setSampleRate(sampleRate);
    inputMeter.setSampleRate(sampleRate);
    outputMeter.setSampleRate(sampleRate);
}

void AurvexEffect::setShape(double percent)
{
    constexpr double longestHoldMs = 0.306;

    // At zero the stage is switched off and not just given a hold time of 0.
    shape.setEnabled(percent > 0.0);
    // 50 percent holds for 0.153 ms.
    shape.setHoldTime(percent / 100.0 * longestHoldMs);
}

void AurvexEffect::processBlock(AudioBlock block)
{
    forEachFrame(block, [&](Stereo input) { return process(input, block.isStereo()); });
}

Stereo AurvexEffect::process(Stereo input, bool isStereo)
{
    constexpr double quantiseSteps = 4096.0;

    inputMeter.process(input.meanMagnitude());

    // In mono the wet chain is fed from the left side only. The noise joins before the filter and
    // tape, so all later stages colour it too.
    Stereo wet = (isStereo ? input : Stereo(input.left())) + staticSource.process();
    wet = limiter.process(tape.process(inputFilter.process(wet)));
    wet = shape.process(quantise(wet, quantiseSteps));
    wet = wash.process(drift.process(magic.process(wet)));

    // The dry delay is fed on every frame, even when fully wet, so its contents are current when
    // the mix moves.
    const Stereo output = crossfade(dryDelay.process(input), wet, mix.next()) * outputGain.next();
    outputMeter.process(output.meanMagnitude());
    return output;
}

float AurvexEffect::getLevel(int meterIndex) const
{
    switch (meterIndex)
    {
        case inputLevelMeter: return inputMeter.getProportion();
        case outputLevelMeter: return outputMeter.getProportion();
        default: return 0.0f;
    }
}
} // namespace kivo::kassomi
