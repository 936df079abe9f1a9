#include "core/kernel/zeitfunktion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// ln(SAETTIGUNG): a product f·e^x whose logarithm reaches it is held there.
const long double LN_SAETTIGUNG = std::log(SAETTIGUNG);
// Beyond this exponent e^x itself comes close to the end of the extended range (ln of the
// largest extended is 11356.5); such factors go through logarithms.
constexpr long double EXP_GRENZE = 11000.0L;

long double Saettigen(long double y) {
  if (std::isnan(y)) return 0.0L;
  return std::clamp(y, -SAETTIGUNG, SAETTIGUNG);
}

// f·e^x, held at ±SAETTIGUNG; never inf or NaN.
long double SaettigtesProdukt(long double f, long double x) {
  if (f == 0.0L || std::isnan(f) || std::isnan(x)) return 0.0L;
  if (std::isinf(f)) return std::copysign(SAETTIGUNG, f);
  const long double lnBetrag = std::log(std::fabs(f)) + x;
  if (lnBetrag >= LN_SAETTIGUNG) return std::copysign(SAETTIGUNG, f);
  if (x <= EXP_GRENZE) return f * std::exp(x);
  return std::copysign(std::exp(lnBetrag), f);
}

// The phasor of one pole while it walks along the grid: E = e^(αt), C = cos βt, S = sin βt.
struct Zeiger {
  long double alpha = 0, E = 0, e = 0, C = 1, S = 0, c = 1, s = 0;
  bool ausserhalb = false;  // α·t left ±EXP_GRENZE: E is taken afresh, not stepped
  // A real pole never turns (C = 1, S = 0 at every step, as the rotation by cos 0 and sin 0
  // leaves them); a pole at the origin does not decay either (E = e^0 = 1). Both skip that work,
  // with the same numbers: the closed loop's extra real pole, or the integrator's pole at 0,
  // would otherwise cost as much as a swinging pair.
  bool reell = false, ruhend = false;

  void Start(long double a, long double beta, long double t0, long double dt) {
    alpha = a;
    reell = beta == 0.0L;
    ruhend = reell && a == 0.0L;
    const long double x0 = a * t0;
    ausserhalb = std::fabs(x0) > EXP_GRENZE;
    E = ausserhalb ? 0.0L : std::exp(x0);
    e = std::exp(a * dt);
    C = std::cos(beta * t0);
    S = std::sin(beta * t0);
    c = std::cos(beta * dt);
    s = std::sin(beta * dt);
    if (reell) S = 0.0L;  // sin(0·t0) may be −0; the first rotation made it +0
  }

  // Advances to t; returns α·t.
  long double Schritt(long double t) {
    if (ruhend) return alpha * t;
    if (!reell) {
      const long double S1 = S * c + C * s;
      C = C * c - S * s;
      S = S1;
    }
    const long double x = alpha * t;
    if (std::fabs(x) > EXP_GRENZE) {
      ausserhalb = true;
      E = x < 0.0L ? std::exp(x) : 0.0L;
    } else if (ausserhalb || !std::isfinite(E)) {
      ausserhalb = false;
      E = std::exp(x);
    } else {
      E *= e;
    }
    return x;
  }
};

// Points between two fresh phasors of the double evaluation: in between, every step adds a few
// roundings to the amplitude and the angle of the phasor and to e^(αt).
constexpr int NEUSTART = 64;
// Relative error of one term after at most NEUSTART steps, with room to spare: 3 roundings per
// step for the rotation and 2 for the exponential, a few for the powers of t and the sum.
constexpr double TERMFEHLER = 5e-14;
// The double evaluation stands for the extended one only where its error stays below this part
// of the curve's largest magnitude.
constexpr double ZULAESSIG = 2e-13;

// A distinct pole for the double evaluation, the lower member of a conjugate pair folded into
// the upper one: Re[c e^(pt)] + Re[c' e^(p̄t)] = Re[(c + c̄') e^(pt)].
struct DoppelPol {
  long double alpha = 0, beta = 0;
  double e = 1, c = 1, s = 0;  // one step: e^(α dt), cos β dt, sin β dt
  double E = 1, C = 1, S = 0;  // at the current point
  int m = 1;
  std::array<double, PB_MAXWURZELN + 1> re{}, im{}, betrag{};  // powers 1..m; |re| + |im|
};

// The time function in double precision (see ZeitverlaufSchnell) into y[0..n−1]; false when
// the bounds of the double range or of its rounding error are not met (y is then undefined).
bool ZeitverlaufDoppelt(const TPartialbruchzerlegung& pbz, int n, long double tmin, long double dt,
                        long double* y) {
  const int d = std::clamp(pbz.d, 0, PB_MAXWURZELN);
  std::array<int, PB_MAXWURZELN + 1> partner{};
  std::array<bool, PB_MAXWURZELN + 1> gefaltet{};
  for (int p = 1; p <= d; ++p) {
    if (!(pbz.Im(p) > 0.0L)) continue;
    for (int q = 1; q <= d; ++q)
      if (!gefaltet[q] && pbz.Im(q) == -pbz.Im(p) && pbz.Re(q) == pbz.Re(p) &&
          pbz.Vielfachheit(q) == pbz.Vielfachheit(p)) {
        partner[p] = q;
        gefaltet[q] = true;
        break;
      }
  }
  const long double tmax = tmin + static_cast<long double>(n - 1) * dt;
  const long double T = std::max(std::fabs(tmin), std::fabs(tmax));
  std::array<DoppelPol, PB_MAXWURZELN> pole;
  int anzahl = 0;
  for (int p = 1; p <= d; ++p) {
    if (gefaltet[p]) continue;
    const int m = pbz.Vielfachheit(p);
    if (m < 1 || m > PB_MAXWURZELN) return false;
    DoppelPol& P = pole[anzahl];
    P.alpha = pbz.Re(p);
    P.beta = pbz.Im(p);
    // e^(αt) and the coefficients times the powers of t stay far inside the double range.
    if (!(std::fabs(P.alpha) * T <= 650.0L)) return false;
    const long double groessteExp = std::exp(std::max(P.alpha * tmin, P.alpha * tmax));
    long double schranke = 0.0L, tPotenz = 1.0L;
    bool leer = true;
    for (int l = 1; l <= m; ++l) {
      if (l > 1) tPotenz *= T / static_cast<long double>(l - 1);
      long double re = pbz.KoeffRe(p, l), im = pbz.KoeffIm(p, l);
      if (partner[p] != 0) {
        re += pbz.KoeffRe(partner[p], l);
        im -= pbz.KoeffIm(partner[p], l);
      }
      P.re[l] = static_cast<double>(re);
      P.im[l] = static_cast<double>(im);
      P.betrag[l] = std::fabs(P.re[l]) + std::fabs(P.im[l]);
      schranke += (std::fabs(re) + std::fabs(im)) * tPotenz;
      leer = leer && re == 0.0L && im == 0.0L;
    }
    if (!(schranke * groessteExp < 1e280L)) return false;
    if (leer) continue;
    P.m = m;
    P.e = static_cast<double>(std::exp(P.alpha * dt));
    P.c = static_cast<double>(std::cos(P.beta * dt));
    P.s = static_cast<double>(std::sin(P.beta * dt));
    ++anzahl;
  }

  // 1/(l−1)! for the powers of t.
  std::array<double, PB_MAXWURZELN + 1> kehrwert{};
  for (int l = 1; l <= PB_MAXWURZELN; ++l) kehrwert[l] = 1.0 / static_cast<double>(l);

  double groesster = 0.0, groessteSumme = 0.0;
  for (int i = 0; i < n; ++i) {
    const long double tL = tmin + static_cast<long double>(i) * dt;
    const double t = static_cast<double>(tL);
    const bool neu = i % NEUSTART == 0;
    double summe = 0.0, betraege = 0.0;
    for (int k = 0; k < anzahl; ++k) {
      DoppelPol& P = pole[k];
      if (neu) {
        // A real pole keeps C = 1, S = 0, one at the origin E = 1 as well.
        if (P.alpha != 0.0L) P.E = static_cast<double>(std::exp(P.alpha * tL));
        if (P.beta != 0.0L) {
          P.C = static_cast<double>(std::cos(P.beta * tL));
          P.S = static_cast<double>(std::sin(P.beta * tL));
        }
      } else {
        if (P.beta != 0.0L) {
          const double S1 = P.S * P.c + P.C * P.s;
          P.C = P.C * P.c - P.S * P.s;
          P.S = S1;
        }
        P.E *= P.e;
      }
      double f = P.re[1] * P.C - P.im[1] * P.S, g = P.betrag[1];
      if (P.m > 1) {
        double tPotenz = 1.0;
        for (int l = 2; l <= P.m; ++l) {
          tPotenz *= t * kehrwert[l - 1];
          f += (P.re[l] * P.C - P.im[l] * P.S) * tPotenz;
          g += P.betrag[l] * std::fabs(tPotenz);
        }
      }
      summe += f * P.E;
      betraege += g * P.E;
    }
    y[i] = summe;
    groesster = std::max(groesster, std::fabs(summe));
    groessteSumme = std::max(groessteSumme, betraege);
  }
  return TERMFEHLER * groessteSumme <= ZULAESSIG * groesster;
}

}  // namespace

long double ex(long double x) {
  if (x >= 16.09L) return 9722954.0L;
  if (x <= -16.09L) return 1.028494E-7L;
  return std::exp(x);
}

long double TZeitterm::Wert(long double t) const {
  long double f = K;
  for (int j = 1; j <= N; ++j) f *= t / static_cast<long double>(j);
  f *= std::sin(beta * t + phi) + static_cast<long double>(sigma);
  return Saettigen(SaettigtesProdukt(f, alpha * t));
}

TZeitfunktion Zeitterme(const TPartialbruchzerlegung& pbz) {
  TZeitfunktion zf;
  auto termAnhaengen = [&](int k, int l) {
    if (zf.anzahl >= PB_MAXWURZELN) return;
    const long double a = pbz.KoeffRe(k, l), b = pbz.KoeffIm(k, l);
    TZeitterm& z = zf.term(++zf.anzahl);
    z.N = l - 1;
    z.alpha = pbz.Re(k);
    z.beta = std::fabs(pbz.Im(k));
    z.pol = k;
    z.potenz = l;
    if (pbz.Im(k) != 0.0L) {
      constexpr long double pi = std::numbers::pi_v<long double>;
      z.K = 2.0L * std::hypot(a, b);
      if (a > 0.0L)
        z.phi = std::atan(b / a) + pi / 2.0L;
      else if (a < 0.0L)
        z.phi = std::atan(b / a) - pi / 2.0L;
      else
        z.phi = b > 0.0L ? pi : 0.0L;
      z.sigma = 0;
    } else {
      z.K = std::hypot(a, b);
      z.phi = 0.0L;
      z.sigma = a > 0.0L ? 1 : (a < 0.0L ? -1 : 0);
    }
  };
  for (int durchgang = 1; durchgang <= 3; ++durchgang)
    for (int k = 1; k <= pbz.d; ++k) {
      const bool reell = pbz.Im(k) == 0.0L;
      const int m = pbz.Vielfachheit(k);
      const bool dabei = (durchgang == 1 && reell && m == 1) ||
                         (durchgang == 2 && reell && m > 1) || (durchgang == 3 && pbz.Im(k) > 0.0L);
      if (!dabei) continue;
      for (int l = m; l >= 1; --l) termAnhaengen(k, l);
    }
  return zf;
}

void ZeitverlaufSchnell(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter, int k,
                        TKurvenSpeicher& speicher) {
  const int n = std::clamp(gitter.n, 2, TKurvenSpeicher::LetzterPunkt);
  const long double dt = (gitter.tmax - gitter.tmin) / static_cast<long double>(n - 1);
  long double werte[TKurvenSpeicher::Punkte];
  if (!ZeitverlaufDoppelt(pbz, n, gitter.tmin, dt, werte)) {
    ZeitverlaufBerechnen(pbz, gitter, k, speicher);
    return;
  }
  long double* abszisse = speicher.Zeile(TKurvenSpeicher::AbszissenZeile());
  long double* zeile = speicher.Zeile(TKurvenSpeicher::ZeitZeile(k));
  long double groesster = 0.0L;
  for (int i = 1; i <= n; ++i) {
    abszisse[i] = gitter.tmin + static_cast<long double>(i - 1) * dt;
    groesster = std::max(groesster, std::fabs(werte[i - 1]));
  }
  // As in the extended evaluation: cancellation noise below 1E−15 becomes exactly 0.
  const long double schwelle = 1e-15L * std::min(1.0L, groesster);
  for (int i = 1; i <= n; ++i) {
    long double y = werte[i - 1];
    if (std::fabs(y) < schwelle) y = 0.0L;
    zeile[i] = y;
    speicher.Zeitwerte.Aufnehmen(y);
  }
}

void ZeitverlaufBerechnen(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter, int k,
                          TKurvenSpeicher& speicher) {
  const int n = std::clamp(gitter.n, 2, TKurvenSpeicher::LetzterPunkt);
  const long double dt = (gitter.tmax - gitter.tmin) / static_cast<long double>(n - 1);
  const long double t0 = gitter.tmin - dt;
  const int zeile = TKurvenSpeicher::ZeitZeile(k);

  std::array<Zeiger, PB_MAXWURZELN + 1> zeiger;
  for (int p = 1; p <= pbz.d; ++p) zeiger[p].Start(pbz.Re(p), pbz.Im(p), t0, dt);

  long double groesster = 0.0L;
  for (int i = 1; i <= n; ++i) {
    const long double t = gitter.tmin + static_cast<long double>(i - 1) * dt;
    speicher.Wert(TKurvenSpeicher::AbszissenZeile(), i) = t;
    long double y = 0.0L;
    for (int p = 1; p <= pbz.d; ++p) {
      Zeiger& z = zeiger[p];
      const long double x = z.Schritt(t);
      // Σ_l (KoeffRe·C − KoeffIm·S)·t^(l−1)/(l−1)!, the factor of e^(αt) for this pole.
      long double f = 0.0L, tPotenz = 1.0L;
      const int m = pbz.Vielfachheit(p);
      for (int l = 1; l <= m; ++l) {
        if (l > 1) tPotenz *= t / static_cast<long double>(l - 1);
        const long double re = pbz.KoeffRe(p, l), im = pbz.KoeffIm(p, l);
        if (re == 0.0L && im == 0.0L) continue;
        f += (re * z.C - im * z.S) * tPotenz;
      }
      if (f == 0.0L) continue;
      long double beitrag = z.ausserhalb ? SaettigtesProdukt(f, x) : f * z.E;
      if (!std::isfinite(beitrag)) beitrag = SaettigtesProdukt(f, x);
      y += beitrag;
    }
    y = Saettigen(y);
    speicher.Wert(zeile, i) = y;
    groesster = std::max(groesster, std::fabs(y));
  }
  // Terms that cancel leave rounding traces such as 1E−20 where the signal is 0 (1 − e^−t at
  // t = 0); values below 1E−15 are cleared. For a curve that stays below 1 the bound shrinks
  // with it, so a slow, low-gain loop is not wiped out as a whole.
  const long double schwelle = 1e-15L * std::min(1.0L, groesster);
  for (int i = 1; i <= n; ++i) {
    long double& y = speicher.Wert(zeile, i);
    if (std::fabs(y) < schwelle) y = 0.0L;
    speicher.Zeitwerte.Aufnehmen(y);
  }
}

int TeilverlaeufeBerechnen(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter,
                           TKurvenSpeicher& speicher) {
  const int n = std::clamp(gitter.n, 2, TKurvenSpeicher::LetzterPunkt);
  const long double dt = (gitter.tmax - gitter.tmin) / static_cast<long double>(n - 1);
  const TZeitfunktion zf = Zeitterme(pbz);
  for (int j = 1; j <= zf.anzahl; ++j) {
    const int zeile = TKurvenSpeicher::ZeitZeile(j + 1);
    for (int i = 1; i <= n; ++i) {
      const long double t = gitter.tmin + static_cast<long double>(i - 1) * dt;
      const long double y = zf.term(j).Wert(t);
      speicher.Wert(zeile, i) = y;
      speicher.Zeitwerte.Aufnehmen(y);
    }
  }
  return 1 + zf.anzahl;
}

}  // namespace korvane
