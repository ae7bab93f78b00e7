/*
 * Translates between the host and the effect. beginBlock passes on the host's position and tempo,
 * parameterChanged converts a user value to the number or enum that an engine expects, and a timer
 * writes the space engine's timing to the log. All three work on the one AurvexEffect member,
 * whose TimingReport hands its results from the audio thread to the timer through atomic counters.
 */
#include "products/halcyra/Processor.h"

#include "products/halcyra/Parameters.h"

namespace kivo::halcyra
{
using Aurvex::decibelsToGain;

namespace
{
constexpr double fallbackBpm = 120.0;
constexpr double fastestEchoBpm = 1000.0; // The reverse recorder's shortest beat. The clocks take any tempo.
constexpr int logIntervalMs = 500;

template <typename Choice>
Choice toChoice(double value)
{
    // Cuts to a whole number without a range check, so the value must be a valid index of the
    // enum. The table's ranges and steps of 1 provide that.
    return static_cast<Choice>(static_cast<int>(value));
}
} // namespace

TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : ProcessorBase({.name = "Halcyra", .stateType = "SpaceProgram_1d", .defaultPresetName = "CLEAN START"},
                    parameterTable())
{
    startTimer(logIntervalMs);
}

TemplateEffectAudioProcessor::~TemplateEffectAudioProcessor()
{
    // The callback reads effect, which is destroyed before the Timer base class, so the timer has
    // to stop here.
    stopTimer();
}

void TemplateEffectAudioProcessor::beginBlock()
{
    // Stays in force when there is no transport; the effect then keeps the transport it was last
    // given.
    double echoBpm = fallbackBpm;
    if (const auto position = getTransport())
    {
        const auto signature = position->getTimeSignature().orFallback(juce::AudioPlayHead::TimeSignature{});
        const double hostBpm = position->getBpm().orFallback(fallbackBpm);
        effect.setTransport({.ppqPosition = std::max(0.0, position->getPpqPosition().orFallback(0.0)),
                             .timeSigUpper = static_cast<double>(signature.numerator),
                             .timeSigLower = static_cast<double>(signature.denominator),
                             .bpm = hostBpm,
                             .isPlaying = position->getIsPlaying()});
        // Zero, negative and NaN tempos fail this test and leave 120, because the echo divides by
        // its tempo. A host tempo of 1200 becomes 1000.
        if (hostBpm > 0.0) echoBpm = std::min(hostBpm, fastestEchoBpm);
    }
    effect.getEchoEngine().setBpm(echoBpm);
}

void TemplateEffectAudioProcessor::parameterChanged(const juce::String& id)
{
    const double value = parameters.getParameterValue(id);
    // Meaningful for percentages alone. The ducker and the echo/space balance take the percentage
    // itself instead.
    const double share = value / 100.0;
    SpaceEngine& space = effect.getSpaceEngine();
    EchoEngine& echo = effect.getEchoEngine();

    // Output 80 gives 0.8 * 60 - 48 = 0 dB, 100 gives +12 dB, and 0 gives -48 dB rather than
    // silence. Squaring makes low pre-delays finer: 50 gives 62.5, not 125. Echo Sustain 38 gives
    // about -27.9 dB for the imaginary seventeenth tap. Ids without a branch, such as
    // backgroundTheme, change nothing in the effect.
    if (id == ids::pluginPower) effect.setPluginOn(isOn(value));
    else if (id == ids::spacePower) effect.setSpaceOn(isOn(value));
    else if (id == ids::spaceProgram) space.setProgram(toChoice<SpaceProgram>(value));
    else if (id == ids::spaceLength) space.setLength(std::abs(value));
    else if (id == ids::spacePostEffectIntensity) space.setModulationIntensity(std::abs(value));
    else if (id == ids::spacePostEffectSelected) space.setModulationType(toChoice<SpaceModulation>(value));
    else if (id == ids::spacePreDelay) space.setPreDelay(share * share * 250.0);
    else if (id == ids::spaceDampHi) space.setDampHigh(value);
    else if (id == ids::spaceDampLo) space.setDampLow(value);
    else if (id == ids::spaceWidth) space.setMonoBlend(1.0 - share);
    else if (id == ids::spaceTighten) space.setTighten(share * -2.0);
    else if (id == ids::spaceShimmer) space.setShimmer(share * 9.0 + 1.0);
    else if (id == ids::echoPower) effect.setEchoOn(isOn(value));
    else if (id == ids::echoFeedback) echo.setFeedback(share * 0.5);
    else if (id == ids::echoMode) echo.setFeel(toChoice<EchoFeel>(value));
    else if (id == ids::echoFlavor) effect.setEchoTexture(toChoice<EchoTexture>(value));
    else if (id == ids::echoReverse) echo.setReverse(isOn(value));
    else if (id == ids::echoWidthMode) effect.setWidthMode(toChoice<WidthMode>(value));
    else if (id == ids::echoFilterLo) echo.setLowCut(value);
    else if (id == ids::echoFilerHi) echo.setHighCut(value);
    else if (id == ids::echoVolumeDecay) echo.getMultiTap().setTapGainDecay(share * 37.0 - 42.0);
    else if (id == ids::spaceEchoMix) effect.setDryWetMix(share);
    else if (id == ids::spaceEchoEmphasis) effect.setEchoSpaceBalance(value);
    else if (id == ids::mainSync) effect.setDuckerSync(isOn(value));
    else if (id == ids::mainDucker) effect.setDuckAmount(value);
    else if (id == ids::mainGain) effect.setOutputGain(decibelsToGain(share * 60.0 - 48.0));
    else if (id == ids::glueCompressor) effect.setGlueOn(isOn(value));

    for (std::size_t step = 0; step < ids::echoSteps.size(); ++step)
        if (id == ids::echoSteps[step]) echo.setStepState(step, toChoice<StepState>(value));
}

void TemplateEffectAudioProcessor::timerCallback()
{
    // Several results may have queued up since the last tick, so this drains them until takeResult
    // returns nothing.
    while (const auto result = effect.getTimingReport().takeResult())
    {
        juce::Logger::writeToLog("Samples Measured = " + juce::String(TimingReport::reportInterval)
                                 + " with an average time taken of " + juce::String(result->average) + " per sample.");
        juce::Logger::writeToLog("Rolling chunk avg: " + juce::String(result->rollingAverage));
    }
}
} // namespace kivo::halcyra
