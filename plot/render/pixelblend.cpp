/*
 * Blends a row of premultiplied ARGB pixels source-over onto another. With SSE2 it takes four
 * pixels at a time and does the rest one at a time, and both paths give the same bytes.
 */
#include "plot/render/pixelblend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plot {

void BlendOver(const QRgb* in, QRgb* out, int length) {
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time, each channel in a 16-bit lane, with the same rounding as ByteMul.
    const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i all = _mm_set1_epi32(255);
    const __m128i half = _mm_set1_epi16(0x80);
    for (; i + 4 <= length; i += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        // The factor 255 minus the source alpha is copied into both 16-bit halves of each pixel,
        // so one multiply scales two channels. An opaque source gives a factor of 0, which leaves
        // the source itself, as BlendPixelOver's shortcut does.
        __m128i alpha = _mm_sub_epi32(all, _mm_srli_epi32(source, 24));
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        __m128i redBlue = _mm_mullo_epi16(_mm_and_si128(target, lowBytes), alpha);
        __m128i alphaGreen = _mm_mullo_epi16(_mm_srli_epi16(target, 8), alpha);
        redBlue = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(redBlue, _mm_srli_epi16(redBlue, 8)), half), 8);
        alphaGreen = _mm_add_epi16(_mm_add_epi16(alphaGreen, _mm_srli_epi16(alphaGreen, 8)), half);
        // The high byte of each lane is the rounded product, and it already sits where green and
        // alpha belong.
        alphaGreen = _mm_andnot_si128(lowBytes, alphaGreen);
        const __m128i blended = _mm_add_epi32(source, _mm_or_si128(redBlue, alphaGreen));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), blended);
    }
#endif
    for (; i < length; ++i)
        out[i] = BlendPixelOver(in[i], out[i]);
}

}  // namespace plot
