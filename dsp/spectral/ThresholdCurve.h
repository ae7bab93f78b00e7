#pragma once

#include "dsp/filters/BiquadDesign.h"

#include <array>

namespace Aurvex
{
/** The logarithmic axis from 20 Hz (position 0) to 20 kHz (position 1). */
namespace AudibleRange
{
inline constexpr double lowestHz = 20.0;
inline constexpr double highestHz = 20000.0;

double positionOf(double frequencyHz);
double frequencyAt(double position);
} // namespace AudibleRange

struct PeakNode
{
    double frequencyHz;
    double offsetDb = 0.0;
    double q = 0.5;

    bool operator==(const PeakNode&) const = default;
};

struct ThresholdShape
{
    double thresholdDb = 0.0;
    double centerHz = 632.0;                            ///< Here the curve is at `thresholdDb`.
    double lowShelfOffsetDb = 0.0;                      ///< Reached at 20 Hz.
    double highShelfOffsetDb = 0.0;                     ///< Reached at 20 kHz.
    std::array<PeakNode, 2> peaks{{{316.0}, {1264.0}}}; ///< One below the centre, one above.

    bool operator==(const ThresholdShape&) const = default;
};

/** A spectral compressor's threshold across frequency, between -96 and 0 dB.

    From the centre it bends smoothly to a shelf at either end. Each half adds the response of a peaking filter, in
    full at that filter's frequency and fading to nothing at the centre and at the end. */
class ThresholdCurve
{
public:
    ThresholdCurve(const ThresholdShape& shape, double sampleRate);

    /** Frequencies outside the audible range count as its nearer end. */
    double thresholdAt(double frequencyHz) const;
    double thresholdWithoutPeaksAt(double frequencyHz) const;

private:
    double shelvesAt(double position) const;

    ThresholdShape shape;
    double radiansPerHz;
    double centerPosition;
    std::array<double, 2> peakPositions{};
    std::array<BiquadCoefficients, 2> peakSections{};
};
} // namespace Aurvex
