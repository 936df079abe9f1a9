#include "core/kernel/reserven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace korvane {

namespace {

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

// The scan points in increasing ω: the grid lo·10^(dekaden·k/n) and the points beside the roots.
// The grid comes from repeated multiplication, cheaper by far than a power per point and off by
// less than GITTER_FEHLER relative; a point is made exact (the power as the grid defines it) where
// its exact value is needed: at the ends of the range, for a bracket of a crossover, beside a root
// point. Each scan value is evaluated with its ω's uncertainty in the rounding bound.
constexpr long double GITTER_FEHLER = 1e-14L;
constexpr int GITTER_ANKER = 1000;

struct TAbtastung {
  struct Punkt {
    long double w;
    int gitter;
  };
  std::vector<long double> w;
  std::vector<int> gitter;  // grid index k of a point not yet exact, otherwise −1
  long double lo = 0.0L, dekaden = 0.0L;
  int n = 0;

  long double Gitterpunkt(int k) const { return lo * std::pow(10.0L, dekaden * k / n); }
  long double Genau(int i) {
    if (gitter[i] >= 0) {
      w[i] = Gitterpunkt(gitter[i]);
      gitter[i] = -1;
    }
    return w[i];
  }
};

// The scan: SCAN_PRO_DEKADE points per decade over the decades that hold the roots and the
// asymptotic gain crossings, three decades more on each side, and points beside every root with
// an imaginary part, so that a narrow resonance peak cannot fall between two scan points.
TAbtastung Abtastpunkte(const TWurzelform& g) {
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

  TAbtastung a;
  a.lo = lo;
  a.dekaden = std::log10(hi / lo);
  a.n = static_cast<int>(std::ceil(a.dekaden * SCAN_PRO_DEKADE));
  std::vector<TAbtastung::Punkt> p;
  p.reserve(a.n + 1);
  // The grid by repeated multiplication, exact every GITTER_ANKER points.
  const long double schritt = std::pow(10.0L, a.dekaden / a.n);
  long double x = lo;
  for (int k = 0; k <= a.n; ++k) {
    const bool anker = k % GITTER_ANKER == 0 || k == a.n;
    x = anker ? a.Gitterpunkt(k) : x * schritt;
    p.push_back({x, anker ? -1 : k});
  }
  const std::size_t gitter = p.size();
  auto beiWurzeln = [&](const TWurzelliste& l) {
    for (int i = 1; i <= l.n; ++i) {
      const long double b = std::fabs(l.Im(i)), a = std::fabs(l.Re(i));
      if (b == 0.0L) continue;
      for (long double f : {0.0L, 0.25L, 0.5L, 1.0L, 2.0L, 4.0L}) {
        for (long double v : {b - f * a, b + f * a})
          if (v > lo && v < hi) p.push_back({v, -1});
      }
    }
  };
  beiWurzeln(g.nullstellen);
  beiWurzeln(g.pole);
  // A grid point close to a point beside a root is made exact: only then is the order of the two
  // (and whether they are one) certain.
  for (std::size_t j = gitter; j < p.size(); ++j) {
    const double k =
        std::log10(static_cast<double>(p[j].w / lo)) * a.n / static_cast<double>(a.dekaden);
    for (long long i = static_cast<long long>(std::floor(k)) - 2;
         i <= static_cast<long long>(k) + 3; ++i)
      if (i >= 0 && i <= a.n && p[i].gitter >= 0 &&
          std::fabs(p[i].w - p[j].w) <= 4.0L * GITTER_FEHLER * p[j].w) {
        p[i].w = a.Gitterpunkt(p[i].gitter);
        p[i].gitter = -1;
      }
  }
  std::sort(p.begin(), p.end(), [](const auto& u, const auto& v) { return u.w < v.w; });
  p.erase(std::unique(p.begin(), p.end(), [](const auto& u, const auto& v) { return u.w == v.w; }),
          p.end());
  a.w.reserve(p.size());
  a.gitter.reserve(p.size());
  for (const auto& q : p) {
    a.w.push_back(q.w);
    a.gitter.push_back(q.gitter);
  }
  return a;
}

// Roots of f on the scan: every strict sign change, refined by bisection in log ω. Zeros of f at
// scan points count when f has opposite signs on both sides of them; a run of zeros at the end
// of the scan (a curve that only approaches the level) does not. A refined point where f does not
// come close to 0 on both sides is a jump (a root on the axis) and is dropped.
std::vector<long double> Nullstellen(TAbtastung& w, const std::vector<long double>& werte,
                                     const std::function<long double(long double)>& f,
                                     long double sprungSchranke) {
  std::vector<long double> r;
  int letzter = -1;  // last scan point with a nonzero value
  for (int i = 0; i < static_cast<int>(w.w.size()); ++i) {
    const long double v = werte[i];
    if (v == 0.0L || std::isnan(v)) continue;
    if (letzter >= 0 && (v > 0.0L) != (werte[letzter] > 0.0L)) {
      if (i > letzter + 1) {
        r.push_back(w.Genau((letzter + i) / 2));
      } else {
        long double a = w.Genau(letzter), b = w.Genau(i);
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

long double Log10Betrag(const TWurzelform& g, long double omega) {
  long double b = std::log10(std::fabs(g.K_Z / g.K_N));
  for (int i = 1; i <= g.nullstellen.n; ++i)
    b += Log10Abstand(g.nullstellen.Re(i), g.nullstellen.Im(i), omega);
  for (int i = 1; i <= g.pole.n; ++i) b -= Log10Abstand(g.pole.Re(i), g.pole.Im(i), omega);
  return b;
}

long double PhaseGrad(const TWurzelform& g, long double omega) {
  long double phase = g.K_Z / g.K_N < 0.0L ? PI : 0.0L;
  for (int i = 1; i <= g.nullstellen.n; ++i)
    phase += Wurzelwinkel(g.nullstellen.Re(i), g.nullstellen.Im(i), omega);
  for (int i = 1; i <= g.pole.n; ++i) phase -= Wurzelwinkel(g.pole.Re(i), g.pole.Im(i), omega);
  return phase * GRAD;
}

// The scan in double precision. Only the signs of the scan values are used (of log10|G|, and of
// the phase against each level −180° − k·360°); they bracket the crossovers, which are refined in
// long double. long double's logarithm and arc tangent cost several times double's, and the
// scan has some two thousand points. Each double value comes with a bound of its rounding
// against the long double sum; a point whose value lies within SCAN_ZWEIFEL times that bound of
// 0 (or of |G| = 1 everywhere, or of a phase level) is evaluated in long double, so that every
// sign, the all-pass test and the range of phase levels are those of the long double scan, and
// with them every crossover to the last bit. So is a point double cannot hold (a root's distance
// outside double's normal range, a root hit exactly).
constexpr double EPS_D = std::numeric_limits<double>::epsilon();
constexpr long double SCAN_ZWEIFEL = 1e3L;

struct TScanWurzeln {
  int n = 0;
  bool doppelt = true;  // every root's real part fits double's range of the scan
  std::array<double, 2 * PB_MAXWURZELN> x{};        // x = −Re r
  std::array<long double, 2 * PB_MAXWURZELN> im{};  // Im r
  std::array<int, 2 * PB_MAXWURZELN> vorzeichen{};  // +1 zero, −1 pole
};

constexpr double ABSTAND_KLEIN = 1e-150, ABSTAND_GROSS = 1e150;

void Einreihen(TScanWurzeln& s, const TWurzelliste& l, int vorzeichen) {
  for (int i = 1; i <= l.n; ++i) {
    const long double x = -l.Re(i);
    if (x != 0.0L && !(std::fabs(x) >= ABSTAND_KLEIN && std::fabs(x) <= ABSTAND_GROSS))
      s.doppelt = false;
    s.x[s.n] = static_cast<double>(x);
    s.im[s.n] = l.Im(i);
    s.vorzeichen[s.n++] = vorzeichen;
  }
}

struct TScanwert {
  long double betrag, phaseGrad;          // log10|G|, unwrapped phase in degrees
  long double betragFehler, phaseFehler;  // bounds of their rounding against long double
};

// False where double cannot stand in for long double at this ω (known to omegaFehler relative).
// The magnitude is one logarithm of the product of the squared distances (long double holds the
// product's range); the angles are summed in double.
bool ScanwertDoppelt(const TScanWurzeln& s, long double log10K, long double phase0,
                     long double omega, long double omegaFehler, TScanwert& v) {
  constexpr long double PRODUKT_GRENZE = 1e4800L;
  constexpr double PI_D = std::numbers::pi;
  if (!s.doppelt) return false;
  const double dw = static_cast<double>(omegaFehler * omega);
  long double produkt = 1.0L;
  double phase = 0.0, fp = 0.0, kehrsumme = 0.0;
  for (int i = 0; i < s.n; ++i) {
    const double x = s.x[i], y = static_cast<double>(omega - s.im[i]);
    const double q = x * x + y * y;
    if (!(q >= ABSTAND_KLEIN * ABSTAND_KLEIN && q <= ABSTAND_GROSS * ABSTAND_GROSS)) return false;
    double w;
    if (x > 0.0)
      w = std::atan2(y, x);
    else if (x < 0.0)
      w = PI_D - std::atan(y / -x);
    else
      w = y > 0.0 ? PI_D / 2.0 : -PI_D / 2.0;
    if (s.vorzeichen[i] > 0) {
      produkt *= q;
      phase += w;
    } else {
      produkt /= q;
      phase -= w;
    }
    if (!(produkt < PRODUKT_GRENZE && produkt > 1.0L / PRODUKT_GRENZE)) return false;
    // An angle: < 2 units of the last place from the inputs and the quotient, one of atan, one
    // of π in double, one of the sum.
    fp += 4.0 * EPS_D + std::fabs(phase) * EPS_D;
    if (dw > 0.0) {
      // ω itself off by up to δω: the distance d moves by at most δω, its log10 by at most
      // δω/(d·ln 10) and the angle by δω/d while d stays above half its value.
      const double d = std::sqrt(q);
      if (!(d > 2.0 * dw)) return false;
      kehrsumme += 2.0 / d;
    }
  }
  v.betrag = log10K + 0.5L * std::log10(produkt);
  v.phaseGrad = (phase0 + phase) * GRAD;
  // A squared distance from inputs rounded to double: < 4 units of the last place, so each
  // factor's log10 is off by < 2 units; the long double product and its logarithm add little.
  v.betragFehler = s.n * 2.0L * EPS_D + (std::fabs(v.betrag) + 1.0L) * 1e-18L + kehrsumme * dw;
  v.phaseFehler = (static_cast<long double>(fp) + kehrsumme * dw) * GRAD;
  return std::isfinite(v.betrag) && std::isfinite(v.phaseGrad);
}

// Distance of a phase from the nearest level −180° + k·360°.
long double Stufenabstand(long double grad) {
  const long double q = (grad + 180.0L) / 360.0L;
  return 360.0L * std::fabs(q - std::round(q));
}

}  // namespace

long double PhasenreserveGerundet(long double grad) {
  return std::fabs(grad) <= PHASENRESERVE_RUNDUNG ? 0.0L : grad;
}

long double Faktor(long double db) {
  return std::pow(10.0L, db / 20.0L);
}

long double WinkelNormiert(long double grad) {
  long double w = std::fmod(grad, 360.0L);
  if (w <= -180.0L) w += 360.0L;
  if (w > 180.0L) w -= 360.0L;
  return w;
}

TLogFrequenzgang FrequenzgangUnwrapped(const TWurzelform& g, long double omega) {
  return {Log10Betrag(g, omega), PhaseGrad(g, omega)};
}

TReserven StabilitaetsReserven(const TWurzelform& g) {
  TReserven r;
  TAbtastung w = Abtastpunkte(g);
  const int punkte = static_cast<int>(w.w.size());
  r.omegaMin = w.Genau(0);
  r.omegaMax = w.Genau(punkte - 1);
  if (g.K_Z == 0.0L || g.K_N == 0.0L || !std::isfinite(g.K_Z / g.K_N)) return r;

  TScanWurzeln s;
  Einreihen(s, g.nullstellen, 1);
  Einreihen(s, g.pole, -1);
  const long double log10K = std::log10(std::fabs(g.K_Z / g.K_N));
  const long double phase0 = g.K_Z / g.K_N < 0.0L ? PI : 0.0L;
  std::vector<long double> betrag(punkte), phase(punkte);
  for (int i = 0; i < punkte; ++i) {
    TScanwert v;
    if (ScanwertDoppelt(s, log10K, phase0, w.w[i], w.gitter[i] >= 0 ? GITTER_FEHLER : 0.0L, v) &&
        std::fabs(v.betrag) > KONSTANT_EINS_LOG10 + SCAN_ZWEIFEL * v.betragFehler &&
        Stufenabstand(v.phaseGrad) > SCAN_ZWEIFEL * v.phaseFehler) {
      betrag[i] = v.betrag;
      phase[i] = v.phaseGrad;
    } else {
      const TLogFrequenzgang f = FrequenzgangUnwrapped(g, w.Genau(i));
      betrag[i] = f.log10Betrag;
      phase[i] = f.phaseGrad;
    }
  }
  // The phase is printed on the branch the Bode and Nichols pictures draw: the unwrapped sum
  // moved by whole turns onto the value of their evaluation.
  auto durchtritt = [&](long double omega) {
    const TLogFrequenzgang f = FrequenzgangUnwrapped(g, omega);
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
                 w, betrag, [&](long double x) { return Log10Betrag(g, x); }, 1e-6L)) {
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
      std::vector<long double> v(punkte);
      for (int i = 0; i < punkte; ++i) v[i] = phase[i] - stufe;
      for (long double omega : Nullstellen(
               w, v, [&](long double x) { return PhaseGrad(g, x) - stufe; }, 1e-4L)) {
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

}  // namespace korvane
