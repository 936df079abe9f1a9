/*
 * Checks the time-response evaluation against known inverse Laplace transforms. Each case builds a
 * partial-fraction decomposition from poles, zeros and a gain through Zerlegung. It then runs
 * either the extended ZeitverlaufBerechnen or the faster ZeitverlaufSchnell over a time grid into
 * a TKurvenSpeicher, which holds the grid in row 1 and curve k in row ZeitZeile(k). Further tests
 * cover how Zeitterme orders terms and carries sign, that TeilverlaeufeBerechnen's partial curves
 * add up to the whole signal, that unstable responses saturate instead of overflowing, and that
 * the two paths agree over thousands of random decompositions.
 */
#include "core/kernel/zeitfunktion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/kernel/partialbruch.h"

using namespace korvane;

namespace {

// A pole or zero at re + j·im; m is its multiplicity, read only for poles, since Zerlegung copies
// no multiplicity for zeros.
struct Pol {
  long double re, im;
  int m = 1;
};

// Decomposition of K_Z·Π(s − z)/Π(s − p)^m.
TPartialbruchzerlegung Zerlegung(std::vector<Pol> pole, std::vector<Pol> nullstellen = {},
                                 long double KZ = 1) {
  TPartialbruchzerlegung p;
  // Both lists are 1-based: the count is raised before each write, so the first entry lands at
  // index 1 and d (or n) ends as the number of entries.
  for (const Pol& x : pole) {
    ++p.d;
    p.Re(p.d) = x.re;
    p.Im(p.d) = x.im;
    p.Vielfachheit(p.d) = x.m;
  }
  TWurzelliste z;
  for (const Pol& x : nullstellen) {
    ++z.n;
    z.Re(z.n) = x.re;
    z.Im(z.n) = x.im;
  }
  // Partialbruchzerlegung fills p in place from the zeros and the gain KZ, using the poles and
  // multiplicities already stored in p.
  Partialbruchzerlegung(z, KZ, 1, p);
  return p;
}

// One curve store per test; t(i) is grid point i and y(i, k) is the value of curve k there, with k
// defaulting to the first curve.
class Zeitverlauf : public ::testing::Test {
 protected:
  std::unique_ptr<TKurvenSpeicher> speicher = std::make_unique<TKurvenSpeicher>();
  long double t(int i) const { return speicher->Wert(1, i); }
  long double y(int i, int k = 1) const { return speicher->Wert(TKurvenSpeicher::ZeitZeile(k), i); }
};

}  // namespace

TEST_F(Zeitverlauf, GeschlosseneFormen) {
  constexpr long double e = std::numbers::e_v<long double>;
  struct Fall {
    std::string name;
    TPartialbruchzerlegung pbz;
    TZeitgitter gitter;
    std::function<long double(long double)> soll;
    long double absolut, relativ;
  };
  // Each grid is {points, start, end}, with points spaced (end − start)/(points − 1): {6, 0, 5}
  // samples t = 0, 1, …, 5. The bound is absolute + relative·|soll|, so a case whose values fall
  // far below 1, such as e^−t on 40..50, uses a purely relative bound.
  const std::vector<Fall> faelle = {
      {"1/(s+1) auf 6 Punkten",
       Zerlegung({{-1, 0}}),
       {6, 0, 5},
       [](long double t) { return std::exp(-t); },
       1e-18L,
       1e-17L},
      {"Rampe 1/s^2", Zerlegung({{0, 0, 2}}), {51, 0, 5}, [](long double t) { return t; }, 0, 0},
      {"1/(s(s+1)^2)",
       Zerlegung({{0, 0}, {-1, 0, 2}}),
       {51, 0, 5},
       [](long double t) { return 1 - std::exp(-t) - t * std::exp(-t); },
       1e-18L,
       1e-17L},
      {"Sprung von 1/(s+1)",
       Zerlegung({{0, 0}, {-1, 0}}),
       {701, 0, 50},
       [](long double t) { return 1 - std::exp(-t); },
       1e-18L,
       1e-17L},
      {"1/(s^2+1) = sin t",
       Zerlegung({{0, 1}, {0, -1}}),
       {701, 0, 50},
       [](long double t) { return std::sin(t); },
       1e-17L,
       0},
      {"Sprung K/(s+1)^2, K = 3",
       Zerlegung({{0, 0}, {-1, 0, 2}}, {}, 3),
       {701, 0, 50},
       [](long double t) { return 3 * (1 - std::exp(-t) - t * std::exp(-t)); },
       1e-17L,
       1e-17L},
      {"PT2 D=0.1 Impuls",
       Zerlegung({{-0.1L, std::sqrt(0.99L)}, {-0.1L, -std::sqrt(0.99L)}}),
       {701, 0, 50},
       [](long double t) {
         // Poles −0.1 ± j·√0.99 belong to s² + 0.2s + 1, damping 0.1 at unit natural frequency;
         // the damped frequency is √(1 − 0.1²) = √0.99.
         const long double wd = std::sqrt(0.99L);
         return std::exp(-0.1L * t) * std::sin(wd * t) / wd;
       },
       1e-17L,
       0},
      // The limited exponential would start this curve 2.2E10 times too high.
      {"1/(s+1) auf 40..50",
       Zerlegung({{-1, 0}}),
       {101, 40, 50},
       [](long double t) { return std::exp(-t); },
       0,
       1e-16L},
      {"1/s^6 = t^5/120",
       Zerlegung({{0, 0, 6}}),
       {51, 0, 5},
       [](long double t) { return t * t * t * t * t / 120; },
       0,
       1e-17L},
  };
  // The extended evaluation to its last bits; the curves, which take double phasors where they
  // can, within 1E−13 of the curve's peak.
  for (const bool erweitert : {true, false}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.name + (erweitert ? " (erweitert)" : ""));
      (erweitert ? ZeitverlaufBerechnen : ZeitverlaufSchnell)(f.pbz, f.gitter, 1, *speicher);
      long double spitze = 0.0L;
      // The peak of the exact curve over the grid scales the looser bound the fast path gets.
      for (int i = 1; i <= f.gitter.n; ++i) spitze = std::max(spitze, std::fabs(f.soll(t(i))));
      for (int i = 1; i <= f.gitter.n; ++i) {
        const long double soll = f.soll(t(i));
        const long double fehler = std::fabs(y(i) - soll);
        const long double grenze = f.absolut + f.relativ * std::fabs(soll);
        // The fast path passes if it meets the case bound or stays within 1E−13 of the peak: for
        // sin t, with peak 1, an error up to 1E−13 is accepted wherever the case bound is tighter.
        ASSERT_LE(fehler, erweitert ? grenze : std::max(grenze, 1e-13L * spitze))
            << "i = " << i << ", t = " << static_cast<double>(t(i)) << ", soll "
            << static_cast<double>(soll) << ", ist " << static_cast<double>(y(i));
      }
    }
  }
  // Pinned values.
  ZeitverlaufBerechnen(Zerlegung({{0, 0}, {-1, 0, 2}}), {51, 0, 5}, 1, *speicher);
  // On {51, 0, 5} point 11 is t = 1, where 1 − e^−t − t·e^−t gives 1 − 2/e; the next line checks
  // the pinned constant itself against 1 − 2/e.
  EXPECT_NEAR(static_cast<double>(y(11)), 0.26424111765711535681, 1e-18);
  EXPECT_NEAR(static_cast<double>(1 - 2 / e), 0.26424111765711535681, 1e-18);
  ZeitverlaufBerechnen(Zerlegung({{-1, 0}}), {101, 40, 50}, 1, *speicher);
  // Point 1 of the 40..50 grid is t = 40; the value is compared by ratio with the pinned e^−40,
  // since an absolute check at this size would pass almost anything.
  EXPECT_NEAR(static_cast<double>(y(1) / 4.2483542552915889e-18L), 1.0, 1e-15);
  // The same point on 0..50, where the curve reaches 1: below 1E−15, so exactly 0.
  ZeitverlaufBerechnen(Zerlegung({{-1, 0}}), {701, 0, 50}, 1, *speicher);
  // With step 50/700 = 1/14, point 561 is t = 40, where e^−40 lies below 1E−15 of the peak 1;
  // point 470 is t = 33.5.
  EXPECT_EQ(y(561), 0.0L);
  EXPECT_GT(y(470), 0.0L);  // e^−33.5 = 2.8E−15 stays
}

// Extremes are reset first so Min and Max come only from this run; the 2 sends sin t to curve 2,
// read back with y(i, 2).
TEST_F(Zeitverlauf, GitterInZeileEinsUndExtremwerte) {
  speicher->ExtremwerteZuruecksetzen();
  ZeitverlaufBerechnen(Zerlegung({{0, 1}, {0, -1}}), {51, 0, 5}, 2, *speicher);
  EXPECT_EQ(t(1), 0.0L);
  // Point 11 of {51, 0, 5} is 10·0.1 = 1; both end points must come out exact.
  EXPECT_NEAR(static_cast<double>(t(11)), 1.0, 1e-18);
  EXPECT_EQ(t(51), 5.0L);
  EXPECT_EQ(y(1, 2), 0.0L);                      // sin 0, cleaned to exactly 0
  // Grid points lie 0.1 apart, so 1.6 and 4.7 are the samples nearest π/2 and 3π/2.
  EXPECT_EQ(speicher->Zeitwerte.Max, y(17, 2));  // sin 1.6
  EXPECT_EQ(speicher->Zeitwerte.Min, y(48, 2));  // sin 4.7
}

TEST_F(Zeitverlauf, UnstabilBleibtEndlich) {
  // e^t up to t = 20000 leaves the extended range; the values saturate, nothing is inf or NaN.
  speicher->ExtremwerteZuruecksetzen();
  // A single pole at +1 gives e^t; the grid step is 20000/700 ≈ 28.6.
  ZeitverlaufBerechnen(Zerlegung({{1, 0}}), {701, 0, 20000}, 1, *speicher);
  for (int i = 1; i <= 701; ++i) ASSERT_TRUE(std::isfinite(y(i))) << i;
  // The last point, t = 20000, and the recorded maximum must both be exactly SAETTIGUNG.
  EXPECT_EQ(y(701), SAETTIGUNG);
  EXPECT_EQ(speicher->Zeitwerte.Max, SAETTIGUNG);
  // Below the saturation the values are exact: e^(20000·(i−1)/700) with i = 2 .. 20.
  EXPECT_NEAR(static_cast<double>(y(20) / std::exp(20000.0L * 19 / 700)), 1.0, 1e-15);

  // A growing oscillation with a double pole: the sign survives the saturation.
  ZeitverlaufBerechnen(Zerlegung({{2, 1, 2}, {2, -1, 2}}), {701, 0, 1e4}, 1, *speicher);
  bool positiv = false, negativ = false;
  for (int i = 1; i <= 701; ++i) {
    ASSERT_TRUE(std::isfinite(y(i))) << i;
    positiv |= y(i) == SAETTIGUNG;
    negativ |= y(i) == -SAETTIGUNG;
  }
  EXPECT_TRUE(positiv && negativ);
}

TEST(Zeitterme, ReihenfolgeUndPhasen) {
  // 1/((s+1)(s+2)^2(s^2+1)): one simple real pole, one double real pole, one pair.
  const TPartialbruchzerlegung pbz = Zerlegung({{0, 1}, {-2, 0, 2}, {0, -1}, {-1, 0}});
  const TZeitfunktion zf = Zeitterme(pbz);
  ASSERT_EQ(zf.anzahl, 4);
  EXPECT_EQ(zf.term(1).alpha, -1.0L);
  EXPECT_EQ(zf.term(2).alpha, -2.0L);
  EXPECT_EQ(zf.term(2).N, 1);
  EXPECT_EQ(zf.term(3).N, 0);
  EXPECT_EQ(zf.term(4).beta, 1.0L);

  struct Fall {
    std::string name;
    long double K_Z;
    long double K, phi;
  };
  // A negative gain on a pair is carried as K = 1 with phase π, not as a negative K, and sigma
  // stays 0.
  for (const Fall& f :
       {Fall{"1/(s^2+1)", 1, 1, 0}, Fall{"-1/(s^2+1)", -1, 1, std::numbers::pi_v<long double>}}) {
    SCOPED_TRACE(f.name);
    const TZeitfunktion z = Zeitterme(Zerlegung({{0, 1}, {0, -1}}, {}, f.K_Z));
    ASSERT_EQ(z.anzahl, 1);
    EXPECT_NEAR(static_cast<double>(z.term(1).K), static_cast<double>(f.K), 1e-18);
    EXPECT_NEAR(static_cast<double>(z.term(1).phi), static_cast<double>(f.phi), 1e-18);
    EXPECT_EQ(z.term(1).sigma, 0);
  }
  // For a real pole the sign goes into sigma instead: gain −2 at −3 gives K = 2 with sigma −1.
  const TZeitfunktion reell = Zeitterme(Zerlegung({{-3, 0}}, {}, -2));
  EXPECT_EQ(reell.term(1).sigma, -1);
  EXPECT_EQ(reell.term(1).K, 2.0L);
}

TEST_F(Zeitverlauf, TeilverlaeufeErgebenDasGesamtsignal) {
  // Zero at −1, gain 7, poles 0, −3 and the double pair −0.5 ± 2j. TeilverlaeufeBerechnen returns
  // 1 plus the number of partial curves: curve 1 is the total from ZeitverlaufBerechnen and curves
  // 2..5 the partial curves, whose sum must reproduce curve 1 within 1E−15.
  const TPartialbruchzerlegung pbz =
      Zerlegung({{0, 0}, {-0.5L, 2, 2}, {-0.5L, -2, 2}, {-3, 0}}, {{-1, 0}}, 7);
  const TZeitgitter gitter{301, 0, 15};
  ZeitverlaufBerechnen(pbz, gitter, 1, *speicher);
  const int kurven = TeilverlaeufeBerechnen(pbz, gitter, *speicher);
  EXPECT_EQ(kurven, 1 + 4);  // 0, −3, and the upper pole with its two powers
  for (int i = 1; i <= gitter.n; ++i) {
    long double summe = 0;
    for (int k = 2; k <= kurven; ++k) summe += y(i, k);
    ASSERT_LE(std::fabs(summe - y(i)), 1e-15L) << i;
  }
  // sin t alone: its one partial curve is the signal.
  ZeitverlaufBerechnen(Zerlegung({{0, -1}, {0, 1}}, {}, -1), gitter, 1, *speicher);
  EXPECT_EQ(TeilverlaeufeBerechnen(Zerlegung({{0, -1}, {0, 1}}, {}, -1), gitter, *speicher), 2);
  for (int i = 1; i <= gitter.n; ++i) ASSERT_LE(std::fabs(y(i, 2) + std::sin(t(i))), 1e-18L) << i;
}

// The curve (double phasors where their error bound allows) against the extended evaluation over
// many random decompositions: real poles, pairs, multiple and clustered poles, poles on the
// imaginary axis and at the origin, unstable ones, over several time ranges. Every value within
// 1E−12 of the curve's peak; most curves must have taken the double way (their last bits differ).
TEST(ZeitverlaufDoppelt, StimmtMitDerErweitertenAuswertungUeberein) {
  // A fixed seed makes every run draw the same decompositions.
  std::mt19937_64 zufall(20261214);
  std::uniform_real_distribution<double> gleich(0.0, 1.0);
  // Draws log-uniformly between 10^lo and 10^hi.
  auto logGleich = [&](double lo, double hi) {
    return static_cast<long double>(std::pow(10.0, lo + (hi - lo) * gleich(zufall)));
  };
  auto vorzeichen = [&] { return gleich(zufall) < 0.5 ? -1.0L : 1.0L; };
  auto schnell = std::make_unique<TKurvenSpeicher>();
  auto erweitert = std::make_unique<TKurvenSpeicher>();
  long double groessterFehler = 0.0L;
  int doppelt = 0;
  constexpr int SCHLEIFEN = 3000;
  for (int schleife = 0; schleife < SCHLEIFEN; ++schleife) {
    std::vector<Pol> pole;
    const int anzahl = 1 + static_cast<int>(gleich(zufall) * 8);
    // In about 30% of runs a cluster centre between −10^0.5 and −0.1 is chosen; poles placed
    // within 0.1% of it test nearly coincident poles.
    const double mitte = gleich(zufall) < 0.3 ? -logGleich(-1, 0.5) : 0.0;
    while (static_cast<int>(pole.size()) < anzahl) {
      const double art = gleich(zufall);
      long double re = -logGleich(-2, 1), im = 0.0L;
      // About 15% of poles get multiplicity 2, 3 or 4.
      const int m = gleich(zufall) < 0.15 ? 2 + static_cast<int>(gleich(zufall) * 3) : 1;
      // art picks the pole kind: below 0.1 the real part is 0, 0.1..0.15 unstable, below 0.5
      // clustered when a centre exists, otherwise damped. Imaginary parts are drawn only for art ≥
      // 0.05, so art below 0.05 always gives a pole at the origin.
      if (art < 0.1)
        re = 0.0L;  // origin or undamped
      else if (art < 0.15)
        re = logGleich(-2, -0.5);  // unstable
      else if (mitte != 0.0 && art < 0.5)
        re = mitte * (1 + 1e-3L * vorzeichen() * gleich(zufall));
      if (gleich(zufall) < 0.5 && art >= 0.05) im = logGleich(-1, 1.3);
      // Complex poles go in as conjugate pairs, so a pair may take the list one past anzahl.
      if (im != 0.0L) {
        pole.push_back({re, im, m});
        pole.push_back({re, -im, m});
      } else {
        pole.push_back({re, 0.0L, m});
      }
    }
    std::vector<Pol> nullstellen;
    const int nz = static_cast<int>(gleich(zufall) * 4);
    for (int i = 0; i < nz; ++i) nullstellen.push_back({-vorzeichen() * logGleich(-2, 1), 0.0L});
    const TPartialbruchzerlegung pbz =
        Zerlegung(pole, nullstellen, vorzeichen() * logGleich(-3, 3));
    const long double tmax = logGleich(0, 2.5);
    // 51 to 701 points; in about 20% of runs the grid starts at a tenth of tmax instead of 0.
    const TZeitgitter gitter{51 + static_cast<int>(gleich(zufall) * 651),
                             gleich(zufall) < 0.2 ? tmax * 0.1L : 0.0L, tmax};
    ZeitverlaufSchnell(pbz, gitter, 1, *schnell);
    ZeitverlaufBerechnen(pbz, gitter, 1, *erweitert);
    long double spitze = 0.0L;
    // The peak comes from the extended result and scales both the bound and the reported worst
    // deviation.
    for (int i = 1; i <= gitter.n; ++i) spitze = std::max(spitze, std::fabs(erweitert->Wert(2, i)));
    bool gleichAufsBit = true;
    for (int i = 1; i <= gitter.n; ++i) {
      // The time grid must be bit-identical; only the curve values may differ.
      ASSERT_EQ(schnell->Wert(1, i), erweitert->Wert(1, i));
      const long double fehler = std::fabs(schnell->Wert(2, i) - erweitert->Wert(2, i));
      gleichAufsBit = gleichAufsBit && fehler == 0.0L;
      groessterFehler = std::max(groessterFehler, fehler / spitze);
      ASSERT_LE(fehler, 1e-12L * spitze) << "Schleife " << schleife << ", Punkt " << i;
    }
    // A run whose curve matches the extended one in every bit counts as not having taken the
    // double path.
    if (!gleichAufsBit) ++doppelt;
  }
  EXPECT_GT(doppelt, SCHLEIFEN / 3);
  std::printf("groesste Abweichung %.3Le der Spitze, %d von %d doppelt\n", groessterFehler, doppelt,
              SCHLEIFEN);
}

// ex is pinned to exact values at 16.09 and −20, while at 1 it must agree with std::exp to the
// last bit.
TEST(BegrenzteExponentialfunktion, Grenzwerte) {
  EXPECT_EQ(ex(16.09L), 9722954.0L);
  EXPECT_EQ(ex(-20.0L), 1.028494E-7L);
  EXPECT_EQ(ex(1.0L), std::exp(1.0L));
}
