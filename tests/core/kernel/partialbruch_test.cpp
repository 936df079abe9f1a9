/*
 * Tests the partial-fraction kernel on small hand-built root lists. Liste and Pole turn brace
 * lists of roots into the kernel's 1-based zero list and pole table. Partialbruchzerlegung fills
 * the coefficients of a copied pole table in place, and PolNullKuerzen removes matching zero/pole
 * pairs. Coefficients are either compared with hand-derived values, or summed again by Summe and
 * checked against the product form that Bildfunktion evaluates from the same roots.
 */
#include "core/kernel/partialbruch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>
#include <string>
#include <vector>

using namespace korvane;
using Komplex = std::complex<long double>;

namespace {

// A root with multiplicity m: Liste repeats it m times, while Pole stores it once with m as its
// multiplicity.
struct Wurzel {
  long double re, im;
  int m = 1;
};

// Each root appears once per order, e.g. {{-1, 0, 2}} gives n = 2 with both entries at -1. Indices
// run from 1 to n, so n is raised before each write.
TWurzelliste Liste(std::initializer_list<Wurzel> w) {
  TWurzelliste l;
  for (const Wurzel& x : w)
    for (int i = 0; i < x.m; ++i) {
      ++l.n;
      l.Re(l.n) = x.re;
      l.Im(l.n) = x.im;
    }
  return l;
}

// One entry per distinct pole, indexed 1..d; the coefficients are left for Partialbruchzerlegung
// to fill.
TPartialbruchzerlegung Pole(std::initializer_list<Wurzel> w) {
  TPartialbruchzerlegung p;
  for (const Wurzel& x : w) {
    ++p.d;
    p.Re(p.d) = x.re;
    p.Im(p.d) = x.im;
    p.Vielfachheit(p.d) = x.m;
  }
  return p;
}

// A(s) from the roots.
Komplex Bildfunktion(const TWurzelliste& z, const TPartialbruchzerlegung& p, long double KZ,
                     long double KN, Komplex s) {
  // Starts from the gain KZ/KN, multiplies in each zero factor (s − z_i) and divides by each pole
  // factor raised to its multiplicity. Coefficients of p are never read, so an unfilled pole table
  // works here.
  Komplex wert = KZ / KN;
  for (int i = 1; i <= z.n; ++i) wert *= s - Komplex{z.Re(i), z.Im(i)};
  for (int k = 1; k <= p.d; ++k) wert /= std::pow(s - p.Pol(k), p.Vielfachheit(k));
  return wert;
}

// Σ c_{k,l} / (s − p_k)^l.
Komplex Summe(const TPartialbruchzerlegung& p, Komplex s) {
  // Reads Koeff, so p must already have been filled by Partialbruchzerlegung; order l runs from 1
  // up to the multiplicity of pole k.
  Komplex wert = 0;
  for (int k = 1; k <= p.d; ++k)
    for (int l = 1; l <= p.Vielfachheit(k); ++l) wert += p.Koeff(k, l) / std::pow(s - p.Pol(k), l);
  return wert;
}

// Expected coefficient c_{k,l} of pole k at order l, split into real and imaginary part.
struct Koeffizient {
  int k, l;
  long double re, im;
};

}  // namespace

TEST(Partialbruchzerlegung, BekannteKoeffizienten) {
  struct Fall {
    std::string name;
    TWurzelliste nullstellen;
    TPartialbruchzerlegung pole;
    std::vector<Koeffizient> erwartet;
  };
  // Hand-derived cases: 1/(s²+1) has residue 1/(2j) = −0.5j at +j and 0.5j at −j, and (s+2)/(s+1)²
  // = 1/(s+1)² + 1/(s+1) gives 1 at both orders. Multiplicities 6 and 22 reach orders well past
  // the low ones.
  const std::vector<Fall> faelle = {
      {"1/(s(s+1))", Liste({}), Pole({{0, 0}, {-1, 0}}), {{1, 1, 1, 0}, {2, 1, -1, 0}}},
      {"1/(s+1)^2", Liste({}), Pole({{-1, 0, 2}}), {{1, 2, 1, 0}, {1, 1, 0, 0}}},
      {"(s+2)/(s+1)^2", Liste({{-2, 0}}), Pole({{-1, 0, 2}}), {{1, 2, 1, 0}, {1, 1, 1, 0}}},
      {"1/(s(s+1)^2)",
       Liste({}),
       Pole({{0, 0}, {-1, 0, 2}}),
       {{1, 1, 1, 0}, {2, 2, -1, 0}, {2, 1, -1, 0}}},
      {"1/(s^2+1): Realteile exakt 0",
       Liste({}),
       Pole({{0, 1}, {0, -1}}),
       {{1, 1, 0, -0.5L}, {2, 1, 0, 0.5L}}},
      {"1/s^6 (Vielfachheit über 5)",
       Liste({}),
       Pole({{0, 0, 6}}),
       {{1, 6, 1, 0}, {1, 5, 0, 0}, {1, 4, 0, 0}, {1, 3, 0, 0}, {1, 2, 0, 0}, {1, 1, 0, 0}}},
      {"1/(s+1)^22", Liste({}), Pole({{-1, 0, 22}}), {{1, 22, 1, 0}, {1, 1, 0, 0}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Partialbruchzerlegung writes into the pole table, so each case works on a copy; KZ = KN = 1
    // keeps the gain at one.
    TPartialbruchzerlegung p = f.pole;
    Partialbruchzerlegung(f.nullstellen, 1.0L, 1.0L, p);
    for (const Koeffizient& c : f.erwartet) {
      SCOPED_TRACE("k=" + std::to_string(c.k) + " l=" + std::to_string(c.l));
      // The comparison runs in double with an absolute tolerance of 1e-15. An expected zero must
      // additionally come out as exactly 0.0L, not a tiny rounding residue.
      EXPECT_NEAR(static_cast<double>(p.KoeffRe(c.k, c.l)), static_cast<double>(c.re), 1e-15);
      EXPECT_NEAR(static_cast<double>(p.KoeffIm(c.k, c.l)), static_cast<double>(c.im), 1e-15);
      if (c.re == 0) {
        EXPECT_EQ(p.KoeffRe(c.k, c.l), 0.0L) << "not cleaned to exactly 0";
      }
      if (c.im == 0) {
        EXPECT_EQ(p.KoeffIm(c.k, c.l), 0.0L) << "not cleaned to exactly 0";
      }
    }
  }
}

// The decomposition summed up again must give A(s) back at points away from the poles.
TEST(Partialbruchzerlegung, RekombinationErgibtBildfunktion) {
  struct Fall {
    std::string name;
    TWurzelliste nullstellen;
    TPartialbruchzerlegung pole;
    long double KZ, KN;
    double toleranz;  // relative
  };
  const std::vector<Fall> faelle = {
      {"1/(s^3(s+2))", Liste({}), Pole({{0, 0, 3}, {-2, 0}}), 1, 1, 1e-15},
      {"768/(s^2+6s+25)^2", Liste({}), Pole({{-3, 4, 2}, {-3, -4, 2}}), 768, 1, 1e-15},
      {"weit gespreizt: -3.14e9, -5e8, Doppelpol 0", Liste({{-1e3, 0}}),
       Pole({{-3.14e9L, 0}, {-5e8L, 0}, {0, 0, 2}}), 2.5e17L, 1, 1e-15},
      {"komplex dreifach mit Nullstellen", Liste({{1, 2}, {1, -2}, {-0.5L, 0}}),
       Pole({{-1, 3, 3}, {-1, -3, 3}, {-7, 0}}), -4, 3, 1e-15},
      // Far from the poles the two terms cancel to 8 digits: the sum keeps about 11.
      {"langsam: -1e-7 und -2e-7", Liste({}), Pole({{-1e-7L, 0}, {-2e-7L, 0}}), 1e-14L, 1, 1e-10},
  };
  // None of these points lies on a pole of any case; 0.01 + 0.02j sits close to the multiple poles
  // at 0 and the slow poles near the origin.
  const std::vector<Komplex> punkte = {{0.3L, 0.7L}, {-2.5L, 1.1L}, {4, -3}, {0.01L, 0.02L}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TPartialbruchzerlegung p = f.pole;
    // Only the copy p is filled, so Bildfunktion below still gets the untouched f.pole.
    Partialbruchzerlegung(f.nullstellen, f.KZ, f.KN, p);
    for (Komplex s : punkte) {
      const Komplex soll = Bildfunktion(f.nullstellen, f.pole, f.KZ, f.KN, s);
      const Komplex ist = Summe(p, s);
      // The error is taken relative to |A(s)|, so cases with gains as large as 2.5e17 are held to
      // the same tolerance.
      EXPECT_LE(static_cast<double>(std::abs(ist - soll) / std::abs(soll)), f.toleranz)
          << "s = " << static_cast<double>(s.real()) << "+j" << static_cast<double>(s.imag())
          << " soll " << static_cast<double>(soll.real()) << " ist "
          << static_cast<double>(ist.real());
    }
  }
}

TEST(Partialbruchzerlegung, KleineKoeffizientenRelativBereinigt) {
  // A lone residue of 1E-16 (PT1 with Kp = 1E-6, T1 = 1E10) is the whole signal: it stays.
  TPartialbruchzerlegung allein = Pole({{-1e-10L, 0}});
  Partialbruchzerlegung(Liste({}), 1e-16L, 1, allein);
  EXPECT_EQ(allein.KoeffRe(1, 1), 1e-16L);

  // Next to coefficients of order 1 the same size is rounding noise and becomes 0.
  // (s + 1 + 1e-16)/(s(s+1)): residue at −1 is −1e-16 against 1 at 0.
  TPartialbruchzerlegung neben = Pole({{0, 0}, {-1, 0}});
  Partialbruchzerlegung(Liste({{-1 - 1e-16L, 0}}), 1, 1, neben);
  // The residue at 0 is (0 + 1 + 1e-16)/(0 + 1), within 1e-15 of 1.
  EXPECT_NEAR(static_cast<double>(neben.KoeffRe(1, 1)), 1.0, 1e-15);
  EXPECT_EQ(neben.KoeffRe(2, 1), 0.0L);
}

TEST(PolNullKuerzen, KuerztGleichePaareUndBehaeltGruppen) {
  struct Fall {
    std::string name;
    TWurzelliste nullstellen;
    TPartialbruchzerlegung pole;
    int restNullstellen;
    std::vector<Wurzel> restPole;
  };
  // In these cases a zero removes one order of a pole with the same value. The remaining poles
  // keep their table order and reduced multiplicity, and a pole whose order drops to zero leaves
  // the table, down to d = 0 in the last case.
  const std::vector<Fall> faelle = {
      {"(s+1)/(s(s+1))", Liste({{-1, 0}}), Pole({{0, 0}, {-1, 0}}), 0, {{0, 0}}},
      {"Doppelpol wird einfach",
       Liste({{-1, 0}}),
       Pole({{-1, 0, 2}, {-3, 0}}),
       0,
       {{-1, 0, 1}, {-3, 0, 1}}},
      {"Nullstelle 0 kürzt Pol 0", Liste({{0, 0}, {-5, 0}}), Pole({{0, 0, 2}}), 1, {{0, 0, 1}}},
      {"komplexes Paar",
       Liste({{-1, 2}, {-1, -2}}),
       Pole({{-1, 2}, {-1, -2}, {-4, 0}}),
       0,
       {{-4, 0}}},
      {"Rundungsrest 1e-9 wird gekürzt",
       Liste({{-2 - 1e-9L, 0}}),
       Pole({{-2, 0}, {-3, 0}}),
       0,
       {{-3, 0}}},
      // A slow lead-lag: zero −1E−7 and pole −2E−7 are two roots, not one.
      {"langsam: -1e-7 kürzt -2e-7 nicht",
       Liste({{-1e-7L, 0}}),
       Pole({{-2e-7L, 0}}),
       1,
       {{-2e-7L, 0}}},
      {"alles gekürzt", Liste({{-1, 0}}), Pole({{-1, 0}}), 0, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWurzelliste z = f.nullstellen;
    TPartialbruchzerlegung p = f.pole;
    PolNullKuerzen(z, p);
    EXPECT_EQ(z.n, f.restNullstellen);
    // ASSERT rather than EXPECT, because the loop below indexes restPole by k − 1 and would run
    // past its end if d were larger.
    ASSERT_EQ(p.d, static_cast<int>(f.restPole.size()));
    for (int k = 1; k <= p.d; ++k) {
      // Kept poles are compared exactly, so cancelling a neighbouring near-equal pair must not
      // alter their values.
      EXPECT_EQ(p.Re(k), f.restPole[k - 1].re);
      EXPECT_EQ(p.Im(k), f.restPole[k - 1].im);
      EXPECT_EQ(p.Vielfachheit(k), f.restPole[k - 1].m);
    }
  }
}
