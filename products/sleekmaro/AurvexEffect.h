/*
 * Declares the audio chain and the three read-only views of it that the editor's plot draws from.
 * `processBlock` hands each sample to `processSample`, which picks an engine and the delay that
 * matches it. The mode and the sample rate are wrapped in `Published`, since the display getters
 * read them while audio runs.
 */
#pragma once

#include "dsp/Effect.h"
#include "dsp/delay/DelayInSamplesStaticStereo.h"
#include "dsp/metering/PeakRmsMeter.h"
#include "dsp/smoothing/SmoothedLevel.h"
#include "dsp/spectral/Compressor.h"
#include "dsp/spectral/Compressor3.h"
#include "dsp/spectral/SpectrumAnalyser.h"
#include "products/sleekmaro/DisplaySources.h"
#include "products/sleekmaro/SoloFilter.h"

namespace kivo::sleekmaro
{
enum class AlgoMode
{
    classic,
    highRes
};

/** Sleekmaro's chain.

        side chain ------+
        in --+-- spectral compressor -- Output -- make-up -- meter -- Solo --+-- on/off -- analyser -- out
             +-- delay of the same length -----------------------------------+
*/
class AurvexEffect final : public SpectrumSource, public GainCurveSource, public SampleRateSource
{
public:
    using ClassicEngine = Aurvex::Compressor<1024>;
    using HighResEngine = Aurvex::Compressor3<2048>;

    // Goes before the first block, as the engines, smoothers, filters and meters all take their
    // rate from it.
    void setSampleRate(double sampleRate);

    /** The side chain may have any number of channels, or none. */
    void processBlock(Aurvex::AudioBlock main, Aurvex::AudioBlock sideChain);

    // Sets only the target of a crossfade, so the chain keeps running while it is off and comes
    // back without a click.
    void setPower(bool on) { power.setTarget(on ? 1.0 : 0.0); }
    void setThresholdShape(const Aurvex::ThresholdShape& newShape);
    void setFocus(double blur); ///< From 1, one gain for all bins, down to 0.
    void setSideChain(bool on);
    // Solo filters what is heard, after the meter, and leaves the dry path alone.
    void setSolo(bool on) { solo = on; }
    void setSelectedNode(Node node);
    // Takes a linear factor, not decibels.
    void setOutputGain(double gain) { outputLevel.setGain(gain); }
    void setAlgoMode(AlgoMode mode);

    // Follows the current mode, so ask again after `setAlgoMode`.
    int getLatencySamples() const;

    float getMagnitudeDbAt(double frequencyHz) const override;
    float getGainDbAt(double frequencyHz) const override;
    double getSampleRate() const override { return publishedSampleRate.get(); }
    const Aurvex::PeakRmsSource& getPeakRmsSource() const { return meter; }

private:
    Aurvex::Stereo processSample(Aurvex::Stereo x, double sideChain);
    void updateMakeupGain();

    // Kept so that a new node or side chain setting can be applied without the curve being sent
    // again.
    Aurvex::ThresholdShape shape;
    Node selectedNode = Node::none;
    bool sideChainOn = false;
    bool solo = false;
    Aurvex::Published<AlgoMode> algoMode{AlgoMode::classic};
    Aurvex::Published<double> publishedSampleRate{48000.0};

    ClassicEngine classicEngine;
    HighResEngine highResEngine;
    // Each delay takes its length from its engine's own constant, so the dry and wet paths stay
    // aligned if that constant changes.
    Aurvex::Delay::DelayInSamplesStaticStereo<ClassicEngine::latency> dryDelayShort;
    Aurvex::Delay::DelayInSamplesStaticStereo<HighResEngine::latency> dryDelayLong;

    Aurvex::SmoothedLevel outputLevel{-48.0};
    Aurvex::SmoothedValue makeupGain{{.start = 0.0}};
    Aurvex::SmoothedValue power{{.start = 0.0}};
    SoloFilter soloFilter;

    Aurvex::PeakRmsMeter meter;
    Aurvex::SpectrumAnalyser outputAnalyser;
};
} // namespace kivo::sleekmaro
