#include "core/umrechnung/zeitumrechnung.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"

namespace korvane {

namespace {

long double Fakultaet(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

long double Binomial(int n, int k) {
  long double b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}

long double SinGrad(long double phi) {
  if (phi == 90) return 1;  // the usual case stays exact
  return std::sin(phi * std::numbers::pi_v<long double> / 180);
}

// The pole a row belongs to: type 3 at s = 0, type 2 at ALPHA, type 1 at ALPHA ± j|BETA|.
bool GleicherPol(const TZeitzeile& a, const TZeitzeile& b) {
  if (a.Typ != b.Typ) return false;
  if (a.Typ == 3) return true;
  if (a.Typ == 2) return a.Alpha == b.Alpha;
  return a.Alpha == b.Alpha && std::fabs(a.Beta) == std::fabs(b.Beta);
}

TKoeffPolynom Polfaktor(const TZeitzeile& z) {
  switch (z.Typ) {
    case 1:
      return Quadratfaktor(z.Alpha, z.Beta);
    case 2:
      return Linearfaktor(z.Alpha);
    default:
      return Linearfaktor(0);
  }
}

// Rows of equal summand shape and power become one; s = 0 first, then real exponentials, then
// damped sinusoids, each with falling power.
void Zusammenfassen(TZeitTabelle& t) {
  const TZeitTabelle alt = t;
  std::array<bool, ZEIT_ZEILEN + 1> genommen{};
  t = {};
  int neu = 0;
  const auto summe = [&](auto passt, int n) {
    long double k = 0;
    for (int r = 1; r <= ZEIT_ZEILEN; ++r)
      if (!genommen[r] && alt.Zeile[r].Typ != 0 && alt.Zeile[r].N == n && passt(alt.Zeile[r])) {
        k += alt.Zeile[r].Konst;
        genommen[r] = true;
      }
    return k;
  };
  for (int n = 4; n >= 0; --n) {
    const long double k =
        summe([](const TZeitzeile& z) { return z.Typ == 3 || (z.Typ == 2 && z.Alpha == 0); }, n);
    if (k != 0) t.Zeile[++neu] = {k, n, 0, 0, 90, 3};
  }
  for (int j = 1; j <= ZEIT_ZEILEN; ++j) {
    const TZeitzeile ref = alt.Zeile[j];
    if (ref.Typ != 2) continue;
    for (int n = 4; n >= 0; --n) {
      const long double k =
          summe([&](const TZeitzeile& z) { return z.Typ == 2 && z.Alpha == ref.Alpha; }, n);
      if (k != 0) t.Zeile[++neu] = {k, n, ref.Alpha, 0, 90, 2};
    }
  }
  for (int j = 1; j <= ZEIT_ZEILEN; ++j) {
    const TZeitzeile ref = alt.Zeile[j];
    if (ref.Typ != 1) continue;
    for (int n = 4; n >= 0; --n) {
      const long double k = summe(
          [&](const TZeitzeile& z) {
            return z.Typ == 1 && z.Alpha == ref.Alpha && z.Beta == ref.Beta && z.Phi == ref.Phi;
          },
          n);
      if (k != 0) t.Zeile[++neu] = {k, n, ref.Alpha, ref.Beta, ref.Phi, 1};
    }
  }
}

}  // namespace

int ZeitSpalten(int typ) {
  switch (typ) {
    case 1:
      return 5;
    case 2:
      return 3;
    case 3:
      return 2;
    case 4:
      return 1;
    default:
      return 0;
  }
}

void ZeitTypWaehlen(TZeitTabelle& t, int zeile, int typ) {
  t.Zeile[zeile] = {};
  t.Zeile[zeile].Typ = typ;
}

void ZeitZeilenNormieren(TZeitTabelle& t) {
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    TZeitzeile& z = t.Zeile[r];
    if (z.Typ == 4) z.N = 0;
    if (z.Typ == 4 || z.Typ == 3) z.Alpha = 0;
    if (z.Typ >= 2) {
      z.Beta = 0;
      z.Phi = 90;
    }
  }
}

void ZeitSummandBild(const TZeitzeile& z, TKoeffPolynom& ZR, TKoeffPolynom& NR) {
  const long double kn = z.Konst * Fakultaet(z.N);
  if (z.Typ != 1) {
    NR = PolyPotenz(Polfaktor(z), z.N + 1);
    ZR = Konstante(kn);
    return;
  }
  NR = PolyPotenz(Quadratfaktor(z.Alpha, z.Beta), z.N + 1);
  ZR = NullPolynom;
  const long double phi = z.Phi * std::numbers::pi_v<long double> / 180;
  const std::complex<long double> e(std::cos(phi), std::sin(phi)), q(-z.Alpha, z.Beta);
  std::complex<long double> qPotenz = 1;  // q^(N+1-k), built from k = N+1 down
  for (int k = z.N + 1; k >= 0; --k) {
    ZR[k] = kn * Binomial(z.N + 1, k) * (e * qPotenz).imag();
    qPotenz *= q;
  }
}

TUmrechnungsErgebnis ZeitUmrechnen(TZeitTabelle& t, TBildfunktion& f, Zufall& zufall,
                                   Meldungen& m) {
  ZeitZeilenNormieren(t);
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    if (t.Zeile[r].Typ == 0 || t.Zeile[r].Konst != 0) continue;
    if (m.Frage("IN DER ZEILE NR.  " + std::to_string(r) +
                "  HAT DIE KONSTANTE DEN WERT   N U L L !\r\r  BEI DER UMRECHNUNG WIRD DESHALB "
                "DIESE ZEILE IGNORIERT.\r\r  MÖCHTEN SIE EINEN ANDEREN WERT FÜR  KONST  "
                "EINGEBEN?\r"))
      return {false, {TRaster::SG_Zeit, r, 1}};
  }

  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    TZeitzeile& z = t.Zeile[r];
    if (z.Typ == 4) z.Typ = 3;
    // K·t^N·e^(at)·sin(0·t + phi) is the exponential K·sin(phi)·t^N·e^(at): as type 2 its pole
    // keeps the order N+1 instead of 2N+2.
    if (z.Typ == 1 && z.Beta == 0) {
      z.Konst *= SinGrad(z.Phi);
      z.Typ = 2;
      z.Phi = 90;
    }
    if (z.Konst == 0) z = {};
  }
  // No type chosen, or every constant zero (those rows are ignored): nothing to convert. Summands
  // that cancel each other are the numerator's concern further on.
  if (std::none_of(t.Zeile.begin() + 1, t.Zeile.end(),
                   [](const TZeitzeile& z) { return z.Typ != 0; })) {
    m.Fehler(
        "DIE TABELLE DER ZEITFUNKTION IST LEER !\r\rBITTE WÄHLEN SIE IN MINDESTENS EINER ZEILE "
        "EINEN TYP\rUND GEBEN SIE EINE KONSTANTE UNGLEICH NULL EIN.\r");
    return {false, {TRaster::SG_Zeit, 1, 1}};
  }
  Zusammenfassen(t);

  std::vector<int> erste;
  std::vector<int> gruppeVon(ZEIT_ZEILEN + 1, 0);
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    if (t.Zeile[r].Typ == 0) continue;
    for (std::size_t g = 0; g < erste.size() && gruppeVon[r] == 0; ++g)
      if (GleicherPol(t.Zeile[erste[g]], t.Zeile[r])) gruppeVon[r] = static_cast<int>(g) + 1;
    if (gruppeVon[r] == 0) {
      erste.push_back(r);
      gruppeVon[r] = static_cast<int>(erste.size());
    }
  }
  std::vector<TBruchgruppe> gruppen(erste.size());
  for (std::size_t g = 0; g < erste.size(); ++g) {
    const int nr = static_cast<int>(g) + 1;
    int nmax = 0;
    for (int r = 1; r <= ZEIT_ZEILEN; ++r)
      if (gruppeVon[r] == nr) nmax = std::max(nmax, t.Zeile[r].N);
    const TKoeffPolynom P = Polfaktor(t.Zeile[erste[g]]);
    gruppen[g].N = PolyPotenz(P, nmax + 1);
    for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
      if (gruppeVon[r] != nr) continue;
      TKoeffPolynom ZR, NR;
      ZeitSummandBild(t.Zeile[r], ZR, NR);
      gruppen[g].Z = PolySumme(gruppen[g].Z, PolyProdukt(ZR, PolyPotenz(P, nmax - t.Zeile[r].N)));
    }
  }

  const int nn = Bruchgrad(gruppen);
  if (nn > UMRECHNUNG_GRAD) {
    m.Fehler(
        "DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD !\r\r"
        "    Der Grad des NENNER-POLYNOMS [ hier nn = " +
        std::to_string(nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r");
    return {false, {TRaster::SG_Zeit, 1, 1}};
  }
  const TBruchgruppe summe = Bruchsumme(gruppen);
  if (PolyIstNull(summe.Z)) {
    m.Fehler(ZaehlerNullMeldung());
    return {false, {TRaster::SG_Zeit, 1, 1}};
  }
  f.Zaehler = summe.Z;
  f.Nenner = summe.N;
  BildfunktionAbschliessen(f, zufall, m);
  return {true, {}};
}

}  // namespace korvane
