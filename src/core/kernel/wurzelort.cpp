/*
 * Computes the root locus of the closed loop, N + K·Z = 0, as the gain K runs from 0 upward, and a
 * parameter locus, the roots of the characteristic polynomial N + Z as one block parameter runs
 * over a chosen range. The gain locus first finds the poles, zeros, asymptotes, breakaway points,
 * imaginary-axis crossings, departure and arrival angles and the picture extent. It then hands a
 * polynomial family to AesteVerfolgen, which fills ort.verlauf step by step. The parameter locus
 * traces first and then locates axis crossings and real/complex transitions between steps,
 * inserting them as extra steps. Each failure is reported through meldungen and returns false.
 */
#include "core/kernel/wurzelort.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/kernel/nullstelle.h"
#include "core/model/datensatz.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

namespace korvane {

// Copies at most MAX_NULLSTELLEN roots into the 1-based arrays that NullstellenZusammenfassen
// expects, leaving index 0 unused, so equal roots come back as one group with a multiplicity.
TNullstellenGruppen WurzelnGruppieren(const std::vector<TKomplex>& w) {
  TWurzelFeld re{}, im{};
  const int n = std::min<int>(static_cast<int>(w.size()), MAX_NULLSTELLEN);
  for (int i = 0; i < n; ++i) {
    re[i + 1] = w[i].real();
    im[i + 1] = w[i].imag();
  }
  return NullstellenZusammenfassen(re, im, n);
}

namespace {

// Multiplies radians into degrees, e.g. an arg of π/2 becomes 90.
constexpr long double GRAD = 180.0L / std::numbers::pi_v<long double>;
// K = -N/Z of a candidate point counts as real when its imaginary part is below this share of
// its magnitude: the candidates come out of the root finder to about 1e-18, so a true point
// misses by far less, and a false one (a complex K) by far more.
constexpr long double K_REELL = 1e-8L;

// ---- polynomials in the kernel's arithmetic ------------------------------------------

TPolynom Ableitung(const TPolynom& p) {
  TPolynom a;
  // Coefficient i of the derivative is (i+1)·p[i+1]; e.g. 3 + 2s + 5s² gives 2 + 10s.
  for (int i = 0; i < MP_POLY_GRAD; ++i) a[i] = MP_PRODUKT(MP_GANZ(i + 1), p[i + 1]);
  return a;
}

TPolynom Summe(const TPolynom& a, const TPolynom& b) {
  TPolynom c;
  for (int i = 0; i <= MP_POLY_GRAD; ++i) c[i] = MP_SUMME(a[i], b[i]);
  return c;
}

TPolynom Differenz(const TPolynom& a, const TPolynom& b) {
  TPolynom c;
  for (int i = 0; i <= MP_POLY_GRAD; ++i) c[i] = MP_DIFFERENZ(a[i], b[i]);
  return c;
}

TPolynom Produkt(const TPolynom& a, const TPolynom& b) {
  return MP_POLYPRODUKT(MP_EINS, a, MP_EINS, b);
}

// p(jw) = R(u) + jw J(u) with u = w²: the even and the odd coefficients with alternating signs.
void AchsenTeile(const TPolynom& p, TPolynom& R, TPolynom& J) {
  R = TPolynom{};
  J = TPolynom{};
  // With s = jω the term s^k has the factor j^k, whose sign is negative for k mod 4 = 2 or 3. Even
  // k go to R at u^(k/2), and odd k go to J at u^((k−1)/2). E.g. 1 + 2s + 3s² + 4s³ gives R = 1 −
  // 3u and J = 2 − 4u.
  for (int k = 0; k <= MP_POLY_GRAD; ++k) {
    TMPZahl c = p[k];
    if ((k / 2) % 2 == 1) c.Vorzeichen = static_cast<std::int8_t>(-c.Vorzeichen);
    // A zero whose sign was just flipped is stored as the canonical zero.
    if (MP_IST_NULL(c)) c = MP_NULLZAHL;
    if (k % 2 == 0)
      R[k / 2] = c;
    else
      J[k / 2] = c;
  }
}

// The roots of p as found; false (reported, closing message shown) when the search fails.
bool Wurzeln(const TPolynom& p, Zufall& zufall, Meldungen& meldungen, std::vector<TKomplex>& w) {
  w.clear();
  // A constant has no roots: w stays empty and this counts as success.
  if (MP_GRAD(p) == 0) return true;
  const TNullstellenErgebnis e = MP_NULLSTELLE(p, zufall, meldungen);
  if (!e.OK) {
    MeldeNullstellenFehler(meldungen);
    return false;
  }
  // The finder's result arrays are 1-based and hold Gefunden roots.
  for (int i = 1; i <= e.Gefunden; ++i) w.emplace_back(e.Re[i], e.Im[i]);
  return true;
}

// Sum of |c_k| |s|^k: the scale against which a value of p counts as zero.
long double Betragssumme(const TPolynom& p, const TKomplex& s) {
  long double b = 0.0L;
  const long double a = std::abs(s);
  // Horner's scheme on the absolute coefficients and |s|; e.g. 1 − 2s at |s| = 3 gives 2·3 + 1 =
  // 7.
  for (int k = MP_GRAD(p); k >= 0; --k) b = b * a + std::fabs(MP_NACH_EXTENDED(p[k]));
  return b;
}

// K = -N(s)/Z(s), or nothing when Z vanishes at s (a zero, or a root common to Z and N).
bool Verstaerkung(const TPolynom& Z, const TPolynom& N, const TKomplex& s, TKomplex& K) {
  const TKomplex z = MP_Wert(Z, s), n = MP_Wert(N, s);
  // Z counts as vanishing when |Z(s)| is at most 1e-24 of that scale; a non-finite K is refused as
  // well.
  if (std::abs(z) <= 1e-24L * Betragssumme(Z, s)) return false;
  K = -n / z;
  return std::isfinite(K.real()) && std::isfinite(K.imag());
}

bool PositivReell(const TKomplex& K) {
  // Only positive K lie on the locus, since it runs from K = 0 upward.
  return K.real() > 0.0L && std::fabs(K.imag()) <= K_REELL * std::abs(K);
}

// ---- special points of the gain locus --------------------------------------------------

void SchwerpunktUndAsymptoten(const TPolynom& Z, const TPolynom& N, TWurzelort& ort) {
  // Only when n > m do branches leave for infinity, q = n − m of them.
  ort.mitAsymptoten = ort.n > ort.m;
  if (!ort.mitAsymptoten) return;
  // Sum of the roots of a polynomial: -c[d-1]/c[d], from the exact coefficients.
  auto wurzelsumme = [](const TPolynom& p, int d) {
    return d < 1 ? 0.0L : -MP_NACH_EXTENDED(p[d - 1]) / MP_NACH_EXTENDED(p[d]);
  };
  const int q = ort.n - ort.m;
  // The centroid is (sum of poles − sum of zeros)/q. E.g. N = s(s+2)(s+4) and Z = 1 give −6/3 =
  // −2, with angles 60°, 180° and 300°.
  ort.schwerpunkt = (wurzelsumme(N, ort.n) - wurzelsumme(Z, ort.m)) / q;
  for (int k = 0; k < q; ++k) ort.asymptoten.push_back((2 * k + 1) * 180.0L / q);
}

bool Verzweigungspunkte(const TPolynom& Z, const TPolynom& N, Zufall& zufall, Meldungen& meldungen,
                        TWurzelort& ort) {
  // Along the locus K = −N/Z, and dK/ds = 0 exactly where N'·Z − N·Z' = 0. An identically zero D
  // yields no points and no error.
  const TPolynom D = Differenz(Produkt(Ableitung(N), Z), Produkt(N, Ableitung(Z)));
  if (MP_IST_NULL(D)) return true;
  // Beyond the finder's capacity the points are marked as not computed instead of failing the
  // whole locus.
  if (MP_GRAD(D) > MAX_NULLSTELLEN) {
    ort.verzweigungenBerechnet = false;
    return true;
  }
  const TNullstellenErgebnis e = MP_NULLSTELLE(D, zufall, meldungen);
  if (!e.OK) {
    MeldeNullstellenFehler(meldungen);
    return false;
  }
  const TNullstellenGruppen g = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);
  for (int d = 1; d <= g.Anzahl; ++d) {
    const TKomplex s(g.Re[d], g.Im[d]);
    TKomplex K;
    if (!Verstaerkung(Z, N, s, K) || !PositivReell(K)) continue;
    // The multiplicity stored is the root's multiplicity in D plus one, so a simple root of D,
    // where two branches meet, is stored as 2.
    ort.verzweigungen.push_back({s, K.real(), g.Vielfachheit[d] + 1});
  }
  return true;
}

bool Achsendurchgaenge(const TPolynom& Z, const TPolynom& N, Zufall& zufall, Meldungen& meldungen,
                       TWurzelort& ort) {
  TKomplex K0;
  // s = 0 is checked apart because the crossings below are found through ω² > 0 only.
  if (Verstaerkung(Z, N, 0.0L, K0) && PositivReell(K0))
    ort.achsenpunkte.push_back({0.0L, K0.real(), 1});

  TPolynom Rn, Jn, Rz, Jz;
  AchsenTeile(N, Rn, Jn);
  AchsenTeile(Z, Rz, Jz);
  // With N = Rn + jωJn and Z = Rz + jωJz, −N/Z is real exactly when Im(N·conj Z) = ω·(Jn·Rz −
  // Rn·Jz) vanishes. Q is that bracket as a polynomial in u = ω².
  const TPolynom Q = Differenz(Produkt(Jn, Rz), Produkt(Rn, Jz));
  // Identically zero: the branches lie on the axis over a whole range of K (no single points).
  if (MP_IST_NULL(Q) || MP_GRAD(Q) == 0) return true;
  // A nonzero constant Q has no root, hence the degree-0 exit above; otherwise its roots in u are
  // searched.
  const TNullstellenErgebnis e = MP_NULLSTELLE(Q, zufall, meldungen);
  if (!e.OK) {
    MeldeNullstellenFehler(meldungen);
    return false;
  }
  const TNullstellenGruppen g = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);
  for (int d = 1; d <= g.Anzahl; ++d) {
    const long double u = g.Re[d];
    // Only real positive u give a real ω; just the upper point +j√u is stored.
    if (!(u > 0.0L) || std::fabs(g.Im[d]) > 1e-12L * u) continue;
    const TKomplex s(0.0L, std::sqrt(u));
    TKomplex K;
    if (!Verstaerkung(Z, N, s, K) || !PositivReell(K)) continue;
    ort.achsenpunkte.push_back({s, K.real(), 1});
  }
  // Sorted by increasing gain.
  std::sort(ort.achsenpunkte.begin(), ort.achsenpunkte.end(),
            [](const TOrtspunkt& a, const TOrtspunkt& b) { return a.wert < b.wert; });
  return true;
}

// Departure angles at the complex poles and arrival angles at the complex zeros: near a q-fold
// pole p, N + KZ = 0 reads (s-p)^q = -K Z(p) / (N(s)/(s-p)^q), so the q directions are
// (180° + sum arg(p - z) - sum arg(p - other poles) + k·360°) / q; at a zero the same with the
// roles of poles and zeros exchanged.
void Richtungen(TWurzelort& ort) {
  const auto gruppen = WurzelnGruppieren;
  const TNullstellenGruppen P = gruppen(ort.pole), Zg = gruppen(ort.nullstellen);
  auto winkelsumme = [](const TNullstellenGruppen& g, const TKomplex& s, bool ohneSich) {
    long double w = 0.0L;
    for (int d = 1; d <= g.Anzahl; ++d) {
      const TKomplex r(g.Re[d], g.Im[d]);
      // The root itself comes from the same group, so exact equality finds it.
      if (ohneSich && r == s) continue;
      w += g.Vielfachheit[d] * std::arg(s - r) * GRAD;
    }
    return w;
  };
  auto abgleich = [](const TNullstellenGruppen& g, const TKomplex& s) {
    for (int d = 1; d <= g.Anzahl; ++d)
      if (std::abs(TKomplex(g.Re[d], g.Im[d]) - s) <= 1e-9L * std::max(std::abs(s), 1.0L))
        return true;
    return false;
  };
  auto eintragen = [&](const TNullstellenGruppen& eigene, const TNullstellenGruppen& andere,
                       bool abfahrt) {
    for (int d = 1; d <= eigene.Anzahl; ++d) {
      const TKomplex s(eigene.Re[d], eigene.Im[d]);
      // A pole cancelled by an equal zero does not move.
      if (s.imag() == 0.0L || abgleich(andere, s)) continue;
      const int q = eigene.Vielfachheit[d];
      const long double basis =
          180.0L + winkelsumme(andere, s, false) - winkelsumme(eigene, s, true);
      for (int k = 0; k < q; ++k) {
        // Folds into (−180, 180]. E.g. q = 2 and basis 180 give 90 for k = 0 and 270 → −90 for k =
        // 1.
        long double w = std::fmod((basis + 360.0L * k) / q, 360.0L);
        if (w > 180.0L) w -= 360.0L;
        if (w <= -180.0L) w += 360.0L;
        ort.richtungen.push_back({s, w, abfahrt});
      }
    }
  };
  // Poles give departure directions (abfahrt true); zeros give arrival directions.
  eintragen(P, Zg, true);
  eintragen(Zg, P, false);
}

// Centre and half width of everything the picture must show, the imaginary axis included.
void Ausdehnung(TWurzelort& ort) {
  // Starting at 0 keeps the origin, and so the imaginary axis, inside the range.
  long double smin = 0.0L, smax = 0.0L, wmax = 0.0L;
  auto nimm = [&](const TKomplex& s) {
    if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) return;
    smin = std::min(smin, s.real());
    smax = std::max(smax, s.real());
    wmax = std::max(wmax, std::fabs(s.imag()));
  };
  for (const TKomplex& s : ort.pole) nimm(s);
  for (const TKomplex& s : ort.nullstellen) nimm(s);
  for (const TKomplex& s : ort.nennpunkte) nimm(s);
  for (const TOrtspunkt& p : ort.verzweigungen) nimm(p.s);
  for (const TOrtspunkt& p : ort.achsenpunkte) nimm(p.s);
  if (ort.mitAsymptoten) nimm(ort.schwerpunkt);
  ort.mitte = TKomplex((smin + smax) / 2.0L, 0.0L);
  // E.g. poles −4 and −1 ± 2j give smin −4, smax 0, wmax 2: centre −2, radius 2.
  ort.radius = std::max((smax - smin) / 2.0L, wmax);
  // All points at the origin would give radius 0; 1 is taken instead.
  if (!(ort.radius > 0.0L)) ort.radius = 1.0L;
}

TVollsuche Vollsuche(Zufall& zufall, Meldungen& meldungen) {
  // Captures by reference: the returned search must not outlive zufall and meldungen.
  return [&zufall, &meldungen](const TPolynom& p, std::vector<TKomplex>& w) {
    return Wurzeln(p, zufall, meldungen, w);
  };
}

bool Verfolgen(const TPolynomFamilie& familie, const TVollsuche& suche, const TVerfolgung& v,
               const std::vector<TKomplex>& start, Meldungen& meldungen, TWurzelort& ort) {
  std::string fehler;
  // A failure with an empty error text is passed on without a message.
  if (AesteVerfolgen(familie, suche, v, start, ort.verlauf, fehler)) return true;
  if (!fehler.empty()) meldungen.Fehler(fehler + "\r\rDIE RECHNUNG WURDE ABGEBROCHEN !");
  return false;
}

}  // namespace

TKomplex MP_Wert(const TPolynom& p, const TKomplex& s) {
  // Order 0 of AbleitungAuswerten is the value of p itself.
  const TAbleitungswert w =
      AbleitungAuswerten(p, MP_GRAD(p), MP_AUS_EXTENDED(s.real()), MP_AUS_EXTENDED(s.imag()), 0);
  return {MP_NACH_EXTENDED(w.Re), MP_NACH_EXTENDED(w.Im)};
}

bool VerstaerkungsOrtBerechnen(const TPolynom& Z, const TPolynom& N, Zufall& zufall,
                               Meldungen& meldungen, TWurzelort& ort) {
  // Reset first, so each early return leaves an empty locus.
  ort = TWurzelort{};
  if (MP_IST_NULL(Z) || MP_IST_NULL(N)) {
    meldungen.Fehler("G(s) IST NULL ODER HAT DEN NENNER NULL:\r\rKEINE WURZELORTSKURVE.");
    return false;
  }
  ort.n = MP_GRAD(N);
  ort.m = MP_GRAD(Z);
  if (ort.m > ort.n) {
    meldungen.Fehler(
        "DER ZÄHLERGRAD VON G(s) IST GRÖSSER ALS DER NENNERGRAD:\r\r"
        "ÄSTE KÄMEN AUS DEM UNENDLICHEN;  KEINE WURZELORTSKURVE.");
    return false;
  }
  if (ort.n > MAX_NULLSTELLEN) {
    meldungen.Fehler("DER GRAD VON G(s) IST ZU GROSS FÜR DIE WURZELORTSKURVE.");
    return false;
  }
  if (!Wurzeln(N, zufall, meldungen, ort.pole) || !Wurzeln(Z, zufall, meldungen, ort.nullstellen))
    return false;
  SchwerpunktUndAsymptoten(Z, N, ort);
  if (!Verzweigungspunkte(Z, N, zufall, meldungen, ort)) return false;
  if (!Achsendurchgaenge(Z, N, zufall, meldungen, ort)) return false;
  // The roots of N + Z are the closed-loop roots at K = 1.
  if (!Wurzeln(Summe(N, Z), zufall, meldungen, ort.nennpunkte)) return false;
  Richtungen(ort);
  Ausdehnung(ort);
  // Without poles there is no branch to trace.
  if (ort.n == 0) return true;

  // From K = 0 (the poles) the first step goes to a K small enough that no branch jumps.
  long double kMax = 1.0L, kMin = 1.0L;
  // kMin and kMax start at 1, so K = 1 always lies within [kMin, kMax].
  for (const auto* liste : {&ort.verzweigungen, &ort.achsenpunkte})
    for (const TOrtspunkt& p : *liste) {
      kMax = std::max(kMax, p.wert);
      kMin = std::min(kMin, p.wert);
    }
  // Each member is p(K) = N + K·Z, with the exact coefficients.
  const TPolynomFamilie familie = [&Z, &N](long double K, TPolynom& p) {
    const TMPZahl k = MP_AUS_EXTENDED(K);
    for (int i = 0; i <= MP_POLY_GRAD; ++i) p[i] = MP_SUMME(N[i], MP_PRODUKT(k, Z[i]));
    return true;
  };
  TVerfolgung v;
  v.mitte = ort.mitte;
  v.radius = ort.radius;
  v.schrittweite = ort.radius / 50.0L;
  // The first step is K = 0, whose roots are the poles themselves.
  ort.verlauf.werte.push_back(0.0L);
  ort.verlauf.punkte.push_back(ort.pole);
  // Starting at 1e-9·kMin, the roots are matched to the poles by least total distance. The start
  // is accepted once the farthest root moved at most one step width, or after 31 tries, each
  // shrinking K by 1000.
  long double kStart = 1e-9L * kMin;
  std::vector<TKomplex> start;
  for (int versuch = 0;; ++versuch) {
    TPolynom p;
    familie(kStart, p);
    if (!Wurzeln(p, zufall, meldungen, start)) return false;
    // z[i] is the index in start of the root matched to pole i.
    const std::vector<int> z = KleinsteGesamtdistanz(ort.pole, start);
    std::vector<TKomplex> geordnet(start.size());
    long double weg = 0.0L;
    for (std::size_t i = 0; i < start.size(); ++i) {
      geordnet[i] = start[z[i]];
      weg = std::max(weg, std::abs(geordnet[i] - ort.pole[i]));
    }
    start = geordnet;
    if (weg <= v.schrittweite || versuch >= 30) break;
    kStart *= 1e-3L;
  }
  // Tracing runs in t = ln K, up to 1e12 beyond the largest special gain.
  v.t0 = std::log(kStart);
  v.t1 = std::log(kMax * 1e12L);
  v.wert = [](long double t) { return std::exp(t); };
  for (const auto* liste : {&ort.verzweigungen, &ort.achsenpunkte})
    for (const TOrtspunkt& p : *liste) v.pflicht.push_back(std::log(p.wert));
  v.pflicht.push_back(0.0L);  // K = 1
  const std::vector<TKomplex> ziele = ort.nullstellen;
  const TKomplex mitte = ort.mitte;
  const long double radius = ort.radius;
  // The trace stops once K ≥ 10·kMax and every root within 6 radii of the centre lies within 1e-4
  // radius of some zero. Roots farther out count as heading to infinity.
  v.fertig = [ziele, mitte, radius, kMax](long double K, const std::vector<TKomplex>& w) {
    if (K < 10.0L * kMax) return false;
    for (const TKomplex& s : w) {
      if (std::abs(s - mitte) > 6.0L * radius) continue;
      bool amZiel = false;
      for (const TKomplex& z : ziele) amZiel = amZiel || std::abs(s - z) <= 1e-4L * radius;
      if (!amZiel) return false;
    }
    return true;
  };
  return Verfolgen(familie, Vollsuche(zufall, meldungen), v, start, meldungen, ort);
}

// ---- parameter locus ---------------------------------------------------------------------

std::string PruefeOrtsparameter(const TDatensatz& ds, const TOrtsparameter& w) {
  // Only blocks 1..KREISBLOECKE are allowed.
  if (w.block < 1 || w.block > KREISBLOECKE)
    return "DER BLOCK MUSS EINE DER TEILFUNKTIONEN 1 BIS 4 SEIN.";
  const TTeilfunktion& b = ds.teilfkt(w.block);
  if (w.par < 1 || w.par > b.anzahl || w.par > MAXPAR)
    return "DIESE TEILFUNKTION HAT KEINEN PARAMETER " + std::to_string(w.par) + ".";
  // The negated comparison also rejects a NaN bound.
  if (!std::isfinite(w.min) || !std::isfinite(w.max) || !(w.min < w.max))
    return "DER ANFANGSWERT MUSS KLEINER ALS DER ENDWERT SEIN.";
  if (w.logarithmisch && !(w.min > 0.0L))
    return "BEI LOGARITHMISCHER TEILUNG MÜSSEN BEIDE WERTE  > 0  SEIN.";
  // Only the two ends, and 0 when the range spans it, are checked against the block's value rules.
  std::vector<long double> proben{w.min, w.max};
  if (w.min < 0.0L && w.max > 0.0L) proben.push_back(0.0L);
  for (long double x : proben)
    if (const int code = PruefeVariablenwert(b, w.par, x)) return PruefMeldungszeile(code, b.typnr);
  return {};
}

bool ParameterOrtBerechnen(const TDatensatz& dsEingabe, const TOrtsparameter& wahl, Zufall& zufall,
                           Meldungen& meldungen, TWurzelort& ort) {
  ort = TWurzelort{};
  ort.parameterOrt = true;
  ort.parameter = wahl;
  if (const std::string f = PruefeOrtsparameter(dsEingabe, wahl); !f.empty()) {
    meldungen.Fehler(f);
    return false;
  }
  // The family writes the parameter into this copy, so dsEingabe stays unchanged; ds must outlive
  // familie.
  TDatensatz ds = dsEingabe;
  ort.nennwert = ds.teilfkt(wahl.block).par(wahl.par);
  ort.nennwertImBereich = ort.nennwert >= wahl.min && ort.nennwert <= wahl.max;
  const TPolynomFamilie familie = [&ds, &wahl, &meldungen](long double x, TPolynom& p) {
    ds.teilfkt(wahl.block).par(wahl.par) = x;
    const TUebertragungsfunktion tf = UebertragungsfunktionBilden(ds, meldungen);
    p = Summe(tf.N, tf.Z);
    return !MP_IST_NULL(p);
  };
  TPolynom p;
  // Only the polynomial at wahl.min is checked for zero and for degree.
  if (!familie(wahl.min, p) || MP_GRAD(p) > MAX_NULLSTELLEN) {
    meldungen.Fehler("DAS CHARAKTERISTISCHE POLYNOM IST NULL ODER HAT EINEN ZU GROSSEN GRAD.");
    return false;
  }
  // Here pole holds the roots at wahl.min, nullstellen those at wahl.max, and nennpunkte those at
  // the nominal value.
  if (!Wurzeln(p, zufall, meldungen, ort.pole)) return false;
  familie(wahl.max, p);
  if (!Wurzeln(p, zufall, meldungen, ort.nullstellen)) return false;
  if (ort.nennwertImBereich) {
    familie(ort.nennwert, p);
    if (!Wurzeln(p, zufall, meldungen, ort.nennpunkte)) return false;
  }
  Ausdehnung(ort);
  // A constant characteristic polynomial has no roots to trace.
  if (ort.pole.empty()) return true;

  TVerfolgung v;
  v.mitte = ort.mitte;
  v.radius = ort.radius;
  v.schrittweite = ort.radius / 50.0L;
  // On a log scale t = ln x, so wahl.min must be positive, as PruefeOrtsparameter demands.
  if (wahl.logarithmisch) {
    v.t0 = std::log(wahl.min);
    v.t1 = std::log(wahl.max);
    v.wert = [&wahl](long double t) {
      // The ends exactly, not as exp(log(x)).
      return t <= std::log(wahl.min) ? wahl.min : t >= std::log(wahl.max) ? wahl.max : std::exp(t);
    };
    if (ort.nennwertImBereich) v.pflicht.push_back(std::log(ort.nennwert));
  } else {
    v.t0 = wahl.min;
    v.t1 = wahl.max;
    v.wert = [](long double t) { return t; };
    if (ort.nennwertImBereich) v.pflicht.push_back(ort.nennwert);
  }
  const TVollsuche suche = Vollsuche(zufall, meldungen);
  if (!Verfolgen(familie, suche, v, ort.pole, meldungen, ort)) return false;

  // The roots at a value between two steps, handed to the branches as they run there.
  TAstverlauf& a = ort.verlauf;
  // Predicts each branch by linear interpolation between steps k and k+1 (f = 0.5 at the
  // midpoint). It polishes with Aberth from that prediction, falling back to the full search, then
  // reorders the roots so index i stays on branch i. It overwrites the outer p.
  auto zwischen = [&](int k, long double x, std::vector<TKomplex>& w) {
    const long double f = (x - a.werte[k]) / (a.werte[k + 1] - a.werte[k]);
    std::vector<TKomplex> vorhersage(a.punkte[k].size());
    for (std::size_t i = 0; i < vorhersage.size(); ++i)
      vorhersage[i] = a.punkte[k][i] + (a.punkte[k + 1][i] - a.punkte[k][i]) * f;
    familie(x, p);
    w = vorhersage;
    if (!AberthWurzeln(NormierteKoeffizienten(p), w) && !suche(p, w)) return false;
    const std::vector<int> z = KleinsteGesamtdistanz(vorhersage, w);
    std::vector<TKomplex> g(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) g[i] = w[z[i]];
    w = g;
    return true;
  };
  // A sign change of g between steps k and k+1, refined by the Illinois variant of regula falsi.
  auto verfeinern = [&](int k, const std::function<long double(const std::vector<TKomplex>&)>& g,
                        long double& x, std::vector<TKomplex>& w) {
    // Illinois rule: when the same end is replaced twice in a row, the function value kept at the
    // other end is halved. This avoids the one-sided creep of plain regula falsi.
    long double xa = a.werte[k], xb = a.werte[k + 1];
    long double ga = g(a.punkte[k]), gb = g(a.punkte[k + 1]);
    int seite = 0;
    // At most 200 steps, or until the bracket shrinks below 1e-15 relative; the midpoint is then
    // taken.
    for (int i = 0; i < 200 && std::fabs(xb - xa) > 1e-15L * std::max(std::fabs(xa), 1e-300L);
         ++i) {
      // Secant point, or the midpoint when the values are equal or the secant leaves the bracket.
      x = (ga == gb) ? (xa + xb) / 2.0L : xb - gb * (xb - xa) / (gb - ga);
      if (!(x > std::min(xa, xb) && x < std::max(xa, xb))) x = (xa + xb) / 2.0L;
      if (!zwischen(k, x, w)) return false;
      const long double gx = g(w);
      if (gx == 0.0L) return true;
      if ((gx > 0.0L) == (gb > 0.0L)) {
        xb = x;
        gb = gx;
        if (seite == -1) ga /= 2.0L;
        seite = -1;
      } else {
        xa = x;
        ga = gx;
        if (seite == 1) gb /= 2.0L;
        seite = 1;
      }
    }
    x = (xa + xb) / 2.0L;
    return zwischen(k, x, w);
  };

  // A refined point to be inserted after step k: its parameter value x and all roots w there.
  struct Einschub {
    int k;
    long double x;
    std::vector<TKomplex> w;
  };
  std::vector<Einschub> einschuebe;
  // Realness and conjugacy are judged to 1e-7 of the picture radius.
  const long double reell = 1e-7L * ort.radius;
  const int aeste = a.Aeste();
  for (int k = 0; k + 1 < static_cast<int>(a.werte.size()); ++k) {
    for (int i = 0; i < aeste; ++i) {
      const TKomplex r0 = a.punkte[k][i], r1 = a.punkte[k + 1][i];
      // Axis crossings: the branch of the upper half plane (or the real one) changes the sign
      // of its real part.
      if ((r0.real() < 0.0L) != (r1.real() < 0.0L) && r0.imag() >= -reell && r1.imag() >= -reell) {
        long double x;
        std::vector<TKomplex> w;
        if (!verfeinern(
                k, [i](const std::vector<TKomplex>& r) { return r[i].real(); }, x, w))
          return false;
        // Stored as the upper crossing point, with the parameter value as its value.
        ort.achsenpunkte.push_back({TKomplex(0.0L, std::fabs(w[i].imag())), x, 1});
        einschuebe.push_back({k, x, w});
      }
      // Two real branches that become a complex pair, or the reverse: (r_i - r_j)² changes sign.
      for (int j = i + 1; j < aeste; ++j) {
        const TKomplex s0 = a.punkte[k][j], s1 = a.punkte[k + 1][j];
        auto quadrat = [i, j](const std::vector<TKomplex>& r) {
          // Two real roots give a positive square, and a conjugate pair a + bj, a − bj gives
          // (2bj)² = −4b², so a sign change marks the transition.
          return ((r[i] - r[j]) * (r[i] - r[j])).real();
        };
        const bool reell0 = std::fabs(r0.imag()) <= reell && std::fabs(s0.imag()) <= reell;
        const bool reell1 = std::fabs(r1.imag()) <= reell && std::fabs(s1.imag()) <= reell;
        const bool paar0 = std::abs(r0 - std::conj(s0)) <= reell && !reell0;
        const bool paar1 = std::abs(r1 - std::conj(s1)) <= reell && !reell1;
        // Only a change between two real roots and a conjugate pair counts.
        if (!((reell0 && paar1) || (paar0 && reell1))) continue;
        long double x;
        std::vector<TKomplex> w;
        if (!verfeinern(k, quadrat, x, w)) return false;
        // The meeting point is the mean of the two real parts, with multiplicity 2.
        ort.verzweigungen.push_back({TKomplex((w[i].real() + w[j].real()) / 2.0L, 0.0L), x, 2});
        einschuebe.push_back({k, x, w});
      }
    }
  }
  // Each found point becomes a step of its own, so the branches run through it.
  std::sort(einschuebe.begin(), einschuebe.end(), [](const Einschub& e, const Einschub& f) {
    // Descending k keeps the indices of pending insertions valid. Within one k, descending x
    // inserted each time at k+1 leaves them increasing.
    return e.k != f.k ? e.k > f.k : e.x > f.x;
  });
  for (const Einschub& e : einschuebe) {
    a.werte.insert(a.werte.begin() + e.k + 1, e.x);
    a.punkte.insert(a.punkte.begin() + e.k + 1, e.w);
  }
  // The sort above keeps the values of one interval in order only when they are increasing.
  std::vector<std::size_t> ordnung(a.werte.size());
  for (std::size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
  const bool steigend = wahl.min < wahl.max;
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t x, std::size_t y) {
    return steigend ? a.werte[x] < a.werte[y] : a.werte[x] > a.werte[y];
  });
  TAstverlauf sortiert;
  for (std::size_t i : ordnung) {
    sortiert.werte.push_back(a.werte[i]);
    sortiert.punkte.push_back(a.punkte[i]);
  }
  a = sortiert;
  // The special points are ordered by parameter value, as in the gain locus.
  std::sort(ort.achsenpunkte.begin(), ort.achsenpunkte.end(),
            [](const TOrtspunkt& x, const TOrtspunkt& y) { return x.wert < y.wert; });
  std::sort(ort.verzweigungen.begin(), ort.verzweigungen.end(),
            [](const TOrtspunkt& x, const TOrtspunkt& y) { return x.wert < y.wert; });
  return true;
}

// Linear search for the traced root nearest to s. stelle gets (step, branch), ties keep the first,
// and false means nothing was traced.
bool NaechsterOrtspunkt(const TWurzelort& ort, const TKomplex& s, TOrtsstelle& stelle) {
  bool gefunden = false;
  long double best = 0.0L;
  const TAstverlauf& a = ort.verlauf;
  for (std::size_t k = 0; k < a.punkte.size(); ++k)
    for (std::size_t i = 0; i < a.punkte[k].size(); ++i) {
      const long double d = std::abs(a.punkte[k][i] - s);
      if (!gefunden || d < best) {
        best = d;
        stelle = {static_cast<int>(k), static_cast<int>(i)};
        gefunden = true;
      }
    }
  return gefunden;
}

}  // namespace korvane
