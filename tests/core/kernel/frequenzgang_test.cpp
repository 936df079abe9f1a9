#include "core/kernel/frequenzgang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace korvane;

namespace {

struct W {
  long double re, im;
};

TWurzelliste Liste(std::vector<W> w) {
  TWurzelliste l;
  for (const W& x : w) {
    ++l.n;
    l.Re(l.n) = x.re;
    l.Im(l.n) = x.im;
  }
  return l;
}

TWurzelform G(std::vector<W> nullstellen, std::vector<W> pole, long double KZ = 1,
              long double KN = 1) {
  return {Liste(nullstellen), Liste(pole), KZ, KN};
}

}  // namespace

TEST(Frequenzgang, ExaktUndPolygon) {
  struct Fall {
    std::string name;
    TWurzelform g;
    bool polygon;
    long double omega;
    long double M, phi;  // dB, degrees
    double toleranz;     // absolute, dB and degrees
  };
  const std::vector<Fall> faelle = {
      {"1/(s+1) exakt", G({}, {{-1, 0}}), false, 1, -3.0102999566398120L, -45, 1e-14},
      {"-1/(s+1) bei kleinem omega", G({}, {{-1, 0}}, -1), false, 1e-9L, 0, -180, 1e-6},
      {"(s-1)/(s+1) klein", G({{1, 0}}, {{-1, 0}}), false, 1e-9L, 0, -180, 1e-6},
      {"(s-1)/(s+1) bei 1", G({{1, 0}}, {{-1, 0}}), false, 1, 0, -270, 1e-13},
      {"(s-1)/(s+1) groß", G({{1, 0}}, {{-1, 0}}), false, 1e9L, 0, -360, 1e-6},
      {"Allpass a1=2, a2=1 bei 1", G({{1, 0}, {1, 0}}, {{-1, 0}, {-1, 0}}), false, 1, 0, -180,
       1e-13},
      {"Allpass a1=2, a2=1 bei 0.5", G({{1, 0}, {1, 0}}, {{-1, 0}, {-1, 0}}), false, 0.5L, 0,
       -106.2602047083L, 1e-9},
      {"Integrator", G({}, {{0, 0}}, 1), false, 10, -20, -90, 1e-13},
      {"1/(s-5e-7): Vorzeichen bleibt", G({}, {{5e-7L, 0}}), false, 1, 0, -90.0000286L, 5e-5},
      {"1/(s+1) Polygon bei 1", G({}, {{-1, 0}}), true, 1, 0, -45, 1e-15},
      {"1/(s+1) Polygon bei 0.1", G({}, {{-1, 0}}), true, 0.1L, 0, 0, 1e-15},
      {"1/(s+1) Polygon bei 10", G({}, {{-1, 0}}), true, 10, -20, -90, 1e-14},
      {"10(s+10)/(s(s+100)) Polygon bei 1000", G({{-10, 0}}, {{0, 0}, {-100, 0}}, 10), true, 1000,
       -40, -90, 1e-13},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TBetragPhase bp =
        f.polygon ? FrequenzgangPolygon(f.g, f.omega) : FrequenzgangExakt(f.g, f.omega);
    EXPECT_NEAR(static_cast<double>(bp.M), static_cast<double>(f.M), f.toleranz);
    EXPECT_NEAR(static_cast<double>(bp.phi), static_cast<double>(f.phi), f.toleranz);
  }
}

TEST(Frequenzgang, GrosseVerstaerkungBehaeltIhrVorzeichen) {
  // Four PID blocks (Tn = Tv = 1E10), three with Kp = −1E10 and one with +1E10:
  // G = −1E120·(s + 1E−10)^8 / (1E40·s^4). At ω = 1, |G| = 1E80, i.e. 1600 dB, and the phase of
  // the negative gain, 8·90° − 4·90° − 180° = 180° (less 8E−6 rad: the zeros at −1E−10 count as
  // −1E−6 in the arctangent).
  std::vector<W> nullstellen(8, W{-1e-10L, 0});
  const TWurzelform g = G(nullstellen, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, -1e120L, 1e40L);
  const TBetragPhase bp = FrequenzgangExakt(g, 1);
  EXPECT_NEAR(static_cast<double>(bp.M), 1600.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(bp.phi), 180.0, 1e-3);
  const TBetragPhase pos =
      FrequenzgangExakt(G(nullstellen, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 1e120L, 1e40L), 1);
  EXPECT_NEAR(static_cast<double>(pos.phi), 360.0, 1e-3);
}

TEST(Frequenzgang, NullstelleAufDerAchseGibtUntereGrenze) {
  const TBetragPhase bp = FrequenzgangExakt(G({{0, 2}, {0, -2}}, {{-1, 0}, {-1, 0}}), 2);
  EXPECT_EQ(bp.M, -MAX_DB);
  EXPECT_TRUE(std::isfinite(bp.phi));
}

TEST(FrequenzgangKurve, GitterUndDarstellungen) {
  auto speicher = std::make_unique<TKurvenSpeicher>();
  const TWurzelform g = G({}, {{-1, 0}});

  // 51 points over six decades: neighbours 10^0.12 apart, end exactly at 1000.
  speicher->ExtremwerteZuruecksetzen();
  FrequenzgangKurve(g, {51, 1e-3L, 6, false}, 1, true, false, *speicher);
  EXPECT_EQ(speicher->Wert(1, 1), 1e-3L);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(1, 2) / speicher->Wert(1, 1)), 1.3182567385564071,
              1e-15);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(1, 51) / 1000), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(2, 26)), -3.0102999566398120, 1e-13);  // ω = 1
  EXPECT_NEAR(static_cast<double>(speicher->Wert(3, 26)), -45.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(speicher->Betrag.Max), 0.0, 1e-5);
  EXPECT_NEAR(static_cast<double>(speicher->Phase.Min), -89.94, 0.01);

  // Nyquist: real and imaginary part, curve 2 in rows 4 and 5.
  FrequenzgangKurve(g, {51, 1e-3L, 6, false}, 2, false, false, *speicher);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(4, 26)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(5, 26)), -0.5, 1e-15);

  // Over the frequency f: row 1 holds f, the response is that at ω = 2πf.
  FrequenzgangKurve(g, {701, 1e-3L, 6, true}, 1, true, false, *speicher);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(1, 351)), 1.0, 1e-15);
  const TBetragPhase bei2pi = FrequenzgangExakt(g, 2 * std::numbers::pi_v<long double>);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(2, 351)), static_cast<double>(bei2pi.M), 1e-12);
  EXPECT_NEAR(static_cast<double>(speicher->Wert(3, 351)), static_cast<double>(bei2pi.phi), 1e-12);
}

namespace {

// A random loop of the kinds the root finder delivers: real roots on both sides, conjugate
// pairs, roots at the origin, roots within 1E−6 of the imaginary axis (moved for the phase),
// roots on the axis, over eight decades, with gains of either sign.
TWurzelform ZufallsSchleife(std::mt19937_64& zufall) {
  std::uniform_real_distribution<double> gleich(0.0, 1.0);
  auto logGleich = [&](double lo, double hi) {
    return static_cast<long double>(std::pow(10.0, lo + (hi - lo) * gleich(zufall)));
  };
  auto vorzeichen = [&] { return gleich(zufall) < 0.5 ? -1.0L : 1.0L; };
  auto liste = [&](int anzahl) {
    TWurzelliste l;
    while (l.n < anzahl) {
      const double art = gleich(zufall);
      long double re = vorzeichen() * logGleich(-4, 4), im = 0.0L;
      if (art < 0.1) {
        re = 0.0L;
      } else if (art < 0.2) {
        re = vorzeichen() * logGleich(-12, -6.1);
      } else if (art < 0.25) {
        re = 0.0L;
        im = logGleich(-3, 3);
      }
      const bool paar = art >= 0.2 && (art < 0.25 || gleich(zufall) < 0.5) && l.n + 2 <= anzahl;
      if (paar && im == 0.0L) im = logGleich(-3, 3);
      ++l.n;
      l.Re(l.n) = re;
      l.Im(l.n) = paar ? im : 0.0L;
      if (paar) {
        ++l.n;
        l.Re(l.n) = re;
        l.Im(l.n) = -im;
      }
    }
    return l;
  };
  TWurzelform g;
  g.nullstellen = liste(static_cast<int>(gleich(zufall) * 12));
  g.pole = liste(static_cast<int>(gleich(zufall) * 16));
  g.K_Z = vorzeichen() * logGleich(-6, 6);
  g.K_N = vorzeichen() * logGleich(-6, 6);
  return g;
}

}  // namespace

// The curve evaluation against the per-point evaluations, point by point over many random loops
// and grids, in both units of the axis: the extended one root by root, and the prepared one
// point by point, whose values the curves had before they were evaluated as a whole.
TEST(FrequenzgangKurve, StimmtMitDerEinzelauswertungUeberein) {
  std::mt19937_64 zufall(20261213);
  auto speicher = std::make_unique<TKurvenSpeicher>();
  long double groessterBetragsfehler = 0.0L, groessterPhasenfehler = 0.0L;
  for (int schleife = 0; schleife < 3000; ++schleife) {
    const TWurzelform g = ZufallsSchleife(zufall);
    const TFrequenzgitter gitter{301, std::pow(10.0L, -3 + static_cast<int>(zufall() % 4)),
                                 static_cast<int>(2 + zufall() % 6), zufall() % 2 == 0};
    FrequenzgangKurve(g, gitter, 1, true, false, *speicher);
    const TFrequenzgangRechner rechner(g);
    const long double umrechnung = gitter.inHertz ? 2.0L * std::numbers::pi_v<long double> : 1.0L;
    for (int i = 1; i <= gitter.anzahl; ++i) {
      const long double omega = speicher->Wert(1, i) * umrechnung;
      for (const auto& [name, ref] : {std::pair{"einzeln", FrequenzgangExakt(g, omega)},
                                      std::pair{"vorbereitet", rechner.Exakt(omega)}}) {
        const long double dM = std::fabs(speicher->Wert(2, i) - ref.M);
        const long double dPhi = std::fabs(speicher->Wert(3, i) - ref.phi);
        groessterBetragsfehler = std::max(groessterBetragsfehler, dM);
        groessterPhasenfehler = std::max(groessterPhasenfehler, dPhi);
        if (!(dM <= 1e-12L) || !(dPhi <= 1e-10L)) {
          ADD_FAILURE() << name << ": Schleife " << schleife << ", Punkt " << i << ", omega "
                        << omega << ": M " << speicher->Wert(2, i) << " statt " << ref.M << ", phi "
                        << speicher->Wert(3, i) << " statt " << ref.phi;
          return;
        }
      }
    }
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.3Le dB, %.3Le Grad", groessterBetragsfehler,
                groessterPhasenfehler);
  RecordProperty("groesste_Abweichung", text);
  std::printf("groesste Abweichung: %s\n", text);
}

// The same comparison on loops that push the curve evaluation to its edges: degree up to 22 on
// both sides, lightly damped pairs with their resonance on a grid point, repeated roots, roots
// on the axis at a grid point, gains up to 1E±240 so that the magnitudes reach the ±5000 dB
// bounds, and products that leave the double range (where the points go the extended way).
TEST(FrequenzgangKurve, SchwereSchleifenStimmenMitDerEinzelauswertungUeberein) {
  std::mt19937_64 zufall(20261214);
  std::uniform_real_distribution<double> gleich(0.0, 1.0);
  auto logGleich = [&](double lo, double hi) {
    return static_cast<long double>(std::pow(10.0, lo + (hi - lo) * gleich(zufall)));
  };
  auto vorzeichen = [&] { return gleich(zufall) < 0.5 ? -1.0L : 1.0L; };
  auto speicher = std::make_unique<TKurvenSpeicher>();
  const long double pi = std::numbers::pi_v<long double>;
  long double groessterBetragsfehler = 0.0L, groessterPhasenfehler = 0.0L, groessterBetrag = 0.0L;
#if KORVANE_SANITIZE
  const int schleifen = 300;  // 3-10 times slower under the sanitizers
#else
  const int schleifen = 1500;
#endif
  for (int schleife = 0; schleife < schleifen; ++schleife) {
    const TFrequenzgitter gitter{701, std::pow(10.0L, -4 + static_cast<int>(zufall() % 5)),
                                 static_cast<int>(2 + zufall() % 5), zufall() % 2 == 0};
    const long double umrechnung = gitter.inHertz ? 2.0L * pi : 1.0L;
    FrequenzgangKurve(G({}, {{-1, 0}}), gitter, 1, true, false, *speicher);
    auto gitterpunkt = [&] {
      return speicher->Wert(1, 1 + static_cast<int>(zufall() % 701)) * umrechnung;
    };
    auto liste = [&](int anzahl) {
      TWurzelliste l;
      auto nimm = [&](long double re, long double im) {
        ++l.n;
        l.Re(l.n) = re;
        l.Im(l.n) = im;
      };
      while (l.n < anzahl) {
        const double art = gleich(zufall);
        const int frei = anzahl - l.n;
        if (art < 0.35 && frei >= 2) {  // lightly damped pair, resonance on a grid point
          const long double w0 = gitterpunkt();
          const long double re = vorzeichen() * logGleich(-7, -1) * w0;
          nimm(re, w0);
          nimm(re, -w0);
        } else if (art < 0.45 && frei >= 2) {  // on the axis at a grid point
          const long double w0 = gitterpunkt();
          nimm(0, w0);
          nimm(0, -w0);
        } else if (art < 0.65) {  // repeated real root
          const long double re = vorzeichen() * logGleich(-4, 4);
          for (int k = std::min(frei, 1 + static_cast<int>(zufall() % 4)); k > 0; --k) nimm(re, 0);
        } else if (art < 0.72) {
          nimm(0, 0);
        } else if (art < 0.8) {
          nimm(vorzeichen() * logGleich(-12, -6.1), 0);
        } else {
          nimm(vorzeichen() * logGleich(-4, 4), 0);
        }
      }
      return l;
    };
    TWurzelform g;
    g.nullstellen = liste(static_cast<int>(zufall() % (PB_MAXWURZELN + 1)));
    g.pole = liste(static_cast<int>(zufall() % (PB_MAXWURZELN + 1)));
    g.K_Z = vorzeichen() * logGleich(-240, 240);
    g.K_N = vorzeichen() * logGleich(-30, 30);
    speicher->ExtremwerteZuruecksetzen();
    FrequenzgangKurve(g, gitter, 1, true, false, *speicher);
    const TFrequenzgangRechner rechner(g);
    // The extremes taken along the way are those of the rows.
    const long double* betragszeile = &speicher->Wert(2, 1);
    const long double* phasenzeile = &speicher->Wert(3, 1);
    EXPECT_EQ(speicher->Betrag.Min, *std::min_element(betragszeile, betragszeile + gitter.anzahl));
    EXPECT_EQ(speicher->Betrag.Max, *std::max_element(betragszeile, betragszeile + gitter.anzahl));
    EXPECT_EQ(speicher->Phase.Min, *std::min_element(phasenzeile, phasenzeile + gitter.anzahl));
    EXPECT_EQ(speicher->Phase.Max, *std::max_element(phasenzeile, phasenzeile + gitter.anzahl));
    for (int i = 1; i <= gitter.anzahl; ++i) {
      const long double omega = speicher->Wert(1, i) * umrechnung;
      groessterBetrag = std::max(groessterBetrag, std::fabs(speicher->Wert(2, i)));
      for (const auto& [name, ref] : {std::pair{"einzeln", FrequenzgangExakt(g, omega)},
                                      std::pair{"vorbereitet", rechner.Exakt(omega)}}) {
        const long double dM = std::fabs(speicher->Wert(2, i) - ref.M);
        const long double dPhi = std::fabs(speicher->Wert(3, i) - ref.phi);
        groessterBetragsfehler = std::max(groessterBetragsfehler, dM);
        groessterPhasenfehler = std::max(groessterPhasenfehler, dPhi);
        if (!(dM <= 1e-12L) || !(dPhi <= 1e-10L)) {
          ADD_FAILURE() << name << ": Schleife " << schleife << ", Punkt " << i << ", omega "
                        << omega << ": M " << speicher->Wert(2, i) << " statt " << ref.M << ", phi "
                        << speicher->Wert(3, i) << " statt " << ref.phi;
          return;
        }
      }
    }
  }
  EXPECT_EQ(groessterBetrag, MAX_DB);
  char text[96];
  std::snprintf(text, sizeof text, "%.3Le dB, %.3Le Grad", groessterBetragsfehler,
                groessterPhasenfehler);
  RecordProperty("groesste_Abweichung", text);
  std::printf("groesste Abweichung: %s\n", text);
}
