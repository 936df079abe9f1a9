#pragma once
// Checks shared by the conversion tests: the three forms of an image function must describe the
// same F(s), compared at a few points off the real axis.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>

#include "core/umrechnung/bildfunktion.h"

namespace korvane::test {

using Komplex = std::complex<long double>;

inline TKoeffPolynom Poly(std::initializer_list<long double> k) {
  TKoeffPolynom p = NullPolynom;
  int i = 0;
  for (long double x : k) p[i++] = x;
  return p;
}

inline Komplex Wert(const TKoeffPolynom& p, Komplex s) {
  Komplex w = 0;
  for (int i = KOEFF_MAX; i >= 0; --i) w = w * s + p[i];
  return w;
}

inline Komplex ProduktWert(long double q, const TWurzeltabelle& w, Komplex s) {
  Komplex v = q;
  for (int i = 1; i <= BF_WURZELN; ++i)
    for (int m = 0; m < w.Vielfachheit[i]; ++m) {
      v *= s - Komplex(w.Re[i], w.Im[i]);
      if (w.Im[i] != 0) v *= s - Komplex(w.Re[i], -w.Im[i]);
    }
  return v;
}

inline Komplex PbzWert(const TPartialbruchzerlegung& p, Komplex s) {
  Komplex v = 0;
  for (int k = 1; k <= p.d; ++k)
    for (int l = 1; l <= p.Vielfachheit(k); ++l) v += p.Koeff(k, l) / std::pow(s - p.Pol(k), l);
  return v;
}

// Z/N, the product form and the partial fractions agree with `erwartet` (when given) and with
// each other at three test points.
inline void DreiFormenGleich(const TBildfunktion& f, const TKoeffPolynom* ez = nullptr,
                             const TKoeffPolynom* en = nullptr) {
  ASSERT_TRUE(f.ProduktOK);
  for (Komplex s : {Komplex(0.3L, 0.7L), Komplex(-0.45L, 1.9L), Komplex(2.5L, -0.2L)}) {
    const Komplex summe = Wert(f.Zaehler, s) / Wert(f.Nenner, s);
    const Komplex produkt =
        ProduktWert(f.Qz, f.Nullstellen, s) / ProduktWert(f.Qn, f.Polstellen, s);
    const Komplex pbz = PbzWert(f.Pbz, s);
    const long double skala = std::max(1.0L, std::abs(summe));
    EXPECT_LT(std::abs(produkt - summe) / skala, 1e-12L)
        << "s = " << (double)s.real() << "+j" << (double)s.imag();
    EXPECT_LT(std::abs(pbz - summe) / skala, 1e-12L)
        << "s = " << (double)s.real() << "+j" << (double)s.imag();
    if (ez && en) {
      const Komplex soll = Wert(*ez, s) / Wert(*en, s);
      EXPECT_LT(std::abs(soll - summe) / std::max(1.0L, std::abs(soll)), 1e-12L);
    }
  }
}

}  // namespace korvane::test
