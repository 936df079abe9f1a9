#pragma once
// Seeded random polynomials for the root finder, and an independent measure of
// whether a root it returned is a root.
//
// The kinds cover what broke the search before: coefficients spread over
// 1e-300..1e300 (deflation loses the small ones), and polynomials built from
// roots with multiplicities, clusters, roots at 0 and magnitudes over eight
// decades. Degrees run from 0 to 26, so the refusal above 22 is part of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/kernel/mpzahl.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"

namespace mptest {

struct ZufallsPolynom {
  const char* art = "";
  korvane::TPolynom p;
  int grad = 0;  // degree as built (MP_GRAD may see less when the top coefficient is 0)
};

class PolynomGenerator {
 public:
  explicit PolynomGenerator(std::uint32_t saat) : gen_(saat) {}

  ZufallsPolynom Naechstes() {
    switch (Ganz(0, 5)) {
      case 0:
      case 1:
        return AusKoeffizienten("weit", -300, 300);
      case 2:
        return AusKoeffizienten("normal", -3, 3);
      default:
        return AusWurzeln();
    }
  }

  // Coefficients 10^U(lo, hi) with random signs, some of them 0 (never the top one).
  ZufallsPolynom AusKoeffizienten(const char* art, int lo, int hi) {
    using namespace korvane;
    ZufallsPolynom z;
    z.art = art;
    z.grad = Ganz(0, MP_POLY_GRAD);
    for (int i = 0; i <= z.grad; ++i) {
      if (i < z.grad && Ganz(0, 7) == 0) continue;
      const long double betrag = std::pow(10.0L, Gleich(lo, hi));
      z.p[i] = MP_AUS_EXTENDED(Ganz(0, 1) ? betrag : -betrag);
    }
    return z;
  }

  // prod (s - r) over real roots and conjugate pairs of magnitudes 1e-4..1e4,
  // with multiplicities up to 5, clusters 1e-3..1e-8 wide and roots at 0.
  ZufallsPolynom AusWurzeln() {
    using namespace korvane;
    ZufallsPolynom z;
    z.art = "aus Wurzeln";
    const int ziel = Ganz(0, MP_POLY_GRAD);
    z.p[0] = MP_EINS;
    // times a monic factor of degree 1 or 2, in place (a full MP_POLYPRODUKT
    // per factor would make the generator slower than the searches)
    auto mal = [&](const TPolynom& f, int grad) {
      if (z.grad + grad > MP_POLY_GRAD) return false;
      TPolynom neu;
      for (int i = 0; i <= z.grad + grad; ++i)
        for (int j = 0; j <= grad && j <= i; ++j)
          if (i - j <= z.grad) neu[i] = MP_SUMME(neu[i], MP_PRODUKT(f[j], z.p[i - j]));
      z.p = neu;
      z.grad += grad;
      return true;
    };
    const int nullen = Ganz(0, 5) == 0 ? Ganz(1, 3) : 0;
    TPolynom s;
    s[1] = MP_EINS;
    for (int i = 0; i < nullen; ++i) mal(s, 1);
    while (z.grad < ziel) {
      const bool paar = Ganz(0, 2) == 0;
      const long double re = (Ganz(0, 4) == 0 ? 1 : -1) * std::pow(10.0L, Gleich(-4, 4));
      const long double im = paar ? std::pow(10.0L, Gleich(-4, 4)) : 0.0L;
      int vielfach = 1;
      if (Ganz(0, 4) == 0) vielfach = Ganz(2, Ganz(0, 3) == 0 ? 5 : 3);
      const int haufen = Ganz(0, 5) == 0 ? Ganz(2, 3) : 1;
      const long double breite = std::pow(10.0L, Gleich(-8, -3));
      for (int h = 0; h < haufen; ++h) {
        const long double r = re * (1 + h * breite);
        TPolynom f;
        if (paar) {
          f[0] = MP_AUS_EXTENDED(r * r + im * im);
          f[1] = MP_AUS_EXTENDED(-2 * r);
          f[2] = MP_EINS;
        } else {
          f[0] = MP_AUS_EXTENDED(-r);
          f[1] = MP_EINS;
        }
        for (int v = 0; v < vielfach; ++v) mal(f, paar ? 2 : 1);
      }
    }
    return z;
  }

 private:
  int Ganz(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  long double Gleich(long double lo, long double hi) {
    return lo + (hi - lo) * static_cast<long double>(gen_()) / 4294967296.0L;
  }
  std::mt19937 gen_;
};

// |p(r)| / sum |c[i]| |r|^i in extended arithmetic, independent of the kernel:
// r = 2^k u with |u| about 1, every term kept as mantissa and binary exponent
// and scaled by the largest, so coefficients of 1e+-2500 and roots far beyond
// the extended range of r^22 neither overflow nor underflow. The result is
// good to about 50 units of extended rounding; a correctly rounded simple
// root of degree n gives at most about n * 1e-19.
inline long double Rueckwaertsfehler(const korvane::TPolynom& p, int n,
                                     std::complex<long double> r) {
  using K = std::complex<long double>;
  if (r == K(0, 0)) return korvane::MP_IST_NULL(p[0]) ? 0.0L : 1.0L;
  int k = 0;
  std::frexp(std::abs(r), &k);
  const K u(std::ldexp(r.real(), -k), std::ldexp(r.imag(), -k));
  std::vector<K> term(n + 1);
  std::vector<long double> mant(n + 1);
  std::vector<long> expo(n + 1);
  long emax = LONG_MIN;
  K potenz = 1;
  for (int i = 0; i <= n; ++i) {
    if (i > 0) potenz *= u;
    const long double c = korvane::MP_NACH_EXTENDED(p[i]);
    if (c == 0) continue;
    int ec = 0;
    const long double mc = std::frexp(c, &ec);
    term[i] = mc * potenz;
    mant[i] = std::fabs(mc) * std::pow(std::abs(u), static_cast<long double>(i));
    expo[i] = ec + static_cast<long>(k) * i;
    emax = std::max(emax, expo[i]);
  }
  K summe = 0;
  long double betraege = 0;
  for (int i = 0; i <= n; ++i) {
    if (mant[i] == 0) continue;
    const long d = expo[i] - emax;
    if (d < -16000) continue;
    summe += term[i] * std::ldexp(1.0L, static_cast<int>(d));
    betraege += mant[i] * std::ldexp(1.0L, static_cast<int>(d));
  }
  return std::abs(summe) / betraege;
}

// Roots of p within the disc |s| < rho: true when at least k of them are
// there by Rouché's theorem (the term p[k] s^k dominates the others on the rim).
inline bool KWurzelnImKreis(const korvane::TPolynom& p, int n, int k, long double rho) {
  std::vector<long double> lg(n + 1, -INFINITY);
  long double groesst = -INFINITY;
  for (int j = 0; j <= n; ++j) {
    const long double c = std::fabs(korvane::MP_NACH_EXTENDED(p[j]));
    if (c > 0) lg[j] = std::log10(c) + j * std::log10(rho);
    groesst = std::max(groesst, lg[j]);
  }
  if (lg[k] == -INFINITY) return false;
  long double rest = 0;
  for (int j = 0; j <= n; ++j)
    if (j != k && lg[j] > -INFINITY) rest += std::pow(10.0L, lg[j] - groesst);
  return std::pow(10.0L, lg[k] - groesst) > rest;
}

// What the root finder promises for every input: either OK with Grad roots,
// each of them a root (backward error at most `grenze`; roots reported as 0
// beyond those the input has at 0 must lie within the clean-up bound 1e-20),
// complex ones with their exact conjugates and no box shown; or a failure with
// its reason, whose box is the last one shown.
inline ::testing::AssertionResult RichtigOderEhrlichGescheitert(
    const korvane::TPolynom& p, const korvane::TNullstellenErgebnis& e,
    const korvane::MeldungsProtokoll& m, long double grenze = 1e-14L) {
  using namespace korvane;
  if (!e.OK) {
    if (e.Grund == TNullstellenGrund::Keiner)
      return ::testing::AssertionFailure() << "failed without a reason";
    if (m.leer() || m.letzte().text != NullstellenGrundText(e.Grund))
      return ::testing::AssertionFailure() << "failed without showing its reason";
    return ::testing::AssertionSuccess();
  }
  if (e.Gefunden != e.Grad)
    return ::testing::AssertionFailure() << e.Gefunden << " of " << e.Grad << " roots with OK";
  if (!m.leer()) return ::testing::AssertionFailure() << "OK after the box: " << m.letzte().text;
  int anfangsNullen = 0;
  while (anfangsNullen < e.Grad && MP_IST_NULL(p[anfangsNullen])) ++anfangsNullen;
  int nullen = 0;
  for (int i = 1; i <= e.Grad; ++i) {
    const std::complex<long double> r(e.Re[i], e.Im[i]);
    if (r == std::complex<long double>(0, 0)) {
      ++nullen;
      continue;
    }
    const long double eta = Rueckwaertsfehler(p, e.Grad, r);
    if (!(eta <= grenze))
      return ::testing::AssertionFailure() << "root " << i << " = " << r.real() << " " << r.imag()
                                           << "j: backward error " << eta << " > " << grenze;
    int gleich = 0, konjugiert = 0;
    for (int j = 1; j <= e.Grad; ++j) {
      gleich += e.Re[j] == r.real() && e.Im[j] == r.imag();
      konjugiert += e.Re[j] == r.real() && e.Im[j] == -r.imag();
    }
    if (r.imag() != 0 && gleich != konjugiert)
      return ::testing::AssertionFailure() << "root " << i << " without its conjugate";
  }
  if (nullen > anfangsNullen) {
    TPolynom q;
    for (int i = anfangsNullen; i <= e.Grad; ++i) q[i - anfangsNullen] = p[i];
    if (!KWurzelnImKreis(q, e.Grad - anfangsNullen, nullen - anfangsNullen, 1e-20L))
      return ::testing::AssertionFailure()
             << nullen - anfangsNullen << " roots reported as 0 that are not below 1e-20";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace mptest
