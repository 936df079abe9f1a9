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

// Points of one block of the double evaluation. Within a block every point is the block's
// fresh phasor times a table entry e^(jα dt)·e^(jjβ dt), j = 0..BLOCK−1, and so carries only
// the few roundings of that product, whatever its place in the block.
constexpr int BLOCK = 64;
// Relative error of one term, with room to spare: the table entries and the fresh phasors come
// from extended recurrences (a few 1E−19 each step), and the double products at a point add
// a handful of roundings, a few more for the powers of t and the sum.
constexpr double TERMFEHLER = 5e-14;
// The double evaluation stands for the extended one only where its error stays below this part
// of the curve's largest magnitude.
constexpr double ZULAESSIG = 2e-13;

// A distinct pole for the double evaluation, the lower member of a conjugate pair folded into
// the upper one: Re[c e^(pt)] + Re[c' e^(p̄t)] = Re[(c + c̄') e^(pt)].
struct DoppelPol {
  // e^(αt)·cos βt and e^(αt)·sin βt at the first point of the current block, stepped from block
  // to block in extended arithmetic, and the factor of one such step.
  long double ZRe = 1, ZIm = 0, zRe = 1, zIm = 0;
  long double EL = 1, eL = 1;  // e^(αt) there and e^(α·BLOCK·dt): the magnitude of Z and z
  int m = 1;
  bool reell = false;                                          // β = 0: the imaginary parts stay 0
  std::array<double, PB_MAXWURZELN + 1> re{}, im{}, betrag{};  // powers 1..m; |re| + |im|
  // e^(jα dt)·cos jβ dt, e^(jα dt)·sin jβ dt and e^(jα dt), j = 0..BLOCK−1.
  std::array<double, BLOCK> tabRe{}, tabIm{}, tabE{};

  void Tabelle(long double alpha, long double beta, long double dt) {
    const long double e = std::exp(alpha * dt);
    const long double wRe = reell ? e : e * std::cos(beta * dt);
    const long double wIm = reell ? 0.0L : e * std::sin(beta * dt);
    long double pRe = 1.0L, pIm = 0.0L, pE = 1.0L;
    for (int j = 0; j < BLOCK; ++j) {
      tabRe[j] = static_cast<double>(pRe);
      tabIm[j] = static_cast<double>(pIm);
      tabE[j] = static_cast<double>(pE);
      const long double r = pRe * wRe - pIm * wIm;
      pIm = pRe * wIm + pIm * wRe;
      pRe = r;
      pE *= e;
    }
  }
};

// The time function in double precision (see ZeitverlaufSchnell) into y[0..n−1] and its largest
// magnitude into `groesster`; false when the bounds of the double range or of its rounding error
// are not met (y is then undefined).
bool ZeitverlaufDoppelt(const TPartialbruchzerlegung& pbz, int n, long double tmin, long double dt,
                        double* y, double& groesster) {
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
  const long double blockschritt = BLOCK * dt;
  std::array<DoppelPol, PB_MAXWURZELN> pole;
  int anzahl = 0;
  // The poles at the origin have no phasor at all (C = 1, S = 0, E = 1 at every point): their
  // real coefficients of t^(l−1)/(l−1)!, summed, and the magnitudes for the error bound.
  std::array<double, PB_MAXWURZELN + 1> ursprung{}, ursprungBetrag{};
  int ursprungGrad = 0;
  for (int p = 1; p <= d; ++p) {
    if (gefaltet[p]) continue;
    const int m = pbz.Vielfachheit(p);
    if (m < 1 || m > PB_MAXWURZELN) return false;
    const long double alpha = pbz.Re(p), beta = pbz.Im(p);
    // e^(αt), the table's e^(jα dt) and the coefficients times the powers of t stay far inside
    // the double range.
    if (!(std::fabs(alpha) * T <= 650.0L) || !(std::fabs(alpha) * (tmax - tmin) <= 650.0L))
      return false;
    const long double groessteExp = std::exp(std::max(alpha * tmin, alpha * tmax));
    std::array<double, PB_MAXWURZELN + 1> re{}, im{};
    long double schranke = 0.0L, tPotenz = 1.0L;
    bool leer = true;
    for (int l = 1; l <= m; ++l) {
      if (l > 1) tPotenz *= T / static_cast<long double>(l - 1);
      long double r = pbz.KoeffRe(p, l), i = pbz.KoeffIm(p, l);
      if (partner[p] != 0) {
        r += pbz.KoeffRe(partner[p], l);
        i -= pbz.KoeffIm(partner[p], l);
      }
      re[l] = static_cast<double>(r);
      im[l] = static_cast<double>(i);
      schranke += (std::fabs(r) + std::fabs(i)) * tPotenz;
      leer = leer && r == 0.0L && i == 0.0L;
    }
    if (!(schranke * groessteExp < 1e280L)) return false;
    if (leer) continue;
    if (alpha == 0.0L && beta == 0.0L) {
      for (int l = 1; l <= m; ++l) {
        ursprung[l] += re[l];
        ursprungBetrag[l] += std::fabs(re[l]) + std::fabs(im[l]);
      }
      ursprungGrad = std::max(ursprungGrad, m);
      continue;
    }
    DoppelPol& P = pole[anzahl];
    P.m = m;
    P.reell = beta == 0.0L;
    for (int l = 1; l <= m; ++l) {
      P.re[l] = re[l];
      P.im[l] = im[l];
      P.betrag[l] = std::fabs(re[l]) + std::fabs(im[l]);
    }
    P.Tabelle(alpha, beta, dt);
    const long double E0 = std::exp(alpha * tmin), eB = std::exp(alpha * blockschritt);
    P.EL = E0;
    P.eL = eB;
    if (P.reell) {
      P.ZRe = E0;
      P.zRe = eB;
    } else {
      P.ZRe = E0 * std::cos(beta * tmin);
      P.ZIm = E0 * std::sin(beta * tmin);
      P.zRe = eB * std::cos(beta * blockschritt);
      P.zIm = eB * std::sin(beta * blockschritt);
    }
    ++anzahl;
  }

  // 1/(l−1)! for the powers of t.
  std::array<double, PB_MAXWURZELN + 1> kehrwert{};
  for (int l = 1; l <= PB_MAXWURZELN; ++l) kehrwert[l] = 1.0 / static_cast<double>(l);

  double groessteSumme = 0.0;
  groesster = 0.0;
  for (int anfang = 0; anfang < n; anfang += BLOCK) {
    const int laenge = std::min(n - anfang, BLOCK);
    // The block's times, and the polynomial part of the poles at the origin.
    double t[BLOCK], summe[BLOCK], betraege[BLOCK];
    for (int j = 0; j < laenge; ++j) {
      t[j] = static_cast<double>(tmin + static_cast<long double>(anfang + j) * dt);
      double s = ursprung[1], b = ursprungBetrag[1], tPotenz = 1.0;
      for (int l = 2; l <= ursprungGrad; ++l) {
        tPotenz *= t[j] * kehrwert[l - 1];
        s += ursprung[l] * tPotenz;
        b += ursprungBetrag[l] * std::fabs(tPotenz);
      }
      summe[j] = s;
      betraege[j] = b;
    }
    for (int k = 0; k < anzahl; ++k) {
      DoppelPol& P = pole[k];
      // At point j of the block: e^(αt) cos βt = Re(Z·w^j), e^(αt) sin βt = Im(Z·w^j), and
      // the value Σ_l (re_l cos − im_l sin)·e^(αt)·t^(l−1)/(l−1)!.
      const double ZRe = static_cast<double>(P.ZRe), ZIm = static_cast<double>(P.ZIm);
      const double E0 = static_cast<double>(P.EL);
      if (P.m == 1) {
        // re (ZRe a − ZIm b) − im (ZRe b + ZIm a) = a (re ZRe − im ZIm) − b (re ZIm + im ZRe)
        const double u = P.re[1] * ZRe - P.im[1] * ZIm, v = P.re[1] * ZIm + P.im[1] * ZRe;
        const double g = P.betrag[1] * E0;
        for (int j = 0; j < laenge; ++j) {
          summe[j] += P.tabRe[j] * u - P.tabIm[j] * v;
          betraege[j] += g * P.tabE[j];
        }
      } else {
        for (int j = 0; j < laenge; ++j) {
          const double a = P.tabRe[j] * ZRe - P.tabIm[j] * ZIm;
          const double b = P.tabRe[j] * ZIm + P.tabIm[j] * ZRe;
          double f = P.re[1] * a - P.im[1] * b, g = P.betrag[1], tPotenz = 1.0;
          for (int l = 2; l <= P.m; ++l) {
            tPotenz *= t[j] * kehrwert[l - 1];
            f += (P.re[l] * a - P.im[l] * b) * tPotenz;
            g += P.betrag[l] * std::fabs(tPotenz);
          }
          summe[j] += f;
          betraege[j] += g * E0 * P.tabE[j];
        }
      }
      const long double r = P.ZRe * P.zRe - P.ZIm * P.zIm;
      P.ZIm = P.ZRe * P.zIm + P.ZIm * P.zRe;
      P.ZRe = r;
      P.EL *= P.eL;
    }
    for (int j = 0; j < laenge; ++j) {
      y[anfang + j] = summe[j];
      groesster = std::max(groesster, std::fabs(summe[j]));
      groessteSumme = std::max(groessteSumme, betraege[j]);
    }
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
  double werte[TKurvenSpeicher::Punkte];
  double groesster = 0.0;
  if (!ZeitverlaufDoppelt(pbz, n, gitter.tmin, dt, werte, groesster)) {
    ZeitverlaufBerechnen(pbz, gitter, k, speicher);
    return;
  }
  long double* abszisse = speicher.Zeile(TKurvenSpeicher::AbszissenZeile());
  long double* zeile = speicher.Zeile(TKurvenSpeicher::ZeitZeile(k));
  // As in the extended evaluation: cancellation noise below 1E−15 becomes exactly 0.
  const double schwelle = 1e-15 * std::min(1.0, groesster);
  double kleinster = INFINITY, hoechster = -INFINITY;
  for (int i = 1; i <= n; ++i) {
    abszisse[i] = gitter.tmin + static_cast<long double>(i - 1) * dt;
    double y = werte[i - 1];
    if (std::fabs(y) < schwelle) y = 0.0;
    zeile[i] = y;
    kleinster = std::min(kleinster, y);
    hoechster = std::max(hoechster, y);
  }
  speicher.Zeitwerte.Aufnehmen(kleinster);
  speicher.Zeitwerte.Aufnehmen(hoechster);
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
