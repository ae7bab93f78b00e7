/*
 * Runs a stereo signal, sample by sample, through one of two spectral compressors and fades
 * between the result and an equally delayed dry signal. Settings go to both engines at once, so a
 * change of mode needs none of them sent again. The curve, the selected node and the side chain
 * switch are also kept here, because the make-up gain and the solo filter are worked out afresh
 * when one of them changes.
 */
#include "products/sleekmaro/AurvexEffect.h"

namespace kivo::sleekmaro
{
using namespace Aurvex;

void AurvexEffect::setSampleRate(double sampleRate)
{
    // Published because the editor's plot reads the rate on the message thread while audio runs.
    publishedSampleRate.set(sampleRate);
    classicEngine.prepare(sampleRate);
    highResEngine.prepare(sampleRate);
    // The delays are fixed numbers of samples, so a new rate only calls for emptying them.
    dryDelayShort.reset();
    dryDelayLong.reset();

    outputLevel.setSampleRate(sampleRate);
    makeupGain.setSampleRate(sampleRate);
    power.setSampleRate(sampleRate);
    soloFilter.prepare(sampleRate);
    meter.setSampleRate(sampleRate);
    outputAnalyser.prepare(sampleRate);
}

[[gnu::flatten]] void AurvexEffect::processBlock(AudioBlock main, AudioBlock sideChain)
{
    float* const left = main.channels[0];
    // Mono input uses the left channel twice, so the rest of the chain can stay stereo.
    float* const right = main.isStereo() ? main.channels[1] : left;
    // The key is the mean of the side chain's channels: 0.5 and 0.3 give 0.4. With no channels the
    // divisor is still 1 and the key stays 0.
    const double keyScale = 1.0 / std::max(sideChain.numChannels, 1);

    for (int i = 0; i < main.numSamples; ++i)
    {
        double key = 0.0;
        for (int channel = 0; channel < sideChain.numChannels; ++channel)
            key += sideChain.channels[channel][i];

        // Both inputs are read before either output is written. In mono the two pointers are the
        // same, so the left result, written last, is the one that stays.
        const Stereo output = processSample({left[i], right[i]}, key * keyScale);
        right[i] = static_cast<float>(output.right());
        left[i] = static_cast<float>(output.left());
    }
}

Stereo AurvexEffect::processSample(Stereo x, double sideChain)
{
    // Both delays always run, so that a change of mode finds the right audio in them.
    const bool highRes = algoMode.get() == AlgoMode::highRes;
    const Stereo shortDry = dryDelayShort.process(x);
    const Stereo longDry = dryDelayLong.process(x);
    const Stereo dry = highRes ? longDry : shortDry;

    Stereo wet = highRes ? highResEngine.processSample(x, sideChain) : classicEngine.processSample(x, sideChain);
    // Each smoother must advance once per sample, or its ramp would run at the wrong speed.
    wet *= outputLevel.next() * makeupGain.next();
    // Metered ahead of Solo, so that listening to one band leaves the reading alone.
    meter.process(wet);
    if (solo) wet = soloFilter.process(wet);

    // The dry signal is as late as the wet one, so the fade neither jumps in time nor combs.
    const Stereo output = crossfade(dry, wet, power.next());
    outputAnalyser.push(output.mid());
    return output;
}

void AurvexEffect::setThresholdShape(const ThresholdShape& newShape)
{
    // Stored first, because `updateMakeupGain` reads the member and not the argument.
    shape = newShape;
    classicEngine.setThresholdShape(shape);
    highResEngine.setThresholdShape(shape);
    soloFilter.tune(selectedNode, shape);
    updateMakeupGain();
}

void AurvexEffect::setFocus(double blur)
{
    classicEngine.setBlur(blur);
    highResEngine.setBlur(blur);
}

void AurvexEffect::setSideChain(bool on)
{
    sideChainOn = on;
    classicEngine.setSideChainEnabled(on);
    highResEngine.setSideChainEnabled(on);
    updateMakeupGain();
}

void AurvexEffect::setSelectedNode(Node node)
{
    selectedNode = node;
    soloFilter.tune(selectedNode, shape);
}

void AurvexEffect::setAlgoMode(AlgoMode mode)
{
    // Only the chosen engine is fed, so the other may still hold audio from its last run; clearing
    // both drops it. The latency changes too, and the caller has to report it.
    algoMode.set(mode);
    classicEngine.clear();
    highResEngine.clear();
}

/** It grows with the fourth power of the curve's mean depth, to 26.5 dB. Ducking gets none. */
void AurvexEffect::updateMakeupGain()
{
    const auto depthAt = [this](double offsetDb)
    { return std::clamp(shape.thresholdDb + offsetDb, -80.0, 0.0) / -96.0; };
    // At a threshold of -32 dB with no shelf offsets, each depth is 1/3 and the gain is 55/81,
    // about 0.7 dB. The peaks have no say in it.
    const double depth = (depthAt(shape.lowShelfOffsetDb) + depthAt(0.0) + depthAt(shape.highShelfOffsetDb)) / 3.0;
    makeupGain.setTarget(sideChainOn ? 1.0 : decibelsToGain(55.0 * (depth * depth) * (depth * depth)));
}

int AurvexEffect::getLatencySamples() const
{
    return static_cast<int>(algoMode.get() == AlgoMode::highRes ? HighResEngine::latency : ClassicEngine::latency);
}

float AurvexEffect::getMagnitudeDbAt(double frequencyHz) const
{
    // The analyser takes cycles per sample: 1000 Hz at 48 kHz is about 0.021.
    return outputAnalyser.getMagnitudeDbAt(frequencyHz / getSampleRate());
}

float AurvexEffect::getGainDbAt(double frequencyHz) const
{
    const double cyclesPerSample = frequencyHz / getSampleRate();
    return algoMode.get() == AlgoMode::highRes ? highResEngine.getGainDbAt(cyclesPerSample)
                                               : classicEngine.getGainDbAt(cyclesPerSample);
}
} // namespace kivo::sleekmaro
