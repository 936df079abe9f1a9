/*
 * Computes frequency-response characteristics (resonance peak, bandwidth and, optionally, the peak
 * of a second function's magnitude) from exact polynomials in x = ω². BetragsquadratPolynom turns
 * numerator and denominator into |Z(jω)|² and |N(jω)|² as polynomials in x. Spitze finds the
 * extremes of their quotient among the positive real roots of P′Q − PQ′. Every root search goes
 * through PositiveWurzeln. A failed search ends Frequenzkennwerte early with `ok` still false and
 * only the earlier fields filled.
 */
#include "core/kernel/frequenzkennwerte.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/kernel/nullstelle.h"
#include "core/plattform/meldungen.h"

namespace korvane {

namespace {

TPolynom Differenz(const TPolynom& a, const TPolynom& b) {
  TPolynom d;
  for (int i = 0; i <= MP_POLY_GRAD; ++i) d[i] = MP_DIFFERENZ(a[i], b[i]);
  return d;
}

TPolynom Ableitung(const TPolynom& p) {
  TPolynom d;
  for (int i = 1; i <= MP_POLY_GRAD; ++i) d[i - 1] = MP_PRODUKT(MP_GANZ(i), p[i]);
  return d;
}

long double Wert(const TPolynom& p, long double x) {
  long double w = 0.0L;
  // Horner's scheme from the actual degree down, in extended precision.
  for (int i = MP_GRAD(p); i >= 0; --i) w = w * x + MP_NACH_EXTENDED(p[i]);
  return w;
}

// The positive real roots of p (none for a constant or the zero polynomial); false after a
// failed search (reported by the root finder).
bool PositiveWurzeln(const TPolynom& p, Zufall& zufall, Meldungen& meldungen,
                     std::vector<long double>& x) {
  x.clear();
  // A constant has no roots to search, which also keeps the root finder away from degree zero.
  if (MP_IST_NULL(p) || MP_GRAD(p) == 0) return true;
  const TNullstellenErgebnis e = MP_NULLSTELLE(p, zufall, meldungen);
  if (!e.OK) return false;
  for (int i = 1; i <= e.Gefunden; ++i) {
    const long double re = e.Re[i], im = e.Im[i];
    // A double root (a touching extreme) may come back as a pair with a tiny imaginary part.
    if (re > 0.0L && std::fabs(im) <= 1e-9L * std::max(1.0L, re)) x.push_back(re);
  }
  // Ascending, so callers can take the lowest crossing as front().
  std::sort(x.begin(), x.end());
  return true;
}

// |F|² at ω → ∞: 0, the ratio of the leading coefficients, or infinite.
long double GrenzwertUnendlich(const TPolynom& P, const TPolynom& Q) {
  const int dp = MP_GRAD(P), dq = MP_GRAD(Q);
  if (dp < dq) return 0.0L;
  if (dp > dq) return INFINITY;
  return MP_NACH_EXTENDED(P[dp]) / MP_NACH_EXTENDED(Q[dq]);
}

long double GrenzwertNull(const TPolynom& P, const TPolynom& Q) {
  const long double q0 = MP_NACH_EXTENDED(Q[0]), p0 = MP_NACH_EXTENDED(P[0]);
  // Both zero is left undecided as NaN; Spitze treats it as 0 when comparing ends.
  if (q0 == 0.0L) return p0 == 0.0L ? NAN : INFINITY;
  return p0 / q0;
}

void Setze(TSpitze& s, long double quadrat, long double omega) {
  s.vorhanden = true;
  s.betrag = std::sqrt(quadrat);
  // The square's 10·log10 equals the magnitude's 20·log10, so no square root is taken for the dB.
  s.dezibel = 10.0L * std::log10(quadrat);
  s.omega = omega;
}

// The largest interior maximum of P/Q; with `mitEnden` the ends count as candidates too.
bool Spitze(const TPolynom& P, const TPolynom& Q, bool mitEnden, Zufall& zufall,
            Meldungen& meldungen, TSpitze& spitze) {
  // Numerator of (P/Q)′ by the quotient rule. For P = 1, Q = 1 + x it is −1, which has no roots,
  // so only the ends remain as candidates.
  const TPolynom R = Differenz(MP_POLYPRODUKT(MP_EINS, Ableitung(P), MP_EINS, Q),
                               MP_POLYPRODUKT(MP_EINS, P, MP_EINS, Ableitung(Q)));
  std::vector<long double> x;
  if (!PositiveWurzeln(R, zufall, meldungen, x)) return false;
  const long double null = GrenzwertNull(P, Q), unendlich = GrenzwertUnendlich(P, Q);
  long double best = -1.0L, bestX = 0.0L;
  for (long double xi : x) {
    const long double q = Wert(Q, xi);
    if (q == 0.0L) continue;
    const long double v = Wert(P, xi) / q;
    if (v > best) best = v, bestX = xi;
  }
  // The larger end value. For P = 1, Q = 1 + x it is 1 (at ω = 0), so with `mitEnden` the peak is
  // put at ω = 0.
  const long double ende = std::max(std::isnan(null) ? 0.0L : null, unendlich);
  if (!mitEnden) {
    // A resonance rises above both ends.
    if (best > 0.0L && best > ende * (1.0L + 1e-15L)) Setze(spitze, best, std::sqrt(bestX));
    return true;
  }
  if (best >= ende && best > 0.0L) {
    Setze(spitze, best, std::sqrt(bestX));
  } else if (!std::isnan(null) && null >= unendlich) {
    Setze(spitze, null, 0.0L);
  } else if (std::isfinite(unendlich)) {
    Setze(spitze, unendlich, INFINITY);
    spitze.beiUnendlich = true;
  }
  return true;
}

bool GradZuGross(const TUebertragungsfunktion& f, Meldungen& meldungen) {
  if (MP_GRAD(f.Z) + MP_GRAD(f.N) <= FK_MAX_GRAD) return false;
  meldungen.Fehler(FrequenzkennwerteMeldungGrad());
  return true;
}

}  // namespace

std::string FrequenzkennwerteMeldungGrad() {
  return "Die Frequenzkennwerte können nicht exakt berechnet werden:\r\r"
         "   Zählergrad + Nennergrad ist größer als " +
         std::to_string(FK_MAX_GRAD) + ".";
}

TPolynom BetragsquadratPolynom(const TPolynom& p) {
  // p(jω) = A(ω²) + jω·B(ω²): the even powers give A, the odd ones B, each with the sign of j^k.
  TPolynom a, b;
  for (int k = 0; k <= MP_GRAD(p); ++k) {
    // j^k is ±1 for even k and ±j for odd k, negative when k/2 is odd: k = 2, 3 negative, k = 4, 5
    // positive.
    const bool minus = (k / 2) % 2 == 1;
    const TMPZahl c = minus ? MP_DIFFERENZ(MP_NULLZAHL, p[k]) : p[k];
    if (k % 2 == 0)
      a[k / 2] = c;
    else
      b[k / 2] = c;
  }
  // |p|² = A² + x·B²
  TPolynom xb2 = MP_POLYPRODUKT(MP_EINS, b, MP_EINS, b);
  // Shifting every coefficient up one place multiplies by x. For p = s + 1, A = 1 and B = 1, so
  // |p|² = 1 + x.
  for (int i = MP_POLY_GRAD; i >= 1; --i) xb2[i] = xb2[i - 1];
  xb2[0] = MP_NULLZAHL;
  const TPolynom a2 = MP_POLYPRODUKT(MP_EINS, a, MP_EINS, a);
  TPolynom summe;
  for (int i = 0; i <= MP_POLY_GRAD; ++i) summe[i] = MP_SUMME(a2[i], xb2[i]);
  return summe;
}

TFrequenzkennwerte Frequenzkennwerte(const TUebertragungsfunktion& f,
                                     const TUebertragungsfunktion* s, Zufall& zufall,
                                     Meldungen& meldungen) {
  TFrequenzkennwerte k;
  if (GradZuGross(f, meldungen) || (s && GradZuGross(*s, meldungen))) return k;
  const TPolynom P = BetragsquadratPolynom(f.Z), Q = BetragsquadratPolynom(f.N);
  // Without the ends: a resonance must rise above both limits, otherwise `resonanz` stays absent.
  if (!Spitze(P, Q, false, zufall, meldungen, k.resonanz)) return k;

  const long double null = GrenzwertNull(P, Q);
  if (std::isfinite(null) && null > 0.0L) {
    // |F|² = |F(0)|²/2  ⇔  2·Q(0)·P(x) − P(0)·Q(x) = 0, exact in the 72 digits.
    TPolynom eins;
    eins[0] = MP_EINS;
    // For F = 1/(s + 1): P = 1, Q = 1 + x, and 2·1·1 − 1·(1 + x) = 0 gives x = 1, i.e. a bandwidth
    // of ω = 1.
    const TPolynom l = MP_POLYPRODUKT(MP_PRODUKT(MP_GANZ(2), Q[0]), P, MP_EINS, eins);
    const TPolynom r = MP_POLYPRODUKT(P[0], Q, MP_EINS, eins);
    std::vector<long double> x;
    if (!PositiveWurzeln(Differenz(l, r), zufall, meldungen, x)) return k;
    if (!x.empty()) {
      k.bandbreiteVorhanden = true;
      // The lowest crossing of the −3 dB level, converted back from x = ω².
      k.bandbreite = std::sqrt(x.front());
    }
  }
  if (s) {
    k.mitS = true;
    const TPolynom Ps = BetragsquadratPolynom(s->Z), Qs = BetragsquadratPolynom(s->N);
    // The second function's peak counts its ends, so a maximum at ω = 0 or at infinity is reported
    // too.
    if (!Spitze(Ps, Qs, true, zufall, meldungen, k.empfindlichkeit)) return k;
  }
  k.ok = true;
  return k;
}

}  // namespace korvane
