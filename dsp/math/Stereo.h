#pragma once

#include <emmintrin.h>

#include <algorithm>

namespace Aurvex
{
/** One stereo frame in an SSE2 register: both channels for the price of one. Arithmetic works per channel. */
class Stereo
{
public:
    Stereo() = default;
    Stereo(double left, double right) : lanes(_mm_set_pd(right, left)) {}

    /** Implicit, so that a gain or an offset applies to both channels. */
    Stereo(double both) : lanes(_mm_set1_pd(both)) {}

    double left() const { return _mm_cvtsd_f64(lanes); }
    double right() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(lanes, lanes)); }
    double mid() const { return (left() + right()) * 0.5; }
    double side() const { return (left() - right()) * 0.5; }

    Stereo swapped() const { return Stereo(_mm_shuffle_pd(lanes, lanes, 1)); }
    Stereo magnitudes() const { return Stereo(_mm_andnot_pd(_mm_set1_pd(-0.0), lanes)); }
    double meanMagnitude() const { return magnitudes().mid(); }
    double peakMagnitude() const { return std::max(magnitudes().left(), magnitudes().right()); }

    friend Stereo operator+(Stereo a, Stereo b) { return Stereo(_mm_add_pd(a.lanes, b.lanes)); }
    friend Stereo operator-(Stereo a, Stereo b) { return Stereo(_mm_sub_pd(a.lanes, b.lanes)); }
    friend Stereo operator*(Stereo a, Stereo b) { return Stereo(_mm_mul_pd(a.lanes, b.lanes)); }
    friend Stereo operator/(Stereo a, Stereo b) { return Stereo(_mm_div_pd(a.lanes, b.lanes)); }

    Stereo& operator+=(Stereo other) { return *this = *this + other; }
    Stereo& operator*=(Stereo other) { return *this = *this * other; }

private:
    explicit Stereo(__m128d value) : lanes(value) {}

    __m128d lanes = _mm_setzero_pd();
};

/** Mid/side encoding or decoding without scaling. */
inline Stereo sumAndDifference(Stereo x)
{
    return {x.left() + x.right(), x.left() - x.right()};
}

inline Stereo sumAndDifferenceHalved(Stereo x)
{
    return {x.mid(), x.side()};
}

/** `from` at a share of 0 and `to` at a share of 1, both exactly. */
template <typename Sample>
Sample crossfade(Sample from, Sample to, double share)
{
    return from * (1.0 - share) + to * share;
}
} // namespace Aurvex
