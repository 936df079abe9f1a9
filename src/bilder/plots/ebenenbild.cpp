/*
 * Shared computing and drawing helpers for the pictures that plot one frequency-response quantity
 * against another in the square field. EbenenbildRechnen sets the view, clears both range-changed
 * flags and runs the frequency calculation. Drawing starts with EbenenbildBeginnen, which sets up
 * the option panel, clears the canvas and returns the clamped point count. ZeichneEbenenKurve then
 * plots pairs of store rows inside the field and sets the status text. Achsenbereich chooses each
 * axis range, and the text block and axis titles fill the space to the left of and below the
 * field.
 */
#include "bilder/plots/ebenenbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Short alias for the square field, so the titles, arrows and curve clip all use the same frame.
const TPlotRahmen& F = EBENENFELD;

}  // namespace

TAchsenbereich Achsenbereich(const TBereichsvorgabe& vorgabe, long double min, long double max) {
  if (vorgabe.Bereich_vorgegeben) {
    // The entered range is used unchanged only when both ends are finite and Max exceeds Min;
    // otherwise the entered values replace the computed ones and are widened below.
    if (std::isfinite(vorgabe.Min) && std::isfinite(vorgabe.Max) && vorgabe.Max > vorgabe.Min)
      return {vorgabe.Min, vorgabe.Max};
    min = vorgabe.Min;
    max = vorgabe.Max;
  }
  // A non-finite end collapses both ends to 0, which the widening then turns into -1 … 1.
  if (!std::isfinite(min) || !std::isfinite(max)) min = max = 0.0L;
  // Example: computed extremes 2.0005 and 2.0008 have a span of 0.0003, so the range becomes
  // 1.0005 … 3.0008; an entered 5 … 5 becomes 4 … 6.
  if (max - min <= 0.001L) {
    min -= 1.0L;
    max += 1.0L;
  }
  return {min, max};
}

void ZeichneFrequenzTextblock(TBildKontext& k, const std::string& abstand1,
                              const std::string& wert1, const std::string& abstand2,
                              const std::string& wert2) {
  const Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  // With variable parameters up to four curves are drawn, so the texts switch to plural and four
  // start markers are shown.
  const bool variabel = s.ds.HatVariablenParameter();
  const bool hz = s.FrequenzAchse == 1;
  lw.stift.farbe = lw.schrift.farbe = k.farben.vordergrund;
  lw.TextOut(170, 100, variabel ? "Der Beginn der Kurven bei" : "Der Beginn der Kurve bei");
  lw.TextOut(170, 120,
             hz ? "FREQUENZ minimal  wird gekennzeichnet durch"
                : "OMEGA minimal  wird gekennzeichnet durch");
  lw.TextOut(170, 140, variabel ? "die Markierungen" : "die Markierung");
  lw.pinsel.stil = PinselStil::Leer;
  // Sample markers are placed 12 pixels apart from x 300, each in the colour of its curve.
  for (int kurve = 1; kurve <= (variabel ? 4 : 1); ++kurve) {
    lw.stift.farbe = k.farben.Kurvenfarbe(kurve);
    Startmarke(lw, 300 + 12 * (kurve - 1), 147);
  }
  lw.stift.farbe = k.farben.vordergrund;

  lw.TextOut(170, 290, abstand1);
  lw.TextOut(170, 310, "        " + wert1);
  lw.TextOut(170, 350, abstand2);
  lw.TextOut(170, 370, "        " + wert2);

  const TFrequenzgitter& g = s.ergebnis.frequenzgitter;
  // The upper end is derived from the grid: omin · 10^dekaden, e.g. omin 0.01 over 4 decades gives
  // 100.
  const long double omax = g.omin * std::pow(10.0L, static_cast<long double>(g.dekaden));
  std::string einheit;
  // Units are shown only when enabled: Hz when the frequency axis setting is 1, otherwise the
  // reciprocal of the session's time unit.
  if (s.MitEinheiten) einheit = hz ? " Hz" : " 1/" + s.einstellungen.zeiteinheit;
  lw.TextOut(170, 415,
             hz ? "Die Frequenz durchläuft die Werte" : "Die Kreisfrequenz durchläuft die Werte");
  lw.TextOut(
      170, 435,
      (hz ? "von  FREQUENZ minimal =" : "von  OMEGA minimal =") + Format("%.3e", g.omin) + einheit);
  lw.TextOut(
      170, 455,
      (hz ? "bis  FREQUENZ maximal =" : "bis  OMEGA maximal =") + Format("%.3e", omax) + einheit);
  lw.TextOut(170, 475, "( logarithmisch äquidistante Schritte )");
}

void ZeichneEbenenTitel(Leinwand& lw, const std::string& ordinate, int xOrdinate,
                        const std::string& abszisse, int dxAbszisse) {
  lw.TextOut(xOrdinate, 189, ordinate);
  lw.Linie(430, 210, 430, 250);
  lw.Linie(426, 214, 430, 210);
  lw.Linie(434, 214, 430, 210);
  lw.TextOut(F.Links + dxAbszisse, F.Unten + 15, abszisse);
  lw.Linie(F.Links + 300, F.Unten + 20, F.Links + 340, F.Unten + 20);
  lw.Linie(F.Links + 340, F.Unten + 20, F.Links + 335, F.Unten + 15);
  lw.Linie(F.Links + 340, F.Unten + 20, F.Links + 335, F.Unten + 25);
}

void EbenenKnoepfe(const Sitzung& s, const char* yachse2, const char* yachse1, TOptionsfeld& o) {
  // The layout of the button row depends on whether more than one curve is drawn, whatever the
  // sign of the count.
  if (std::abs(s.KurvenAnzahl) > 1)
    o.Zeile({4, 0, 0, 0, 0, 4, 4, 4, 4, 0, 4});
  else
    o.Zeile({4, 0, 0, 0, 0, 4, 4, 4, 0, 4, 4});
  // The stability margins of the open loop, as in the Bode diagram: usable with one curve, with
  // several it explains why it refuses; not for compared data sets.
  o.Knopfzustand(OK_BFKT2) = s.KurvenAnzahl < 0 ? KZ_VERSTECKT : KZ_FREI;
  o.Beschriftung(OK_BFKT1) = "Ü.-Fkt. anzeigen";
  o.Beschriftung(OK_BFKT2) = "Stabilitäts-Tests";
  for (int knopf : {OK_BFKT3, OK_BFKT4, OK_BFKT5}) o.Beschriftung(knopf) = "";
  o.Beschriftung(OK_BYACHSE2) = yachse2;
  o.Beschriftung(OK_BYACHSE1) = yachse1;
  o.Beschriftung(OK_BXACHSE) = "Frequenzbereich";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

void ZeichneEbenenKurve(TBildKontext& k, int kurve, int xZeile, int yZeile) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  // Rows below 2 or beyond the store's last row draw nothing and leave the status text unchanged.
  if (xZeile < 2 || yZeile < 2 || xZeile > TKurvenSpeicher::LetzteZeile ||
      yZeile > TKurvenSpeicher::LetzteZeile)
    return;
  // The point count is clamped to 1 … LetzterPunkt so the 1-based arrays below cannot overflow.
  const int punkte = std::clamp(plot.Punkte, 1, TKurvenSpeicher::LetzterPunkt);
  lw.stift.farbe = KurvenStiftfarbe(k.farben, kurve, s.KurvenAnzahl, s.MonteCarloAktiv);
  lw.schrift.farbe = k.farben.Kurvenfarbe(kurve);
  lw.stift.stil = StiftStil::Durchgezogen;
  lw.pinsel.stil = PinselStil::Leer;
  // The clip reaches a few pixels beyond the field so markers on its edge stay visible.
  lw.Clip(F.Links - 5, F.Oben - 5, F.Rechts + 6, F.Unten + 6);
  const TKurvenAngabe angabe{plot.Markenabstand, s.KurvenAnzahl, kurve, true, false,
                             s.MonteCarloAktiv};
  const TKurvenSpeicher& kv = s.kurven;
  if (punkte == 1) {
    // A single point still gets its start marker.
    ZeichneAbschnitt(lw, F, 0, 0, kv.Wert(xZeile, 1), kv.Wert(yZeile, 1), kv.Wert(xZeile, 1),
                     kv.Wert(yZeile, 1), plot.Bereich, 1, angabe);
  }
  // Indexed from 1 like the store; element 0 is unused.
  std::array<long double, TKurvenSpeicher::LetzterPunkt + 1> x, y;
  for (int i = 1; i <= punkte; ++i) {
    x[i] = kv.Wert(xZeile, i);
    y[i] = kv.Wert(yZeile, i);
  }
  ZeichneKurvenzug(lw, F, 0, 0, x.data(), y.data(), punkte, plot.Bereich, angabe);
  ClipZuruecksetzen(lw);
  lw.stift.breite = 1;

  // The status text, and whether the cursor button becomes free, depend on the curve number and
  // the curve count.
  const TNachKurve nach = StatusNachKurve(kurve, s.KurvenAnzahl, false, Farbwort(k.farben));
  plot.Statustext = nach.statustext;
  if (nach.cursorFrei) plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  Grundzustand(lw, k.farben);
}

bool EbenenbildRechnen(TBildKontext& k, Ansicht ansicht, bool inDezibel) {
  Sitzung& s = k.s;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = ansicht;
  k.plot.Max_geaendert = k.plot.Min_geaendert = false;
  return FrequenzRechnung(s, inDezibel, false, k.meldungen, k.optionen);
}

int EbenenbildBeginnen(TBildKontext& k, Ansicht ansicht, const char* yachse2, const char* yachse1) {
  Sitzung& s = k.s;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = ansicht;
  s.schirm.CursorAn = false;
  EbenenKnoepfe(s, yachse2, yachse1, k.plot.Optionen);
  k.plot.Statustext.clear();
  LoescheZeichenflaeche(k.lw, k.farben);
  Grundzustand(k.lw, k.farben);
  ZeichneZweiteLeiste(k.lw, k.farben);
  // Uses the same clamp as ZeichneEbenenKurve, so the count returned here is always drawable.
  return std::clamp(s.ergebnis.frequenzgitter.anzahl, 1, TKurvenSpeicher::LetzterPunkt);
}

}  // namespace korvane
