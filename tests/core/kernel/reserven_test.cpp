#include "core/kernel/reserven.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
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

// The margins as they were computed before the scan went to double precision, kept as the
// reference the scan must reproduce to the last bit.
namespace vorher {

constexpr long double PI = std::numbers::pi_v<long double>;
constexpr long double GRAD = 180.0L / PI;
constexpr long double UNENDLICH = std::numeric_limits<long double>::infinity();

// Angle of jω − r, continuous in ω: a root right of the axis sweeps π/2..3π/2 without the jump
// of atan2 at the negative real axis. A root on the axis jumps by π at ω = Im r, as the true
// phase does.
long double Wurzelwinkel(long double re, long double im, long double omega) {
  const long double x = -re, y = omega - im;
  if (x > 0.0L) return std::atan2(y, x);
  if (x < 0.0L) return PI - std::atan(y / -x);
  if (y > 0.0L) return PI / 2.0L;
  if (y < 0.0L) return -PI / 2.0L;
  return 0.0L;
}

long double Log10Abstand(long double re, long double im, long double omega) {
  const long double d = std::hypot(re, omega - im);
  return d > 0.0L ? std::log10(d) : -UNENDLICH;
}

// The scan: SCAN_PRO_DEKADE points per decade over the decades that hold the roots and the
// asymptotic gain crossings, three decades more on each side, and points beside every root with
// an imaginary part, so that a narrow resonance peak cannot fall between two scan points.
std::vector<long double> Abtastpunkte(const TWurzelform& g) {
  long double lo = UNENDLICH, hi = 0.0L;
  auto nimm = [&](long double w) {
    if (!(w > 0.0L) || !std::isfinite(w)) return;
    lo = std::min(lo, w);
    hi = std::max(hi, w);
  };
  int nullZ = 0, nullP = 0;
  long double logRest = std::log10(std::fabs(g.K_Z / g.K_N));
  long double logK = logRest;
  for (int i = 1; i <= g.nullstellen.n; ++i) {
    const long double b = std::hypot(g.nullstellen.Re(i), g.nullstellen.Im(i));
    if (b == 0.0L)
      ++nullZ;
    else
      logRest += std::log10(b);
    nimm(b);
  }
  for (int i = 1; i <= g.pole.n; ++i) {
    const long double b = std::hypot(g.pole.Re(i), g.pole.Im(i));
    if (b == 0.0L)
      ++nullP;
    else
      logRest -= std::log10(b);
    nimm(b);
  }
  // |G| ≈ |K|·ω^(nz − np) far above every root, |G(0)-part|·ω^−type far below.
  const int ueberschuss = g.nullstellen.n - g.pole.n;
  if (ueberschuss != 0 && std::isfinite(logK)) nimm(std::pow(10.0L, -logK / ueberschuss));
  const int typ = nullP - nullZ;
  if (typ != 0 && std::isfinite(logRest)) nimm(std::pow(10.0L, logRest / typ));
  if (hi == 0.0L) lo = hi = 1.0L;
  lo = std::max(lo * 1e-3L, 1e-60L);
  hi = std::min(hi * 1e3L, 1e60L);
  if (hi <= lo) hi = lo * 10.0L;

  std::vector<long double> w;
  const long double dekaden = std::log10(hi / lo);
  const int n = static_cast<int>(std::ceil(dekaden * SCAN_PRO_DEKADE));
  w.reserve(n + 1);
  for (int i = 0; i <= n; ++i) w.push_back(lo * std::pow(10.0L, dekaden * i / n));
  auto beiWurzeln = [&](const TWurzelliste& l) {
    for (int i = 1; i <= l.n; ++i) {
      const long double b = std::fabs(l.Im(i)), a = std::fabs(l.Re(i));
      if (b == 0.0L) continue;
      for (long double f : {0.0L, 0.25L, 0.5L, 1.0L, 2.0L, 4.0L}) {
        for (long double v : {b - f * a, b + f * a})
          if (v > lo && v < hi) w.push_back(v);
      }
    }
  };
  beiWurzeln(g.nullstellen);
  beiWurzeln(g.pole);
  std::sort(w.begin(), w.end());
  w.erase(std::unique(w.begin(), w.end()), w.end());
  return w;
}

// Roots of f on the scan: every strict sign change, refined by bisection in log ω. Zeros of f at
// scan points count when f has opposite signs on both sides of them; a run of zeros at the end
// of the scan (a curve that only approaches the level) does not. A refined point where f does not
// come close to 0 on both sides is a jump (a root on the axis) and is dropped.
std::vector<long double> Nullstellen(const std::vector<long double>& w,
                                     const std::vector<long double>& werte,
                                     const std::function<long double(long double)>& f,
                                     long double sprungSchranke) {
  std::vector<long double> r;
  int letzter = -1;  // last scan point with a nonzero value
  for (int i = 0; i < static_cast<int>(w.size()); ++i) {
    const long double v = werte[i];
    if (v == 0.0L || std::isnan(v)) continue;
    if (letzter >= 0 && (v > 0.0L) != (werte[letzter] > 0.0L)) {
      if (i > letzter + 1) {
        r.push_back(w[(letzter + i) / 2]);
      } else {
        long double a = w[letzter], b = w[i];
        const bool aPositiv = werte[letzter] > 0.0L;
        for (int schritt = 0; schritt < 200 && b - a > 0.1L * RESERVE_GENAUIGKEIT * a; ++schritt) {
          const long double m = std::sqrt(a * b);
          if (m <= a || m >= b) break;
          const long double fm = f(m);
          if (fm == 0.0L) {
            a = b = m;
            break;
          }
          if ((fm > 0.0L) == aPositiv)
            a = m;
          else
            b = m;
        }
        if (std::fabs(f(a)) < sprungSchranke && std::fabs(f(b)) < sprungSchranke)
          r.push_back(std::sqrt(a * b));
      }
    }
    letzter = i;
  }
  return r;
}

TLogFrequenzgang Unwrapped(const TWurzelform& g, long double omega) {
  TLogFrequenzgang r;
  const long double k = g.K_Z / g.K_N;
  r.log10Betrag = std::log10(std::fabs(k));
  long double phase = k < 0.0L ? PI : 0.0L;
  for (int i = 1; i <= g.nullstellen.n; ++i) {
    r.log10Betrag += Log10Abstand(g.nullstellen.Re(i), g.nullstellen.Im(i), omega);
    phase += Wurzelwinkel(g.nullstellen.Re(i), g.nullstellen.Im(i), omega);
  }
  for (int i = 1; i <= g.pole.n; ++i) {
    r.log10Betrag -= Log10Abstand(g.pole.Re(i), g.pole.Im(i), omega);
    phase -= Wurzelwinkel(g.pole.Re(i), g.pole.Im(i), omega);
  }
  r.phaseGrad = phase * GRAD;
  return r;
}

TReserven Reserven(const TWurzelform& g) {
  TReserven r;
  const std::vector<long double> w = Abtastpunkte(g);
  r.omegaMin = w.front();
  r.omegaMax = w.back();
  if (g.K_Z == 0.0L || g.K_N == 0.0L || !std::isfinite(g.K_Z / g.K_N)) return r;

  std::vector<long double> betrag(w.size()), phase(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    const TLogFrequenzgang f = Unwrapped(g, w[i]);
    betrag[i] = f.log10Betrag;
    phase[i] = f.phaseGrad;
  }
  // The phase is printed on the branch the Bode and Nichols pictures draw: the unwrapped sum
  // moved by whole turns onto the value of their evaluation.
  auto durchtritt = [&](long double omega) {
    const TLogFrequenzgang f = Unwrapped(g, omega);
    const long double bild = FrequenzgangExakt(g, omega).phi;
    const long double phase = std::isfinite(bild)
                                  ? f.phaseGrad + 360.0L * std::round((bild - f.phaseGrad) / 360.0L)
                                  : f.phaseGrad;
    return TDurchtritt{omega, 20.0L * f.log10Betrag, phase, 0.0L};
  };

  // |G| = 1 at every ω (an all-pass alone): the scan sees only rounding, which is no list of
  // crossovers. The crossovers that matter are where G = −1, the phase crossovers below.
  long double abweichung = 0.0L;
  for (long double b : betrag) abweichung = std::max(abweichung, std::fabs(b));
  r.betragKonstantEins = abweichung <= KONSTANT_EINS_LOG10;

  for (long double omega :
       r.betragKonstantEins
           ? std::vector<long double>{}
           : Nullstellen(
                 w, betrag, [&](long double x) { return Unwrapped(g, x).log10Betrag; }, 1e-6L)) {
    TDurchtritt d = durchtritt(omega);
    d.reserve = PhasenreserveGerundet(WinkelNormiert(180.0L + d.phaseGrad));
    r.amplitudendurchtritte.push_back(d);
  }

  // Phase crossovers: the levels −180° − k·360° the unwrapped phase passes, one level at a time.
  long double pMin = UNENDLICH, pMax = -UNENDLICH;
  for (long double p : phase)
    if (std::isfinite(p)) {
      pMin = std::min(pMin, p);
      pMax = std::max(pMax, p);
    }
  if (pMin <= pMax) {
    const long double kMin = std::floor((pMin + 180.0L) / 360.0L);
    const long double kMax = std::ceil((pMax + 180.0L) / 360.0L);
    for (long double m = kMin; m <= kMax; m += 1.0L) {
      const long double stufe = 360.0L * m - 180.0L;
      std::vector<long double> v(w.size());
      for (std::size_t i = 0; i < w.size(); ++i) v[i] = phase[i] - stufe;
      for (long double omega : Nullstellen(
               w, v, [&](long double x) { return Unwrapped(g, x).phaseGrad - stufe; }, 1e-4L)) {
        TDurchtritt d = durchtritt(omega);
        if (r.betragKonstantEins) {
          // Here G = −1 exactly: a gain crossover with no phase margin and no gain margin.
          d.betragDb = 0.0L;
          TDurchtritt a = d;
          a.reserve = 0.0L;
          r.amplitudendurchtritte.push_back(a);
        }
        if (std::fabs(d.betragDb) <= AMPLITUDENRESERVE_RUNDUNG) d.betragDb = 0.0L;
        d.reserve = r.betragKonstantEins || d.betragDb == 0.0L ? 0.0L : -d.betragDb;
        r.phasendurchtritte.push_back(d);
      }
    }
    auto nachOmega = [](const TDurchtritt& a, const TDurchtritt& b) { return a.omega < b.omega; };
    std::sort(r.phasendurchtritte.begin(), r.phasendurchtritte.end(), nachOmega);
    std::sort(r.amplitudendurchtritte.begin(), r.amplitudendurchtritte.end(), nachOmega);
  }

  for (const TDurchtritt& d : r.amplitudendurchtritte) {
    if (!r.phasenreserveEndlich || d.reserve < r.phasenreserve) {
      r.phasenreserveEndlich = true;
      r.phasenreserve = d.reserve;
      r.omegaPhasenreserve = d.omega;
    }
    // A dead time τ lowers the phase by ωτ: the crossover reaches −180° after the phase margin
    // taken into 0..360° (a margin of 0 stays 0: that crossover is on −180° already).
    long double pm = d.reserve < 0.0L ? d.reserve + 360.0L : d.reserve;
    const long double tau = pm / GRAD / d.omega;
    if (!r.totzeitreserveEndlich || tau < r.totzeitreserve) {
      r.totzeitreserveEndlich = true;
      r.totzeitreserve = tau;
    }
  }
  for (const TDurchtritt& d : r.phasendurchtritte) {
    if (!r.amplitudenreserveEndlich || std::fabs(d.reserve) < std::fabs(r.amplitudenreserveDb)) {
      r.amplitudenreserveEndlich = true;
      r.amplitudenreserveDb = d.reserve;
      r.omegaAmplitudenreserve = d.omega;
    }
  }
  return r;
}

}  // namespace vorher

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

// The scan in double precision must find the very crossovers of the long double scan: over many
// random loops with the hard cases (lightly damped pairs, roots on the axis, right half-plane,
// clusters, all-passes with |G| = 1 everywhere, gains that put a crossover near a scan point).
TEST(Reserven, GleichDerLongDoubleAbtastung) {
  std::mt19937_64 zufall(20261214);
  std::uniform_real_distribution<long double> gleich(0.0L, 1.0L);
  auto logGleich = [&](long double a, long double b) {
    return a * std::pow(b / a, gleich(zufall));
  };
  auto wurzeln = [&](std::vector<C>& l, int anzahl, int art) {
    while (static_cast<int>(l.size()) < anzahl) {
      const long double b = logGleich(1e-3L, 1e3L);
      const int wahl = static_cast<int>(gleich(zufall) * 6);
      if (anzahl - static_cast<int>(l.size()) < 2 || wahl == 0) {
        // real: left, at 0, right, or beside the last one (a cluster)
        const long double r = art == 1 && !l.empty() ? l.back().real() * (1 + 1e-6L)
                              : wahl == 0            ? 0.0L
                                                     : (gleich(zufall) < 0.8L ? -b : b);
        l.push_back(r);
        continue;
      }
      const long double d = wahl == 1   ? 0.0L  // on the axis
                            : wahl == 2 ? 1e-5L
                            : wahl == 3 ? -0.2L  // right of the axis
                                        : logGleich(1e-3L, 0.9L);
      l.push_back(C(-d * b, b * std::sqrt(1 - d * d)));
      l.push_back(std::conj(l.back()));
    }
  };
  int faelle = 0, durchtritte = 0;
  auto vergleiche = [&](const TWurzelform& g) {
    const TReserven a = vorher::Reserven(g), b = StabilitaetsReserven(g);
    ++faelle;
    durchtritte += static_cast<int>(a.amplitudendurchtritte.size() + a.phasendurchtritte.size());
    EXPECT_EQ(b.betragKonstantEins, a.betragKonstantEins);
    EXPECT_EQ(b.omegaMin, a.omegaMin);
    EXPECT_EQ(b.omegaMax, a.omegaMax);
    for (const auto& [liste, bezug] :
         {std::pair{&b.amplitudendurchtritte, &a.amplitudendurchtritte},
          std::pair{&b.phasendurchtritte, &a.phasendurchtritte}}) {
      ASSERT_EQ(liste->size(), bezug->size());
      for (std::size_t i = 0; i < liste->size(); ++i) {
        EXPECT_EQ((*liste)[i].omega, (*bezug)[i].omega);
        EXPECT_EQ((*liste)[i].betragDb, (*bezug)[i].betragDb);
        EXPECT_EQ((*liste)[i].phaseGrad, (*bezug)[i].phaseGrad);
        EXPECT_EQ((*liste)[i].reserve, (*bezug)[i].reserve);
      }
    }
    EXPECT_EQ(b.phasenreserveEndlich, a.phasenreserveEndlich);
    EXPECT_EQ(b.phasenreserve, a.phasenreserve);
    EXPECT_EQ(b.amplitudenreserveEndlich, a.amplitudenreserveEndlich);
    EXPECT_EQ(b.amplitudenreserveDb, a.amplitudenreserveDb);
    EXPECT_EQ(b.totzeitreserveEndlich, a.totzeitreserveEndlich);
    EXPECT_EQ(b.totzeitreserve, a.totzeitreserve);
  };
#if KORVANE_SANITIZE
  const int anzahl = 100;  // 3-10 times slower under the sanitizers
#else
  const int anzahl = 400;
#endif
  for (int fall = 0; fall < anzahl; ++fall) {
    std::vector<C> z, p;
    const int art = static_cast<int>(gleich(zufall) * 4);
    long double K = logGleich(1e-4L, 1e4L) * (gleich(zufall) < 0.2L ? -1 : 1);
    if (art == 3) {
      // all-pass: every zero the mirror of a pole, |G| = 1 at every ω
      wurzeln(p, 1 + static_cast<int>(gleich(zufall) * 8), 0);
      for (const C& q : p) z.push_back(-std::conj(q));
      K = gleich(zufall) < 0.5L ? 1.0L : -1.0L;
    } else {
      wurzeln(z, static_cast<int>(gleich(zufall) * 6), art);
      wurzeln(p, 1 + static_cast<int>(gleich(zufall) * 12), art);
    }
    SCOPED_TRACE("Fall " + std::to_string(fall));
    vergleiche(Form(K, z, p));
  }
  // A lightly damped pair, and one on the axis, exactly on a scan point of a loop whose scan
  // range they leave as it was (the mirrored zeros keep the gain and the root magnitudes).
  const TWurzelform basis = Form(3.0L, {-0.5L}, {0, -0.01L, -2, C(-0.3L, 4), C(-0.3L, -4), -400});
  const std::vector<long double> w = vorher::Abtastpunkte(basis);
  for (std::size_t k : {w.size() / 7, w.size() / 3, w.size() / 2, w.size() * 3 / 5})
    for (long double zeta : {0.0L, 1e-9L, 1e-4L}) {
      SCOPED_TRACE("Abtastpunkt " + std::to_string(k) + " zeta " + std::to_string(zeta));
      const C pol(-zeta * w[k], w[k]);
      std::vector<C> z = {-0.5L, -std::conj(pol), -pol};
      std::vector<C> p = {0, -0.01L, -2, C(-0.3L, 4), C(-0.3L, -4), -400, pol, std::conj(pol)};
      vergleiche(Form(3.0L, z, p));
    }
  // The cases must hold crossovers to compare, not only empty lists.
  EXPECT_GT(durchtritte, faelle);
}
