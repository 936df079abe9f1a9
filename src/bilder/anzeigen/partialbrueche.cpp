#include "bilder/anzeigen/partialbrueche.h"

#include <cmath>
#include <complex>

#include "bilder/anzeigen/anzeigerahmen.h"
#include "bilder/anzeigen/zeitterme.h"
#include "bilder/plots/plotrahmen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

std::string E(long double x) {
  return Format("%11.4e", x);
}

// Lays the cells out row by row and remembers where the last "+" went, so that it can be erased
// and so that a cell below the drawing area ends the display with the cut-off mark.
class Zellen {
 public:
  explicit Zellen(TBildKontext& k) : k_(k), lw_(k.lw) {}

  // The constant of a function whose degrees are equal takes the first cell of the first row,
  // level with the "+" signs, so it does not read as the numerator of the fraction beside it.
  void Konstante(long double q) {
    const int y = 35 * q_ + 30;
    lw_.TextOut(240, y, (q > 0.0L ? "+" : "-") + E(std::fabs(q)));
    Plus(320, y);
    p_ = 1;
  }

  bool Abgeschnitten() const { return voll_; }

  // A cell of a real pole in column p + 1 of row q; false once the area is full.
  bool Reell(long double koeff, long double pol, int potenz, korvane::Farbe farbe) {
    if (voll_ || !Passt(35 * q_ + 41 + ANZEIGE_ZEILE)) return false;
    ++p_;
    const int x0 = 126 * p_, q = q_;
    lw_.schrift.farbe = lw_.stift.farbe = farbe;
    lw_.TextOut(x0 + 114, 35 * q + 21, " " + E(koeff));
    lw_.MoveTo(x0 + 102, 35 * q + 37);
    lw_.LineTo(x0 + 213, 35 * q + 37);
    Plus(x0 + 218, 35 * q + 30);
    const std::string nenner = ReellerNenner(pol);
    lw_.TextOut(x0 + 102, 35 * q + 41, nenner);
    // The power stands after the closing parenthesis, not on it.
    if (potenz > 1)
      lw_.TextOut(x0 + 102 + lw_.TextWidth(nenner) + 1, 35 * q + 37, std::to_string(potenz));
    if (p_ == 5) {
      p_ = 0;
      ++q_;
    }
    return true;
  }

  void NeueZeile() {
    if (p_ > 0) {
      p_ = 0;
      ++q_;
    }
  }

  // The row of the complex pairs: the next one when the current row holds cells.
  void KomplexBeginnen() { h_ = p_ > 0 ? q_ + 1 : q_; }

  // Two conjugate fractions of pole a + jb (b > 0) with coefficient c on row h.
  bool Komplex(std::complex<long double> c, long double a, long double b, int potenz,
               korvane::Farbe farbe) {
    if (voll_ || !Passt(40 * h_ + 36 + ANZEIGE_ZEILE)) return false;
    lw_.schrift.farbe = lw_.stift.farbe = farbe;
    const int y = 40 * h_;
    for (int u = 1; u <= 2; ++u) {
      const bool plus = (c.imag() > 0.0L) == (u == 1);
      lw_.TextOut(215 * u + 25, y + 16,
                  "   " + E(c.real()) + (plus ? " + j" : " - j") + E(std::fabs(c.imag())));
      lw_.MoveTo(215 * u + 13, y + 32);
      lw_.LineTo(215 * u + 213, y + 32);
      Plus(215 * u + 218, y + 25);
      const std::string re = a <= 0.0L ? "( s +" + E(std::fabs(a)) : "( s -" + E(a);
      const std::string nenner = re + (u == 1 ? " - j" : " + j") + E(b) + " )";
      lw_.TextOut(215 * u + 13, y + 36, nenner);
      if (potenz > 1)
        lw_.TextOut(215 * u + 13 + lw_.TextWidth(nenner) + 1, y + 32, std::to_string(potenz));
    }
    ++h_;
    return true;
  }

  // The "+" after the last cell, written again in the window colour.
  void LetztesPlusLoeschen() {
    if (!hatPlus_ || voll_) return;
    // With the cell filled in the window colour, so no edge of the glyph stays behind.
    lw_.schrift.farbe = k_.farben.hintergrund;
    lw_.pinsel = LPinsel{k_.farben.hintergrund, PinselStil::Voll};
    lw_.TextOut(plusX_, plusY_, "+");
    lw_.pinsel.stil = PinselStil::Leer;
  }

 private:
  void Plus(int x, int y) {
    lw_.TextOut(x, y, "+");
    hatPlus_ = true;
    plusX_ = x;
    plusY_ = y;
  }

  // A cell whose text would reach `unten` fits while a row stays free for the cut-off mark;
  // otherwise the mark is written and the display ends there.
  bool Passt(int unten) {
    if (unten + ANZEIGE_ZEILE <= ANZEIGE_UNTEN) return true;
    voll_ = true;
    lw_.schrift.farbe = k_.farben.vordergrund;
    lw_.TextOut(160, ANZEIGE_UNTEN - ANZEIGE_ZEILE - 2, ABGESCHNITTEN);
    return false;
  }

  TBildKontext& k_;
  Leinwand& lw_;
  int p_ = 0, q_ = 2, h_ = 2;
  bool voll_ = false;
  bool hatPlus_ = false;
  int plusX_ = 0, plusY_ = 0;
};

}  // namespace

std::string ReellerNenner(long double a) {
  if (a > 0.0L) return "( s -" + E(a) + " )";
  if (a < 0.0L) return "( s +" + E(std::fabs(a)) + " )";
  return "(       s       )";
}

void ZeigePartialbrueche(TBildKontext& k) {
  const Rechenergebnis& r = k.s.ergebnis;
  const TPartialbruchzerlegung& pbz = r.pbz;
  Leinwand& lw = k.lw;
  ZeitanzeigeBeginnen(k, Ansicht::Partialbrueche,
                      MitKreisFormel(UntersuchterKreis(k.s),
                                     "ANGEZEIGT WIRD DIE   PARTIAL - BRUCH - ZERLEGUNG    DER "
                                     "BILDFUNKTION    A ( s )"));
  lw.schrift.farbe = k.farben.Kurvenfarbe(1);
  lw.TextOut(200, 60, "A ( s ) = ");
  lw.schrift.farbe = k.farben.vordergrund;
  Zellen zellen(k);
  if (r.zaehler.Grad == r.nenner.Grad && r.nenner.Leitkoeffizient != 0.0L)
    zellen.Konstante(r.zaehler.Leitkoeffizient / r.nenner.Leitkoeffizient);

  Polfarben farbe(k.farben);
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) == 0.0L && pbz.Vielfachheit(p) == 1)
      zellen.Reell(pbz.KoeffRe(p, 1), pbz.Re(p), 1, farbe.Fuer(p));
  zellen.NeueZeile();
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) == 0.0L && pbz.Vielfachheit(p) > 1)
      for (int n = pbz.Vielfachheit(p); n >= 1; --n)
        zellen.Reell(pbz.KoeffRe(p, n), pbz.Re(p), n, farbe.Fuer(p));
  zellen.KomplexBeginnen();
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) > 0.0L)
      for (int n = pbz.Vielfachheit(p); n >= 1; --n)
        zellen.Komplex(pbz.Koeff(p, n), pbz.Re(p), pbz.Im(p), n, farbe.Fuer(p));
  zellen.LetztesPlusLoeschen();
  ZeitanzeigeAbschliessen(k);
}

bool Partialbruchbild::Rechnen(TBildKontext& k) {
  return ZeitanzeigeRechnen(k);
}

void Partialbruchbild::Zeichnen(TBildKontext& k) {
  ZeigePartialbrueche(k);
}

}  // namespace korvane
