#pragma once

#include "dsp/dynamics/EnvelopeDetector.h"
#include "framework/processor/ProcessorBase.h"
#include "products/vyrm/AurvexEffect.h"

namespace kivo::vyrm
{
/** Vyrm, the tape machine. Power and the host's bypass fade between two paths of equal latency:

        in --+-- chain -- limiter --+-- out
             +-- delay -------------+
*/
class TemplateEffectAudioProcessor final : public ProcessorBase, private MixableEffectBase
{
public:
    TemplateEffectAudioProcessor();

    const Aurvex::LevelSource& getLevelSource() const { return effect; }

    /** Whether the host's transport ran during the latest block. Safe on any thread. */
    bool isPlaying() const { return playing.get(); }

    juce::AudioProcessorEditor* createEditor() override;
    juce::AudioProcessorParameter* getBypassParameter() const override;
    void seedNoise(std::uint64_t seed) override;

private:
    void prepare(double sampleRate, int) override;
    void beginBlock() override;
    void render(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { renderBlock(main, false); }
    void renderBypassed(Aurvex::AudioBlock main, Aurvex::AudioBlock) override { renderBlock(main, true); }
    void parameterChanged(const juce::String& id) override;
    void writeExtraState(juce::XmlElement& state) const override;
    void readExtraState(const juce::XmlElement& state) override;

    void renderBlock(Aurvex::AudioBlock block, bool bypassed);
    void processWet(Aurvex::FrameRun frames) override;
    void processDry(Aurvex::FrameRun frames) override;

    AurvexEffect effect;
    Aurvex::EnvelopeDetector outputLimiter{{.fadeInMs = 500.0}};
    Aurvex::Delay::DelayInSamples dryDelay;

    bool powerOn = true;
    bool hostBypass = false;
    Aurvex::Published<bool> playing;

    /** Where the wear's oscillators start, in radians: random, so that tracks waver apart, and saved, so that a
        project wavers the same way each time. */
    std::atomic<double> phaseOffset;
};
} // namespace kivo::vyrm
