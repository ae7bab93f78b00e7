#pragma once

#include "dsp/math/Stereo.h"

namespace kivo::halcyra
{
/** One stereo frame of the low band and one of the high band, as four floats in an SSE register. The lanes are
    left low, left high, right low, right high. Arithmetic works per lane. */
class BandFrame
{
public:
    BandFrame() = default;
    explicit BandFrame(double all) : lanes(_mm_set1_ps(static_cast<float>(all))) {}

    static BandFrame ofBands(Aurvex::Stereo low, Aurvex::Stereo high)
    {
        return BandFrame(_mm_unpacklo_ps(narrowed(low), narrowed(high)));
    }

    /** The left channel of one frame with the right channel of another. */
    static BandFrame ofChannels(BandFrame left, BandFrame right)
    {
        return BandFrame(_mm_shuffle_ps(left.lanes, right.lanes, _MM_SHUFFLE(3, 2, 1, 0)));
    }

    BandFrame withChannelsSwapped() const { return BandFrame(_mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(1, 0, 3, 2))); }

    Aurvex::Stereo sumOfBands() const
    {
        const __m128 sums = _mm_add_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(2, 3, 0, 1)));
        return {_mm_cvtss_f32(sums), _mm_cvtss_f32(_mm_movehl_ps(sums, sums))};
    }

    friend BandFrame operator+(BandFrame a, BandFrame b) { return BandFrame(_mm_add_ps(a.lanes, b.lanes)); }
    friend BandFrame operator-(BandFrame a, BandFrame b) { return BandFrame(_mm_sub_ps(a.lanes, b.lanes)); }
    friend BandFrame operator*(BandFrame a, BandFrame b) { return BandFrame(_mm_mul_ps(a.lanes, b.lanes)); }

    BandFrame& operator+=(BandFrame other) { return *this = *this + other; }

private:
    explicit BandFrame(__m128 value) : lanes(value) {}

    static __m128 narrowed(Aurvex::Stereo x) { return _mm_cvtpd_ps(_mm_set_pd(x.right(), x.left())); }

    __m128 lanes = _mm_setzero_ps();
};
} // namespace kivo::halcyra
