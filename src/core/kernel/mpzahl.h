#pragma once
// The decimal multi-precision number of the root finder: 72 significant digits
// in nine base-10^8 limbs, truncating arithmetic, and the few operations the
// polynomial routines need.
//
// Platform. The kernel is written for GCC or Clang on a 64-bit processor: it
// uses `unsigned __int128`, GNU attributes and an empty inline-assembler
// statement (also in its portable code), and 64-bit limbs. On x86-64 it adds
// SSE2 column sums (compiled in) and AVX2 and SSE3 paths (chosen at run time,
// see MP_BREITE_VEKTOREN); the CMake option KORVANE_PORTABEL builds the plain
// C++ code alone. Conversions to and from extended values take the 80-bit x87
// `long double` apart directly; values outside that fast range, the rare
// roundings it cannot decide, and every value where `long double` has another
// format go through decimal text and rely on glibc: correctly rounded printf
// ("%.17Le") and strtold_l in the "C" locale.
//
// Every operation is a function on values. What is kept between calls never
// changes a number: the processor path (asked once, switched by
// MP_BREITE_VEKTOREN) and the "C" locale the text conversions read with.
// The iterative operations (MP_INV, MP_NTEWURZEL, and MP_QUOTIENT through
// MP_INV) report argument trouble through the `Meldungen` they are given and
// still return a value, so a calculation always goes on.
//
// Results are reproducible to the last limb: the truncations and the order in
// which partial products are summed are part of the number type, not an
// implementation detail, because the root finder's decisions (multiplicity,
// real versus complex) depend on them. Every processor path gives the same
// numbers.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

class Meldungen;

inline constexpr int MP_LIMBS = 9;                       // Ziffern[0..8]
inline constexpr std::int64_t MP_BASIS = 100000000;      // 10^8 per limb
inline constexpr std::int32_t MP_EXPONENT_GRENZE = 561;  // |Exponent| of any result

// Value = Vorzeichen * sum Ziffern[i] * 10^(8*(Exponent - i)); zero is all limbs 0,
// Exponent 0, Vorzeichen +1. Normalised numbers have Ziffern[0] != 0.
struct TMPZahl {
  std::int8_t Vorzeichen = 1;           // +1 or -1, never 0
  std::int32_t Exponent = 0;            // power of 10^8 of Ziffern[0]
  std::int64_t Ziffern[MP_LIMBS] = {};  // limbs, index 0 most significant

  bool operator==(const TMPZahl&) const = default;
};

// 0.
inline constexpr TMPZahl MP_NULLZAHL{};
// 1.
inline constexpr TMPZahl MP_EINS{1, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}};
// About 10^4489: the result of overflows and of divisions by zero.
inline constexpr TMPZahl MP_MAX{
    1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 0}};
// 10^-63: convergence bound of MP_INV.
inline constexpr TMPZahl MP_EPS_INV{1, -8, {10, 0, 0, 0, 0, 0, 0, 0, 0}};
// 10^-57: relative convergence bound of MP_NTEWURZEL.
inline constexpr TMPZahl MP_EPS_WURZEL{1, -8, {10000000, 0, 0, 0, 0, 0, 0, 0, 0}};
// 10^-1000: coefficients at or below it do not count for the degree.
inline constexpr TMPZahl MP_EPS_GRAD{1, -125, {1, 0, 0, 0, 0, 0, 0, 0, 0}};

// x := 0.
inline void MP_NULL(TMPZahl& x) {
  x = MP_NULLZAHL;
}
// True for zero (every zero test looks at the leading limb only).
inline bool MP_IST_NULL(const TMPZahl& a) {
  return a.Ziffern[0] == 0;
}
// A small non-negative integer (below 10^8) as a number.
TMPZahl MP_GANZ(std::int64_t n);

// v rounded to 18 significant decimal digits; beyond the range zero or MP_MAX.
TMPZahl MP_AUS_EXTENDED(long double v);
// The same, and a number beyond the kernel's range (above MP_MAX, or non-zero
// below 10^-4488) is reported as the kernel's message, not only capped.
TMPZahl MP_AUS_EXTENDED(long double v, Meldungen& meldungen);
// Decimal text "[+|-]digits[.digits][e|E[+|-]digits]" (blanks around it allowed)
// as a number of its first 72 significant digits, the rest cut off as the
// arithmetic cuts. False when the text is no such number. A value beyond the
// range is reported and becomes MP_MAX or 0.
bool MP_AUS_TEXT(std::string_view text, TMPZahl& x, Meldungen& meldungen);
// The extended value nearest to the first 32 digits of a (exponent clamped to +-561).
long double MP_NACH_EXTENDED(const TMPZahl& a);
// The text the kernel's messages show numbers in: sign, the leading limb (1 to 8
// digits), ".", limbs 1 to 7 as 56 digits (the ninth limb is not shown), "E",
// and the power of ten of the leading limb (8 * Exponent) signed in at least
// four digits: "+1.000…000E+0000" for 1, "-50000000.000…000E-0008" for -0.5.
std::string MP_TEXT(const TMPZahl& a);

// |a|.
TMPZahl MP_BETRAG(const TMPZahl& a);
// Sign of a - b: -1, 0 or +1 (operands normalised).
int MP_VERGLEICH(const TMPZahl& a, const TMPZahl& b);

// |a| + |b| with the common sign of a; requires a.Exponent >= b.Exponent and equal signs.
TMPZahl MP_BETRAGSSUMME(const TMPZahl& a, const TMPZahl& b);
// |a| - |b| with sign s; requires |a| > |b| and a.Exponent >= b.Exponent.
TMPZahl MP_BETRAGSDIFFERENZ(const TMPZahl& a, const TMPZahl& b, int s);
// a + b.
TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b);
// a + b, a sum that reaches MP_MAX (the largest number) reported as the kernel's message
// (sums are not capped: one at the top exponent may exceed MP_MAX).
TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen);
// a - b.
TMPZahl MP_DIFFERENZ(const TMPZahl& a, const TMPZahl& b);
// a * b truncated to nine limbs; overflow gives signed MP_MAX, underflow 0.
TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b);
// a * b, an overflow reported as the kernel's message (and MP_MAX as above).
TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen);
// The same product summed partial product by partial product (45 MP_SUMME
// calls); MP_PRODUKT is proven to give the identical number. For tests and benchmarks.
TMPZahl MP_PRODUKT_TEILPRODUKTE(const TMPZahl& a, const TMPZahl& b);
// Building blocks for tight loops such as the root finder's Horner scheme. Each
// gives exactly the number of its clamped counterpart as long as every result
// stays inside the exponent range -561..561; a result outside it sets
// `ausserhalb` (and is then meaningless), and the caller redoes that piece of
// work with the clamped operations. So a loop checks the range once at its end
// instead of clamping after every operation.
//
// a * b as MP_PRODUKT.
TMPZahl MP_PRODUKT_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, bool& ausserhalb);
// a + s*b (s = +1 or -1) as MP_SUMME(a, b) for s = +1 and MP_DIFFERENZ(a, b) for s = -1.
TMPZahl MP_SUMME_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, int s, bool& ausserhalb);
// The multiply-add a*b + s*c*d as MP_SUMME or MP_DIFFERENZ of MP_PRODUKT(a, b) and
// MP_PRODUKT(c, d).
TMPZahl MP_PRODUKTSUMME(const TMPZahl& a, const TMPZahl& b, const TMPZahl& c, const TMPZahl& d,
                        int s, bool& ausserhalb);
// The point z = X + iY of a Horner scheme, prepared once for all steps of a pass: the limbs of
// X and Y with a zero limb before and after them, as the product reads them in pairs, and each
// limb pair as the four lanes (X.Ziffern[i], X.Ziffern[i], Y.Ziffern[i], Y.Ziffern[i]) for
// 256-bit vector units.
struct THornerpunkt {
  TMPZahl X, Y;
  alignas(16) std::int64_t x[MP_LIMBS + 3] = {}, y[MP_LIMBS + 3] = {};  // x[1 + i] = X.Ziffern[i]
  alignas(32) std::int64_t xy[MP_LIMBS][4] = {};

  THornerpunkt(const TMPZahl& X_, const TMPZahl& Y_) : X(X_), Y(Y_) {
    for (int i = 0; i < MP_LIMBS; ++i) {
      x[1 + i] = X.Ziffern[i];
      y[1 + i] = Y.Ziffern[i];
      xy[i][0] = xy[i][1] = X.Ziffern[i];
      xy[i][2] = xy[i][3] = Y.Ziffern[i];
    }
  }
};
// One step of a complex Horner scheme: re := X re - Y im + k and im := Y re + X im, each product
// and sum as MP_PRODUKT_UNBEGRENZT and MP_SUMME_UNBEGRENZT form it (X re - Y im first, then + k).
void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const THornerpunkt& z, const TMPZahl& k,
                      bool& ausserhalb);
// The same step for a point used once.
void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const TMPZahl& X, const TMPZahl& Y,
                      const TMPZahl& k, bool& ausserhalb);
// Products and the Horner step form their column sums with 256-bit vector units (AVX2) where the
// processor has them and with the portable code (SSE2 on x86-64) otherwise; both give the same
// numbers. `erlaubt` = false keeps them on the portable code (for tests and comparisons); the
// result tells whether the wide units are in use. The choice holds for the whole program.
bool MP_BREITE_VEKTOREN(bool erlaubt);
// a / b; b = 0 gives MP_MAX without a message; otherwise a * MP_INV(b).
TMPZahl MP_QUOTIENT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen);
// 1 / a by Newton's iteration; 0 and out-of-range arguments are reported.
TMPZahl MP_INV(const TMPZahl& a, Meldungen& meldungen);
// |a|^(1/n) by Newton's iteration on |a|^(-1/n); the sign of a is ignored.
TMPZahl MP_NTEWURZEL(const TMPZahl& a, int n, Meldungen& meldungen);

}  // namespace korvane
