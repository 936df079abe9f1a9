/*
 * Draws the Nichols diagram, with magnitude in dB upwards and phase to the right, from the shared
 * plane-picture calculation. Each axis grid takes its range from the entered presetting and the
 * store's extremes, and its step from the Bode tables, capped in lines. Zeichnen frames the field,
 * writes the range labels and the text block, and records field, range and point count in the plot
 * state. It then draws the grid, the critical point, curve 1 and the margin marks, in that order,
 * so each lies over the one before.
 */
#include "bilder/plots/nichols.h"

#include <algorithm>
#include <cmath>

#include "bilder/plots/analyseanzeige.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

const TPlotRahmen& F = EBENENFELD;

TRaster NicholsRaster(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme,
                      long double (*tabelle)(long double)) {
  // When the store holds no extremes, 0..0 stands in as the computed range and Achsenbereich works
  // from that.
  const TAchsenbereich b = extreme.Gesetzt() ? Achsenbereich(vorgabe, extreme.Min, extreme.Max)
                                             : Achsenbereich(vorgabe, 0.0L, 0.0L);
  TRaster r;
  r.min = b.min;
  r.max = b.max;
  r.schritt = BegrenzterRasterschritt(tabelle(b.max - b.min), b.min, b.max);
  r.erster = ErsterRasterwert(r.schritt, b.min);
  return r;
}

// A grid value's label: the rounded value right-aligned in four characters (no "-0").
std::string Rasterzahl(long double v) {
  // Adding 0 turns a rounded −0 into +0, so v = −0.3 prints as "   0" and not as "  -0".
  return FormatF(std::round(v) + 0.0L, 0, 4);
}

// Pixel of value v on an axis from `lo` (at pixel a) to `hi` (at pixel b); false when it falls
// outside a..b.
bool Position(long double v, const TRaster& r, int a, int b, int& pixel) {
  // A linear map from r.min..r.max onto a..b. For the magnitude axis a is the bottom pixel, so
  // values grow as pixels shrink. Example: r 0..40 dB, a = 400, b = 0 puts v = 10 at pixel 300.
  const long double p = a + (v - r.min) / (r.max - r.min) * (b - a);
  // A zero-width range divides by zero; the non-finite result counts as outside instead of being
  // cast to int.
  if (!std::isfinite(p)) return false;
  pixel = static_cast<int>(Runde(p));
  // min and max make the test hold for either direction of the axis.
  return pixel >= std::min(a, b) && pixel <= std::max(a, b);
}

void Gitter(TBildKontext& k, const TRaster& betrag, const TRaster& phase) {
  Leinwand& lw = k.lw;
  const long double nb = Rasterlinien(betrag.schritt, betrag.min, betrag.max);
  // The first grid value always lies below min, since trunc(min/s − 1) < min/s. Values that map
  // outside the field, that one included, are skipped. Example: min 12, s 5 gives 5 as the first
  // value.
  for (long j = 0; j < static_cast<long>(nb); ++j) {
    const long double v = betrag.erster + j * betrag.schritt;
    int y = 0;
    if (!Position(v, betrag, F.Unten, F.Oben, y)) continue;
    lw.stift.farbe = k.farben.gitter;
    lw.Linie(F.Links, y, F.Rechts, y);
    lw.TextOut(F.Rechts + 10, y - 7, Rasterzahl(v) + " dB");
  }
  const long double np = Rasterlinien(phase.schritt, phase.min, phase.max);
  for (long j = 0; j < static_cast<long>(np); ++j) {
    const long double v = phase.erster + j * phase.schritt;
    int x = 0;
    if (!Position(v, phase, F.Links, F.Rechts, x)) continue;
    lw.stift.farbe = k.farben.gitter;
    lw.Linie(x, F.Oben, x, F.Unten);
    lw.TextOut(x - 12, F.Oben - 19, Rasterzahl(v) + "°");
  }
}

// The −180° line, the 0 dB line and, where they cross inside the field, the circle around the
// critical point.
void KritischerPunkt(TBildKontext& k, const TRaster& betrag, const TRaster& phase) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  int xc = 0, yc = 0;
  // Drawn after the grid in the foreground colour, so the −180° and 0 dB lines cover any grid line
  // at the same place.
  const bool xInnen = Position(-180.0L, phase, F.Links, F.Rechts, xc);
  const bool yInnen = Position(0.0L, betrag, F.Unten, F.Oben, yc);
  if (xInnen) {
    lw.Linie(xc, F.Oben, xc, F.Unten);
    lw.TextOut(xc - 12, F.Oben - 19, Rasterzahl(-180.0L) + "°");
  }
  if (yInnen) lw.Linie(F.Links, yc, F.Rechts, yc);
  if (xInnen && yInnen) {
    // The empty brush keeps the lines inside the circle visible; it is not reset here. The box
    // runs from −7 to +8 around the crossing.
    lw.pinsel.stil = PinselStil::Leer;
    lw.Ellipse(xc - 7, yc - 7, xc + 8, yc + 8);
  }
}

}  // namespace

TRaster NicholsBetragsRaster(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme) {
  return NicholsRaster(vorgabe, extreme, &BetragsRasterschritt);
}

TRaster NicholsPhasenRaster(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme) {
  return NicholsRaster(vorgabe, extreme, &PhasenRasterschritt);
}

bool Nicholsbild::Rechnen(TBildKontext& k) {
  return EbenenbildRechnen(k, Ansicht::Nichols, true);
}

void Nicholsbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const int punkte = EbenenbildBeginnen(k, Ansicht::Nichols, "Betrags-Bereich", "Winkel-Bereich");
  ZeichneKopfleiste(
      lw, k.farben,
      MitKreisFormel(UntersuchterKreis(s), "NICHOLS- DIAGRAMM    berechnet  an " +
                                               std::to_string(punkte) + " FREQUENZPUNKTEN"),
      k.farben.vordergrund);
  s.einstellungen.Bildueberschrift = KreisUeberschrift(
      UntersuchterKreis(s),
      "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DER ANORDNUNG IM FREQUENZBEREICH",
      "NICHOLS-DIAGRAMM  " + KreisName(UntersuchterKreis(s)));
  ZeigeVariationslegende(lw, k.farben, s, true);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);

  lw.stift.farbe = k.farben.gitter;
  lw.stift.stil = StiftStil::Punktiert;
  lw.Rectangle(F.Links, F.Oben, F.Rechts + 1, F.Unten + 1);
  lw.stift.stil = StiftStil::Durchgezogen;

  // The store's Betrag and Phase extremes give the y and the x axis.
  const TRaster betrag = NicholsBetragsRaster(plot.NicholsBetrag, s.kurven.Betrag);
  const TRaster phase = NicholsPhasenRaster(plot.NicholsPhase, s.kurven.Phase);
  plot.Feld = F;
  // The x range (phase) comes first, then the y range (magnitude), matching the order of the rows
  // that NaechsterNicholsverlauf passes.
  plot.Bereich = {phase.min, phase.max, betrag.min, betrag.max};
  plot.Punkte = punkte;

  lw.stift.farbe = k.farben.vordergrund;
  lw.TextOut(F.Links - 80, F.Oben - 7, FormatF(betrag.max, 3, 8) + " dB");
  lw.Linie(F.Links - 5, F.Oben, F.Links, F.Oben);
  lw.TextOut(F.Links - 80, F.Unten - 9, FormatF(betrag.min, 3, 8) + " dB");
  lw.Linie(F.Links - 5, F.Unten, F.Links, F.Unten);
  lw.TextOut(F.Links - 20, F.Unten + 15, FormatF(phase.min, 3, 8) + "°");
  lw.Linie(F.Links, F.Unten, F.Links, F.Unten + 5);
  lw.TextOut(F.Rechts - 20, F.Unten + 15, FormatF(phase.max, 3, 8) + "°");
  lw.Linie(F.Rechts, F.Unten, F.Rechts, F.Unten + 5);
  // FrequenzAchse 1 writes the frequency as 2 pi f, any other value as w; the numbers place the
  // titles.
  if (s.FrequenzAchse == 1)
    ZeichneEbenenTitel(lw, "  | G ( j 2 pi f ) | ", 385, " WINKEL", 200);
  else
    ZeichneEbenenTitel(lw, "  | G ( j w ) | ", 400, " WINKEL", 200);

  ZeichneFrequenzTextblock(
      k, "Abstand der Gitterlinien beim Betrag : ", FormatF(betrag.schritt, 2, 7) + " dB",
      "Abstand der Gitterlinien beim Winkel : ", FormatF(phase.schritt, 2, 7) + " °");

  Gitter(k, betrag, phase);
  KritischerPunkt(k, betrag, phase);
  lw.stift.farbe = k.farben.vordergrund;

  // The mark spacing is set from the point count before curve 1 is drawn.
  plot.Markenabstand = Markenabstand(punkte);
  NaechsterNicholsverlauf(k, 1);
  ZeichneReservenmarkenNichols(k);
}

void NaechsterNicholsverlauf(TBildKontext& k, int kurve) {
  // The phase row is passed first and the magnitude row second, so phase runs along the horizontal
  // axis, the reverse of the Nyquist plot.
  ZeichneEbenenKurve(k, kurve, TKurvenSpeicher::PhasenZeile(kurve),
                     TKurvenSpeicher::BetragZeile(kurve));
}

// Further curves are drawn like curve 1, without redrawing the grid, the critical point or the
// margin marks.
void Nicholsbild::ZeichneKurve(TBildKontext& k, int kurve) {
  NaechsterNicholsverlauf(k, kurve);
}

}  // namespace korvane
