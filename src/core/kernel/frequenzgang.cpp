#include "core/kernel/frequenzgang.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>
#include <vector>

namespace korvane {

namespace {

constexpr long double PI = std::numbers::pi_v<long double>;
constexpr long double GRAD_JE_RAD = 180.0L / PI;
constexpr long double LOG10_2 = 0.301029995663981195213738894724493027L;

// A product of many factors, kept as mantissa·2^exponent so that neither a few tiny nor a few
// huge factors push it out of the extended range before its logarithm is taken.
struct Produkt {
  long double mantisse = 1.0L;
  long exponent = 0;

  void Mal(long double f) {
    mantisse *= f;
    if (mantisse != 0.0L && (std::fabs(mantisse) > 1e1000L || std::fabs(mantisse) < 1e-1000L)) {
      int e = 0;
      mantisse = std::frexp(mantisse, &e);
      exponent += e;
    }
  }
  // log10 of the product (−inf for an exact zero factor).
  long double Log10() const {
    return std::log10(mantisse) + static_cast<long double>(exponent) * LOG10_2;
  }
};

long double Vorzeichen(long double x) {
  return x < 0.0L ? -1.0L : 1.0L;
}

// Arctangent term of one root for the exact phase (radians).
long double Winkelbeitrag(long double re, long double im, long double omega) {
  if (std::fabs(re) < 1e-20L && std::fabs(im) < 1e-20L) return PI / 2.0L;
  if (std::fabs(re) < 1e-6L) re = re == 0.0L ? -1e-6L : std::copysign(1e-6L, re);
  if (re > 0.0L) return std::atan((im - omega) / re);
  return std::atan((omega - im) / std::fabs(re));
}

// Magnitude products kept within 1E±30: their quotient then fits a double, and its logarithm
// (at most ±60) keeps an error far below 1E−12 dB. The rescaling is rare.
struct Faktoren {
  long double mantisse = 1.0L;
  int exponent = 0;
  void Mal(long double f) {
    mantisse *= f;
    if (mantisse != 0.0L && (std::fabs(mantisse) > 1e30L || std::fabs(mantisse) < 1e-30L)) {
      int e = 0;
      mantisse = std::frexp(mantisse, &e);
      exponent += e;
    }
  }
};

// The product of the phase factors of the exact form in double precision, with its turns.
struct Drehung {
  double pr = 1.0, pi = 0.0;
  int umlaeufe = 0;
  // Multiplies the product by the factor of one phase term atan(x), x = ±(ω − im)/|re|:
  // (1, x), scaled to (1/|x|, ±1) beyond |x| = 1 so that no factor exceeds √2 in magnitude.
  void Mal(double x) {
    double a = 1.0, b = x;
    if (std::fabs(x) > 1.0) {
      a = 1.0 / std::fabs(x);
      b = x > 0.0 ? 1.0 : -1.0;
    }
    const double r = pr * a - pi * b;
    double i = pr * b + pi * a;
    if (i == 0.0) i = 0.0;  // no negative zero: atan2 would read it as −π
    if (r < 0.0 && (pi >= 0.0) != (i >= 0.0)) umlaeufe += pi >= 0.0 ? 1 : -1;
    pr = r;
    pi = i;
  }
  long double Winkel() const {
    return static_cast<long double>(std::atan2(pi, pr)) +
           2.0L * PI * static_cast<long double>(umlaeufe);
  }
};

// atan(k/16), k = 0..16, correctly rounded.
constexpr double ATAN_SECHZEHNTEL[17] = {0.0,
                                         0.06241880999595735,
                                         0.12435499454676144,
                                         0.18534794999569476,
                                         0.24497866312686414,
                                         0.3028848683749714,
                                         0.35877067027057225,
                                         0.4124104415973873,
                                         0.4636476090008061,
                                         0.5123894603107377,
                                         0.5585993153435624,
                                         0.6022873461349642,
                                         0.6435011087932844,
                                         0.6823165548747481,
                                         0.7188299996216245,
                                         0.7531512809621944,
                                         0.7853981633974483};

// atan2(y, x) for the curves, within 1E−15 of the library's (a few units of the last place),
// without its call and its checks for the rare arguments, which go to the library. The smaller
// over the larger magnitude, t ∈ [0, 1], is taken against the nearest c = k/16:
// atan t = atan c + atan u, u = (t − c)/(1 + t·c), |u| ≤ 1/32, so that the series of atan u
// up to u⁹ leaves less than 3E−18.
inline double Arcustangens2(double y, double x) {
  const double ax = std::fabs(x), ay = std::fabs(y);
  const bool steil = ay > ax;
  const double klein = steil ? ax : ay, gross = steil ? ay : ax;
  if (!(gross > 0.0 && gross < 1e300)) return std::atan2(y, x);
  const int k = static_cast<int>(klein / gross * 16.0 + 0.5);
  const double c = static_cast<double>(k) * (1.0 / 16.0);
  const double u = (klein - c * gross) / (gross + c * klein);
  const double u2 = u * u;
  const double reihe = u2 * (-1.0 / 3.0 + u2 * (1.0 / 5.0 + u2 * (-1.0 / 7.0 + u2 * (1.0 / 9.0))));
  double a = ATAN_SECHZEHNTEL[k] + (u + u * reihe);
  if (steil) a = std::numbers::pi / 2.0 - a;
  if (std::signbit(x)) a = std::numbers::pi - a;
  return std::signbit(y) ? -a : a;
}

// 10·log10 2 = 3.0102999566398119521…, split so that its leading part times any exponent of a
// double is exact.
constexpr double ZEHN_LOG10_2_HOCH = 3.0102999564260244;
constexpr double ZEHN_LOG10_2_TIEF = 2.1378751518670535e-10;
constexpr double ZEHN_LOG10_E = 4.342944819032518;
constexpr double GRAD_JE_RAD_D = 57.29577951308232;

// Phase ramp of one corner frequency of the polygon (radians), for a zero.
long double Rampe(long double re, long double omega) {
  const long double wc = std::fabs(re);
  const long double sigma = re < 0.0L ? 1.0L : -1.0L;
  if (omega <= wc / 10.0L) return 0.0L;
  if (omega >= 10.0L * wc) return sigma * PI / 2.0L;
  return sigma * (PI / 4.0L) * std::log10(10.0L * omega / wc);
}

}  // namespace

TBetragPhase FrequenzgangExakt(const TWurzelform& g, long double omega) {
  const TWurzelliste& z = g.nullstellen;
  const TWurzelliste& p = g.pole;

  long double s = Vorzeichen(g.K_Z) * Vorzeichen(g.K_N);
  for (int i = 1; i <= z.n; ++i)
    if (z.Re(i) > 0.0L) s = -s;
  for (int i = 1; i <= p.n; ++i)
    if (p.Re(i) > 0.0L) s = -s;

  Produkt zaehler, nenner;
  for (int i = 1; i <= z.n; ++i) {
    const long double d = omega - z.Im(i);
    zaehler.Mal(d * d + z.Re(i) * z.Re(i));
  }
  for (int i = 1; i <= p.n; ++i) {
    const long double d = omega - p.Im(i);
    nenner.Mal(std::max(d * d + p.Re(i) * p.Re(i), 1e-200L));
  }
  long double M = 20.0L * std::log10(std::fabs(g.K_Z)) - 20.0L * std::log10(std::fabs(g.K_N)) +
                  10.0L * zaehler.Log10() - 10.0L * nenner.Log10();
  if (std::isnan(M)) M = -MAX_DB;
  M = std::clamp(M, -MAX_DB, MAX_DB);

  long double phi = 0.0L;
  for (int i = 1; i <= z.n; ++i) phi += Winkelbeitrag(z.Re(i), z.Im(i), omega);
  for (int i = 1; i <= p.n; ++i) phi -= Winkelbeitrag(p.Re(i), p.Im(i), omega);
  if (s < 0.0L) phi -= PI;
  return {M, phi * GRAD_JE_RAD};
}

// The exact evaluation over a whole grid. Per point, FrequenzgangExakt takes two extended
// logarithms for the gains, one extended arctangent per root and two more logarithms; here the
// gains are taken once per curve, the magnitude products once per point into one logarithm, and
// the phase terms are multiplied up as complex numbers in double precision so that a single
// atan2 per point gives their sum. Each phase term is the argument of a number with a positive
// real part, i.e. lies in (−π/2, π/2); so the running product turns by less than a quarter turn
// per factor, and each time it crosses the negative real axis the turn is counted: the sum of
// the terms is atan2 of the product plus 2π per counted turn, the same sum as term by term.
TFrequenzgangRechner::TFrequenzgangRechner(const TWurzelform& g) {
  long double s = Vorzeichen(g.K_Z) * Vorzeichen(g.K_N);
  long double konstant = 0.0L;
  auto nimm = [&](const TWurzelliste& l, std::vector<Wurzel>& ziel, long double seite) {
    for (int i = 1; i <= l.n; ++i) {
      const long double re = l.Re(i), im = l.Im(i);
      if (re > 0.0L) s = -s;
      Wurzel w{re * re, im, 0.0L, false};
      if (std::fabs(re) < 1e-20L && std::fabs(im) < 1e-20L) {
        konstant += seite * PI / 2.0L;
      } else {
        long double r = re;
        if (std::fabs(r) < 1e-6L) r = r == 0.0L ? -1e-6L : std::copysign(1e-6L, r);
        // re > 0: atan((im − ω)/re); otherwise atan((ω − im)/|re|).
        w.kehrwert = (r > 0.0L ? -1.0L : 1.0L) / std::fabs(r);
        w.winkel = true;
      }
      ziel.push_back(w);
      if (w.winkel && std::fabs(re) >= 1e-6L) {
        // The factor (|re|, ±(ω − im)) of the phase term, conjugated for a pole.
        const double hoch = static_cast<double>(im);
        const bool pol = seite < 0.0L;
        faktoren_.push_back({static_cast<double>(std::fabs(re)), hoch,
                             static_cast<double>(im - static_cast<long double>(hoch)),
                             ((re > 0.0L) != pol) ? -1.0 : 1.0, pol, false});
      } else if (!w.winkel) {
        faktoren_.push_back({0.0, 0.0, 0.0, 0.0, seite < 0.0L, true});
      } else {
        (seite > 0.0L ? sonderNullstellen_ : sonderPole_).push_back(w);
      }
    }
  };
  nimm(g.nullstellen, nullstellen_, 1.0L);
  nimm(g.pole, pole_, -1.0L);
  if (s < 0.0L) konstant -= PI;
  phase0_ = konstant;
  betrag0_ = 20.0L * std::log10(std::fabs(g.K_Z)) - 20.0L * std::log10(std::fabs(g.K_N));
}

TBetragPhase TFrequenzgangRechner::Exakt(long double omega) const {
  Faktoren zaehler, nenner;
  Drehung drehung;
  for (const Wurzel& w : nullstellen_) {
    const long double d = omega - w.im;
    zaehler.Mal(d * d + w.re2);
    if (w.winkel) drehung.Mal(static_cast<double>(d * w.kehrwert));
  }
  for (const Wurzel& w : pole_) {
    const long double d = omega - w.im;
    nenner.Mal(std::max(d * d + w.re2, 1e-200L));
    if (w.winkel) drehung.Mal(-static_cast<double>(d * w.kehrwert));
  }
  const double quotient = static_cast<double>(zaehler.mantisse / nenner.mantisse);
  const long double exponent = static_cast<long double>(zaehler.exponent - nenner.exponent);
  long double M =
      betrag0_ + 10.0L * (static_cast<long double>(std::log10(quotient)) + exponent * LOG10_2);
  if (std::isnan(M)) M = -MAX_DB;
  M = std::clamp(M, -MAX_DB, MAX_DB);

  const long double phi = phase0_ + drehung.Winkel();
  return {M, phi * GRAD_JE_RAD};
}

// The curve in blocks of points side by side, so that the products of neighbouring points,
// which do not depend on each other, overlap in the processor. Per root and point: ω − im from
// the split values (exact next to a resonance, where the two nearly cancel), one complex
// multiplication for magnitude and phase together, and for a pole its squared magnitude into
// the denominator product: |P|² holds the squared magnitudes of zeros and poles alike, so
// dividing twice by that of the poles leaves |Z|²/|N|². The rare roots at the origin or next to
// the imaginary axis keep the extended evaluation of Exakt.
void TFrequenzgangRechner::Kurve(const long double* omega, int n, long double omegaMin,
                                 long double omegaMax, long double* betrag,
                                 long double* phase) const {
  // log10 bounds of the partial products: each factor's magnitude lies in [a, a + max|ω − im|],
  // that of a root at the origin in [ωmin/2, 2ωmax] (its |im| is below 1E−20).
  long double untenZ = 0.0L, obenZ = 0.0L, untenN = 0.0L, obenN = 0.0L;
  for (const Faktor& f : faktoren_) {
    long double unten = 0.0L, oben = 0.0L;
    if (f.nurBetrag) {
      unten = omegaMin / 2.0L;
      oben = 2.0L * omegaMax;
    } else {
      const long double im = static_cast<long double>(f.imHoch) + f.imTief;
      unten = f.a;
      oben = f.a + std::max(std::fabs(omegaMin - im), std::fabs(omegaMax - im));
    }
    (f.pol ? untenN : untenZ) += std::log10(std::min(1.0L, unten));
    (f.pol ? obenN : obenZ) += std::log10(std::max(1.0L, oben));
  }
  // Squares of the products, |Z|², and the quotient: all within 1E±280.
  constexpr long double GRENZE = 280.0L;
  const bool imBereich = omegaMin > 1e-10L && 2.0L * (obenZ + obenN) < GRENZE &&
                         2.0L * (untenZ + untenN) > -GRENZE && 2.0L * (obenZ - untenN) < GRENZE &&
                         2.0L * (untenZ - obenN) > -GRENZE;
  if (!imBereich) {
    for (int i = 0; i < n; ++i) {
      const TBetragPhase bp = Exakt(omega[i]);
      betrag[i] = bp.M;
      phase[i] = bp.phi;
    }
    return;
  }
  const bool sonder = !sonderNullstellen_.empty() || !sonderPole_.empty();
  const long double phase0Grad = phase0_ * GRAD_JE_RAD;

  constexpr int B = 8;
  for (int i0 = 0; i0 < n; i0 += B) {
    const int m = std::min(B, n - i0);
    double hoch[B], tief[B], pr[B], pi[B], nenner[B], zusatzZ[B], zusatzN[B];
    double umlaeufe[B];
    for (int j = 0; j < B; ++j) {
      const long double w = omega[i0 + std::min(j, m - 1)];
      hoch[j] = static_cast<double>(w);
      tief[j] = static_cast<double>(w - static_cast<long double>(hoch[j]));
      pr[j] = 1.0;
      pi[j] = 0.0;
      nenner[j] = zusatzZ[j] = zusatzN[j] = 1.0;
      umlaeufe[j] = 0.0;
    }
    for (const Faktor& f : faktoren_) {
      if (f.nurBetrag) {
        double* ziel = f.pol ? zusatzN : zusatzZ;
        for (int j = 0; j < B; ++j) {
          const double d = hoch[j] + tief[j];
          ziel[j] *= d * d;
        }
        continue;
      }
      // Without branches, so that the points of the block go through in vector registers. The
      // product crosses the negative real axis when its real part turns out negative and its
      // imaginary part changes sign: downwards one turn more, upwards one less.
      auto mal = [&](auto pol) {
        const double a = f.a, v = f.v, imHoch = f.imHoch, imTief = f.imTief;
        for (int j = 0; j < B; ++j) {
          const double d = (hoch[j] - imHoch) + (tief[j] - imTief);
          const double b = v * d;
          const double r = pr[j] * a - pi[j] * b;
          const double i = pr[j] * b + pi[j] * a;
          const bool ab = i < 0.0;
          umlaeufe[j] += (r < 0.0) & (ab != (pi[j] < 0.0)) ? (ab ? 1.0 : -1.0) : 0.0;
          pr[j] = r;
          pi[j] = i;
          if constexpr (decltype(pol)::value) nenner[j] *= a * a + d * d;
        }
      };
      if (f.pol)
        mal(std::true_type{});
      else
        mal(std::false_type{});
    }
    // |Z|²/|N|² of the double roots, and no negative zero for atan2, which reads it as −π.
    double quotient[B];
    for (int j = 0; j < B; ++j) {
      quotient[j] =
          (pr[j] * pr[j] + pi[j] * pi[j]) / nenner[j] / nenner[j] * (zusatzZ[j] / zusatzN[j]);
      pi[j] += 0.0;
    }
    // The roots next to the axis in extended precision: their quotient, within 1E±60, is
    // taken against the mantissa of the double one, its binary exponent kept apart.
    double exponent[B];
    long double phi[B];
    for (int j = 0; j < B; ++j) {
      exponent[j] = 0.0;
      phi[j] = phase0Grad;
    }
    if (sonder) {
      for (int j = 0; j < m; ++j) {
        const long double w = omega[i0 + j];
        Faktoren z, p;
        Drehung drehung;
        for (const Wurzel& s : sonderNullstellen_) {
          const long double d = w - s.im;
          z.Mal(d * d + s.re2);
          drehung.Mal(static_cast<double>(d * s.kehrwert));
        }
        for (const Wurzel& s : sonderPole_) {
          const long double d = w - s.im;
          p.Mal(std::max(d * d + s.re2, 1e-200L));
          drehung.Mal(-static_cast<double>(d * s.kehrwert));
        }
        int e = 0;
        quotient[j] = std::frexp(quotient[j], &e) * static_cast<double>(z.mantisse / p.mantisse);
        exponent[j] = static_cast<double>(e + z.exponent - p.exponent);
        phi[j] += drehung.Winkel() * GRAD_JE_RAD;
      }
    }
    // 10·log10 of the quotient q = m·2^e, m ∈ [√½, √2], as e·(10·log10 2), exact in double,
    // plus 10·log10 m, at most 1.6 dB: both added to the gains' dB in extended precision, so
    // that even at 5000 dB the sum keeps its last digits. ln m = 2·(s + s³/3 + … + s¹⁹/19),
    // s = (m − 1)/(m + 1), |s| ≤ 0.172, leaves less than 1E−17. Zero, subnormal and
    // overflowing quotients are taken by the library below.
    double dbHoch[B], dbTief[B];
    for (int j = 0; j < B; ++j) {
      // q = m·2^e with m ∈ [√½, √2) in integer steps: adding 2^52·1023 − bits(√½) to the bits
      // carries into the exponent field exactly when the mantissa in [1, 2) is at least √2
      // (q is not negative: no sign bit).
      const std::uint64_t bits = std::bit_cast<std::uint64_t>(quotient[j]);
      const std::uint64_t verschoben = bits + 0x00095F619980C433ull;
      const double mantisse = std::bit_cast<double>(bits - (verschoben & 0xFFF0000000000000ull) +
                                                    0x3FF0000000000000ull);
      // The biased exponent as the low bits of 2^52 + e + 1023.
      const double e = std::bit_cast<double>((verschoben >> 52) | 0x4330000000000000ull) -
                       (4503599627370496.0 + 1023.0) + exponent[j];
      const double s = (mantisse - 1.0) / (mantisse + 1.0);
      const double s2 = s * s;
      const double s4 = s2 * s2;
      // 1/3 + s²/5 + … + s¹⁶/19 in two halves that do not wait for each other.
      const double gerade =
          1.0 / 3.0 + s4 * (1.0 / 7.0 + s4 * (1.0 / 11.0 + s4 * (1.0 / 15.0 + s4 * (1.0 / 19.0))));
      const double ungerade = 1.0 / 5.0 + s4 * (1.0 / 9.0 + s4 * (1.0 / 13.0 + s4 * (1.0 / 17.0)));
      const double ln = 2.0 * s + 2.0 * s * s2 * (gerade + s2 * ungerade);
      dbHoch[j] = e * ZEHN_LOG10_2_HOCH;
      dbTief[j] = ln * ZEHN_LOG10_E + e * ZEHN_LOG10_2_TIEF;
    }
    for (int j = 0; j < m; ++j) {
      const double q = quotient[j];
      long double M = 0.0L;
      if (q >= DBL_MIN && q <= DBL_MAX) {
        M = betrag0_ + static_cast<long double>(dbHoch[j]) + static_cast<long double>(dbTief[j]);
      } else {
        M = betrag0_ + 10.0L * (std::log10(static_cast<long double>(q)) +
                                static_cast<long double>(exponent[j]) * LOG10_2);
        if (std::isnan(M)) M = -MAX_DB;
      }
      betrag[i0 + j] = std::clamp(M, -MAX_DB, MAX_DB);
      // The product's angle and its turns in degrees, at most a few thousand, in double.
      const double grad = Arcustangens2(pi[j], pr[j]) * GRAD_JE_RAD_D + 360.0 * umlaeufe[j];
      phase[i0 + j] = phi[j] + static_cast<long double>(grad);
    }
  }
}

TBetragPhase FrequenzgangPolygon(const TWurzelform& g, long double omega) {
  const TWurzelliste& z = g.nullstellen;
  const TWurzelliste& p = g.pole;
  auto imUrsprung = [](long double re) { return std::fabs(re) < 1e-20L; };

  int q = 0;
  long double s = Vorzeichen(g.K_Z) * Vorzeichen(g.K_N);
  long double M = 20.0L * std::log10(std::fabs(g.K_Z)) - 20.0L * std::log10(std::fabs(g.K_N));
  long double phi = 0.0L;
  const long double lgOmega = std::log10(omega);

  for (int i = 1; i <= z.n; ++i) {
    const long double re = z.Re(i);
    if (imUrsprung(re)) {
      ++q;
      phi += PI / 2.0L;
      continue;
    }
    s *= Vorzeichen(-re);
    const long double lgWc = std::log10(std::fabs(re));
    M += 20.0L * lgWc;
    if (lgOmega > lgWc) M += 20.0L * (lgOmega - lgWc);
    phi += Rampe(re, omega);
  }
  for (int i = 1; i <= p.n; ++i) {
    const long double re = p.Re(i);
    if (imUrsprung(re)) {
      --q;
      phi -= PI / 2.0L;
      continue;
    }
    s *= Vorzeichen(-re);
    const long double lgWc = std::log10(std::fabs(re));
    M -= 20.0L * lgWc;
    if (lgOmega > lgWc) M -= 20.0L * (lgOmega - lgWc);
    phi -= Rampe(re, omega);
  }
  if (q != 0) M += 20.0L * static_cast<long double>(q) * lgOmega;
  if (std::isnan(M)) M = -MAX_DB;
  M = std::clamp(M, -MAX_DB, MAX_DB);
  if (s < 0.0L) phi -= PI;
  return {M, phi * GRAD_JE_RAD};
}

void FrequenzgangKurve(const TWurzelform& g, const TFrequenzgitter& gitter, int k, bool inDezibel,
                       bool polygonzug, TKurvenSpeicher& speicher, TExtremwerte& betrag,
                       TExtremwerte& phase, bool mitAbszisse) {
  const int n = std::clamp(gitter.anzahl, 2, TKurvenSpeicher::LetzterPunkt);
  const long double h = std::exp(static_cast<long double>(gitter.dekaden) * std::log(10.0L) /
                                 static_cast<long double>(n - 1));
  const long double umrechnung = gitter.inHertz ? 2.0L * PI : 1.0L;
  const int betragZeile = TKurvenSpeicher::BetragZeile(k);
  const int phasenZeile = TKurvenSpeicher::PhasenZeile(k);

  long double gitterwerte[TKurvenSpeicher::Punkte], omegas[TKurvenSpeicher::Punkte];
  long double w = gitter.omin;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) w *= h;
    gitterwerte[i - 1] = w;
    omegas[i - 1] = w * umrechnung;
  }
  if (mitAbszisse) {
    long double* abszisse = speicher.Zeile(TKurvenSpeicher::AbszissenZeile());
    for (int i = 1; i <= n; ++i) abszisse[i] = gitterwerte[i - 1];
  }
  long double* betragswerte = speicher.Zeile(betragZeile);
  long double* phasenwerte = speicher.Zeile(phasenZeile);
  if (inDezibel && !polygonzug) {
    TFrequenzgangRechner(g).Kurve(omegas, n, std::min(omegas[0], omegas[n - 1]),
                                  std::max(omegas[0], omegas[n - 1]), betragswerte + 1,
                                  phasenwerte + 1);
  } else {
    // Real and imaginary parts (the Nyquist plot) come from the per-root extended evaluation:
    // the fast double-precision phase would cost them their last bits (Im of 1/(1+j) is -0.5
    // exactly there), and that picture is drawn once, not in the Monte-Carlo loop.
    for (int i = 1; i <= n; ++i) {
      const long double omega = omegas[i - 1];
      const TBetragPhase bp =
          polygonzug ? FrequenzgangPolygon(g, omega) : FrequenzgangExakt(g, omega);
      long double a = bp.M, b = bp.phi;
      if (!inDezibel) {
        const long double r = std::pow(10.0L, bp.M / 20.0L);
        const long double rad = bp.phi / GRAD_JE_RAD;
        a = r * std::cos(rad);
        b = r * std::sin(rad);
      }
      betragswerte[i] = a;
      phasenwerte[i] = b;
    }
  }
  // The extremes kept in registers: taken into the store's fields point by point, each value
  // waits for the one stored before.
  TExtremwerte b = betrag, p = phase;
  for (int i = 1; i <= n; ++i) {
    b.Aufnehmen(betragswerte[i]);
    p.Aufnehmen(phasenwerte[i]);
  }
  betrag = b;
  phase = p;
}

void FrequenzgangKurve(const TWurzelform& g, const TFrequenzgitter& gitter, int k, bool inDezibel,
                       bool polygonzug, TKurvenSpeicher& speicher) {
  FrequenzgangKurve(g, gitter, k, inDezibel, polygonzug, speicher, speicher.Betrag, speicher.Phase,
                    true);
}

}  // namespace korvane
