/*
 * Draws the transfer-function display. Rechnen runs the frequency calculation. Zeichnen then
 * resets the screen flags, sets the title, clears the canvas and writes a heading. Below it come
 * the sum form in the left column and the product form to the right of the double rule at x
 * 358–360. Both forms read polynomials and roots from `s.ergebnis`, so Rechnen must have succeeded
 * first. Setting Neuzeichnen_nach_Anzeige makes Bildtafel::Sbar_klick answer the next click by
 * drawing the underlying picture anew.
 */
#include "bilder/anzeigen/uebertragungsfunktion.h"

#include "bilder/anzeigen/anzeigerahmen.h"
#include "bilder/plots/plotrahmen.h"
#include "core/kernel/mpzahl.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Pixels taken from the pitch of the column headings of the sum form.
constexpr double KOPF_ABSTAND = -0.4;

// Ten digits after the point, so -1.5 becomes "-1.5000000000e+00".
std::string E10(long double x) {
  return Format("%.10e", x);
}

// Zero-padded row label: 3 gives "03:", 12 gives "12:".
std::string Index(int i) {
  return (i < 10 ? "0" : "") + std::to_string(i) + ":";
}

// Coefficient i of each polynomial goes on row y = 18·i + 136, the numerator at x 1 and the
// denominator at x 170.
void Summenform(TBildKontext& k) {
  Leinwand& lw = k.lw;
  const Rechenergebnis& r = k.s.ergebnis;
  lw.TextOut(10, 75, "K E N N W E R T E   D E R   S U M M E N F O R M");
  for (int y : {95, 97}) {
    lw.MoveTo(0, y);
    lw.LineTo(1018, y);
  }
  for (int x : {358, 360}) {
    lw.MoveTo(x, 75);
    lw.LineTo(x, 690);
  }
  // The two column headings are set a little narrower than the face of the columns: at its full
  // pitch the first heading would run into the second.
  lw.schrift.abstand = KOPF_ABSTAND;
  lw.TextOut(5, 110, " i         ZÄHLER-KOEFF [ i ] ");
  lw.schrift.abstand = 0.0;
  // The bound is inclusive, so a polynomial of degree n gives n + 1 rows, from index 0 up.
  for (int i = 0; i <= MP_GRAD(r.zaehlerPolynom); ++i)
    lw.TextOut(1, 18 * i + 136,
               Index(i) + "    " + Summenkoeffizient(MP_NACH_EXTENDED(r.zaehlerPolynom[i])));
  lw.schrift.abstand = KOPF_ABSTAND;
  lw.TextOut(170, 110, " i         NENNER-KOEFF [ i ] ");
  lw.schrift.abstand = 0.0;
  for (int i = 0; i <= MP_GRAD(r.nennerPolynom); ++i) {
    const int y = 18 * i + 136;
    const long double c = MP_NACH_EXTENDED(r.nennerPolynom[i]);
    lw.schrift.farbe = k.farben.vordergrund;
    lw.TextOut(170, y, Index(i));
    // Only a strictly positive denominator coefficient takes the stable colour; zero or negative
    // ones are red.
    lw.schrift.farbe = c > 0.0L ? k.farben.stabilText : Rot(k.farben);
    lw.TextOut(200, y, Summenkoeffizient(c));
  }
  // Restores the foreground so later text is not left in the last coefficient's colour.
  lw.schrift.farbe = k.farben.vordergrund;
}

// The rows of one root list, upper member of a pair only; `x` is where the row's label stands.
void Wurzelzeilen(TBildKontext& k, const TNullstellenErgebnis& w, int x, const char* text,
                  bool pole) {
  Leinwand& lw = k.lw;
  // Counts only the rows written, so skipping lower pair members leaves no gaps; the first root
  // lands at y 154, under the constant at 131.
  int zeile = 0;
  for (int i = 1; i <= w.Gefunden; ++i) {
    const long double a = w.Re[i], b = w.Im[i];
    // A negative imaginary part is the lower member of a conjugate pair, which is covered by the
    // "±j" of its upper member.
    if (b < 0.0L) continue;
    const int y = 18 * ++zeile + 136;
    lw.schrift.farbe = k.farben.vordergrund;
    lw.TextOut(x, y, text);
    // A pole with a ≥ 0 is red, a pole left of the axis is in the stable colour; zeros keep the
    // foreground.
    if (pole) lw.schrift.farbe = a >= 0.0L ? Rot(k.farben) : k.farben.stabilText;
    if (a < 0.0L)
      lw.TextOut(x + 52, y, E10(a));
    else if (a == 0.0L)
      lw.TextOut(x + 50, y, "  0.0000");
    else
      lw.TextOut(x + 50, y, "+" + E10(a));
    // A real root (b == 0) gets no imaginary text.
    if (b > 0.0L) lw.TextOut(x + 170, y, "±j " + E10(b));
  }
  lw.schrift.farbe = k.farben.vordergrund;
}

void Produktform(TBildKontext& k) {
  Leinwand& lw = k.lw;
  const Rechenergebnis& r = k.s.ergebnis;
  lw.TextOut(400, 75, "K E N N W E R T E   D E R   P R O D U K T F O R M");
  lw.TextOut(400, 110, "Z Ä H L E R-  P O L Y N O M ");
  lw.TextOut(400, 131, "KONSTANTE  Qz =" + E10(r.zaehler.Leitkoeffizient));
  Wurzelzeilen(k, r.zaehler, 400, "NULL = ", false);
  lw.TextOut(720, 110, "N E N N E R-  P O L Y N O M");
  lw.TextOut(720, 131, "KONSTANTE  Qn =" + E10(r.nenner.Leitkoeffizient));
  Wurzelzeilen(k, r.nenner, 720, " POL = ", true);
}

}  // namespace

// 0 gives "   0.0000", 2.5 gives "+2.5000000000e+00", -2.5 gives "-2.5000000000e+00".
std::string Summenkoeffizient(long double c) {
  if (c == 0.0L) return "   0.0000";
  return (c > 0.0L ? "+" : "") + E10(c);
}

bool Uebertragungsbild::Rechnen(TBildKontext& k) {
  return FrequenzRechnung(k.s, true, false, k.meldungen, k.optionen);
}

void Uebertragungsbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  s.schirm.CursorAn = false;
  s.schirm.BlockbildAngezeigt = false;
  // Makes the next status-bar click return TAuftrag::Neu for the current Ansicht instead of
  // stepping curves.
  s.schirm.Neuzeichnen_nach_Anzeige = true;
  const Kreisverhalten kreis = UntersuchterKreis(s);
  s.einstellungen.Bildueberschrift =
      !s.ds.uefkt ? "ANZEIGE DER BILDFUNKTION  A( s )"
                  : KreisUeberschrift(kreis, "ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  G( s )",
                                      "ANZEIGE  " + KreisName(kreis));
  // No option panel: every button hidden.
  k.plot.Optionen.Zeile({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  k.plot.Statustext = ZurueckZurGrafik(Farbwort(k.farben));

  Leinwand& lw = k.lw;
  lw.KeinClip();
  lw.Leeren(k.farben.hintergrund);
  Grundzustand(lw, k.farben);
  FesteTeilung(lw, true);
  lw.schrift.hoehe = -14;
  lw.TextOut(200, 55,
             s.ds.uefkt ? "G E S A M T - Ü B E R T R A G U N G S - F U N K T I O N    D E R    "
                          "A N O R D N U N G"
                        : "G E S A M T - B I L D F U N K T I O N    D E R    A N O R D N U N G");
  lw.schrift.hoehe = -12;
  // The closed-loop formula line is only written for a circuit that is not open.
  if (kreis != Kreisverhalten::Offen)
    lw.TextOut(200, 75, KreisName(kreis) + "  DES GESCHLOSSENEN KREISES :  " + KreisFormel(kreis));
  Summenform(k);
  Produktform(k);
  // Closes the FesteTeilung bracket opened before the heading and returns the canvas to its base
  // state for whatever draws next.
  FesteTeilung(lw, false);
  Grundzustand(lw, k.farben);
}

}  // namespace korvane
