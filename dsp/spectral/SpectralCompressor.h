#pragma once

#include "dsp/math/Constants.h"
#include "dsp/math/Decibels.h"
#include "dsp/math/TimeConstant.h"
#include "dsp/metering/Published.h"
#include "dsp/spectral/FocusSmoother.h"
#include "dsp/spectral/PhaseVocoderStereoSC.h"
#include "dsp/spectral/ThresholdCurve.h"

namespace Aurvex
{
/** Compresses every frequency bin on its own. Once per frame:

        bin level -- excess over the threshold curve, at 4:1 -- attack and release -- blur across frequency -- gain

    A derived class decides how the gains reach the spectra. */
template <std::size_t frameSize>
class SpectralCompressor : public Vocoder::PhaseVocoderStereoSC<frameSize>
{
public:
    /** Forgets stored audio and keeps the gain reduction. */
    void prepare(double newSampleRate)
    {
        sampleRate = newSampleRate;
        attackCoefficient = glideCoefficient(attackMs, sampleRate / samplesPerStep, Glide::oneTimeConstant);
        releaseCoefficient = glideCoefficient(releaseMs, sampleRate / samplesPerStep, Glide::oneTimeConstant);
        focus.setSampleRate(sampleRate);
        thresholdsAreStale = true;
        this->restart();
    }

    /** The curve is rebuilt when the next frame needs it, however often it is set until then. */
    void setThresholdShape(const ThresholdShape& newShape)
    {
        shape = newShape;
        thresholdsAreStale = true;
    }

    void setBlur(double blur) { focus.setBlur(blur); }

    /** Forgets stored audio and the published gains. */
    void clear()
    {
        this->clearFrames();
        for (auto& power : gainCurve)
            power.set(1.0f);
    }

    /** The last frame's gain at a frequency, given as a share of the sample rate. Safe on any thread. */
    float getGainDbAt(double cyclesPerSample) const
    {
        const double place = std::clamp(cyclesPerSample, 0.0, 0.5) * frameSize;
        const std::size_t bin = std::min(static_cast<std::size_t>(place), numBins - 2);
        const auto gainDb = [this](std::size_t i) { return gainToDecibels(std::sqrt(gainCurve[i].get())); };
        return static_cast<float>(crossfade(gainDb(bin), gainDb(bin + 1), place - static_cast<double>(bin)));
    }

protected:
    using Spectrum = HalfSpectrum<frameSize>;
    static constexpr std::size_t numBins = Spectrum::numBins;
    using BinValues = std::array<double, numBins>;

    struct Options
    {
        WindowShape window;
        double detectorGain;
        AverageEdges edges;
    };

    explicit SpectralCompressor(Options options)
        : Vocoder::PhaseVocoderStereoSC<frameSize>(options.window), detectorGain(options.detectorGain),
          focus(options.edges)
    {
        prepare(defaultSampleRate);
        clear();
    }

    /** Applies the gains, and publishes what it has really applied to each bin. */
    virtual void applyGains(const BinValues& gains, Spectrum& left, Spectrum& right) = 0;

    void publishSquaredGain(std::size_t bin, double squaredGain)
    {
        gainCurve[bin].set(static_cast<float>(squaredGain));
    }

private:
    void processSpectra(Spectrum& left, Spectrum& right, const Spectrum* sideChain) final
    {
        if (thresholdsAreStale) updateThresholdCurve();

        if (sideChain != nullptr) measureLevels(*sideChain, *sideChain);
        else measureLevels(left, right);

        // The blur reaches beyond half the sample rate, where the levels mirror but the thresholds do not.
        for (std::size_t bin = 0; bin < numBins; ++bin)
            follow(bin, levelsDb[bin]);
        for (std::size_t bin = numBins; bin < frameSize; ++bin)
            follow(bin, levelsDb[frameSize - bin]);

        focus.process(reductionsDb, binGains);
        for (double& gain : binGains)
            gain = decibelsToGain(-gain);
        applyGains(binGains, left, right);
    }

    void updateThresholdCurve()
    {
        const ThresholdCurve curve(shape, sampleRate);
        const double highestDb = curve.thresholdAt(AudibleRange::highestHz);
        for (std::size_t bin = 0; bin < frameSize; ++bin)
        {
            const double hz = sampleRate / frameSize * static_cast<double>(bin);
            thresholdsDb[bin] = hz < AudibleRange::highestHz ? curve.thresholdAt(hz) : highestDb;
        }
        thresholdsAreStale = false;
    }

    void measureLevels(const Spectrum& a, const Spectrum& b)
    {
        for (std::size_t bin = 0; bin < numBins; ++bin)
            levelsDb[bin] = std::max((a.magnitude(bin) + b.magnitude(bin)) * 0.5 * detectorGain, silenceGain);
        for (double& level : levelsDb)
            level = fastLog2(level) * decibelsPerDoubling;
    }

    void follow(std::size_t bin, double levelDb)
    {
        const double change = std::max(levelDb - thresholdsDb[bin], 0.0) * (1.0 - 1.0 / ratio) - reductionsDb[bin];
        reductionsDb[bin] += std::max(change * attackCoefficient, change * releaseCoefficient); // Attack is faster.
    }

    static constexpr double ratio = 4.0;
    static constexpr double attackMs = 50.0;
    static constexpr double releaseMs = 500.0;

    /** The times are voiced for a step every 1024 samples. Frames come twice as often, which halves them. */
    static constexpr double samplesPerStep = 1024.0;

    const double detectorGain;
    double sampleRate = defaultSampleRate;
    double attackCoefficient = 1.0;
    double releaseCoefficient = 1.0;

    ThresholdShape shape;
    bool thresholdsAreStale = true;
    std::array<double, frameSize> thresholdsDb{}, reductionsDb{};
    BinValues levelsDb{}, binGains{};
    FocusSmoother<frameSize> focus;

    /** Squared gains, so that only a reader pays for roots and logarithms. */
    std::array<Published<float>, numBins> gainCurve;
};
} // namespace Aurvex
