/*
 * Connects the tape effect to the host: it forwards parameter changes, splits blocks into runs and
 * saves the wear's phase with the state. Power, the bypass parameter and the host's bypassed
 * callback all end in one setEnabled, whose fade hides the switch. Both paths run in either case,
 * so the chain and the delay stay current.
 */
#include "products/vyrm/Processor.h"

#include "framework/processor/HostState.h"
#include "products/vyrm/Parameters.h"

#include <charconv>

namespace kivo::vyrm
{
using namespace Aurvex;

namespace
{
constexpr const char* phaseOffsetAttribute = "PHASE_OFFSET";

// The draw is cut to a thousandth of a turn: 12250 leaves 250, which gives 0.25 of a turn, or
// about 1.571 radians. The generator is a copy, so the caller's own does not advance.
double drawPhase(Noise::White generator)
{
    return generator.nextInt() % 1000 / 1000.0 * twoPi;
}
} // namespace

TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Vyrm", .stateType = "Vyrm_1", .defaultPresetName = "START HERE"}, parameterTable()),
      phaseOffset(drawPhase({}))
{}

juce::AudioProcessorParameter* TemplateEffectAudioProcessor::getBypassParameter() const
{
    return parameters.findParameter(ids::hostBypass);
}

void TemplateEffectAudioProcessor::seedNoise(std::uint64_t seed)
{
    Noise::White generator;
    generator.seed(seed);
    phaseOffset = drawPhase(generator);
    effect.seedNoise(seed);
}

void TemplateEffectAudioProcessor::prepare(double sampleRate, int)
{
    // Comes first, because the latency read below is settled by it. The delay and the host must
    // get the same figure, or the bypass would jump in time.
    effect.prepare(sampleRate);
    preparePlayback(sampleRate);
    outputLimiter.setSampleRate(sampleRate);
    dryDelay.setDelay(effect.getLatencySamples());
    setLatencySamples(effect.getLatencySamples());
}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);

    if (id == ids::drive) effect.setDrive(value);
    else if (id == ids::output) effect.setOutput(value);
    else if (id == ids::autoGain) effect.setAutoGain(isOn(value));
    else if (id == ids::mix) effect.setMix(value);
    else if (id == ids::glue) effect.setGlue(value);
    else if (id == ids::wear) effect.setWear(value);
    else if (id == ids::noise) effect.setNoise(value);
    else if (id == ids::model) effect.setModel(isOn(value) ? ModelMode::dual : ModelMode::single);
    else if (id == ids::input) effect.setInputMode(isOn(value) ? InputMode::hot : InputMode::normal);
    else if (id == ids::presence) effect.setPresence(value);
    else if (id == ids::hiShape) effect.setHiShape(value);
    else if (id == ids::loShape) effect.setLoShape(value);
    else if (id == ids::power || id == ids::hostBypass)
    {
        (id == ids::power ? powerOn : hostBypass) = isOn(value);
        // Both flags are kept, so releasing the bypass while Power is off leaves the stage dry.
        setEnabled(powerOn && !hostBypass);
    }
}

void TemplateEffectAudioProcessor::beginBlock()
{
    // Without a transport, the last known state stands.
    if (const auto transport = getTransport()) playing.set(transport->getIsPlaying());
    // Sent with each block, so a phase that was just loaded or seeded reaches the oscillators
    // here, and not from the thread that set it.
    effect.setWearPhase(phaseOffset);
}

void TemplateEffectAudioProcessor::renderBlock(AudioBlock block, bool bypassed)
{
    // Repeated here because only the call itself tells whether the host bypasses this block. An
    // unchanged answer sets the same target again.
    setEnabled(powerOn && !hostBypass && !bypassed);

    forEachRun(block,
               [&](FrameRun run)
               {
                   // Mono is played as an equal pair.
                   if (!block.isStereo()) std::ranges::transform(run, run.begin(), &Stereo::left);
                   process(run);
               });
}

void TemplateEffectAudioProcessor::processWet(FrameRun frames)
{
    effect.process(frames);
    applyTo(frames, outputLimiter);
}

void TemplateEffectAudioProcessor::processDry(FrameRun frames)
{
    applyTo(frames, dryDelay);
}

void TemplateEffectAudioProcessor::writeExtraState(juce::XmlElement& state) const
{
    // JUCE's own form for a double drops the last digits.
    std::array<char, 32> digits{};
    // to_chars writes the shortest digits that read back as the same double, but no terminator.
    // The last element is kept out of its range and the array starts as zeros, so the text still
    // ends.
    std::to_chars(digits.data(), &digits.back(), phaseOffset.load());
    state.setAttribute(phaseOffsetAttribute, digits.data());
}

void TemplateEffectAudioProcessor::readExtraState(const juce::XmlElement& state)
{
    // A state without the attribute leaves the present phase alone; one that cannot be read gives
    // 0.
    if (state.hasAttribute(phaseOffsetAttribute)) phaseOffset = readNumber(state, phaseOffsetAttribute).value_or(0.0);
}
} // namespace kivo::vyrm
