/*
 * Adds up a threshold in dB from shelf offsets and a peaking filter's response, on a logarithmic
 * frequency axis. The constructor turns the centre and both peaks into axis positions and filter
 * coefficients, so that a query only has to evaluate them. A query holds its frequency to the
 * audible range, picks the half of the axis it falls in, and clamps the sum last.
 */
#include "dsp/spectral/ThresholdCurve.h"

#include "dsp/filters/PeakingSection.h"
#include "dsp/math/Constants.h"

namespace Aurvex
{
namespace
{
const double audibleOctaves = fastLog2(AudibleRange::highestHz / AudibleRange::lowestHz);

double audible(double frequencyHz)
{
    return std::clamp(frequencyHz, AudibleRange::lowestHz, AudibleRange::highestHz);
}

/** How far `x` has come from `start` to `end`. With no way to go it has not left. */
double progress(double x, double start, double end)
{
    return end != start ? (x - start) / (end - start) : 0.0;
}

// For t within 0..1. The slope is 0 at both ends, so the two shelves meet at the centre without a
// kink.
double smoothStep(double t)
{
    return t * t * (3.0 - 2.0 * t);
}
} // namespace

double AudibleRange::positionOf(double frequencyHz)
{
    return fastLog2(frequencyHz / lowestHz) / audibleOctaves;
}

double AudibleRange::frequencyAt(double position)
{
    return lowestHz * fastExp2(position * audibleOctaves);
}

ThresholdCurve::ThresholdCurve(const ThresholdShape& thresholdShape, double sampleRate)
    : shape(thresholdShape), radiansPerHz(twoPi / sampleRate),
      centerPosition(AudibleRange::positionOf(audible(shape.centerHz)))
{
    for (std::size_t i = 0; i < shape.peaks.size(); ++i)
    {
        const PeakNode& peak = shape.peaks[i];
        peakPositions[i] = AudibleRange::positionOf(peak.frequencyHz);
        peakSections[i] = designPeakingSection(peak.frequencyHz, peak.q, peak.offsetDb, sampleRate);
    }
}

double ThresholdCurve::thresholdAt(double frequencyHz) const
{
    const double hz = audible(frequencyHz);
    const double x = AudibleRange::positionOf(hz);

    const std::size_t half = x < centerPosition ? 0 : 1;
    const double start = half == 0 ? 0.0 : centerPosition;
    const double end = half == 0 ? centerPosition : 1.0;
    // Rises in a straight line from either edge of the half to the peak. With the centre at 0.5
    // and the peak at 0.4, positions 0.2 and 0.45 both give 0.5. It is 0 at both edges only if the
    // peak lies inside its half.
    const double weight = progress(x, x <= peakPositions[half] ? start : end, peakPositions[half]);

    const double peakDb = biquadMagnitudeDb(peakSections[half], hz * radiansPerHz);
    return std::clamp(shelvesAt(x) + peakDb * weight, silenceDb, 0.0);
}

double ThresholdCurve::thresholdWithoutPeaksAt(double frequencyHz) const
{
    return std::clamp(shelvesAt(AudibleRange::positionOf(audible(frequencyHz))), silenceDb, 0.0);
}

double ThresholdCurve::shelvesAt(double position) const
{
    const bool low = position < centerPosition;
    // Progress runs from the outer end to the centre, so the shelf counts in full at the end. A
    // quarter of the way in, smoothStep gives 0.156 and the share is 0.844.
    const double share = 1.0 - smoothStep(progress(position, low ? 0.0 : 1.0, centerPosition));
    return shape.thresholdDb + (low ? shape.lowShelfOffsetDb : shape.highShelfOffsetDb) * share;
}
} // namespace Aurvex
