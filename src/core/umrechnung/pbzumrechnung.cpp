#include "core/umrechnung/pbzumrechnung.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/umrechnung/poltabelle.h"

namespace korvane {

namespace {

using Zeile = std::array<long double, 6>;

constexpr const char* IGNORIERT =
    "\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE IGNORIERT.\r\r";

std::string Kopf(int r) {
  return "IN DER ZEILE NR.  " + std::to_string(r);
}

int Potenz(long double n) {
  return static_cast<int>(std::lround(n));
}

long double Binomial(int n, int k) {
  long double b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}

// The questions and errors of one row; false with the cursor set when the conversion ends.
bool ZeilePruefen(TPbzTabelle& t, int r, Meldungen& m, TUmrechnungsErgebnis& e) {
  const Zeile& w = t.Wert[r];
  const auto frage = [&](const std::string& text, int spalte) {
    if (m.Frage(Kopf(r) + text)) {
      e = {false, {TRaster::SG_pbz, r, spalte}};
      return false;
    }
    t.Typ[r] = 0;
    return true;
  };
  const auto fehler = [&](const std::string& text, int spalte) {
    m.Fehler(Kopf(r) + text);
    e = {false, {TRaster::SG_pbz, r, spalte}};
    return false;
  };
  const std::string fuerN = std::string("  HAT   N   DEN WERT   N U L L !") + IGNORIERT +
                            "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   N    EINGEBEN?\r";
  switch (t.Typ[r]) {
    case 1:
      if (w[1] == 0 && !frage(std::string("  HAT   K   DEN WERT   N U L L !") + IGNORIERT +
                                  "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   K    EINGEBEN?\r",
                              1))
        return false;
      if (Potenz(w[3]) == 0 && !frage(fuerN, 3)) return false;
      break;
    case 2:
      if (w[1] == 0 && w[2] == 0 &&
          !frage(std::string("  HABEN   K_real   UND   K_imag   DEN WERT   N U L L !") + IGNORIERT +
                     "       MÖCHTEN SIE ANDERE WERTE DAFÜR EINGEBEN?\r",
                 1))
        return false;
      if (w[4] == 0)
        return fehler(
            "  HAT   beta   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT ZULÄSSIG.\r\r"
            "  REELLE POLSTELLEN SIND MIT DEM TYP 1 EINZUGEBEN !\r",
            4);
      if (Potenz(w[5]) == 0 && !frage(fuerN, 5)) return false;
      break;
    case 3:
      if (w[1] == 0 && w[2] == 0 &&
          !frage(std::string("  HABEN   b1   UND   b0   DEN WERT   N U L L !") + IGNORIERT +
                     "       MÖCHTEN SIE ANDERE WERTE DAFÜR EINGEBEN?\r",
                 1))
        return false;
      if (w[3] == 0)
        return fehler(
            "  HAT   a2   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT ZULÄSSIG.\r", 3);
      break;
    default:
      break;
  }
  return true;
}

// D = a1²/4 - a0 of a type-3 row after division by a2. A D that is only the rounding of a1²/4
// against a0 is 0: (s + 0.1)² typed as 1, 0.2, 0.01 is a double pole, not two poles 1E-10
// apart with residues of 1E+10.
long double Diskriminante(const Zeile& w) {
  const long double h = w[4] / w[3] / 2, a0 = w[5] / w[3];
  const long double D = std::fma(h, h, -a0);
  return std::fabs(D) <= AUSLOESCHUNG * (h * h + std::fabs(a0)) ? 0 : D;
}

// A sum of K values: 0 when it is only the rounding of terms that cancel (0.1 + 0.2 - 0.3).
struct Summe {
  long double wert = 0, betrag = 0;
  void operator+=(long double x) {
    wert += x;
    betrag += std::fabs(x);
  }
  long double Rest() const { return std::fabs(wert) <= AUSLOESCHUNG * betrag ? 0 : wert; }
};

int ErsteFreieZeile(const TPbzTabelle& t) {
  for (int r = 1; r <= PBZ_ZEILEN; ++r)
    if (t.Typ[r] == 0) return r;
  return 0;
}

void Setze(TPbzTabelle& t, int r, int typ, Zeile w) {
  t.Typ[r] = typ;
  t.Wert[r] = w;
}

// Rewrites the type-3 rows as one or two rows of type 1 or 2; the room was checked before.
void Typ3Zerlegen(TPbzTabelle& t) {
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    if (t.Typ[r] != 3) continue;
    const Zeile& w = t.Wert[r];
    const long double b1 = w[1] / w[3], b0 = w[2] / w[3], a1 = w[4] / w[3], a0 = w[5] / w[3];
    const long double D = Diskriminante(w);
    Setze(t, r, 0, {});
    if (D > 0) {
      // The larger root by the formula, the smaller one from the product a0 = p1·p2, so that a
      // small pole beside a large one keeps its digits.
      const long double wurzel = std::sqrt(D);
      long double p1 = -a1 / 2 + wurzel, p2 = -a1 / 2 - wurzel;
      if (a1 > 0)
        p1 = a0 / p2;
      else if (a1 < 0)
        p2 = a0 / p1;
      Setze(t, ErsteFreieZeile(t), 1, {0, (b1 * p1 + b0) / (p1 - p2), p1, 1, 0, 0});
      Setze(t, ErsteFreieZeile(t), 1, {0, (b1 * p2 + b0) / (p2 - p1), p2, 1, 0, 0});
    } else if (D == 0) {
      const long double p = -a1 / 2;
      Setze(t, ErsteFreieZeile(t), 1, {0, b1, p, 1, 0, 0});
      Setze(t, ErsteFreieZeile(t), 1, {0, b1 * p + b0, p, 2, 0, 0});
    } else {
      const long double sigma = -a1 / 2, omega = std::sqrt(-D);
      Setze(t, ErsteFreieZeile(t), 2,
            {0, b1 / 2, -(b1 * sigma + b0) / (2 * omega), sigma, omega, 1});
    }
  }
}

// Rows of equal pole and power become one; the result lists the poles at s = 0, then the other
// real poles, then the pairs, each pole's rows with falling power. Only rows of the same type
// serve as references for a type.
void Zusammenfassen(TPbzTabelle& t) {
  const TPbzTabelle alt = t;
  std::array<bool, PBZ_ZEILEN + 1> genommen{};
  t = {};
  int neu = 0;
  const auto anhaengen = [&](int typ, Zeile w) { Setze(t, ++neu, typ, w); };
  for (int n = 5; n >= 1; --n) {
    Summe k;
    for (int r = 1; r <= PBZ_ZEILEN; ++r)
      if (!genommen[r] && alt.Typ[r] == 1 && alt.Wert[r][2] == 0 && Potenz(alt.Wert[r][3]) == n) {
        k += alt.Wert[r][1];
        genommen[r] = true;
      }
    if (k.Rest() != 0) anhaengen(1, {0, k.Rest(), 0, static_cast<long double>(n), 0, 0});
  }
  for (int j = 1; j <= PBZ_ZEILEN; ++j) {
    if (alt.Typ[j] != 1) continue;
    const long double alpha = alt.Wert[j][2];
    for (int n = 5; n >= 1; --n) {
      Summe k;
      for (int r = 1; r <= PBZ_ZEILEN; ++r)
        if (!genommen[r] && alt.Typ[r] == 1 && alt.Wert[r][2] == alpha &&
            Potenz(alt.Wert[r][3]) == n) {
          k += alt.Wert[r][1];
          genommen[r] = true;
        }
      if (k.Rest() != 0) anhaengen(1, {0, k.Rest(), alpha, static_cast<long double>(n), 0, 0});
    }
  }
  for (int j = 1; j <= PBZ_ZEILEN; ++j) {
    if (alt.Typ[j] != 2) continue;
    const long double alpha = alt.Wert[j][3], beta = alt.Wert[j][4];
    for (int n = 5; n >= 1; --n) {
      Summe kr, ki;
      for (int r = 1; r <= PBZ_ZEILEN; ++r)
        if (!genommen[r] && alt.Typ[r] == 2 && alt.Wert[r][3] == alpha && alt.Wert[r][4] == beta &&
            Potenz(alt.Wert[r][5]) == n) {
          kr += alt.Wert[r][1];
          ki += alt.Wert[r][2];
          genommen[r] = true;
        }
      if (kr.Rest() != 0 || ki.Rest() != 0)
        anhaengen(2, {0, kr.Rest(), ki.Rest(), alpha, beta, static_cast<long double>(n)});
    }
  }
}

TKoeffPolynom Polfaktor(const Zeile& w, int typ) {
  return typ == 1 ? Linearfaktor(w[2]) : Quadratfaktor(w[3], w[4]);
}

int Ordnung(const Zeile& w, int typ) {
  return Potenz(typ == 1 ? w[3] : w[5]);
}

}  // namespace

int PbzSpalten(int typ) {
  switch (typ) {
    case 1:
      return 3;
    case 2:
    case 3:
      return 5;
    default:
      return 0;
  }
}

void PbzTypWaehlen(TPbzTabelle& t, int zeile, int typ) {
  t.Typ[zeile] = typ;
  t.Wert[zeile] = {};
}

void PbzZeilenNormieren(TPbzTabelle& t) {
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    Zeile& w = t.Wert[r];
    if (t.Typ[r] == 1) {
      w[4] = 0;
      w[5] = 0;
    } else if (t.Typ[r] == 2 && w[4] < 0) {
      w[4] = -w[4];
      w[2] = -w[2] + 0.0L;
    }
  }
}

void PbzZeilenbruch(const Zeile& w, int typ, TKoeffPolynom& ZR, TKoeffPolynom& NR) {
  const int n = Ordnung(w, typ);
  NR = PolyPotenz(Polfaktor(w, typ), n);
  if (typ == 1) {
    ZR = Konstante(w[1]);
    return;
  }
  ZR = NullPolynom;
  const std::complex<long double> R(w[1], w[2]), q(-w[3], w[4]);
  std::complex<long double> qPotenz = 1;  // q^(n-k), built from k = n down
  for (int k = n; k >= 0; --k) {
    ZR[k] = 2 * (R * Binomial(n, k) * qPotenz).real();
    qPotenz *= q;
  }
}

TUmrechnungsErgebnis PbzUmrechnen(TPbzTabelle& t, TBildfunktion& f, Zufall& zufall, Meldungen& m) {
  PbzZeilenNormieren(t);
  TUmrechnungsErgebnis e;
  for (int r = 1; r <= PBZ_ZEILEN; ++r)
    if (!ZeilePruefen(t, r, m, e)) return e;

  // A type-3 row with real poles needs one row more; refuse before anything is rewritten.
  int belegt = 0;
  for (int r = 1; r <= PBZ_ZEILEN; ++r) belegt += t.Typ[r] != 0;
  if (belegt == 0) {
    m.Fehler(
        "DIE TABELLE DER PARTIALBRÜCHE IST LEER !\r\rBITTE WÄHLEN SIE IN MINDESTENS EINER ZEILE "
        "EINEN TYP\rUND GEBEN SIE DIE WERTE DES PARTIALBRUCHES EIN.\r");
    return {false, {TRaster::SG_pbz, 1, 1}};
  }
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    if (t.Typ[r] != 3 || Diskriminante(t.Wert[r]) < 0) continue;
    if (++belegt > PBZ_ZEILEN) {
      m.Fehler(Kopf(r) + "  KANN DER PARTIALBRUCH NICHT ZERLEGT WERDEN: KEINE FREIE ZEILE !\r");
      return {false, {TRaster::SG_pbz, r, 1}};
    }
  }

  Typ3Zerlegen(t);
  Zusammenfassen(t);

  // Every row names its pole, power and coefficient: the table of the result as it stands.
  TPoltabelle pole;
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    const Zeile& w = t.Wert[r];
    if (t.Typ[r] == 1)
      PolHinzufuegen(pole, {w[2], 0}, Potenz(w[3]), {w[1], 0});
    else if (t.Typ[r] == 2)
      PolHinzufuegen(pole, {w[3], w[4]}, Potenz(w[5]), {w[1], w[2]});
  }
  PoltabelleBereinigen(pole);

  const int nn = PoltabelleGrad(pole);
  if (nn > UMRECHNUNG_GRAD) {
    m.Fehler(
        "DIE EINGEGEBENEN PARTIALBRÜCHE FÜHREN AUF EINEN\r       UNZULÄSSIGEN GRAD DER "
        "BILDFUNKTION !\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = " +
        std::to_string(nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r");
    return {false, {TRaster::SG_pbz, 1, 1}};
  }
  if (pole.Pole.empty()) {
    m.Fehler(ZaehlerNullMeldung());
    return {false, {TRaster::SG_pbz, 1, 1}};
  }
  BildfunktionAusPolen(pole, f, zufall, m);
  return {true, {}};
}

}  // namespace korvane
