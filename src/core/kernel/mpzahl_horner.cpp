// One step of the complex Horner scheme, the root finder's innermost loop: the
// portable way here, the way on 256-bit vector units in mpzahl_avx2.cpp, and the
// choice between them.

#include "core/kernel/mpzahl_horner.h"

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"

namespace korvane {

using namespace mpintern;

namespace {

// The product of a and b from its column sums s[0], s[1], …, as ProduktFrei
// forms it, with the digits in w.
[[gnu::always_inline]] inline Ansicht<1> ProduktAnsicht(const TMPZahl& a, const TMPZahl& b,
                                                        const std::uint64_t* s, std::int64_t* w,
                                                        bool& ausserhalb) {
  using U = std::uint64_t;
  constexpr U BASIS = MP_BASIS;
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return NullAnsicht<1>();
  const std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return NullAnsicht<1>();
  }
  // The carry chain of Produktziffern, each digit written where it stays.
  U uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const U t = s[r] + uebertrag;
    uebertrag = t / BASIS;
    w[L + 1 + r] = static_cast<std::int64_t>(t - uebertrag * BASIS);
  }
  // The overflow of the leading column before its limb: the digits start there
  // when it is not 0 (see Produktziffern).
  const U s0 = s[0] + uebertrag;
  const int voll = s0 >= BASIS;
  w[L] = static_cast<std::int64_t>(s0 / BASIS);
  w[L + 1] = static_cast<std::int64_t>(s0 % BASIS);
  const Ansicht<1> c{w + L + 1 - voll, static_cast<std::int32_t>(e + voll),
                     a.Vorzeichen * b.Vorzeichen};
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

void HornerschrittPortabel(TMPZahl& re, TMPZahl& im, const THornerpunkt& z, const TMPZahl& k,
                           bool& ausserhalb) {
  std::uint64_t sxre[L + 1], syre[L + 1], sxim[L + 1], syim[L + 1];
  Spaltensummen2(re.Ziffern, z.x, z.y, sxre, syre);
  Spaltensummen2(im.Ziffern, z.x, z.y, sxim, syim);
  Puffer pxre, pyim, pyre, pxim;
  const Ansicht<1> xre = ProduktAnsicht(z.X, re, sxre, pxre.w, ausserhalb);
  const Ansicht<1> yim = ProduktAnsicht(z.Y, im, syim, pyim.w, ausserhalb);
  const Ansicht<1> yre = ProduktAnsicht(z.Y, re, syre, pyre.w, ausserhalb);
  const Ansicht<1> xim = ProduktAnsicht(z.X, im, sxim, pxim.w, ausserhalb);
  HornerschrittAusProdukten(re, im, k, xre, yim, yre, xim, ausserhalb);
}

}  // namespace

void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const THornerpunkt& z, const TMPZahl& k,
                      bool& ausserhalb) {
#if KORVANE_MP_X86
  if (BreiteVektorenAn()) {
    HornerschrittBreit(re, im, z, k, ausserhalb);
    return;
  }
#endif
  HornerschrittPortabel(re, im, z, k, ausserhalb);
}

void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const TMPZahl& X, const TMPZahl& Y,
                      const TMPZahl& k, bool& ausserhalb) {
  MP_HORNERSCHRITT(re, im, THornerpunkt(X, Y), k, ausserhalb);
}

}  // namespace korvane
