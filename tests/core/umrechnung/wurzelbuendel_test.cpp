// Grouping of found roots into distinct roots: clusters that the rounding split off a multiple
// root are merged into their mean, a pair within the rounding of the real axis is one real root,
// and roots that are really distinct stay apart.
#include "core/umrechnung/wurzelbuendel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "umrechnung_hilfen.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Builds the coefficients of the monic polynomial with the given roots by multiplying in one
// factor (s - r) at a time, with index i holding the coefficient of s^i. For example, roots {-1,
// -2} go from {1} to {1, 1} and then to {2, 3, 1}, which is s² + 3s + 2.
TKoeffPolynom AusWurzeln(const std::vector<Komplex>& w) {
  std::vector<Komplex> p{1};
  for (Komplex r : w) {
    std::vector<Komplex> q(p.size() + 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The factor (s - r) applied to p: the s·p part shifts each coefficient up one power, and
      // the -r·p part stays at the same power.
      q[i + 1] += p[i];
      q[i] -= r * p[i];
    }
    p = q;
  }
  TKoeffPolynom k = NullPolynom;
  // Only real parts are kept. They are exact only when complex roots come in conjugate pairs, as
  // in every case here, where the imaginary parts cancel.
  for (std::size_t i = 0; i < p.size(); ++i) k[i] = p[i].real();
  return k;
}

}  // namespace

// A table entry with a nonzero Im stands for a conjugate pair and counts twice toward the degree.
// So the double-pair case expects the single entry {-1, 2, 2} and a degree of 4.
TEST(Wurzelbuendel, Faelle) {
  struct Soll {
    long double re, im;
    int viel;
  };
  struct Fall {
    std::string name;
    std::vector<Komplex> exakt;     // the roots of the polynomial
    std::vector<Komplex> gefunden;  // as the finder returns them
    std::vector<Soll> soll;
  };
  const Komplex j(0, 1);
  const std::vector<Fall> faelle = {
      {"double real root found as a pair 1.4E-9 off the axis",
       {-1, -1, -2},
       {-1.0L + 1.4e-9L * j, -1.0L - 1.4e-9L * j, -2},
       {{-1, 0, 2}, {-2, 0, 1}}},
      {"double root found as two real roots",
       {-1.8284271247461900976L, -1.8284271247461900976L},
       {-1.8284271247461900976L + 3.8e-9L, -1.8284271247461900976L - 3.8e-9L},
       {{-1.8284271247461900976L, 0, 2}}},
      {"triple root split into a real root and a pair",
       {-0.5L, -0.5L, -0.5L},
       {-0.5L + 3e-7L, -0.5L - 1.5e-7L + 2.6e-7L * j, -0.5L - 1.5e-7L - 2.6e-7L * j},
       {{-0.5L, 0, 3}}},
      {"double pair split",
       {-1.0L + 2.0L * j, -1.0L - 2.0L * j, -1.0L + 2.0L * j, -1.0L - 2.0L * j},
       {-1.0L + 2.0L * j + 1e-9L, -1.0L - 2.0L * j + 1e-9L, -1.0L + 2.0L * j - 1e-9L,
        -1.0L - 2.0L * j - 1e-9L},
       {{-1, 2, 2}}},
      {"a pair 1E-6 off the axis is a pair, not a double root",
       {-1.0L + 1e-6L * j, -1.0L - 1e-6L * j},
       {-1.0L + 1e-6L * j, -1.0L - 1e-6L * j},
       {{-1, 1e-6L, 1}}},
      {"two real roots 1E-3 apart stay two",
       {-1, -1.001L},
       {-1, -1.001L},
       {{-1, 0, 1}, {-1.001L, 0, 1}}},
      {"fivefold root spread over 1E-3",
       {-2, -2, -2, -2, -2},
       {-2.002L, -2.0L + 0.001L + 0.0015L * j, -2.0L + 0.001L - 0.0015L * j,
        -2.0L + 0.0L + 0.0005L * j, -2.0L + 0.0L - 0.0005L * j},
       {{-2, 0, 5}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TKoeffPolynom p = AusWurzeln(fall.exakt);
    // The same polynomial with every coefficient made positive, passed alongside p to the
    // grouping.
    TKoeffPolynom schranke = p;
    for (long double& x : schranke) x = std::fabs(x);
    // The root arrays are indexed from 1. Value-initialisation leaves slot 0 and every unused slot
    // at zero, and found root i goes to slot i + 1.
    TWurzelFeld re{}, im{};
    for (std::size_t i = 0; i < fall.gefunden.size(); ++i) {
      re[i + 1] = fall.gefunden[i].real();
      im[i + 1] = fall.gefunden[i].imag();
    }
    const TWurzeltabelle w =
        WurzelnBuendeln(re, im, static_cast<int>(fall.gefunden.size()), p, schranke);
    // Grad counts roots with their multiplicity, so merged clusters must add back up to the exact
    // count (3 in the first case: 2 + 1).
    EXPECT_EQ(w.Grad(), static_cast<int>(fall.exakt.size()));
    // The expected distinct roots are listed in the order the table must hold them. The 1e-15
    // tolerance means a merged cluster's mean has to land on the exact root, as -1 ± 1.4e-9j does
    // on -1.
    for (std::size_t i = 0; i < fall.soll.size(); ++i) {
      EXPECT_NEAR((double)w.Re[i + 1], (double)fall.soll[i].re, 1e-15) << i;
      EXPECT_NEAR((double)w.Im[i + 1], (double)fall.soll[i].im, 1e-15) << i;
      EXPECT_EQ(w.Vielfachheit[i + 1], fall.soll[i].viel) << i;
    }
    // The slot after the last expected root must be empty, so no extra distinct root is left over.
    EXPECT_EQ(w.Vielfachheit[fall.soll.size() + 1], 0);
  }
}
