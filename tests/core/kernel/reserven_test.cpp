#include "core/kernel/reserven.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace korvane;

namespace {

using C = std::complex<long double>;
constexpr long double GRAD = 180.0L / std::numbers::pi_v<long double>;

TWurzelform Form(long double K, std::vector<C> nullstellen, std::vector<C> pole) {
  TWurzelform g;
  g.K_Z = K;
  g.K_N = 1.0L;
  for (const C& z : nullstellen) {
    ++g.nullstellen.n;
    g.nullstellen.Re(g.nullstellen.n) = z.real();
    g.nullstellen.Im(g.nullstellen.n) = z.imag();
  }
  for (const C& p : pole) {
    ++g.pole.n;
    g.pole.Re(g.pole.n) = p.real();
    g.pole.Im(g.pole.n) = p.imag();
  }
  return g;
}

C Wert(const TWurzelform& g, long double omega) {
  const C s(0.0L, omega);
  C w = g.K_Z / g.K_N;
  for (int i = 1; i <= g.nullstellen.n; ++i) w *= s - C(g.nullstellen.Re(i), g.nullstellen.Im(i));
  for (int i = 1; i <= g.pole.n; ++i) w /= s - C(g.pole.Re(i), g.pole.Im(i));
  return w;
}

// Root of a monotone f on [a, b] by plain bisection, as an independent reference.
long double Bisektion(const std::function<long double(long double)>& f, long double a,
                      long double b) {
  for (int i = 0; i < 200; ++i) {
    const long double m = 0.5L * (a + b);
    if ((f(m) > 0) == (f(a) > 0))
      a = m;
    else
      b = m;
  }
  return 0.5L * (a + b);
}

constexpr long double UNENDLICH = -1.0L;  // marks an infinite margin in the table

struct Fall {
  std::string name;
  TWurzelform g;
  int amplitudendurchtritte;
  int phasendurchtritte;
  long double omegaPhasenreserve, phasenreserve;            // UNENDLICH: none
  long double omegaAmplitudenreserve, amplitudenreserveDb;  // UNENDLICH: none
};

}  // namespace

TEST(Reserven, GegenGeschlosseneFormen) {
  // 1/(s(s+1)(s+2)): gain crossover where ω²(ω²+1)(ω²+4) = 1.
  const long double wc1 =
      Bisektion([](long double w) { return w * w * (w * w + 1) * (w * w + 4) - 1; }, 0.1L, 1.0L);
  const long double pm1 = 90.0L - GRAD * (std::atan(wc1) + std::atan(wc1 / 2));
  // 1/(s(s+1)): |G| = 1 at ω² = (√5 − 1)/2; the phase only approaches −180°.
  const long double wc2 = std::sqrt((std::sqrt(5.0L) - 1) / 2);
  // 20/(s+1)³: the crossover lies below −180°, so the phase margin is negative.
  const long double wc3 = std::sqrt(std::pow(20.0L, 2.0L / 3.0L) - 1);
  const std::vector<Fall> faelle = {
      {"1/(s(s+1)(s+2))", Form(1, {}, {0, -1, -2}), 1, 1, wc1, pm1, std::sqrt(2.0L),
       20 * std::log10(6.0L)},
      {"8/(s+1)^3 grenzstabil", Form(8, {}, {-1, -1, -1}), 1, 1, std::sqrt(3.0L), 0.0L,
       std::sqrt(3.0L), 0.0L},
      {"1/(s(s+1)) Phase nur gegen -180", Form(1, {}, {0, -1}), 1, 0, wc2,
       90 - GRAD * std::atan(wc2), UNENDLICH, UNENDLICH},
      {"20/(s+1)^3 Phase unter -180", Form(20, {}, {-1, -1, -1}), 1, 1, wc3,
       180 - 3 * GRAD * std::atan(wc3), std::sqrt(3.0L), -20 * std::log10(20.0L / 8.0L)},
      {"0.5(1-s)/(s(s+1)) Nullstelle rechts", Form(-0.5L, {1}, {0, -1}), 1, 1, 0.5L,
       90 - 2 * GRAD * std::atan(0.5L), 1.0L, 20 * std::log10(2.0L)},
      {"0.1/(s+1) kein Durchtritt", Form(0.1L, {}, {-1}), 0, 0, UNENDLICH, UNENDLICH, UNENDLICH,
       UNENDLICH},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TReserven r = StabilitaetsReserven(f.g);
    EXPECT_EQ(static_cast<int>(r.amplitudendurchtritte.size()), f.amplitudendurchtritte);
    EXPECT_EQ(static_cast<int>(r.phasendurchtritte.size()), f.phasendurchtritte);
    EXPECT_EQ(r.phasenreserveEndlich, f.amplitudendurchtritte > 0);
    if (f.amplitudendurchtritte > 0) {
      EXPECT_NEAR(r.omegaPhasenreserve, f.omegaPhasenreserve, 1e-9L * f.omegaPhasenreserve);
      EXPECT_NEAR(r.phasenreserve, f.phasenreserve, 1e-7L);
      // A dead time of the delay margin puts the crossover exactly on −180°.
      const long double pm = r.phasenreserve < 0 ? r.phasenreserve + 360 : r.phasenreserve;
      EXPECT_NEAR(r.totzeitreserve * r.omegaPhasenreserve * GRAD, pm, 1e-7L);
    } else {
      EXPECT_FALSE(r.totzeitreserveEndlich);
    }
    // The printed phase is the one the Bode and Nichols pictures draw at that ω.
    for (const auto* liste : {&r.amplitudendurchtritte, &r.phasendurchtritte})
      for (const TDurchtritt& d : *liste)
        EXPECT_NEAR(d.phaseGrad, FrequenzgangExakt(f.g, d.omega).phi, 1e-9L) << d.omega;
    EXPECT_EQ(r.amplitudenreserveEndlich, f.amplitudenreserveDb != UNENDLICH);
    if (f.amplitudenreserveDb != UNENDLICH) {
      EXPECT_NEAR(r.omegaAmplitudenreserve, f.omegaAmplitudenreserve,
                  1e-9L * f.omegaAmplitudenreserve);
      EXPECT_NEAR(r.amplitudenreserveDb, f.amplitudenreserveDb, 1e-8L);
    }
  }
}

TEST(Reserven, DreiAmplitudendurchtritteUndResonanz) {
  // 0.3/(s(s² + 0.02s + 1)): |G| falls below 1, the resonance at ω = 1 lifts it above 1 again
  // (peak 15) and it falls once more; the phase passes −180° exactly at the peak.
  const TWurzelform g =
      Form(0.3L, {}, {0, C(-0.01L, std::sqrt(0.9999L)), C(-0.01L, -std::sqrt(0.9999L))});
  const TReserven r = StabilitaetsReserven(g);
  ASSERT_EQ(r.amplitudendurchtritte.size(), 3u);
  long double vorher = 0.0L;
  for (const TDurchtritt& d : r.amplitudendurchtritte) {
    EXPECT_GT(d.omega, vorher);
    vorher = d.omega;
    EXPECT_NEAR(std::abs(Wert(g, d.omega)), 1.0L, 1e-10L) << d.omega;
    EXPECT_NEAR(d.reserve, WinkelNormiert(180.0L + GRAD * std::arg(Wert(g, d.omega))), 1e-6L)
        << d.omega;
  }
  ASSERT_EQ(r.phasendurchtritte.size(), 1u);
  EXPECT_NEAR(r.phasendurchtritte[0].omega, 1.0L, 1e-12L);
  EXPECT_NEAR(r.amplitudenreserveDb, -20 * std::log10(15.0L), 1e-8L);
}

TEST(Reserven, WinkelNormiert) {
  struct W {
    long double ein, aus;
  };
  for (const W& w :
       {W{-200, 160}, W{200, -160}, W{180, 180}, W{-180, 180}, W{540, 180}, W{-25, -25}, W{0, 0}})
    EXPECT_EQ(WinkelNormiert(w.ein), w.aus) << static_cast<double>(w.ein);
}
