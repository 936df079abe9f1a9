/*
 * Draws the result page of a transfer function F(s) in four framed boxes: sum-form coefficients,
 * product form with zeros and poles, partial fractions and the summands of f(t). All four are
 * filled from one TBildfunktion in a small font at fixed pixel positions, with rows 12 pixels
 * apart. Numbers use %.5e through Z; MitBlank and Zweistellig pad them so the columns line up.
 * When ProduktOK is false, the three boxes after the sum form keep their rules but get no
 * contents.
 */
#include "bilder/umrechnung/ergebnisseite.h"

#include <cmath>
#include <string>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

constexpr Farbe kHellgrau = Rgb(208, 208, 208);

std::string Z(long double x) {
  return Format("%.5e", x + 0.0L);  // + 0 turns -0 into 0
}

// " " before a number that is not negative.
std::string MitBlank(long double x) {
  // The space stands where a minus sign would be, so positive and negative values start in the
  // same column.
  return (x >= 0 ? " " : "") + Z(x);
}

std::string Zweistellig(int n) {
  // Pads to two places: 7 gives " 7".
  return (n < 10 ? " " : "") + std::to_string(n);
}

void Schrift(Leinwand& lw, int hoehe, Farbe farbe) {
  lw.schrift = {"Letter Gothic", hoehe, true, farbe};
}

void Kasten(Leinwand& lw, int l, int t, int r, int b, Farbe grund, int kx, int ky,
            const char* kopf) {
  // The frame uses a 2-pixel pen. Afterwards the pen width is set back to 1 and the brush is
  // emptied, so later rectangles are not refilled.
  lw.stift = {kSchwarz, 2};
  lw.pinsel = {grund, PinselStil::Voll};
  lw.Rectangle(l, t, r, b);
  lw.stift.breite = 1;
  lw.pinsel.stil = PinselStil::Leer;
  Schrift(lw, -14, kSchwarz);
  lw.TextOut(kx, ky, kopf);
}

void Summenkasten(Leinwand& lw, const TBildfunktion& f) {
  lw.TextOut(28, 55, "ZÄHLER-KOEFFIZIENTEN");
  lw.Linie(20, 75, 155, 75);
  lw.Linie(20, 350, 155, 350);
  lw.TextOut(28, 360, "NENNER-KOEFFIZIENTEN");
  lw.Linie(20, 380, 155, 380);
  // A zero coefficient prints as "0.0000" rather than in exponent form; a positive one gets "+":
  // 2.5 in row 3 gives " 3 :   +2.50000e+00".
  const auto zeile = [&](int i, long double k, int y) {
    std::string t = Zweistellig(i);
    if (k == 0)
      t += " :    0.0000";
    else
      t += (k > 0 ? " :   +" : " :   ") + Z(k);
    lw.TextOut(30, y, t);
  };
  const int nz = PolyGrad(f.Zaehler), nn = PolyGrad(f.Nenner);
  // Coefficient i goes in row i; the numerator starts at y 85, the denominator at 390.
  for (int i = 0; i <= nz; ++i) zeile(i, f.Zaehler[i], 85 + 12 * i);
  for (int i = 0; i <= nn; ++i) zeile(i, f.Nenner[i], 390 + 12 * i);
}

void Wurzelzeilen(Leinwand& lw, const TWurzeltabelle& w, int y0) {
  for (int i = 1; i <= BF_WURZELN; ++i) {
    // Entries with multiplicity 0 are skipped but keep their row slot, because y is taken from i.
    if (w.Vielfachheit[i] == 0) continue;
    const int y = y0 + 12 * i;
    lw.TextOut(187, y, Zweistellig(i) + " :");
    lw.TextOut(230, y, MitBlank(w.Re[i]));
    // The imaginary column shows ±Im only when Im > 0; it stays empty for other entries, except
    // the root at 0, which gets a zero there.
    if (w.Im[i] > 0)
      lw.TextOut(325, y, "±" + Z(w.Im[i]));
    else if (w.Re[i] == 0 && w.Im[i] == 0)
      lw.TextOut(325, y, MitBlank(0));
    lw.TextOut(420, y, std::to_string(w.Vielfachheit[i]));
  }
}

void Produktkasten(Leinwand& lw, const TBildfunktion& f) {
  const std::string spalten = "   REALTEIL    IMAGINÄRTEIL  VIELF";
  lw.Linie(178, 92, 452, 92);
  lw.Linie(178, 350, 452, 350);
  lw.Linie(178, 397, 452, 397);
  if (!f.ProduktOK) return;
  lw.TextOut(195, 55, "       NULLSTELLEN    Qz = " + Z(f.Qz));
  lw.TextOut(195, 72, "gz = " + Zweistellig(f.GradZ) + spalten);
  lw.TextOut(195, 360, "        POLSTELLEN    Qn = " + Z(f.Qn));
  lw.TextOut(195, 377, "gn = " + Zweistellig(f.GradN) + spalten);
  Wurzelzeilen(lw, f.Nullstellen, 85);
  Wurzelzeilen(lw, f.Polstellen, 390);
}

void Partialbruchkasten(Leinwand& lw, const TBildfunktion& f) {
  lw.TextOut(490, 55,
             "            Realteil       Imag.-Teil        Realteil        Imag.-Teil   Exponent");
  lw.TextOut(490, 72,
             "            Residuum        Residuum         Polstelle       Polstelle   Polstelle");
  lw.Linie(472, 92, 997, 92);
  if (!f.ProduktOK) return;
  int k = 0;
  for (const TResiduumzeile& z : Residuumzeilen(f.Pbz)) {
    // k counts the rows shown, so the first row lies at y 97.
    const int y = 85 + 12 * ++k;
    const bool paar = z.PIm != 0;
    lw.TextOut(490, y, Zweistellig(k) + " : ");
    lw.TextOut(540, y, MitBlank(z.RRe));
    // The imaginary part of the residue is shown for a complex pole, or when it is not zero.
    if (paar || z.RIm != 0) lw.TextOut(640, y, MitBlank(z.RIm));
    lw.TextOut(750, y, MitBlank(z.PRe));
    if (paar) lw.TextOut(850, y, MitBlank(z.PIm));
    lw.TextOut(960, y, std::to_string(z.n));
  }
}

void Zeitkasten(Leinwand& lw, const TBildfunktion& f) {
  lw.Linie(472, 397, 997, 397);
  if (!f.ProduktOK) return;
  int k = 0;
  for (const TZeitsummand& s : Zeitsummanden(f.Pbz)) {
    // A non-negative factor of a non-oscillating term gets a leading space; an oscillating term
    // always does. Factor 2, power 1, sigma -3 gives " 2.00000e+00 · t^1 · EXP ( -3.00000e+00 · t
    // )".
    std::string t = (s.Schwingung ? " " : (s.Faktor >= 0 ? " " : "")) + Z(s.Faktor) + " · t^" +
                    std::to_string(s.Potenz);
    if (s.Schwingung || s.Sigma != 0) t += " · EXP ( " + MitBlank(s.Sigma) + " · t )";
    if (s.Schwingung)
      t += " · SIN ( " + Z(s.Omega) + " · t " + (s.PhiGrad >= 0 ? "+" : "-") +
           FormatF(std::fabs(s.PhiGrad), 3, 8) + " ° )";
    lw.TextOut(490, 390 + 12 * ++k, t);
  }
}

}  // namespace

void ZeigeErgebnis(Leinwand& lw, const TBildfunktion& f, const TFarbschema& schema) {
  lw.pinsel = {schema.hintergrund, PinselStil::Leer};
  Schrift(lw, -15, schema.vordergrund);
  lw.TextOut(60, 7,
             "ANZEIGE DER BILDFUNKTION   F (s)  IN DREI GLEICHWERTEIGEN DARSTELLUNGEN UND DER "
             "ZUGEHÖRIGEN ZEITFUNKTION  f ( t )");

  // Yellow and aqua grounds with the colour display, otherwise white and light grey.
  const Farbe grund = schema.farbanzeige ? kGelb : kWeiss;
  const Farbe zeitgrund = schema.farbanzeige ? kAqua : kHellgrau;
  Kasten(lw, 20, 30, 155, 653, grund, 28, 35, "SUMMEN-FORM  F(s)");
  Kasten(lw, 178, 30, 452, 653, grund, 195, 35, "      PRODUKT - FORM  VON F(s)");
  Kasten(lw, 472, 30, 997, 350, grund, 490, 35,
         "            PARTIALBRUCH - ZERLEGUNG  DER  BILDFUNKTION   F(s)");
  Kasten(lw, 472, 372, 997, 653, zeitgrund, 490, 377,
         " SUMMANDEN  DER  RÜCKTRANSFORMIERTEN ZEITFUNKTION  f ( t )");

  Schrift(lw, -12, kSchwarz);
  lw.stift = {kSchwarz, 1};
  Summenkasten(lw, f);
  Produktkasten(lw, f);
  Partialbruchkasten(lw, f);
  Zeitkasten(lw, f);
  // The page ends with a solid background brush, as the title was written with an empty one.
  lw.pinsel = {schema.hintergrund, PinselStil::Voll};
}

}  // namespace korvane
