#pragma once

/** What the chain offers to the editor's plot. All of it is called on the message thread while audio runs. */
namespace kivo::sleekmaro
{
class SpectrumSource
{
public:
    virtual ~SpectrumSource() = default;

    /** The output's level, down to -96 dB. */
    virtual float getMagnitudeDbAt(double frequencyHz) const = 0;
};

class GainCurveSource
{
public:
    virtual ~GainCurveSource() = default;

    /** What the compressor does at a frequency: 0 is nothing, less is reduction. */
    virtual float getGainDbAt(double frequencyHz) const = 0;
};

/** With the parameters and this rate, the pad builds the very `ThresholdCurve` that the compressor uses. */
class SampleRateSource
{
public:
    virtual ~SampleRateSource() = default;

    virtual double getSampleRate() const = 0;
};
} // namespace kivo::sleekmaro
