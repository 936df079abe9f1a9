#pragma once
// The inside of the multi-precision number, shared by its parts and by nobody else:
//   mpzahl_umwandlung.cpp   extended values, decimal text, messages
//   mpzahl_summe.cpp        sums, differences, comparison
//   mpzahl_produkt.cpp      products and the unclamped building blocks
//   mpzahl_horner.cpp       the Horner step (its views in mpzahl_horner.h)
//   mpzahl_kehrwert.cpp     reciprocal, quotient, n-th root
//   mpzahl_rechenweg.cpp    which processor path the products and the Horner step take
// and one file per instruction set for the column sums of a product:
//   mpzahl_portabel.h       plain C++, for every processor
//   mpzahl_sse2.h           two columns per 128-bit register (every x86-64 processor)
//   mpzahl_avx2.cpp         four columns per 256-bit register, chosen at run time
//
// Every part forms its numbers with the blocks below. The product's digits and
// the unclamped sum are inline, so that they are no calls inside the Newton
// iterations; the digit loops of sums stay calls, which keeps those loops small.

#include <atomic>
#include <cstdint>
#include <string>

#include "core/kernel/mpzahl.h"

// The instruction sets compiled in. KORVANE_PORTABEL (the CMake option of that
// name) leaves every one of them out, so that the plain C++ paths, which the
// usual x86-64 build never compiles, are built and tested too.
#if !defined(KORVANE_PORTABEL) && defined(__SSE2__)
#define KORVANE_MP_SSE2 1
#endif
// AVX2 and SSE3 are compiled into single functions (target attributes) and used
// only where the processor has them; see Befehlssaetze.
#if !defined(KORVANE_PORTABEL) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVANE_MP_X86 1
#include <immintrin.h>
#endif

namespace korvane {

class Meldungen;

namespace mpintern {

inline constexpr int L = MP_LIMBS;

// The processor path, chosen in one place
// ---------------------------------------
// What the processor offers beyond the base set the program is compiled for,
// asked once, at the first use (mpzahl_rechenweg.cpp).
struct TBefehlssaetze {
  bool avx2 = false;  // products and the Horner step: four column sums per register
  bool sse3 = false;  // the reciprocal's start value: truncating conversion without x87 mode switch
};
TBefehlssaetze BefehlssaetzeErfragen();
inline const TBefehlssaetze& Befehlssaetze() {
  static const TBefehlssaetze b = BefehlssaetzeErfragen();
  return b;
}

// Whether products and the Horner step take their column sums from 256-bit
// vector units: what the processor offers, unless MP_BREITE_VEKTOREN(false)
// keeps them on the other path. Read on every product; relaxed, since either
// path gives the same numbers.
extern std::atomic<bool> breiteVektoren;
inline bool BreiteVektorenAn() {
#if KORVANE_MP_X86
  return breiteVektoren.load(std::memory_order_relaxed);
#else
  return false;
#endif
}

// Helpers of every part
// ---------------------

inline TMPZahl MitVorzeichen(TMPZahl a, int vorzeichen) {
  a.Vorzeichen = static_cast<std::int8_t>(vorzeichen < 0 ? -1 : 1);
  return a;
}

// Keeps every result inside the exponent range the rest of the program relies
// on: MP_NACH_EXTENDED and MP_INV treat |Exponent| > 561 as out of range, so a
// value that carried past it must not travel on as an ordinary number. In
// place, for a result just formed (no copy of it), or on a copy.
void Begrenze(TMPZahl& a);

inline TMPZahl Begrenzt(TMPZahl a) {
  Begrenze(a);
  return a;
}

inline bool AusserhalbDesBereichs(const TMPZahl& a) {
  return a.Exponent > MP_EXPONENT_GRENZE || a.Exponent < -MP_EXPONENT_GRENZE;
}

// A beep and the error text (mpzahl_umwandlung.cpp).
void Piepen(Meldungen& m, const std::string& text);
// The message for a number that the kernel cannot hold: `wert` is shown as it came.
void BereichMelden(Meldungen& meldungen, bool zuGross, const char* funktion,
                   const std::string& wert);

// Copies nine limbs one 64-bit word at a time. Limbs are mostly stored one by
// one a moment before they are copied, and the processor cannot pass such
// stores on to a wider load: a vector copy would wait until they reach the
// cache.
[[gnu::always_inline]] inline void LimbsKopieren(std::int64_t* ziel, const std::int64_t* quelle) {
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    std::int64_t limb = quelle[r];
    __asm__("" : "+r"(limb));  // keeps the copy from being merged into vector moves
    ziel[r] = limb;
  }
}

// The digits of sums
// ------------------
// Limbs are 0..10^8-1, so a limb sum with its carry stays below 2 * 10^8 and
// every carry or borrow is 0 or 1. The carries and the final shift are
// formed without branches: which way they go depends on the digits alone and
// cannot be predicted.

// The digits of |a| + |b| (a.Exponent >= b.Exponent) with the sign of a, not yet clamped.
// Calls, not inline: the Newton iterations and the multiply-add stay small enough
// to run from the fastest cache (mpzahl_summe.cpp).
TMPZahl Betragssumme(const TMPZahl& a, const TMPZahl& b);
// The digits of |a| - |b| (|a| > |b|, a.Exponent >= b.Exponent) with sign s, not yet clamped.
TMPZahl Betragsdifferenz(const TMPZahl& a, const TMPZahl& b, int s);

// Sign of |a| - |b| for normalised non-zero operands.
inline int Betragsvergleich(const TMPZahl& a, const TMPZahl& b) {
  if (a.Exponent != b.Exponent) return a.Exponent < b.Exponent ? -1 : 1;
  for (int i = 0; i < L; ++i)
    if (a.Ziffern[i] != b.Ziffern[i]) return a.Ziffern[i] < b.Ziffern[i] ? -1 : 1;
  return 0;
}

// MP_SUMME and MP_DIFFERENZ reach their digits through up to three calls of
// each other; spelled out, a + s*b is: equal effective signs add the
// magnitudes (the operand with the larger exponent first), different ones
// subtract the smaller magnitude from the larger and keep the larger one's
// sign, equal magnitudes give +0. Not clamped: a result outside the range sets
// `ausserhalb`.
[[gnu::always_inline]] inline TMPZahl SummeFrei(const TMPZahl& a, const TMPZahl& b, int s,
                                                bool& ausserhalb) {
  if (MP_IST_NULL(b)) return MP_IST_NULL(a) ? MP_NULLZAHL : a;
  const int vb = s * b.Vorzeichen;
  if (MP_IST_NULL(a)) return MitVorzeichen(b, vb);
  TMPZahl c;
  if (a.Vorzeichen == vb) {
    c = a.Exponent >= b.Exponent ? Betragssumme(a, b) : Betragssumme(MitVorzeichen(b, vb), a);
  } else {
    const int v = Betragsvergleich(a, b);
    if (v == 0) return MP_NULLZAHL;
    c = v > 0 ? Betragsdifferenz(a, b, a.Vorzeichen) : Betragsdifferenz(b, a, vb);
  }
  ausserhalb |= AusserhalbDesBereichs(c);
  return c;
}

}  // namespace mpintern
}  // namespace korvane

// The column sums of products, one instruction set each.
#if KORVANE_MP_SSE2
#include "core/kernel/mpzahl_sse2.h"
#else
#include "core/kernel/mpzahl_portabel.h"
#endif

namespace korvane::mpintern {

// The digits of products
// ----------------------
// Summing the partial products one by one (smallest positions first) truncates
// only once the running sum reaches 10^8 in its leading limb, and from then on
// every later partial product has lost exactly the digits below the ninth limb
// of the final result. So the result equals the exact sum of all partial
// products a[i]*b[j] with i + j <= 8, normalised once and cut below the ninth
// limb. Column sums stay below 9 * 10^16, well inside 64 bits; with the carry
// from the column below (under 10^9) they stay exact in unsigned arithmetic,
// and the digits of an exact integer do not depend on how it was summed.

// The digits of a * b for non-zero operands from its column sums s, with
// e = a.Exponent + b.Exponent, not yet clamped.
[[gnu::always_inline]] inline TMPZahl ZiffernAusSpalten(const TMPZahl& a, const TMPZahl& b,
                                                        std::int64_t e, const std::uint64_t* s) {
  using U = std::uint64_t;
  constexpr U BASIS = MP_BASIS;
  // A leading column of 10^8 and more moves the digits one limb down; the last
  // one drops. w holds the overflow of the leading column, its limb and the
  // rest: the digits start at w[0] with an overflow and at w[1] (the overflow
  // being 0) without. One carry chain from the last column up writes them.
  std::int64_t w[L + 1];
  U uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const U t = s[r] + uebertrag;
    uebertrag = t / BASIS;
    w[r + 1] = static_cast<std::int64_t>(t - uebertrag * BASIS);
  }
  const U s0 = s[0] + uebertrag;
  const int voll = s0 >= BASIS;
  w[0] = static_cast<std::int64_t>(s0 / BASIS);
  w[1] = static_cast<std::int64_t>(s0 % BASIS);
  TMPZahl c;
  c.Vorzeichen = static_cast<std::int8_t>(a.Vorzeichen * b.Vorzeichen);
  c.Exponent = static_cast<std::int32_t>(e + voll);
  for (int r = 0; r < L; ++r) c.Ziffern[r] = w[r + 1 - voll];
  return c;
}

#if KORVANE_MP_X86
// The same digits from column sums on 256-bit vector units (mpzahl_avx2.cpp);
// only where Befehlssaetze().avx2.
[[gnu::target("avx2")]] TMPZahl ProduktziffernBreit(const TMPZahl& a, const TMPZahl& b,
                                                    std::int64_t e);
#endif

// The digits of a * b for non-zero operands, with e = a.Exponent + b.Exponent, not yet clamped.
[[gnu::always_inline]] inline TMPZahl Produktziffern(const TMPZahl& a, const TMPZahl& b,
                                                     std::int64_t e) {
#if KORVANE_MP_X86
  if (BreiteVektorenAn()) return ProduktziffernBreit(a, b, e);
#endif
  std::uint64_t s[L + 1];
  Spaltensummen(a.Ziffern, b.Ziffern, s);
  return ZiffernAusSpalten(a, b, e, s);
}

// a * b as MP_PRODUKT, not clamped: a result outside the range sets `ausserhalb`.
[[gnu::always_inline]] inline TMPZahl ProduktFrei(const TMPZahl& a, const TMPZahl& b,
                                                  bool& ausserhalb) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return MP_NULLZAHL;
  }
  TMPZahl c = Produktziffern(a, b, e);
  ausserhalb |= AusserhalbDesBereichs(c);
  return c;
}

}  // namespace korvane::mpintern
