/*
 * Builds real polynomials as fixed arrays of 23 coefficients: constants, root factors, sums,
 * products and powers. PolyGrad finds the degree by the EPS_KOEFF threshold, and PolyProdukt uses
 * it to bound its loops.
 */
#include "core/umrechnung/koeffpolynom.h"

#include <cassert>
#include <cmath>

namespace korvane {

TKoeffPolynom Konstante(long double c) {
  TKoeffPolynom p = NullPolynom;
  p[0] = c;
  return p;
}

int PolyGrad(const TKoeffPolynom& P) {
  for (int i = KOEFF_MAX; i > 0; --i)
    if (std::fabs(P[i]) > EPS_KOEFF) return i;
  return 0;
}

bool PolyIstNull(const TKoeffPolynom& P) {
  // Degree 0 alone does not mean zero; the constant term must also be at most EPS_KOEFF.
  return PolyGrad(P) == 0 && !(std::fabs(P[0]) > EPS_KOEFF);
}

TKoeffPolynom PolyProdukt(const TKoeffPolynom& P, const TKoeffPolynom& Q) {
  const int gp = PolyGrad(P), gq = PolyGrad(Q);
  assert(gp + gq <= KOEFF_MAX);
  TKoeffPolynom R = NullPolynom;
  // If the assert is compiled out, the index guard drops any term above 22.
  for (int i = gp; i >= 0; --i)
    for (int j = gq; j >= 0; --j)
      if (i + j <= KOEFF_MAX) R[i + j] += P[i] * Q[j];
  return R;
}

TKoeffPolynom PolySumme(const TKoeffPolynom& P, const TKoeffPolynom& Q) {
  TKoeffPolynom R;
  for (int i = 0; i <= KOEFF_MAX; ++i) R[i] = P[i] + Q[i];
  return R;
}

TKoeffPolynom PolyPotenz(const TKoeffPolynom& P, int n) {
  TKoeffPolynom R = Konstante(1);
  // Example: P = s - 1 and n = 2 give 1, then s - 1, then s² - 2s + 1.
  for (int k = 0; k < n; ++k) R = PolyProdukt(R, P);
  return R;
}

TKoeffPolynom Linearfaktor(long double a) {
  TKoeffPolynom f = NullPolynom;
  f[0] = -a;
  f[1] = 1;
  return f;
}

TKoeffPolynom Quadratfaktor(long double re, long double im) {
  TKoeffPolynom f = NullPolynom;
  // Example: re = 1 and im = 2 give s² - 2s + 5.
  f[0] = re * re + im * im;
  f[1] = -2 * re;
  f[2] = 1;
  return f;
}

TPolynom AlsMPPolynom(const TKoeffPolynom& P) {
  TPolynom m;
  for (int i = 0; i <= KOEFF_MAX; ++i) m[i] = MP_AUS_EXTENDED(P[i]);
  return m;
}

}  // namespace korvane
