#pragma once
// The column sums of products with SSE2, which every x86-64 processor has: two
// columns per 128-bit register. Part of mpzahl_intern.h, which includes it
// (or mpzahl_portabel.h, which gives the same sums in plain C++).

#include <emmintrin.h>

#include <cstdint>

namespace korvane::mpintern {

// The column sums s[k] = sum x[i]*y[j], i + j = k, k = 0..8 (s[9] is scratch).
inline void Spaltensummen(const std::int64_t* x, const std::int64_t* y, std::uint64_t* s) {
  // Two columns per vector: limbs are below 2^27, so the unsigned 32 x 32 bit
  // product of the low halves is the whole product. ye[k] holds y[2k], y[2k+1]
  // for the even x[i], yu[k] holds y[2k-1], y[2k] (y[-1] = 0) for the odd ones.
  const auto* y128 = reinterpret_cast<const __m128i*>(y);
  const __m128i ye[5] = {_mm_loadu_si128(y128), _mm_loadu_si128(y128 + 1),
                         _mm_loadu_si128(y128 + 2), _mm_loadu_si128(y128 + 3),
                         _mm_set_epi64x(0, y[8])};
  const __m128i yu[5] = {_mm_set_epi64x(y[0], 0),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 1)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 3)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 5)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 7))};
  __m128i summe[5] = {};
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m128i xi = _mm_set1_epi64x(x[i]);
    const __m128i* yy = i % 2 == 0 ? ye : yu;
#pragma GCC unroll 5
    for (int p = i / 2; p < 5; ++p)
      summe[p] = _mm_add_epi64(summe[p], _mm_mul_epu32(xi, yy[p - i / 2]));
  }
  for (int p = 0; p < 5; ++p) _mm_storeu_si128(reinterpret_cast<__m128i*>(s + 2 * p), summe[p]);
}

// The column sums of a * P and a * Q (as Spaltensummen forms them) for the
// padded limbs p, q of the prepared point (p[1 + j] = P.Ziffern[j], p[0] = p[10] = 0):
// every limb of a is broadcast once for both products.
[[gnu::always_inline]] inline void Spaltensummen2(const std::int64_t* a, const std::int64_t* p,
                                                  const std::int64_t* q, std::uint64_t* s,
                                                  std::uint64_t* t) {
  // Column pair (2m, 2m + 1) takes the limbs j = 2m - i and 2m + 1 - i of the
  // point, which are p[1 + 2m - i] and the one after it (j = -1 is p[0] = 0).
  __m128i sp[5] = {}, sq[5] = {};
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m128i ai = _mm_set1_epi64x(a[i]);
#pragma GCC unroll 5
    for (int m = i / 2; m < 5; ++m) {
      const __m128i pj = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1 + 2 * m - i));
      const __m128i qj = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 1 + 2 * m - i));
      sp[m] = _mm_add_epi64(sp[m], _mm_mul_epu32(ai, pj));
      sq[m] = _mm_add_epi64(sq[m], _mm_mul_epu32(ai, qj));
    }
  }
  for (int m = 0; m < 5; ++m) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s + 2 * m), sp[m]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 2 * m), sq[m]);
  }
}

}  // namespace korvane::mpintern
