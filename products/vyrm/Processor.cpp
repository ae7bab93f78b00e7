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
    effect.prepare(sampleRate);
    prepareMix(sampleRate);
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
        setEnabled(powerOn && !hostBypass);
    }
}

void TemplateEffectAudioProcessor::beginBlock()
{
    if (const auto transport = getTransport()) playing.set(transport->getIsPlaying());
    effect.setWearPhase(phaseOffset);
}

void TemplateEffectAudioProcessor::renderBlock(AudioBlock block, bool bypassed)
{
    setEnabled(powerOn && !hostBypass && !bypassed);

    // Mono is played as an equal pair. The left side is stored last, so it is the one that stays.
    float* const left = block.channels[0];
    float* const right = block.channels[block.isStereo() ? 1 : 0];
    const auto length = static_cast<std::size_t>(block.numSamples);

    for (std::size_t start = 0; start < length; start += maxFrames)
    {
        const Frames frames(workBuffer.data(), std::min(maxFrames, length - start));
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = {left[start + i], right[start + i]};

        process(frames);

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            right[start + i] = static_cast<float>(frames[i].right());
            left[start + i] = static_cast<float>(frames[i].left());
        }
    }
}

void TemplateEffectAudioProcessor::processWet(Frames frames)
{
    effect.process(frames);
    for (Stereo& frame : frames)
        frame = outputLimiter.process(frame);
}

void TemplateEffectAudioProcessor::processDry(Frames frames)
{
    for (Stereo& frame : frames)
        frame = dryDelay.process(frame);
}

void TemplateEffectAudioProcessor::writeExtraState(juce::XmlElement& state) const
{
    // JUCE's own form for a double drops the last digits.
    std::array<char, 32> digits{};
    std::to_chars(digits.data(), &digits.back(), phaseOffset.load());
    state.setAttribute(phaseOffsetAttribute, digits.data());
}

void TemplateEffectAudioProcessor::readExtraState(const juce::XmlElement& state)
{
    if (state.hasAttribute(phaseOffsetAttribute)) phaseOffset = readNumber(state, phaseOffsetAttribute).value_or(0.0);
}
} // namespace kivo::vyrm
