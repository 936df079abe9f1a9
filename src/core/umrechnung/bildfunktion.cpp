/*
 * Converts a rational function between two forms. The sum form holds numerator and denominator
 * coefficients (Zaehler, Nenner); the product form holds constants Qz and Qn with root tables and
 * multiplicities. From these it derives the pole table, the partial-fraction coefficients and
 * display terms. SummenformUmrechnen checks the coefficients, then calls BildfunktionAbschliessen,
 * which finds the roots with SummeZuProdukt and then runs PartialbruchVorbereiten.
 * ProduktformUmrechnen checks the tables, rebuilds both polynomials from the roots and runs
 * PartialbruchVorbereiten itself. Each refusal shows a box through Meldungen and returns the grid
 * cell for the cursor; Leeren clears derived data but keeps the entered coefficients and
 * constants.
 */
#include "core/umrechnung/bildfunktion.h"

#include <cmath>
#include <numbers>

#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "core/umrechnung/wurzelbuendel.h"

namespace korvane {

namespace {

std::string Zahl(int n) {
  return std::to_string(n);
}

std::string Gradverhaeltnis(int nz, int nn) {
  return "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = " + Zahl(nz) +
         " ]\r\r                      muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ "
         "hier nn = " +
         Zahl(nn) + " ] !\r";
}

TUmrechnungsErgebnis Stopp(Meldungen& m, const std::string& text, TZelle cursor) {
  m.Fehler(text);
  return {false, cursor};
}

// Multiplicity of the root at s = 0: coefficients before the first one above EPS_KOEFF.
int NullstellenBeiNull(const TKoeffPolynom& p) {
  // !(x > EPS_KOEFF) treats NaN as zero as well. Coefficients 0, 0, 3 from index 0 give 2.
  int k = 0;
  while (k <= KOEFF_MAX && !(std::fabs(p[k]) > EPS_KOEFF)) ++k;
  return k;
}

// Coefficients at or below EPS_KOEFF count as zero for the root finder as for the degree.
TKoeffPolynom Bereinigt(TKoeffPolynom p) {
  for (long double& x : p)
    if (!(std::fabs(x) > EPS_KOEFF)) x = 0;
  return p;
}

void Aufzaehlen(const TWurzeltabelle& w, TWurzelliste& liste) {
  for (int i = 1; i <= MAX_NULLSTELLEN; ++i)
    for (int v = 0; v < w.Vielfachheit[i]; ++v) {
      // Each root is listed once per multiplicity, and a complex one as the pair +Im and -Im,
      // 1-based and capped at PB_MAXWURZELN. -1±2j with multiplicity 2 gives four entries.
      const int teile = w.Im[i] == 0 ? 1 : 2;
      for (int t = 0; t < teile && liste.n < PB_MAXWURZELN; ++t) {
        ++liste.n;
        liste.Re(liste.n) = w.Re[i];
        liste.Im(liste.n) = t == 0 ? w.Im[i] : -w.Im[i];
      }
    }
}

// Starts from the constant q and multiplies in one factor per entry and per multiplicity: a linear
// factor for a real root, a quadratic factor for a complex entry.
TKoeffPolynom AusWurzeln(long double q, const TWurzeltabelle& w) {
  TKoeffPolynom p = Konstante(q);
  for (int i = 1; i <= BF_WURZELN; ++i) {
    const TKoeffPolynom f = w.Im[i] == 0 ? Linearfaktor(w.Re[i]) : Quadratfaktor(w.Re[i], w.Im[i]);
    for (int v = 0; v < w.Vielfachheit[i]; ++v) p = PolyProdukt(p, f);
  }
  return p;
}

void Leeren(TBildfunktion& f) {
  f.Nullstellen = {};
  f.Polstellen = {};
  f.GradZ = f.GradN = 0;
  f.ProduktOK = false;
  f.NullListe = {};
  f.Pbz = {};
}

long double Fakultaet(int n) {
  long double f = 1;
  // 0! and 1! both give 1.
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

}  // namespace

int TWurzeltabelle::Grad() const {
  int n = 0;
  // A complex entry counts twice, for itself and its conjugate, and rows of multiplicity 0 count
  // nothing. A real root of multiplicity 2 plus a complex one of multiplicity 1 gives 4.
  for (int i = 1; i <= BF_WURZELN; ++i) n += Vielfachheit[i] * (Im[i] == 0 ? 1 : 2);
  return n;
}

TBildfunktion SummenformStart() {
  return {};
}

TBildfunktion ProduktformStart() {
  TBildfunktion f;
  f.Zaehler = Konstante(1);
  return f;
}

std::string ZaehlerNullMeldung() {
  return "Wenigstens einer der   Z Ä H L E R - KOEFFIZIENTEN\r\rmuss betragsmäßig  > " +
         Format("%.5e", EPS_KOEFF) + "  sein !\r\r";
}

std::string NennerNullMeldung() {
  return "Wenigstens einer der   N E N N E R - KOEFFIZIENTEN\r\rmuss betragsmäßig  > " +
         Format("%.5e", EPS_KOEFF) + "  sein !\r\r";
}

TUmrechnungsErgebnis SummenformUmrechnen(TBildfunktion& f, Zufall& zufall, Meldungen& m) {
  // The first failing check decides the message and the cursor. A degree ratio nz >= nn puts the
  // cursor on numerator cell nz, so nz = nn = 3 lands on cell 3.
  if (PolyIstNull(f.Zaehler)) return Stopp(m, ZaehlerNullMeldung(), {TRaster::SG_Summe_Z, 0});
  if (PolyIstNull(f.Nenner)) return Stopp(m, NennerNullMeldung(), {TRaster::SG_Summe_N, 0});
  const int nz = PolyGrad(f.Zaehler), nn = PolyGrad(f.Nenner);
  if (const int z0 = NullstellenBeiNull(f.Zaehler); z0 > 6)
    return Stopp(
        m, "Eine NULLSTELLE mit der VIELFACHHEIT  " + Zahl(z0) + "   ist NICHT ZULÄSSIG !\r\r",
        {TRaster::SG_Summe_Z, 0});
  if (const int n0 = NullstellenBeiNull(f.Nenner); n0 > 6)
    return Stopp(m,
                 "Eine POLSTELLE mit der VIELFACHHEIT  " + Zahl(n0) + "   ist NICHT ZULÄSSIG !\r\r",
                 {TRaster::SG_Summe_N, 0});
  if (nz >= nn) return Stopp(m, Gradverhaeltnis(nz, nn), {TRaster::SG_Summe_Z, nz});
  // Returns ok even when root finding fails there; that failure shows only as its own error box
  // and as ProduktOK false.
  BildfunktionAbschliessen(f, zufall, m);
  return {true, {}};
}

TUmrechnungsErgebnis ProduktformUmrechnen(TBildfunktion& f, Meldungen& m) {
  if (f.Qz == 0)
    return Stopp(m,
                 "Die   Z Ä H L E R - K O N S T A N T E    Qz   muss   UNGLEICH NULL  sein !\r\r",
                 {TRaster::SG_zre, 0});
  if (f.Qn == 0)
    return Stopp(m,
                 "Die   N E N N E R - K O N S T A N T E    Qn   muss   UNGLEICH NULL  sein !\r\r",
                 {TRaster::SG_nre, 0});
  // Asks about each row that holds a root but has multiplicity 0; all-zero rows are skipped
  // silently. No stops with the cursor on that row's multiplicity cell (row i - 1, counted from
  // 0); Yes goes on with the next row.
  const auto frageLeere = [&](const TWurzeltabelle& w, TRaster raster) -> TUmrechnungsErgebnis {
    for (int i = 1; i <= BF_WURZELN; ++i) {
      if ((w.Re[i] == 0 && w.Im[i] == 0) || w.Vielfachheit[i] != 0) continue;
      const bool weiter = m.Frage(
          "Die Einträge in der Zeile Nr. " + Zahl(i) +
          " werden   N I C H T   berücksichtigt,\r\rda die zugehörige  VIELFACHHEIT  den Wert  "
          "NULL  enthält !\r\rIst das beabsichtigt und die Umrechnung soll durchgeführt werden?");
      if (!weiter) return {false, {raster, i - 1}};
    }
    return {true, {}};
  };
  if (auto e = frageLeere(f.Nullstellen, TRaster::SG_zviel); !e.ok) return e;
  if (auto e = frageLeere(f.Polstellen, TRaster::SG_nviel); !e.ok) return e;

  // Only rows with nonzero multiplicity count, so rows accepted as ignored above do not enter the
  // degree limits.
  const int nz = f.Nullstellen.Grad(), nn = f.Polstellen.Grad();
  if (nz > 19)
    return Stopp(m,
                 "UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = " +
                     Zahl(nz) + " ]\r\r     darf maximal den Wert   19   haben !\r\r",
                 {TRaster::SG_zre, 20});
  if (nn > 20)
    return Stopp(m,
                 "UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des NENNER-POLYNOMS [ hier nn = " +
                     Zahl(nn) + " ]\r\r     darf maximal den Wert   20   haben !\r\r",
                 {TRaster::SG_nre, 20});
  if (nz >= nn) return Stopp(m, Gradverhaeltnis(nz, nn), {TRaster::SG_zviel, -1});

  // Sorting first fixes the order in which AusWurzeln multiplies the factors and
  // PartialbruchVorbereiten lists the roots.
  f.GradZ = nz;
  f.GradN = nn;
  ProduktformOrdnen(f.Nullstellen);
  ProduktformOrdnen(f.Polstellen);
  f.Zaehler = AusWurzeln(f.Qz, f.Nullstellen);
  f.Nenner = AusWurzeln(f.Qn, f.Polstellen);
  f.ProduktOK = true;
  PartialbruchVorbereiten(f);
  return {true, {}};
}

bool SummeZuProdukt(TBildfunktion& f, Zufall& zufall, Meldungen& m) {
  // Clearing first means that a failure below leaves no roots from an earlier conversion.
  Leeren(f);
  // Only these copies are cleaned; f.Zaehler and f.Nenner keep the entered values.
  const TKoeffPolynom z = Bereinigt(f.Zaehler), n = Bereinigt(f.Nenner);
  // The entry forms refuse a zero numerator or denominator; this guard keeps the root finder
  // away from one whatever the caller did.
  if (PolyIstNull(z) || PolyIstNull(n)) {
    MeldeNullstellenFehler(m);
    return false;
  }
  // The numerator goes first, and if it fails the denominator is not attempted. Both share zufall,
  // so the numerator's restarts shift the random numbers the denominator draws.
  const TNullstellenErgebnis ez = MP_NULLSTELLE(AlsMPPolynom(z), zufall, m);
  if (!ez.OK) {
    MeldeNullstellenFehler(m);
    return false;
  }
  const TNullstellenErgebnis en = MP_NULLSTELLE(AlsMPPolynom(n), zufall, m);
  if (!en.OK) {
    MeldeNullstellenFehler(m);
    return false;
  }
  // Constants and degrees come from the root finder's results, not from the entered polynomials.
  f.Qz = ez.Leitkoeffizient;
  f.Qn = en.Leitkoeffizient;
  f.GradZ = ez.Grad;
  f.GradN = en.Grad;
  // The entered coefficients are exact: their own magnitudes bound their rounding.
  const auto betrag = [](TKoeffPolynom p) {
    for (long double& x : p) x = std::fabs(x);
    return p;
  };
  f.Nullstellen = WurzelnBuendeln(ez.Re, ez.Im, ez.Gefunden, z, betrag(z));
  f.Polstellen = WurzelnBuendeln(en.Re, en.Im, en.Gefunden, n, betrag(n));
  ProduktformOrdnen(f.Nullstellen);
  ProduktformOrdnen(f.Polstellen);
  f.ProduktOK = true;
  return true;
}

void ProduktformOrdnen(TWurzeltabelle& w) {
  // A stable order by kind: roots at 0 simple, then multiple; real nonzero simple, then multiple;
  // complex simple, then multiple. Rows of multiplicity 0 get kind 0 and are dropped, so
  // [(-1+2j,1), (0,2), (-3,1)] becomes (0,2), (-3,1), (-1+2j,1).
  const auto art = [&](int i) {
    const int v = w.Vielfachheit[i];
    if (v == 0) return 0;
    if (w.Im[i] != 0) return v == 1 ? 5 : 6;
    if (w.Re[i] == 0) return v == 1 ? 1 : 2;
    return v == 1 ? 3 : 4;
  };
  const TWurzeltabelle alt = w;
  std::array<int, BF_WURZELN + 1> arten{};
  for (int i = 1; i <= BF_WURZELN; ++i) arten[i] = art(i);
  // The reset leaves every row freed by a dropped entry all zero.
  w = {};
  int k = 0;
  for (int a = 1; a <= 6; ++a)
    for (int i = 1; i <= BF_WURZELN; ++i)
      if (arten[i] == a) {
        ++k;
        w.Re[k] = alt.Re[i];
        w.Im[k] = alt.Im[i];
        w.Vielfachheit[k] = alt.Vielfachheit[i];
      }
}

void PartialbruchVorbereiten(TBildfunktion& f) {
  // Both outputs are cleared first, so without a valid product form they stay empty.
  f.NullListe = {};
  f.Pbz = {};
  if (!f.ProduktOK) return;
  Aufzaehlen(f.Nullstellen, f.NullListe);
  // The poles as grouped, each pair as its two members: grouped once more by distance, a pair
  // close to the real axis would merge with its own conjugate.
  for (int i = 1; i <= BF_WURZELN; ++i) {
    if (f.Polstellen.Vielfachheit[i] == 0) continue;
    for (int glied = 0; glied < (f.Polstellen.Im[i] == 0 ? 1 : 2) && f.Pbz.d < PB_MAXWURZELN;
         ++glied) {
      const long double re = f.Polstellen.Re[i];
      const long double im = glied == 0 ? f.Polstellen.Im[i] : -f.Polstellen.Im[i];
      // Exact equality decides the merge and multiplicities add: two rows of -2 with multiplicity
      // 1 give one pole -2 of multiplicity 2.
      int d = 1;
      while (d <= f.Pbz.d && !(f.Pbz.Re(d) == re && f.Pbz.Im(d) == im)) ++d;
      if (d > f.Pbz.d) {  // a pole entered in two rows is one pole
        f.Pbz.d = d;
        f.Pbz.Re(d) = re;
        f.Pbz.Im(d) = im;
      }
      f.Pbz.Vielfachheit(d) += f.Polstellen.Vielfachheit[i];
    }
  }
  // Zeros and poles go through PolNullKuerzen before the decomposition uses them with Qz and Qn.
  PolNullKuerzen(f.NullListe, f.Pbz);
  Partialbruchzerlegung(f.NullListe, f.Qz, f.Qn, f.Pbz);
}

void BildfunktionAbschliessen(TBildfunktion& f, Zufall& zufall, Meldungen& m) {
  if (SummeZuProdukt(f, zufall, m))
    PartialbruchVorbereiten(f);
  else
    Leeren(f);
}

// The sum of the denominator degrees over all groups.
int Bruchgrad(const std::vector<TBruchgruppe>& gruppen) {
  int n = 0;
  for (const TBruchgruppe& g : gruppen) n += PolyGrad(g.N);
  return n;
}

// Adds the fractions group after group by cross-multiplying, without cancelling: Z = Z1·N2 + N1·Z2
// and N = N1·N2. An empty list gives a default TBruchgruppe.
TBruchgruppe Bruchsumme(const std::vector<TBruchgruppe>& gruppen) {
  TBruchgruppe s;
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    if (g == 0) {
      s = gruppen[0];
      continue;
    }
    s.Z = PolySumme(PolyProdukt(s.Z, gruppen[g].N), PolyProdukt(s.N, gruppen[g].Z));
    s.N = PolyProdukt(s.N, gruppen[g].N);
  }
  return s;
}

std::vector<TResiduumzeile> Residuumzeilen(const TPartialbruchzerlegung& p) {
  std::vector<TResiduumzeile> zeilen;
  for (int i = 1; i <= p.d; ++i) {
    // Only poles with Im >= 0 start rows. For each power n, from the highest down, a complex
    // pole's row is followed by its mirrored row with the conjugate coefficient and -Im.
    if (p.Im(i) < 0) continue;
    for (int n = p.Vielfachheit(i); n >= 1; --n) {
      zeilen.push_back({p.KoeffRe(i, n), p.KoeffIm(i, n), p.Re(i), p.Im(i), n});
      // Adding 0.0 turns a -0.0 imaginary part into +0.0.
      if (p.Im(i) > 0)
        zeilen.push_back({p.KoeffRe(i, n), -p.KoeffIm(i, n) + 0.0L, p.Re(i), -p.Im(i), n});
    }
  }
  return zeilen;
}

std::vector<TZeitsummand> Zeitsummanden(const TPartialbruchzerlegung& p) {
  std::vector<TZeitsummand> s;
  for (int i = 1; i <= p.d; ++i) {
    const long double sigma = p.Re(i), omega = p.Im(i);
    if (omega < 0) continue;
    for (int n = p.Vielfachheit(i); n >= 1; --n) {
      // The coefficient of power n is divided by (n - 1)! and stored with Potenz n - 1.
      const long double fak = Fakultaet(n - 1);
      TZeitsummand z;
      z.Potenz = n - 1;
      z.Sigma = sigma;
      z.Omega = omega;
      if (omega == 0) {
        z.Faktor = p.KoeffRe(i, n) / fak;
      } else {
        long double a = p.KoeffRe(i, n) / fak, b = p.KoeffIm(i, n) / fak;
        const auto klein = [](long double& x) {
          // Nonzero magnitudes below 1e-200 are raised to 1e-200 with their sign kept, so 3e-250
          // becomes 1e-200 while zero stays zero.
          if (x != 0 && std::fabs(x) < 1e-200L) x = std::copysign(1e-200L, x);
        };
        klein(a);
        klein(b);
        constexpr long double pi = std::numbers::pi_v<long double>;
        long double phi;
        // The phase is atan(b/a) shifted by ±90 degrees according to the sign of a; a = 0 gives
        // 180 degrees for b > 0 and 0 otherwise. For a = 1, b = 1 this gives 135 degrees and
        // Faktor 2·√2.
        if (a > 0)
          phi = std::atan(b / a) + pi / 2;
        else if (a < 0)
          phi = std::atan(b / a) - pi / 2;
        else
          phi = b > 0 ? pi : 0;
        z.Schwingung = true;
        z.Faktor = 2 * std::sqrt(a * a + b * b);
        z.PhiGrad = phi * 180 / pi;
      }
      s.push_back(z);
    }
  }
  return s;
}

}  // namespace korvane
