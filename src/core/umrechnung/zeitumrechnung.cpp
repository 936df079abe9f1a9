#include "core/umrechnung/zeitumrechnung.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/umrechnung/poltabelle.h"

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

// sin and cos of an angle in degrees; exact at the multiples of 90°, where a rounded pi would
// leave a 1E-20 that keeps a summand or a power alive that is not there.
std::complex<long double> EinheitGrad(long double phi) {
  long double r = std::fmod(phi, 360.0L);
  if (r < 0) r += 360;
  if (r == 0) return {1, 0};
  if (r == 90) return {0, 1};
  if (r == 180) return {-1, 0};
  if (r == 270) return {0, -1};
  const long double b = r * std::numbers::pi_v<long double> / 180;
  return {std::cos(b), std::sin(b)};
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
    long double k = 0, betrag = 0;
    for (int r = 1; r <= ZEIT_ZEILEN; ++r)
      if (!genommen[r] && alt.Zeile[r].Typ != 0 && alt.Zeile[r].N == n && passt(alt.Zeile[r])) {
        k += alt.Zeile[r].Konst;
        betrag += std::fabs(alt.Zeile[r].Konst);
        genommen[r] = true;
      }
    // Constants that cancel leave only their rounding (0.1 + 0.2 - 0.3): that is no summand.
    return std::fabs(k) <= AUSLOESCHUNG * betrag ? 0 : k;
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
  const std::complex<long double> e = EinheitGrad(z.Phi), q(-z.Alpha, z.Beta);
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
      z.Konst *= EinheitGrad(z.Phi).imag();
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

  // Every summand names its pole and power: K·t^N·e^(a·t) has the coefficient K·N! of
  // 1/(s - a)^(N+1), and K·t^N·e^(a·t)·sin(b·t + phi) = K·t^N·(e^(j·phi)·e^((a+jb)·t) - c.c.)/2j
  // the coefficient K·N!·e^(j·phi)/2j at a + jb.
  TPoltabelle pole;
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    const TZeitzeile& z = t.Zeile[r];
    if (z.Typ == 0) continue;
    const long double kn = z.Konst * Fakultaet(z.N);
    if (z.Typ == 1) {
      const std::complex<long double> e = EinheitGrad(z.Phi);
      PolHinzufuegen(pole, {z.Alpha, z.Beta}, z.N + 1, {kn * e.imag() / 2, -kn * e.real() / 2});
    } else {
      PolHinzufuegen(pole, {z.Typ == 2 ? z.Alpha : 0, 0}, z.N + 1, {kn, 0});
    }
  }
  PoltabelleBereinigen(pole);

  const int nn = PoltabelleGrad(pole);
  if (nn > UMRECHNUNG_GRAD) {
    m.Fehler(
        "DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD !\r\r"
        "    Der Grad des NENNER-POLYNOMS [ hier nn = " +
        std::to_string(nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r");
    return {false, {TRaster::SG_Zeit, 1, 1}};
  }
  if (pole.Pole.empty()) {
    m.Fehler(ZaehlerNullMeldung());
    return {false, {TRaster::SG_Zeit, 1, 1}};
  }
  BildfunktionAusPolen(pole, f, zufall, m);
  return {true, {}};
}

}  // namespace korvane
