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
    forEachFrame(block, [&](Stereo input) { return process(block.isStereo() ? input : Stereo(input.left())); });
    gainReductionDb.set(static_cast<float>(compressor.getGainReductionDb()));
}

Stereo AurvexEffect::process(Stereo dry)
{
    const Stereo wet = lowShelf.process(highShelf.process(compressor.process(dry)));
    const Stereo output = (wet * wetGain.next() + dry * dryGate.next()) * outputGain.next();

    outputMeter.process(output.meanMagnitude());
    return output;
}

float AurvexEffect::getLevel(int meterIndex) const
{
    constexpr float fullScaleReductionDb = -24.0f;

    switch (meterIndex)
    {
        case gainReductionMeter: return std::clamp(gainReductionDb.get() / fullScaleReductionDb, 0.0f, 1.0f);
        case outputLevelMeter: return outputMeter.getProportion();
        default: return 0.0f;
    }
}
} // namespace kivo::zanderly
