/*
 * Draws the Nyquist plot, imaginary part over real part, from the shared plane-picture
 * calculation. Here the store rows named Betrag and Phase carry the real and the imaginary part.
 * Each computed range is stretched to include the origin before the entered presetting is applied.
 * Grid lines are placed a fixed pixel spacing apart, counted from the axes' positions, which may
 * lie outside the field. The axes themselves are drawn in the emphasised colour only where they
 * fall inside it.
 */
#include "bilder/plots/ortskurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bilder/plots/analyseanzeige.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

const TPlotRahmen& F = EBENENFELD;

}  // namespace

// Example: extremes 2..5 give 0..5, and −3..−1 give −3..0.
TAchsenbereich MitUrsprung(const TExtremwerte& extreme) {
  if (!extreme.Gesetzt()) return {0.0L, 0.0L};
  return {std::min(extreme.Min, 0.0L), std::max(extreme.Max, 0.0L)};
}

std::vector<int> Rasterpositionen(long double achse, int lo, int hi) {
  std::vector<int> positionen;
  // A non-finite axis position, as from a zero-width range, gives no lines.
  if (!std::isfinite(achse)) return positionen;
  // With the axis at 100, lo 40, hi 300 and a spacing of 45, j runs from −1 to 4, giving positions
  // 55, 145, 190, 235 and 280.
  const long double erster = std::ceil((lo - achse) / ORTS_RASTER_PIXEL);
  const long double letzter = std::floor((hi - achse) / ORTS_RASTER_PIXEL);
  // At most (hi - lo) / 45 + 1 lines fall into the field, wherever the axis lies.
  for (long double j = erster; j <= letzter; j += 1.0L) {
    // j = 0 is the axis itself, which Zeichnen draws on its own.
    if (j == 0.0L) continue;
    const long p = Runde(achse + ORTS_RASTER_PIXEL * j);
    // Rounding can push a position just past the field edge; such positions are dropped.
    if (p >= lo && p <= hi) positionen.push_back(static_cast<int>(p));
  }
  return positionen;
}

// ---- the Nyquist plot -------------------------------------------------------------

bool Ortskurvenbild::Rechnen(TBildKontext& k) {
  return EbenenbildRechnen(k, Ansicht::Ortskurve, false);
}

void Ortskurvenbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const int punkte =
      EbenenbildBeginnen(k, Ansicht::Ortskurve, "Realteil-Bereich", "Imag.Teil-Bereich");
  ZeichneKopfleiste(
      lw, k.farben,
      MitKreisFormel(UntersuchterKreis(s),
                     "ORTSKURVE    berechnet  an " + std::to_string(punkte) + " FREQUENZPUNKTEN"),
      k.farben.vordergrund);
  s.einstellungen.Bildueberschrift = KreisUeberschrift(
      UntersuchterKreis(s),
      "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DER ANORDNUNG IM FREQUENZBEREICH",
      "ORTSKURVE  " + KreisName(UntersuchterKreis(s)));
  ZeigeVariationslegende(lw, k.farben, s, true);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);

  lw.stift.farbe = k.farben.gitter;
  lw.stift.stil = StiftStil::Punktiert;
  lw.Rectangle(F.Links, F.Oben, F.Rechts + 1, F.Unten + 1);
  lw.stift.stil = StiftStil::Durchgezogen;

  // Widening to the origin keeps both axes inside the computed ranges.
  const TAchsenbereich reBerechnet = MitUrsprung(s.kurven.Betrag);
  const TAchsenbereich imBerechnet = MitUrsprung(s.kurven.Phase);
  const TAchsenbereich re = Achsenbereich(plot.OrtskurveRe, reBerechnet.min, reBerechnet.max);
  const TAchsenbereich im = Achsenbereich(plot.OrtskurveIm, imBerechnet.min, imBerechnet.max);
  plot.Feld = F;
  plot.Bereich = {re.min, re.max, im.min, im.max};
  plot.Punkte = punkte;

  lw.stift.farbe = k.farben.vordergrund;
  // Ranges are labelled in scientific notation at the field's corners.
  lw.TextOut(F.Links - 120, F.Oben - 7, Format("%.9e", im.max));
  lw.Linie(F.Links - 5, F.Oben, F.Links, F.Oben);
  lw.TextOut(F.Links - 120, F.Unten - 9, Format("%.9e", im.min));
  lw.Linie(F.Links - 5, F.Unten, F.Links, F.Unten);
  lw.TextOut(F.Links - 45, F.Unten + 15, Format("%.9e", re.min));
  lw.Linie(F.Links, F.Unten, F.Links, F.Unten + 5);
  lw.TextOut(F.Rechts - 45, F.Unten + 15, Format("%.9e", re.max));
  lw.Linie(F.Rechts, F.Unten, F.Rechts, F.Unten + 5);
  if (s.FrequenzAchse == 1)
    ZeichneEbenenTitel(lw, "IM { G ( j 2 pi f ) }", 380, "RE { G ( j 2 pi f ) }", 180);
  else
    ZeichneEbenenTitel(lw, "IM { G ( j w ) }", 400, "RE { G ( j w ) }", 200);

  const long double spanneRe = re.max - re.min, spanneIm = im.max - im.min;
  ZeichneFrequenzTextblock(
      k, "Abstand der Gitterlinien beim Realteil : ", Format("%.9e", spanneRe / 10.0L),
      "Abstand der Gitterlinien beim Imaginärteil : ", Format("%.9e", spanneIm / 10.0L));

  // The axes' positions, unrounded: an entered range may put them far outside the field.
  const long double x0 = F.Links + (0.0L - re.min) / spanneRe * F.Breite();
  // Pixel y grows downwards, so the imaginary axis is measured up from F.Unten. Example: im −2..2
  // in a field 200 pixels high puts y0 100 pixels above the bottom.
  const long double y0 = F.Unten - (0.0L - im.min) / spanneIm * F.Hoehe();
  lw.stift.farbe = k.farben.gitter;
  for (int x : Rasterpositionen(x0, F.Links, F.Rechts)) lw.Linie(x, F.Oben, x, F.Unten);
  for (int y : Rasterpositionen(y0, F.Oben, F.Unten)) lw.Linie(F.Links, y, F.Rechts, y);

  // A non-finite x0 or y0 fails these comparisons, so no axis line and no "0.000" label is drawn.
  const bool yInnen = y0 >= F.Oben && y0 <= F.Unten;
  const bool xInnen = x0 >= F.Links && x0 <= F.Rechts;
  if (yInnen) {
    const int y = static_cast<int>(Runde(y0));
    lw.stift.farbe = k.farben.gitterBetont;
    lw.Linie(F.Links, y, F.Rechts, y);
    lw.TextOut(F.Rechts + 10, y - 9, "0.000");
  }
  if (xInnen) {
    const int x = static_cast<int>(Runde(x0));
    lw.stift.farbe = k.farben.gitterBetont;
    lw.Linie(x, F.Oben, x, F.Unten);
    lw.TextOut(x - 15, F.Oben - 16, "0.000");
  }
  lw.stift.farbe = k.farben.vordergrund;

  plot.Markenabstand = Markenabstand(punkte);
  // Curve 1 is drawn first and the margin marks after it, on top.
  NaechsteOrtskurve(k, 1);
  ZeichneReservenmarkenOrtskurve(k);
}

void NaechsteOrtskurve(TBildKontext& k, int kurve) {
  // The Betrag row is passed as x (real part) and the Phase row as y (imaginary part).
  ZeichneEbenenKurve(k, kurve, TKurvenSpeicher::BetragZeile(kurve),
                     TKurvenSpeicher::PhasenZeile(kurve));
}

void Ortskurvenbild::ZeichneKurve(TBildKontext& k, int kurve) {
  NaechsteOrtskurve(k, kurve);
}

}  // namespace korvane
