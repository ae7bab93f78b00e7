/*
 * Mixes a compressed copy of the input with the input itself and meters the result. processBlock
 * splits the block into runs, process works on each, and getLevel reads what they leave behind for
 * the meters.
 */
#include "products/zanderly/AurvexEffect.h"

namespace kivo::zanderly
{
using namespace Aurvex;

void AurvexEffect::prepare(double sampleRate)
{
    compressor.prepare(sampleRate);
    highShelf.setSampleRate(sampleRate);
    lowShelf.setSampleRate(sampleRate);
    wetGain.setSampleRate(sampleRate);
    dryGate.setSampleRate(sampleRate);
    outputGain.setSampleRate(sampleRate);
    outputMeter.setSampleRate(sampleRate);
}

void AurvexEffect::processBlock(AudioBlock block)
{
    forEachRun(block, [&](FrameRun run) { process(run, block.isStereo()); });
    gainReductionDb.set(static_cast<float>(compressor.getGainReductionDb()));
}

void AurvexEffect::process(FrameRun run, bool isStereo)
{
    // Mono copies the left side to both, so that the right side can't affect the compressor or the
    // meter.
    if (!isStereo)
        for (Stereo& x : run)
            x = x.left();

    // The run itself has to keep the dry signal until the mix below.
    const FrameRun compressed = wetBuffer.copyOf(run);
    compressor.process(compressed);

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        const Stereo wet = lowShelf.process(highShelf.process(compressed[i]));
        run[i] = (wet * wetGain.next() + run[i] * dryGate.next()) * outputGain.next();
        outputMeter.process(run[i].meanMagnitude());
    }
}

float AurvexEffect::getLevel(int meterIndex) const
{
    constexpr float fullScaleReductionDb = -24.0f;

    switch (meterIndex)
    {
        // A reduction of -12 dB over -24 gives 0.5; anything beyond -24 stays at 1.
        case gainReductionMeter: return std::clamp(gainReductionDb.get() / fullScaleReductionDb, 0.0f, 1.0f);
        case outputLevelMeter: return outputMeter.getProportion();
        default: return 0.0f;
    }
}
} // namespace kivo::zanderly
