#include "core/kernel/frequenzgang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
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
