#include "core/kernel/kennwerte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace korvane {

namespace {

bool IstKonstante(const TZeitterm& z) {
  return z.alpha == 0.0L && z.beta == 0.0L && z.N == 0;
}

// (−1)^k/(2k+1)! and (−1)^k/(2k)!, the coefficients of sin r / r and cos r in r².
constexpr std::array<long double, 11> TAYLOR_SIN = [] {
  std::array<long double, 11> a{};
  long double f = 1.0L;
  for (int k = 0; k < 11; ++k) {
    if (k > 0) f /= -static_cast<long double>((2 * k) * (2 * k + 1));
    a[k] = f;
  }
  return a;
}();
constexpr std::array<long double, 12> TAYLOR_COS = [] {
  std::array<long double, 12> a{};
  long double f = 1.0L;
  for (int k = 0; k < 12; ++k) {
    if (k > 0) f /= -static_cast<long double>((2 * k - 1) * (2 * k));
    a[k] = f;
  }
  return a;
}();

// 1/k!, the coefficients of e^r.
constexpr std::array<long double, 9> TAYLOR_EXP = [] {
  std::array<long double, 9> a{};
  long double f = 1.0L;
  for (int k = 0; k < 9; ++k) {
    if (k > 0) f /= static_cast<long double>(k);
    a[k] = f;
  }
  return a;
}();

// 2^(j/32), j = 0..31, rounded to the extended format.
constexpr std::array<long double, 32> ZWEI_HOCH_J32 = {
    0x1.0000000000000000p+0L, 0x1.059b0d31585743aep+0L, 0x1.0b5586cf9890f62ap+0L,
    0x1.11301d0125b50a4ep+0L, 0x1.172b83c7d517adcep+0L, 0x1.1d4873168b9aa780p+0L,
    0x1.2387a6e75623866cp+0L, 0x1.29e9df51fdee12c2p+0L, 0x1.306fe0a31b7152dep+0L,
    0x1.371a7373aa9caa72p+0L, 0x1.3dea64c12342235cp+0L, 0x1.44e086061892d032p+0L,
    0x1.4bfdad5362a271d4p+0L, 0x1.5342b569d4f81df0p+0L, 0x1.5ab07dd48542958cp+0L,
    0x1.6247eb03a5584b20p+0L, 0x1.6a09e667f3bcc908p+0L, 0x1.71f75e8ec5f73dd2p+0L,
    0x1.7a11473eb0186d7ep+0L, 0x1.82589994cce128acp+0L, 0x1.8ace5422aa0db5bap+0L,
    0x1.93737b0cdc5e4f46p+0L, 0x1.9c49182a3f0901c8p+0L, 0x1.a5503b23e255c8b4p+0L,
    0x1.ae89f995ad3ad5e8p+0L, 0x1.b7f76f2fb5e46eaap+0L, 0x1.c199bdd85529c222p+0L,
    0x1.cb720dcef9069150p+0L, 0x1.d5818dcfba48725ep+0L, 0x1.dfc97337b9b5eb96p+0L,
    0x1.ea4afa2a490d9858p+0L, 0x1.f50765b6e4540674p+0L};

// 2^m for the exponents of the extended range.
long double ZweiHoch(int m) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    // The x87 format: the explicit leading bit and the biased exponent, put together directly.
    const std::uint64_t mantisse = std::uint64_t{1} << 63;
    const auto exponent = static_cast<std::uint16_t>(m + 16383);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantisse, sizeof mantisse);
    std::memcpy(bytes + sizeof mantisse, &exponent, sizeof exponent);
    long double z;
    std::memcpy(&z, bytes, sizeof z);
    return z;
  } else {
    return std::ldexp(1.0L, m);
  }
}

}  // namespace

long double ExpErweitert(long double x) {
  // ln 2 / 32 in two parts: the first with 40 bits, so k times it is exact for |k| < 2^24.
  constexpr long double L1 = 0x1.62e42fefa2000000p-6L;
  constexpr long double L2 = 0x1.9ef35793c7673008p-46L;
  constexpr long double ZWEIUNDDREISSIG_DURCH_LN2 = 46.16624130844682903551758979206054840L;
  if (!(std::fabs(x) < 11300.0L)) return std::exp(x);
  const long double k = (x * ZWEIUNDDREISSIG_DURCH_LN2 + 0x1.8p63L) - 0x1.8p63L;
  const long double r = (x - k * L1) - k * L2;  // |r| <= ln 2 / 64
  // The series up to r^8 leaves out less than 1e-23 of e^r, below the extended rounding.
  long double e = TAYLOR_EXP.back();
  for (int i = static_cast<int>(TAYLOR_EXP.size()) - 2; i >= 0; --i) e = e * r + TAYLOR_EXP[i];
  const auto ki = static_cast<std::int64_t>(k);
  const auto j = static_cast<int>(ki & 31);  // k = 32 m + j, 0 <= j < 32, also for k < 0
  return e * ZWEI_HOCH_J32[j] * ZweiHoch(static_cast<int>((ki - j) / 32));
}

void SinCosErweitert(long double x, long double& sn, long double& cs) {
  constexpr long double P1 = 0x1.921fb54442p+0L;
  constexpr long double P2 = 0x1.a308d31318p-41L;
  constexpr long double P3 = 0x1.8a2e03707344a408p-81L;
  constexpr long double ZWEI_DURCH_PI = 0.636619772367581343075535053490057448L;
  // Adding and taking away 1.5·2^63 rounds to the nearest integer in the 64-bit mantissa,
  // without a call into the library.
  const long double n = (x * ZWEI_DURCH_PI + 0x1.8p63L) - 0x1.8p63L;
  if (!(std::fabs(n) < 0x1p24L)) {
    sn = std::sin(x);
    cs = std::cos(x);
    return;
  }
  const long double r = ((x - n * P1) - n * P2) - n * P3;
  // |r| <= π/4: the Taylor series up to r^21 and r^22 leave out less than 1e-24, below the
  // rounding of the extended format; the library's kernels take several times as long.
  const long double q = r * r;
  long double s = TAYLOR_SIN.back(), c = TAYLOR_COS.back();
  for (int k = static_cast<int>(TAYLOR_SIN.size()) - 2; k >= 0; --k) s = s * q + TAYLOR_SIN[k];
  for (int k = static_cast<int>(TAYLOR_COS.size()) - 2; k >= 0; --k) c = c * q + TAYLOR_COS[k];
  s *= r;
  switch (static_cast<long>(n) & 3) {
    case 0:
      sn = s, cs = c;
      break;
    case 1:
      sn = c, cs = -s;
      break;
    case 2:
      sn = -s, cs = -c;
      break;
    default:
      sn = -c, cs = s;
      break;
  }
}

namespace {

// t^n/n! without overflow for the small n of a decomposition.
long double Potenz(long double t, int n) {
  long double f = 1.0L;
  for (int j = 1; j <= n; ++j) f *= t / static_cast<long double>(j);
  return f;
}

}  // namespace

long double ZeitfunktionWert(const TZeitfunktion& y, long double t) {
  long double s = 0.0L;
  for (int j = 1; j <= y.anzahl; ++j) s += y.term(j).Wert(t);
  return s;
}

long double ZeitfunktionAbleitung(const TZeitfunktion& y, long double t) {
  long double s = 0.0L;
  for (int j = 1; j <= y.anzahl; ++j) {
    const TZeitterm& z = y.term(j);
    const long double schwingung = std::sin(z.beta * t + z.phi) + static_cast<long double>(z.sigma);
    const long double tn = Potenz(t, z.N);
    const long double tn1 = z.N > 0 ? Potenz(t, z.N - 1) : 0.0L;
    s += z.K * std::exp(z.alpha * t) *
         ((tn1 + z.alpha * tn) * schwingung + tn * z.beta * std::cos(z.beta * t + z.phi));
  }
  return s;
}

namespace {

// Values below this beside 0 or 1 (relative to the final value) are rounding, not a swing.
constexpr long double SCHWELLE = 1e-12L;
constexpr long double KEINE = std::numeric_limits<long double>::quiet_NaN();

// r and r' at t, and `steigung`: the bound of |r'| the decaying terms allow at t.
struct Punkt {
  long double t = 0.0L, r = 0.0L, dr = 0.0L, steigung = 0.0L;
};

// The step response scaled by its final value, r(t) = y(t)/y∞ = 1 + e(t), with analytic bounds
// on the decaying part e and on r'. Every term of e is K·t^N/N!·e^(αt)·(sin(βt + φ) + σ) with
// |sin + σ| ≤ 1 (σ ≠ 0 only for a real pole, where β = φ = 0), so K·t^N/N!·e^(αt) bounds it,
// and that bound falls for t ≥ N/|α|.
class Verlauf {
 public:
  Verlauf(const TZeitfunktion& y, long double endwert) : endwert_(endwert) {
    for (int j = 1; j <= y.anzahl; ++j) {
      const TZeitterm& z = y.term(j);
      if (IstKonstante(z)) {
        konstant_ += z.Wert(0.0L);
      } else if (z.K != 0.0L) {
        terme_.push_back(z);
        hoechsteN_ = std::max(hoechsteN_, z.N);
        schnell_ = std::max(schnell_, std::hypot(z.alpha, z.beta));
        langsam_ = std::min(langsam_, std::hypot(z.alpha, z.beta));
      }
    }
    if (terme_.empty()) schnell_ = langsam_ = 1.0L;
  }

  // r and r' at t, with one exponential and one sine/cosine per term.
  Punkt At(long double t) const {
    long double s = konstant_, ds = 0.0L, steigung = 0.0L;
    for (const TZeitterm& z : terme_) {
      long double f = z.K, f1 = 0.0L;  // K·t^N/N! and K·t^(N−1)/(N−1)!
      for (int j = 1; j <= z.N; ++j) {
        f1 = f;
        f *= t / static_cast<long double>(j);
      }
      long double sn = 0.0L, cs = 1.0L;
      if (z.beta != 0.0L || z.phi != 0.0L) {
        SinCosErweitert(z.beta * t + z.phi, sn, cs);
      }
      const long double schwingung = sn + static_cast<long double>(z.sigma);
      const long double e = ExpErweitert(z.alpha * t);
      s += f * schwingung * e;
      ds += e * ((f1 + z.alpha * f) * schwingung + f * z.beta * cs);
      steigung += e * (f1 + (std::fabs(z.alpha) + z.beta) * f);
    }
    const long double betrag = std::fabs(endwert_);
    return {t, s / endwert_, ds / endwert_, steigung / betrag};
  }

  // A bound of |r'| on [a.t, b.t] (0 ≤ a.t ≤ b.t): every envelope falls with e^(αt) and grows
  // at most like t^N, so the bound at a times (b/a)^N holds on the whole interval.
  long double Steigung(const Punkt& a, const Punkt& b) const {
    if (hoechsteN_ == 0) return a.steigung;
    if (a.t > 0.0L) return a.steigung * std::pow(b.t / a.t, static_cast<long double>(hoechsteN_));
    return Steigung(a.t, b.t);
  }

  // A bound of |r'| on [a, b] (0 ≤ a ≤ b).
  long double Steigung(long double a, long double b) const {
    long double s = 0.0L;
    for (const TZeitterm& z : terme_) {
      const long double pn = Potenz(b, z.N), pn1 = z.N > 0 ? Potenz(b, z.N - 1) : 0.0L;
      s += z.K * (pn1 + (std::fabs(z.alpha) + z.beta) * pn) * std::exp(z.alpha * a);
    }
    return s / std::fabs(endwert_);
  }

  // A bound of |r(t) − 1| for every t ≥ a.
  long double Rest(long double a) const {
    long double s = 0.0L;
    for (const TZeitterm& z : terme_) {
      const long double t = std::max(a, static_cast<long double>(z.N) / -z.alpha);
      s += z.K * Potenz(t, z.N) * std::exp(z.alpha * t);
    }
    return s / std::fabs(endwert_);
  }

  long double Schnell() const { return schnell_; }
  long double Langsam() const { return langsam_; }

 private:
  long double endwert_;
  long double konstant_ = 0.0L;
  std::vector<TZeitterm> terme_;
  long double schnell_ = 0.0L, langsam_ = std::numeric_limits<long double>::infinity();
  int hoechsteN_ = 0;
};

struct Extremum {
  long double t = 0.0L, wert = 0.0L;
};

// The searches on r. Each walks over intervals whose length follows the slope bound and settles
// every interval exactly: r(t) ≤ (r(a) + r(b) + D·(b − a))/2 on [a, b] for D ≥ |r'|, so an
// interval is left out only when this bound proves that nothing happens in it; otherwise it is
// halved. Crossings end in bisection to KENNWERT_GENAUIGKEIT relative in t; no excursion can fall
// between two evaluations unseen, however narrow or late it is.
class Suche {
 public:
  explicit Suche(const Verlauf& v)
      : v_(v), hKurz_(0.5L / v.Schnell()), hLang_(std::max(hKurz_, 0.5L / v.Langsam())) {}

  // The first t ≥ ab with r(t) ≥ stufe (stufe < 1, so one exists).
  long double ErsteUeber(long double stufe, long double ab) const {
    auto f = [&](const Punkt& p) { return p.r - stufe; };
    Punkt a = v_.At(ab);
    if (f(a) >= 0.0L) return a.t;
    for (long i = 0; i < MAX_INTERVALLE; ++i) {
      const Punkt b = v_.At(a.t + Schritt(a, -f(a)));
      const long double x = Erste(f, a, b);
      if (!std::isnan(x)) return x;
      a = b;
    }
    return a.t;
  }

  // The largest r (from t = 0 on) where it exceeds 1.
  Extremum Maximum() const {
    Punkt a = v_.At(0.0L);
    Extremum best{0.0L, a.r};
    for (long i = 0; i < MAX_INTERVALLE; ++i) {
      const long double stufe = std::max(best.wert, 1.0L + SCHWELLE);
      if (1.0L + v_.Rest(a.t) <= stufe) break;
      const long double h = Schritt(a, stufe - a.r);
      const Punkt b = v_.At(a.t + h);
      Hoch(a, b, h / 64.0L, best, +1.0L);
      a = b;
    }
    return best;
  }

  // The smallest r on [von, bis] (bis < 0: up to infinity) where it falls below 0.
  Extremum Minimum(long double von, long double bis) const {
    Punkt a = v_.At(von);
    Extremum best{von, a.r};
    for (long i = 0; i < MAX_INTERVALLE; ++i) {
      const long double stufe = std::min(best.wert, -SCHWELLE);
      if (bis >= 0.0L && a.t >= bis) break;
      if (bis < 0.0L && 1.0L - v_.Rest(a.t) >= stufe) break;
      long double h = Schritt(a, a.r - stufe);
      if (bis >= 0.0L) h = std::min(h, bis - a.t);
      const Punkt b = v_.At(a.t + h);
      Extremum gespiegelt{best.t, -best.wert};
      Hoch(Gespiegelt(a), Gespiegelt(b), h / 64.0L, gespiegelt, -1.0L);
      best = {gespiegelt.t, -gespiegelt.wert};
      a = b;
    }
    return best;
  }

  // The last t at which |r − 1| reaches the band; 0 when it never leaves it.
  long double Einschwingzeit() const {
    auto g = [&](const Punkt& p) { return std::fabs(p.r - 1.0L) - EINSCHWINGBAND; };
    // From `ende` on the bound keeps r inside the band: search backwards from there.
    long double ende = 1.0L / v_.Langsam();
    if (v_.Rest(0.0L) < EINSCHWINGBAND) {
      ende = 0.0L;
    } else {
      for (int i = 0; i < 400 && !(v_.Rest(ende) < EINSCHWINGBAND); ++i) ende *= 2.0L;
      long double lo = 0.0L;
      for (int i = 0; i < 64; ++i) {
        const long double m = 0.5L * (lo + ende);
        if (v_.Rest(m) < EINSCHWINGBAND)
          ende = m;
        else
          lo = m;
      }
    }
    Punkt b = v_.At(ende);
    if (g(b) >= 0.0L) return b.t;  // only rounding keeps it on the edge
    for (long i = 0; i < MAX_INTERVALLE && b.t > 0.0L; ++i) {
      // The step from the slope at b, which is smaller than further back: the interval may
      // need halving, never more.
      const Punkt a = v_.At(std::max(0.0L, b.t - Schritt(b, -g(b))));
      const long double x = Letzte(g, a, b);
      if (!std::isnan(x)) return x;
      b = a;
    }
    return 0.0L;
  }

 private:
  static constexpr long MAX_INTERVALLE = 20000000;

  static Punkt Gespiegelt(Punkt p) { return {p.t, -p.r, -p.dr, p.steigung}; }

  // Interval length at p with `spielraum` between r and the level that matters: about what the
  // slope bound needs to use up that room, between 1/(2|p|) of the fastest and of the slowest
  // term.
  long double Schritt(const Punkt& p, long double spielraum) const {
    const long double raum = std::max(spielraum, 0.25L * EINSCHWINGBAND);
    const long double h = p.steigung > 0.0L ? raum / p.steigung : hLang_;
    return std::clamp(h, hKurz_, hLang_);
  }

  bool Fein(long double a, long double b) const {
    return b - a <= 0.1L * KENNWERT_GENAUIGKEIT * std::max(std::fabs(b), std::fabs(a));
  }

  // First t in [a, b] with f ≥ 0, given f(a) < 0; NaN when there is none.
  template <class F>
  long double Erste(const F& f, const Punkt& a, const Punkt& b) const {
    const long double fa = f(a), fb = f(b);
    if (fb < 0.0L && fa + fb + v_.Steigung(a, b) * (b.t - a.t) < 0.0L) return KEINE;
    const long double m = 0.5L * (a.t + b.t);
    if (Fein(a.t, b.t) || m <= a.t || m >= b.t) return fb >= 0.0L ? m : KEINE;
    const Punkt pm = v_.At(m);
    if (f(pm) >= 0.0L) return Erste(f, a, pm);
    const long double x = Erste(f, a, pm);
    return std::isnan(x) ? Erste(f, pm, b) : x;
  }

  // Last t in [a, b] with g ≥ 0, given g(b) < 0; NaN when there is none.
  template <class F>
  long double Letzte(const F& g, const Punkt& a, const Punkt& b) const {
    const long double ga = g(a), gb = g(b);
    if (ga < 0.0L && ga + gb + v_.Steigung(a, b) * (b.t - a.t) < 0.0L) return KEINE;
    const long double m = 0.5L * (a.t + b.t);
    if (Fein(a.t, b.t) || m <= a.t || m >= b.t) return ga >= 0.0L ? m : KEINE;
    const Punkt pm = v_.At(m);
    if (g(pm) >= 0.0L) return Letzte(g, pm, b);
    const long double x = Letzte(g, pm, b);
    return std::isnan(x) ? Letzte(g, a, pm) : x;
  }

  // Raises `best` to the largest value of s·r on [a, b] above the level of interest (a, b carry
  // s·r and s·r'): branch and bound down to the width `fein`, then the zero of the derivative by
  // bisection.
  void Hoch(const Punkt& a, const Punkt& b, long double fein, Extremum& best, long double s) const {
    const long double schwelle = s > 0.0L ? 1.0L + SCHWELLE : SCHWELLE;
    auto nimm = [&](long double t, long double w) {
      if (w > best.wert) best = {t, w};
    };
    nimm(b.t, b.r);
    const long double w = b.t - a.t;
    if (a.r + b.r + v_.Steigung(a, b) * w <= 2.0L * std::max(best.wert, schwelle)) return;
    if (w > fein) {
      Punkt m = v_.At(0.5L * (a.t + b.t));
      if (s < 0.0L) m = Gespiegelt(m);
      nimm(m.t, m.r);
      Hoch(a, m, fein, best, s);
      Hoch(m, b, fein, best, s);
      return;
    }
    if (!(a.dr > 0.0L && b.dr < 0.0L)) return;
    long double lo = a.t, hi = b.t;
    for (int i = 0; i < 200 && !Fein(lo, hi); ++i) {
      const long double m = 0.5L * (lo + hi);
      if (m <= lo || m >= hi) break;
      const long double dm = s * v_.At(m).dr;
      if (dm == 0.0L) {
        lo = hi = m;
        break;
      }
      (dm > 0.0L ? lo : hi) = m;
    }
    const long double te = 0.5L * (lo + hi);
    nimm(te, s * v_.At(te).r);
  }

  const Verlauf& v_;
  long double hKurz_, hLang_;
};

}  // namespace

TSprungKennwerte SprungKennwerte(const TZeitfunktion& y, long double endwert, int anfangsrichtung) {
  TSprungKennwerte k;
  k.endwert = endwert;
  if (endwert == 0.0L || !std::isfinite(endwert)) {
    k.grund = "Der Endwert ist 0: es gibt keine auf ihn bezogenen Kennwerte.";
    return k;
  }
  for (int j = 1; j <= y.anzahl; ++j) {
    const TZeitterm& z = y.term(j);
    if (IstKonstante(z) || z.K == 0.0L) continue;
    if (!(z.alpha < 0.0L)) {
      k.grund = "Die Sprungantwort klingt nicht ab.";
      return k;
    }
  }
  const Verlauf v(y, endwert);
  const Suche suche(v);

  k.t10 = suche.ErsteUeber(0.1L, 0.0L);
  k.t90 = suche.ErsteUeber(0.9L, k.t10);
  k.anstiegszeit = k.t90 - k.t10;

  const Extremum hoch = suche.Maximum();
  if (hoch.wert > 1.0L + SCHWELLE) {
    k.ueberschwingen = true;
    k.spitzenzeit = hoch.t;
    k.spitzenwert = hoch.wert * endwert;
    k.ueberschwingenProzent = 100.0L * (hoch.wert - 1.0L);
  }
  // A start the wrong way: the step response begins with the sign of the high-frequency gain;
  // its dip lies before the response first reaches 10 % of the final value.
  const bool gegenrichtung = anfangsrichtung != 0 && (anfangsrichtung > 0) != (endwert > 0.0L);
  if (gegenrichtung) {
    const Extremum tief = suche.Minimum(0.0L, k.t10);
    if (tief.wert < -SCHWELLE) {
      k.unterschwingen = true;
      k.unterschwingzeit = tief.t;
      k.unterschwingwert = tief.wert * endwert;
      k.unterschwingenProzent = -100.0L * tief.wert;
    }
  }
  // A dip below zero after a start the right way (a response with large overshoot swinging
  // back past 0, or two zeros right of the axis).
  const Extremum spaeter = suche.Minimum(gegenrichtung ? k.t10 : 0.0L, -1.0L);
  if (spaeter.wert < -SCHWELLE) {
    k.unterNull = true;
    k.unterNullZeit = spaeter.t;
    k.unterNullWert = spaeter.wert * endwert;
    k.unterNullProzent = -100.0L * spaeter.wert;
  }

  k.einschwingzeit = suche.Einschwingzeit();
  k.gueltig = true;
  return k;
}

}  // namespace korvane
