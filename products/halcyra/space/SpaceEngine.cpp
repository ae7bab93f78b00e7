/*
 * Turns a run of stereo frames into reverberation in three passes. The first filters each frame
 * and splits it into a low and a high band, the second lets the reverb work on the whole run of
 * band pairs, and the third sums the bands and applies modulation, level, equaliser, widening and
 * pre-delay. The setters store their value and then recompute what depends on it: program, length
 * and shimmer meet in updateDecay, modulation type and intensity in updateModulationEffect.
 */
#include "products/halcyra/space/SpaceEngine.h"

#include "dsp/Lifecycle.h"

namespace kivo::halcyra
{
using namespace Aurvex;

namespace
{
/** The gain per line that loses 60 dB in the decay time, reckoning 150 ms for each line. */
double feedbackFor(double decayMs)
{
    // A decay of 1000 ms gives 0.001 to the power 0.15, about 0.355 per pass. Zero or less gives
    // no feedback at all and avoids the division by zero.
    return decayMs > 0.0 ? std::pow(0.001, 150.0 / decayMs) : 0.0;
}
} // namespace

SpaceEngine::SpaceEngine()
{
    phaser.setFeedback(0.00625);
    // Hands the members' default values on to the reverb, filters and effects, which would
    // otherwise not know them. This covers the decay too, since setProgram recomputes it.
    setProgram(program);
    updateModulationEffect();
}

void SpaceEngine::setSampleRate(double sampleRate)
{
    for (auto& filter : inputFilters)
        filter.setSampleRate(sampleRate);
    for (auto& filter : programEq)
        filter.setSampleRate(sampleRate);
    setSampleRateOf(sampleRate, tighten, lowBand, highBand, reverb, filteredChorus, chorus, phaser, programLevel,
                    widener, preDelayMs, preDelay, outputGain);
    monoBlend.restart();
}

void SpaceEngine::reset()
{
    for (auto& filter : inputFilters)
        filter.reset();
    for (auto& filter : programEq)
        filter.reset();
    resetAll(tighten, lowBand, highBand, reverb, filteredChorus, chorus, phaser, widener, preDelay);
}

[[gnu::flatten]] void SpaceEngine::process(FrameRun run)
{
    // The run may be no longer than maxRunLength, the size of bands.
    const auto split = std::span(bands).first(run.size());
    std::ranges::transform(run, split.begin(), [this](Stereo x) { return shapeAndSplit(x); });
    // The reverb takes the run as a whole, so every frame must be split before it and none can be
    // finished until it is done.
    reverb.process(split);
    std::ranges::transform(split, run.begin(), [this](BandFrame x) { return finish(modulate(x.sumOfBands())); });
}

BandFrame SpaceEngine::shapeAndSplit(Stereo x)
{
    for (auto& filter : inputFilters)
        x = filter.process(x);
    x = tighten.process(x);

    // Bands that part at 12 dB per octave add up flat only with one of them inverted.
    return BandFrame::ofBands(lowBand.process(x), highBand.process(x) * -1.0);
}

Stereo SpaceEngine::modulate(Stereo x)
{
    switch (modulationType)
    {
        case SpaceModulation::lush: return filteredChorus.process(x);
        case SpaceModulation::alien: return chorus.process(x);
        case SpaceModulation::trippy: return phaser.process(x);
        // Nothing to add here: this type's movement happens inside the reverb, set by
        // updateModulationEffect.
        case SpaceModulation::cosmic: break;
    }
    return x;
}

Stereo SpaceEngine::finish(Stereo x)
{
    x *= programLevel.next();
    for (auto& filter : programEq)
        x = filter.process(x);
    x = monoBlend.process(widener.process(x));

    // The delay time is renewed for each frame, so a new pre-delay is approached in small steps
    // and not in one jump.
    preDelay.setDelay(preDelayMs.next());
    return preDelay.process(x) * outputGain.next();
}

void SpaceEngine::setProgram(SpaceProgram newProgram)
{
    program = newProgram;
    // Reads the program's decay factor, so the new program must be stored first.
    updateDecay();

    const SpaceVoicing& voicing = voicingOf(program);
    programLevel.setTarget(decibelsToGain(voicing.levelDb));
    lowBand.setFrequency(voicing.crossoverHz);
    highBand.setFrequency(voicing.crossoverHz);
    reverb.setSize(voicing.sizePercent);
    reverb.setOutputSpacing(voicing.outputSpacing);
    widener.setSettings(voicing.widener);
    for (std::size_t i = 0; i < programEq.size(); ++i)
        programEq[i].setSettings(voicing.equaliser[i]);
}

void SpaceEngine::setLength(double percent)
{
    lengthPercent = percent;
    updateDecay();
}

void SpaceEngine::setShimmer(double factor)
{
    shimmer = factor;
    updateDecay();
}

void SpaceEngine::setModulationType(SpaceModulation type)
{
    modulationType = type;
    // Needed for the type as well as the intensity: leaving cosmic has to bring the reverb's own
    // detuning back to its resting values.
    updateModulationEffect();
}

void SpaceEngine::setModulationIntensity(double percent)
{
    modulationPercent = percent;
    updateModulationEffect();
}

void SpaceEngine::updateDecay()
{
    const double length = lengthPercent / 100.0;
    // Squaring leaves finer steps at short lengths. At 50 percent with a decay factor of 0.2 this
    // is 0.25 * 20000 * 0.2 = 1000 ms.
    const double decayMs = length * length * 20000.0 * voicingOf(program).decayFactor;
    // Shimmer stretches the high band's time, not its gain: a factor of 2 turns 1000 ms into 2000
    // ms and the gain from 0.355 into about 0.596.
    reverb.setFeedback(feedbackFor(decayMs), feedbackFor(decayMs * shimmer));
}

void SpaceEngine::updateModulationEffect()
{
    const double intensity = modulationPercent / 100.0;
    const double detune = modulationType == SpaceModulation::cosmic ? intensity : 0.0;

    // The powers keep the lower part of the range subtle. With detune at 0 the depth is 4 and the
    // rate 0.1, at 0.5 they are 4.375 and 0.1375, and at 1 they reach 7 and 0.7.
    reverb.setModulationDepth(3.0 * std::pow(detune, 3.0) + 4.0);
    reverb.setModulationRate(0.6 * std::pow(detune, 4.0) + 0.1);
    filteredChorus.setMix(intensity);
    chorus.setMix(intensity);
    // Full intensity stops at a mix of 0.53, while both choruses go up to 1.
    phaser.setMix(intensity * 0.53);
}
} // namespace kivo::halcyra
