/*
 * Computes partial-fraction coefficients in std::complex<long double> from root lists.
 * PolNullKuerzen first removes zeros that match a pole occurrence and rebuilds the pole groups.
 * Partialbruchzerlegung then handles each pole P separately: it forms the value of the rest (s −
 * P)^m·A(s) at P and power sums of 1/(P − root), and turns them into the m coefficients by a
 * recursion. Cancellation must come first, because a zero left equal to a pole makes its distance
 * w zero.
 */
#include "core/kernel/partialbruch.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

using Komplex = std::complex<long double>;

// 1/w as conj(w)/|w|²: the same rounding as the decomposition has always had, and no scaling
// branches in the inner loop.
Komplex Kehrwert(Komplex w) {
  const long double b = w.real() * w.real() + w.imag() * w.imag();
  return {w.real() / b, -w.imag() / b};
}

Komplex Mal(Komplex a, Komplex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

Komplex Potenz(Komplex w, int n) {
  Komplex p{1.0L, 0.0L};
  // n repeated products; n = 0 gives 1.
  for (int i = 0; i < n; ++i) p = Mal(p, w);
  return p;
}

// Adds w^(−1), …, w^(−(m−1)), each times `gewicht`, to summe[1..m−1].
void KehrpotenzenAddieren(Komplex w, int m, long double gewicht,
                          std::array<Komplex, PB_MAXWURZELN + 1>& summe) {
  const Komplex r = Kehrwert(w);
  // p runs through r, r², …, r^(m−1); for m = 1 nothing is added.
  Komplex p = r;
  for (int q = 1; q < m; ++q) {
    summe[q] += gewicht * p;
    p = Mal(p, r);
  }
}

}  // namespace

int TPartialbruchzerlegung::Polzahl() const {
  int n = 0;
  for (int k = 1; k <= d; ++k) n += Vielfachheit_[k];
  return n;
}

bool WurzelnGleich(long double aRe, long double aIm, long double bRe, long double bIm) {
  if (aRe == bRe && aIm == bIm) return true;
  const long double dr = aRe - bRe, di = aIm - bIm;
  const long double d2 = dr * dr + di * di;
  const long double a2 = aRe * aRe + aIm * aIm;
  const long double b2 = bRe * bRe + bIm * bIm;
  const long double groesser = std::max(a2, b2);
  // Both magnitudes below 1: the bound scales with the larger squared magnitude, so tiny roots are
  // compared relatively.
  if (groesser < 1.0L) return d2 < 1e-12L * groesser;
  // Example: a = 1, b = 1 + 1e-7 gives d2 = 1e-14 and d2/(b2 + 1) ≈ 5e-15, so they count as equal.
  return d2 / (b2 + 1.0L) < 1e-12L;
}

void PolNullKuerzen(TWurzelliste& nullstellen, TPartialbruchzerlegung& pole) {
  // Flat list of pole occurrences in group order; gruppe[j] remembers where occurrence j came from.
  int np = 0;
  std::array<long double, PB_MAXWURZELN + 1> pRe{}, pIm{};
  std::array<int, PB_MAXWURZELN + 1> gruppe{};
  for (int k = 1; k <= pole.d; ++k)
    for (int v = 0; v < pole.Vielfachheit(k) && np < PB_MAXWURZELN; ++v) {
      ++np;
      pRe[np] = pole.Re(k);
      pIm[np] = pole.Im(k);
      gruppe[np] = k;
    }

  std::array<bool, PB_MAXWURZELN + 1> nullGepaart{}, polGepaart{};
  for (int i = 1; i <= nullstellen.n; ++i)
    for (int j = 1; j <= np; ++j) {
      // Each pole occurrence pairs with at most one zero, and the break makes each zero cancel at
      // most one occurrence.
      if (polGepaart[j]) continue;
      if (WurzelnGleich(nullstellen.Re(i), nullstellen.Im(i), pRe[j], pIm[j])) {
        nullGepaart[i] = polGepaart[j] = true;
        break;
      }
    }

  TWurzelliste rest;
  for (int i = 1; i <= nullstellen.n; ++i)
    if (!nullGepaart[i]) {
      ++rest.n;
      rest.Re(rest.n) = nullstellen.Re(i);
      rest.Im(rest.n) = nullstellen.Im(i);
    }
  nullstellen = rest;

  // The remaining occurrences keep the grouping they came with, with reduced multiplicities.
  // (Regrouping them by closeness could merge two poles the grouping had kept apart.)
  TPartialbruchzerlegung neu;
  int letzteGruppe = 0;
  for (int j = 1; j <= np; ++j) {
    if (polGepaart[j]) continue;
    // Occurrences are in group order, so consecutive survivors of one group merge back. Example: a
    // group of multiplicity 3 with one paired occurrence returns with multiplicity 2; a fully
    // paired group vanishes.
    if (gruppe[j] == letzteGruppe) {
      ++neu.Vielfachheit(neu.d);
      continue;
    }
    letzteGruppe = gruppe[j];
    ++neu.d;
    neu.Re(neu.d) = pRe[j];
    neu.Im(neu.d) = pIm[j];
    neu.Vielfachheit(neu.d) = 1;
  }
  pole.d = neu.d;
  pole.Re_ = neu.Re_;
  pole.Im_ = neu.Im_;
  pole.Vielfachheit_ = neu.Vielfachheit_;
}

void Partialbruchzerlegung(const TWurzelliste& nullstellen, long double K_Z, long double K_N,
                           TPartialbruchzerlegung& pbz) {
  for (auto& zeile : pbz.KoeffRe_) zeile.fill(0.0L);
  for (auto& zeile : pbz.KoeffIm_) zeile.fill(0.0L);

  const long double faktor = K_Z / K_N;
  for (int k = 1; k <= pbz.d; ++k) {
    const Komplex P = pbz.Pol(k);
    // The lower clamp gives a group of multiplicity 0 one coefficient.
    const int m = std::clamp(pbz.Vielfachheit(k), 1, PB_MAXWURZELN);

    Komplex NZ{1.0L, 0.0L};
    std::array<Komplex, PB_MAXWURZELN + 1> SZ{}, SP{};
    for (int i = 1; i <= nullstellen.n; ++i) {
      const Komplex w = P - Komplex{nullstellen.Re(i), nullstellen.Im(i)};
      NZ = Mal(NZ, w);
      // SZ[q] collects Σ (P − z_i)^(−q) over the zeros.
      KehrpotenzenAddieren(w, m, 1.0L, SZ);
    }

    Komplex ND{1.0L, 0.0L};
    for (int j = 1; j <= pbz.d; ++j) {
      if (j == k) continue;
      const Komplex w = P - pbz.Pol(j);
      // Other poles enter with their multiplicity, both in ND and as the weight of their power
      // sums.
      ND = Mal(ND, Potenz(w, pbz.Vielfachheit(j)));
      KehrpotenzenAddieren(w, m, static_cast<long double>(pbz.Vielfachheit(j)), SP);
    }

    // L[q] is q times the q-th Taylor coefficient of ln F at P, F(s) = (s − P)^m·A(s).
    std::array<Komplex, PB_MAXWURZELN + 1> L{}, b{};
    // The q-th Taylor coefficient of ln(P + h − z) is (−1)^(q+1)/(q·(P − z)^q), hence the
    // alternating sign.
    for (int q = 1; q < m; ++q) L[q] = (q % 2 == 1 ? 1.0L : -1.0L) * (SZ[q] - SP[q]);

    // b[0] is the rest's value at P.
    b[0] = faktor * Mal(NZ, Kehrwert(ND));
    for (int n = 1; n < m; ++n) {
      Komplex summe{0.0L, 0.0L};
      for (int u = 1; u <= n; ++u) summe += Mal(L[u], b[n - u]);
      // This follows from g′ = g·(ln g)′, coefficientwise n·b[n] = Σ L[u]·b[n−u]. For m = 2: b[1]
      // = L[1]·b[0].
      b[n] = summe / static_cast<long double>(n);
    }
    for (int n = 0; n < m; ++n) {
      // b[n] multiplies (s − P)^n in the rest, that is, 1/(s − P)^(m−n) in A.
      pbz.KoeffRe(k, m - n) = b[n].real();
      pbz.KoeffIm(k, m - n) = b[n].imag();
    }
  }

  long double groesster = 0.0L;
  for (int k = 1; k <= pbz.d; ++k)
    for (int l = 1; l <= pbz.Vielfachheit(k); ++l) {
      const long double betrag = std::hypot(pbz.KoeffRe(k, l), pbz.KoeffIm(k, l));
      // Non-finite magnitudes are skipped so the threshold stays finite.
      if (std::isfinite(betrag)) groesster = std::max(groesster, betrag);
    }
  // Example: a largest magnitude of 2 clears parts below 2e-15.
  const long double schwelle = 1e-15L * groesster;
  for (int k = 1; k <= pbz.d; ++k)
    for (int l = 1; l <= pbz.Vielfachheit(k); ++l) {
      if (std::fabs(pbz.KoeffRe(k, l)) < schwelle) pbz.KoeffRe(k, l) = 0.0L;
      if (std::fabs(pbz.KoeffIm(k, l)) < schwelle) pbz.KoeffIm(k, l) = 0.0L;
    }
}

}  // namespace korvane
