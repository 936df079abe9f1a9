// Products and the Horner step with their column sums on 256-bit vector units
// (AVX2): four columns, or the same column of four products, per register.
// Compiled for AVX2 function by function (target attributes) and used only
// where the processor has it (Befehlssaetze); the numbers are those of the
// other paths to the last limb, which the kernel's tests check path against path.

#include "core/kernel/mpzahl_horner.h"
#include "core/kernel/mpzahl_intern.h"

#if KORVANE_MP_X86

namespace korvane::mpintern {

namespace {

// Division by 10^8 as a multiplication: t * floor(2^57 / 10^8) and t * ceil(2^57 / 10^8),
// shifted right by 57 bits, bound floor(t / 10^8) from below and, for the sums
// that reach them, hit it (see ZiffernzeilenBreit for the ranges). The lanes
// multiply their low 32 bits, so both factors stay below 2^32.
constexpr int KEHRWERT_BITS = 57;
constexpr std::int64_t BASIS_KEHRWERT_UNTEN = (std::int64_t{1} << KEHRWERT_BITS) / MP_BASIS;
constexpr std::int64_t BASIS_KEHRWERT_OBEN = BASIS_KEHRWERT_UNTEN + 1;
static_assert(BASIS_KEHRWERT_UNTEN == 1441151880 && BASIS_KEHRWERT_OBEN < (std::int64_t{1} << 32));

// Limbs k..k+3 (k = 1, 2, 3) of the eight limbs a, b into v[k - 1].
[[gnu::target("avx2"), gnu::always_inline]] inline void Mitte(__m256i a, __m256i b, __m256i* v) {
  v[1] = _mm256_permute2x128_si256(a, b, 0x21);
  v[0] = _mm256_alignr_epi8(v[1], a, 8);
  v[2] = _mm256_alignr_epi8(b, v[1], 8);
}

// floor(hi 32 bits of t * floor(2^57 / 10^8) / 2^32) for column sums t < 2^57: at most
// floor(t / 10^8) and at most 1 below it (see ZiffernzeilenBreit).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i UntererQuotient(__m256i t,
                                                                           __m256i unten) {
  return _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, KEHRWERT_BITS - 32), unten), 32);
}

// Lanes 1..3 of a and lane 0 of b: the values of the next column for columns 4m..4m+3.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i NaechsteSpalte(__m256i a, __m256i b) {
  return _mm256_alignr_epi8(_mm256_permute2x128_si256(a, b, 0x21), a, 8);
}

// The product of a and b whose digits stand in lane `spur` of the step's digit
// rows (see HornerschrittBreit), as ProduktFrei forms it.
[[gnu::always_inline]] inline Ansicht<4> ProduktInSpur(const TMPZahl& a, const TMPZahl& b,
                                                       const std::int64_t* zeilen, int spur,
                                                       bool& ausserhalb) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return NullAnsicht<4>();
  const std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return NullAnsicht<4>();
  }
  const int voll = zeilen[4 * L + spur] != 0;
  const Ansicht<4> c{zeilen + 4 * (L + 1 - voll) + spur, static_cast<std::int32_t>(e + voll),
                     a.Vorzeichen * b.Vorzeichen};
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

// The carries of column sums s[0..8] (one product per lane, column 8 the
// last) into the digit rows zeilen[L + 1 + r] and the leading column's
// overflow zeilen[L]: T_r = s_r + U_(r+1) (U_9 = 0), digit_r = T_r mod 10^8,
// U_r = floor(T_r / 10^8), without 64-bit division and, as a rule, without a
// chain from column to column:
// - q_r = floor(hi 32 bits of s_r * floor(2^57 / 10^8) / 2^32) is at most
//   floor(s_r / 10^8) and at most 1 below it, so with b_r = s_r - 10^8 q_r + q_(r+1)
//   (below 2 * 10^8 + 9.1 * 10^8), U_r = q_r + w_r, where w_r = floor((b_r + w_(r+1)) / 10^8)
//   is at most 11.
// - For t below 1.1 * 10^9, floor(t * ceil(2^57 / 10^8) / 2^57) is exactly floor(t / 10^8):
//   that gives g_r = floor(b_r / 10^8) and m_r = b_r mod 10^8 for every column at once.
// - w_r = g_r + [m_r + w_(r+1) >= 10^8]: as long as no m_r + g_(r+1) reaches 10^8,
//   w_r = g_r in every column and digit_r = m_r + g_(r+1). A column where it does
//   (m_r within 11 of 10^8, seldom) sends all of them through the chain column by column.
[[gnu::target("avx2"), gnu::always_inline]] inline void ZiffernzeilenBreit(
    const __m256i* s, std::int64_t (*zeilen)[4], __m256i null) {
  const __m256i basis = _mm256_set1_epi64x(MP_BASIS);
  const __m256i grenze = _mm256_set1_epi64x(MP_BASIS - 1);
  const __m256i unten = _mm256_set1_epi64x(BASIS_KEHRWERT_UNTEN);
  const __m256i oben = _mm256_set1_epi64x(BASIS_KEHRWERT_OBEN);
  __m256i q[L + 1], g[L + 1], m[L];
  q[L] = g[L] = null;
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) q[r] = UntererQuotient(s[r], unten);
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    const __m256i b =
        _mm256_add_epi64(_mm256_sub_epi64(s[r], _mm256_mul_epu32(q[r], basis)), q[r + 1]);
    g[r] = _mm256_srli_epi64(_mm256_mul_epu32(b, oben), KEHRWERT_BITS);
    m[r] = _mm256_sub_epi64(b, _mm256_mul_epu32(g[r], basis));
  }
  __m256i voll = null;
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    const __m256i ziffer = _mm256_add_epi64(m[r], g[r + 1]);
    voll = _mm256_or_si256(voll, _mm256_cmpgt_epi64(ziffer, grenze));
    _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L + 1 + r]), ziffer);
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L]), _mm256_add_epi64(q[0], g[0]));
  if (__builtin_expect(_mm256_testz_si256(voll, voll), 1)) return;
  // The chain column by column: t_r = s_r - 10^8 q_r + U_(r+1) < 1.1 * 10^9.
  __m256i uebertrag = null;
  for (int r = L - 1; r >= 0; --r) {
    const __m256i t =
        _mm256_add_epi64(_mm256_sub_epi64(s[r], _mm256_mul_epu32(q[r], basis)), uebertrag);
    const __m256i w = _mm256_srli_epi64(_mm256_mul_epu32(t, oben), KEHRWERT_BITS);
    _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L + 1 + r]),
                       _mm256_sub_epi64(t, _mm256_mul_epu32(w, basis)));
    uebertrag = _mm256_add_epi64(q[r], w);
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L]), uebertrag);
}

}  // namespace

// The product's digits with the column sums four at a time: lane l of group m
// is column 4m + l, the sum of x[i] y[4m + l - i] over i. The four limbs of y
// from position k on (zero outside 0..8) are formed in registers for k = -3..8.
// Columns 9 to 11 come out incomplete and are not read.
[[gnu::target("avx2"), gnu::noinline]] TMPZahl ProduktziffernBreit(const TMPZahl& a,
                                                                   const TMPZahl& b,
                                                                   std::int64_t e) {
  const std::int64_t* x = a.Ziffern;
  const std::int64_t* y = b.Ziffern;
  const __m256i null = _mm256_setzero_si256();
  const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
  const __m256i y4 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + 4));
  const __m256i y8 = _mm256_set_epi64x(0, 0, 0, y[8]);
  __m256i v[12];  // v[3 + k]: limbs k..k+3
  Mitte(null, y0, v);
  v[3] = y0;
  Mitte(y0, y4, v + 4);
  v[7] = y4;
  Mitte(y4, y8, v + 8);
  v[11] = y8;
  __m256i g0 = null, g1 = null, g2 = null;
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m256i xi = _mm256_set1_epi64x(x[i]);
    if (i <= 3) g0 = _mm256_add_epi64(g0, _mm256_mul_epu32(xi, v[3 - i]));
    if (i <= 7) g1 = _mm256_add_epi64(g1, _mm256_mul_epu32(xi, v[7 - i]));
    g2 = _mm256_add_epi64(g2, _mm256_mul_epu32(xi, v[11 - i]));
  }
  // Columns 9 to 11 do not count: the product is cut behind column 8.
  g2 = _mm256_blend_epi32(null, g2, 0x03);

  // The carries of all columns at once, as in ZiffernzeilenBreit, here with the
  // columns side by side in the lanes: "the next column" is a shift by one lane.
  const __m256i basis = _mm256_set1_epi64x(MP_BASIS);
  const __m256i unten = _mm256_set1_epi64x(BASIS_KEHRWERT_UNTEN);
  const __m256i oben = _mm256_set1_epi64x(BASIS_KEHRWERT_OBEN);
  const __m256i q0 = UntererQuotient(g0, unten), q1 = UntererQuotient(g1, unten),
                q2 = UntererQuotient(g2, unten);
  const __m256i b0 =
      _mm256_add_epi64(_mm256_sub_epi64(g0, _mm256_mul_epu32(q0, basis)), NaechsteSpalte(q0, q1));
  const __m256i b1 =
      _mm256_add_epi64(_mm256_sub_epi64(g1, _mm256_mul_epu32(q1, basis)), NaechsteSpalte(q1, q2));
  const __m256i b2 =
      _mm256_add_epi64(_mm256_sub_epi64(g2, _mm256_mul_epu32(q2, basis)), NaechsteSpalte(q2, null));
  const __m256i w0 = _mm256_srli_epi64(_mm256_mul_epu32(b0, oben), KEHRWERT_BITS);
  const __m256i w1 = _mm256_srli_epi64(_mm256_mul_epu32(b1, oben), KEHRWERT_BITS);
  const __m256i w2 = _mm256_srli_epi64(_mm256_mul_epu32(b2, oben), KEHRWERT_BITS);
  const __m256i d0 =
      _mm256_add_epi64(_mm256_sub_epi64(b0, _mm256_mul_epu32(w0, basis)), NaechsteSpalte(w0, w1));
  const __m256i d1 =
      _mm256_add_epi64(_mm256_sub_epi64(b1, _mm256_mul_epu32(w1, basis)), NaechsteSpalte(w1, w2));
  const __m256i d2 =
      _mm256_add_epi64(_mm256_sub_epi64(b2, _mm256_mul_epu32(w2, basis)), NaechsteSpalte(w2, null));
  const __m256i grenze = _mm256_set1_epi64x(MP_BASIS - 1);
  const __m256i ueber = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpgt_epi64(d0, grenze), _mm256_cmpgt_epi64(d1, grenze)),
      _mm256_cmpgt_epi64(d2, grenze));
  // One named result for both ways, formed where the caller wants it.
  TMPZahl c;
  if (__builtin_expect(!_mm256_testz_si256(ueber, ueber), 0)) {
    // A carry runs on across a column: the chain column by column.
    alignas(32) std::uint64_t s[12];
    _mm256_store_si256(reinterpret_cast<__m256i*>(s), g0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(s + 4), g1);
    _mm256_store_si256(reinterpret_cast<__m256i*>(s + 8), g2);
    __asm__ volatile("" : : : "memory");
    c = ZiffernAusSpalten(a, b, e, s);
    return c;
  }
  // The leading column's overflow; when it is not 0 the digits move one limb
  // down and the last one drops (see ZiffernAusSpalten). The stores overlap in
  // that order: the overflow and digit 8 first, then the digits 0..3 and 4..7
  // from limb `voll` on.
  const std::int64_t ueberlauf = _mm256_extract_epi64(q0, 0) + _mm256_extract_epi64(w0, 0);
  const int voll = ueberlauf != 0;
  c.Vorzeichen = static_cast<std::int8_t>(a.Vorzeichen * b.Vorzeichen);
  c.Exponent = static_cast<std::int32_t>(e + voll);
  c.Ziffern[0] = ueberlauf;
  c.Ziffern[L - 1] = _mm256_extract_epi64(d2, 0);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(c.Ziffern + voll), d0);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(c.Ziffern + 4 + voll), d1);
  return c;
}

// All four products of the step at once: lane by lane, column r holds
// X re, X im, Y re and Y im. The limbs of re and im stand as (re_j, im_j, re_j, im_j)
// in one register each, the point's as (x_i, x_i, y_i, y_i), so every partial
// product x_i re_j, x_i im_j, y_i re_j, y_i im_j (i + j <= 8) is one lane of one
// multiplication and no lane is wasted. The sums are the same integers as those
// of Spaltensummen2 (no column exceeds 9 (10^8 - 1)^2 < 2^57), and the four carry
// chains run side by side in the lanes, each giving the digits of its product.
[[gnu::target("avx2")]] void HornerschrittBreit(TMPZahl& re, TMPZahl& im, const THornerpunkt& z,
                                                const TMPZahl& k, bool& ausserhalb) {
  __m256i d[L];
#pragma GCC unroll 4
  for (int j = 0; j + 1 < L; j += 2) {
    // Limb by limb (see LimbsKopieren): re and im were written by the step before.
    d[j] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[j], re.Ziffern[j]));
    d[j + 1] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[j + 1], re.Ziffern[j + 1]));
  }
  d[L - 1] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[L - 1], re.Ziffern[L - 1]));
  __m256i spalte[L];
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    __m256i summe =
        _mm256_mul_epu32(d[r], _mm256_load_si256(reinterpret_cast<const __m256i*>(z.xy[0])));
#pragma GCC unroll 8
    for (int i = 1; i <= r; ++i)
      summe = _mm256_add_epi64(
          summe,
          _mm256_mul_epu32(d[r - i], _mm256_load_si256(reinterpret_cast<const __m256i*>(z.xy[i]))));
    spalte[r] = summe;
  }

  // Digit rows of the four products: nine zero rows, the leading column's
  // overflow, then the digits of columns 0..8 (as ProduktAnsicht lays out one
  // product).
  alignas(32) std::int64_t zeilen[2 * L + 1][4];
  // An opaque zero: a loop storing a known zero would become a call of memset.
  __m256i null;
  __asm__("vpxor %0, %0, %0" : "=x"(null));
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[r]), null);
  ZiffernzeilenBreit(spalte, zeilen, null);
  const std::int64_t* z0 = &zeilen[0][0];
  const Ansicht<4> xre = ProduktInSpur(z.X, re, z0, 0, ausserhalb);
  const Ansicht<4> xim = ProduktInSpur(z.X, im, z0, 1, ausserhalb);
  const Ansicht<4> yre = ProduktInSpur(z.Y, re, z0, 2, ausserhalb);
  const Ansicht<4> yim = ProduktInSpur(z.Y, im, z0, 3, ausserhalb);
  HornerschrittAusProdukten(re, im, k, xre, yim, yre, xim, ausserhalb);
}

}  // namespace korvane::mpintern

#endif
