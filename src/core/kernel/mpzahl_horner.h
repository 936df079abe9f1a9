#pragma once
// The views of the Horner step, shared by its two ways: the portable one
// (mpzahl_horner.cpp) and the one on 256-bit vector units (mpzahl_avx2.cpp).

#include <cstdint>

#include "core/kernel/mpzahl_intern.h"

namespace korvane::mpintern {

// The Horner step keeps its intermediate numbers as views into buffers that
// hold nine zero limbs before the digits. Limb r of a number shifted d <= 9
// limbs to the right is then the plain read of limb r - d, zero before its
// first limb, and a product or sum leaves its digits where they fall and
// points at them instead of moving them into place. The limbs of a view lie S
// words apart: 1 in a buffer of its own, 4 where the four products of a step
// share one buffer lane by lane.
template <int S>
struct Ansicht {
  const std::int64_t* z;  // limb r at z[S * r]; limbs -9..-1 are 0
  std::int32_t e;
  int v;

  std::int64_t operator[](int r) const { return z[S * r]; }
  // The limbs of this number shifted d >= 0 places to the right (all zero from nine on).
  const std::int64_t* Verschoben(std::int64_t d) const { return z - S * (d < L ? d : L); }
};

// Zero limbs for the zero number at either spacing.
alignas(32) inline constexpr std::int64_t NULLEN[4 * 2 * L] = {};
template <int S>
constexpr Ansicht<S> NullAnsicht() {
  return Ansicht<S>{NULLEN + S * L, 0, 1};
}

// Nine zero limbs, then room for ten digits or for nine digits and the eight
// zeros a normalising shift of a difference pulls in.
struct Puffer {
  alignas(16) std::int64_t w[3 * L - 1];
  Puffer() {
    for (int r = 0; r < L; ++r) w[r] = 0;
  }
};

// The same room for a number that is only copied out and never read shifted:
// every limb read from it has been written, so the leading limbs stay unset.
struct Ergebnispuffer {
  alignas(16) std::int64_t w[3 * L - 1];
};

// |a| + |b| (a.e >= b.e) with sign v into w, as Betragssumme.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> SummeAnsicht(const Ansicht<SA>& a, const Ansicht<SB>& b,
                                                      int v, std::int64_t* w) {
  const std::int64_t* bz = b.Verschoben(static_cast<std::int64_t>(a.e) - b.e);
  std::int64_t uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t x = a[r] + bz[SB * r] + uebertrag;
    uebertrag = x >= MP_BASIS;
    w[L + 1 + r] = x - (uebertrag ? MP_BASIS : 0);
  }
  const std::int64_t z0 = a[0] + bz[0] + uebertrag;
  const int voll = z0 >= MP_BASIS;
  w[L] = voll;
  w[L + 1] = voll ? z0 - MP_BASIS : z0;
  return Ansicht<1>{w + L + 1 - voll, a.e + voll, v};
}

// |a| - |b| (|a| > |b|, a.e >= b.e) with sign v into w, as Betragsdifferenz.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> DifferenzAnsicht(const Ansicht<SA>& a,
                                                          const Ansicht<SB>& b, int v,
                                                          std::int64_t* w) {
  const std::int64_t* bz = b.Verschoben(static_cast<std::int64_t>(a.e) - b.e);
  std::int64_t* z = w + L;
  // The borrow as 0 or -1, the sign bit of the limb's difference spread over
  // the word: it masks the base back in and goes into the next limb as it is.
  std::int64_t borgen = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t x = a[r] - bz[SB * r] + borgen;
    borgen = x >> 63;
    z[r] = x + (borgen & MP_BASIS);
  }
  z[0] = a[0] - bz[0] + borgen;
  for (int r = L; r < 2 * L - 1; ++r) z[r] = 0;
  int k = 0;
  bool nullen = true;
#pragma GCC unroll 8
  for (int r = 0; r < L - 1; ++r) {
    nullen = nullen && z[r] == 0;
    k += nullen;
  }
  return Ansicht<1>{z + k, a.e - k, v};
}

// a with sign v as a view of spacing 1: itself, or its limbs copied into w.
template <int S>
[[gnu::always_inline]] inline Ansicht<1> Dicht(const Ansicht<S>& a, int v, std::int64_t* w) {
  if constexpr (S == 1) {
    return Ansicht<1>{a.z, a.e, v};
  } else {
    for (int r = 0; r < L; ++r) w[L + r] = a[r];
    return Ansicht<1>{w + L, a.e, v};
  }
}

// a + s*b as SummeFrei forms it, into w.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> SummeFreiAnsicht(const Ansicht<SA>& a,
                                                          const Ansicht<SB>& b, int s,
                                                          std::int64_t* w, bool& ausserhalb) {
  if (b[0] == 0) return a[0] == 0 ? NullAnsicht<1>() : Dicht(a, a.v, w);
  const int vb = s * b.v;
  if (a[0] == 0) return Dicht(b, vb, w);
  Ansicht<1> c;
  if (a.v == vb) {
    c = a.e >= b.e ? SummeAnsicht(a, b, a.v, w) : SummeAnsicht(b, a, vb, w);
  } else {
    int vergleich = 0;
    if (a.e != b.e) {
      vergleich = a.e < b.e ? -1 : 1;
    } else {
      for (int i = 0; i < L; ++i)
        if (a[i] != b[i]) {
          vergleich = a[i] < b[i] ? -1 : 1;
          break;
        }
    }
    if (vergleich == 0) return NullAnsicht<1>();
    c = vergleich > 0 ? DifferenzAnsicht(a, b, a.v < 0 ? -1 : 1, w)
                      : DifferenzAnsicht(b, a, vb < 0 ? -1 : 1, w);
  }
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

// The number a written into c, in place instead of formed aside and copied
// (see LimbsKopieren).
[[gnu::always_inline]] inline void Schreibe(const Ansicht<1>& a, TMPZahl& c) {
  c.Vorzeichen = static_cast<std::int8_t>(a.v);
  c.Exponent = a.e;
  LimbsKopieren(c.Ziffern, a.z);
}

// The Horner step from its four products: X re - Y im first, then + k, and Y re + X im.
template <int S>
[[gnu::always_inline]] inline void HornerschrittAusProdukten(
    TMPZahl& re, TMPZahl& im, const TMPZahl& k, const Ansicht<S>& xre, const Ansicht<S>& yim,
    const Ansicht<S>& yre, const Ansicht<S>& xim, bool& ausserhalb) {
  Puffer pk, pdiff;
  Ergebnispuffer pre, pim;
  for (int r = 0; r < L; ++r) pk.w[L + r] = k.Ziffern[r];
  const Ansicht<1> kk{pk.w + L, k.Exponent, k.Vorzeichen};
  const Ansicht<1> differenz = SummeFreiAnsicht(xre, yim, -1, pdiff.w, ausserhalb);
  const Ansicht<1> neuRe = SummeFreiAnsicht(differenz, kk, 1, pre.w, ausserhalb);
  const Ansicht<1> neuIm = SummeFreiAnsicht(yre, xim, 1, pim.w, ausserhalb);
  Schreibe(neuRe, re);
  Schreibe(neuIm, im);
}

#if KORVANE_MP_X86
// The step with its column sums and carry chains on 256-bit vector units
// (mpzahl_avx2.cpp); only where Befehlssaetze().avx2.
[[gnu::target("avx2")]] void HornerschrittBreit(TMPZahl& re, TMPZahl& im, const THornerpunkt& z,
                                                const TMPZahl& k, bool& ausserhalb);
#endif

}  // namespace korvane::mpintern
