/*
 * Draws the Bode diagram: a magnitude field and a phase field over one logarithmic frequency axis,
 * with grids, range texts, axis titles and the curves from the session's curve store. Rechnen runs
 * the frequency calculation. Zeichnen takes each field's range from the entered range or from the
 * curve extremes, builds the grids, and stores fields, ranges and point count in the picture
 * state. It then draws the curves through NaechsterBodeverlauf, which reads that state back: curve
 * 1 alone, or with Monte-Carlo every sample, their envelopes and curve 1 again. Stability marks,
 * headings and the variation legend follow the curves. Button clicks switch the polygon
 * approximation, open the frequency characteristics, or fall back to the family's shared answers.
 */
#include "bilder/plots/bode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "bilder/plots/analyseanzeige.h"
#include "core/plattform/zahltext.h"

namespace korvane {

// ---- texts and buttons -------------------------------------------------------

std::string BodeUeberschrift(bool polygonzug, int punkte) {
  return polygonzug
             ? "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  " + std::to_string(punkte) + " FREQ.-PKTE ]"
             : "BODE-DIAGRAMM [ EXAKT BERECHNET AN  " + std::to_string(punkte) + " FREQ.-PKTN ]";
}

std::string BodeMonteCarloText(int anzahl, long double toleranzProzent) {
  return "  " + std::to_string(anzahl) +
         " MC-ANALYSEN  TOLERANZEN + / - : " + "TEIL-FKT.: " + Format("%.1f", toleranzProzent) +
         " %   ";
}

void BodeKnoepfe(const Sitzung& s, bool polygonzug, TOptionsfeld& o) {
  // "Stabilitäts-Tests" is usable with one curve; with several it explains why it refuses.
  if (s.KurvenAnzahl < 0)
    o.Zeile({0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4});
  else if (s.KurvenAnzahl == 1)
    o.Zeile({4, 4, 4, 0, 4, 4, 4, 4, 0, 4, 4});
  else
    o.Zeile({4, 4, 0, 0, 4, 4, 4, 4, 4, 0, 4});
  if (s.MonteCarloAktiv) o.Zeile({0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 4});

  o.Beschriftung(OK_BFKT1) = "Ü.-Fkt. anzeigen";
  o.Beschriftung(OK_BFKT2) = "Stabilitäts-Tests";
  // The third button is labelled only with exactly one curve, matching Knopf, which refuses the
  // characteristics otherwise.
  o.Beschriftung(OK_BFKT3) = s.KurvenAnzahl == 1 ? "Frequenz- Kennwerte" : "";
  o.Beschriftung(OK_BFKT4) = "";
  // The fifth button names the mode it switches to: Exakter Verlauf while the polygon is shown.
  o.Beschriftung(OK_BFKT5) = polygonzug ? "Exakter Verlauf" : "  Polygonzug";
  o.Beschriftung(OK_BYACHSE2) = "Betrags-Bereich";
  o.Beschriftung(OK_BYACHSE1) = "Winkel-Bereich";
  o.Beschriftung(OK_BXACHSE) = "Frequenzbereich";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

// ---- drawing -----------------------------------------------------------------

namespace {

// Fixed point of width 8: three decimals up to 999.99, two above.
std::string Bereichstext(long double v) {
  // Example: 12.5 gets three decimals and 1500 gets two, both at width 8.
  return FormatF(v, std::fabs(v) <= 999.99L ? 3 : 2, 8);
}

void Linie(Leinwand& lw, int x1, int y1, int x2, int y2, Farbe farbe) {
  lw.stift.farbe = farbe;
  lw.Linie(x1, y1, x2, y2);
}

void Pfeil(Leinwand& lw, int x1, int y1, int x2, int y2, int k1x, int k1y, int k2x, int k2y) {
  lw.MoveTo(x1, y1);
  lw.LineTo(x2, y2);
  lw.MoveTo(x1, y1);
  lw.LineTo(k1x, k1y);
  lw.MoveTo(x1, y1);
  lw.LineTo(k2x, k2y);
}

// Row of grid value v in a field from oben (max) to unten (min). Lines are drawn only inside
// their field, where a line within half a pixel of an edge counts as inside: the 0 dB line of a
// curve whose maximum lies a few millionths of a dB below zero belongs on the top edge.
struct TRasterzeile {
  bool innen = false;
  int y = 0;
};
TRasterzeile RasterZeile(long double v, const TRaster& r, int oben, int unten) {
  // Linear map from max at oben to min at unten. Example: max 20, min −40, oben 100, unten 400: v
  // = 0 gives 100 + 20/60 · 300 = 200.
  const long double y = oben + (r.max - v) / (r.max - r.min) * (unten - oben);
  // The negated test also rejects NaN from an empty range; positions up to half a pixel outside
  // are clamped onto the edge.
  if (!(y >= oben - 0.5L && y <= unten + 0.5L)) return {};
  return {true, std::clamp(static_cast<int>(Runde(y)), oben, unten)};
}

// Half a pixel of the field in values: grid values up to that far above the range still belong
// on its top edge.
long double HalbesPixel(const TRaster& r, const TPlotRahmen& f) {
  return 0.5L * (r.max - r.min) / f.Hoehe();
}

// Grid lines closer than a label is high get a label only on every m-th step (counted from 0,
// so a 0 line keeps its label); m = 1 where the labels stand apart.
long Beschriftungsschritt(const Leinwand& lw, const TRaster& r, const TPlotRahmen& f) {
  // Pixel distance between neighbouring lines: a step of 10 over a range of 60 in 300 pixels gives
  // 50 pixels.
  const long double abstand = r.schritt / (r.max - r.min) * f.Hoehe();
  const int hoehe = lw.TextHeight("0");
  if (!(abstand > 0) || abstand >= hoehe) return 1;
  return static_cast<long>(std::ceil(hoehe / abstand));
}

bool MitBeschriftung(long double v, const TRaster& r, long jeder) {
  // The step index of v is tested, not v itself: with every 2nd line labelled and a step of 10,
  // −20 and 0 keep their labels and −10 drops it.
  return jeder == 1 || std::fmod(std::fabs(std::round(v / r.schritt)), jeder) == 0.0L;
}

void Betragsgitter(TBildKontext& k, const TRaster& r, const TPlotRahmen& f) {
  Leinwand& lw = k.lw;
  // The count reaches half a pixel past max, so a line just above the range still counts;
  // RasterZeile then puts it on the top edge.
  const long double n = Rasterlinien(r.schritt, r.min, r.max + HalbesPixel(r, f));
  const long jeder = Beschriftungsschritt(lw, r, f);
  for (long j = 0; j < static_cast<long>(n); ++j) {
    const long double v = r.erster + j * r.schritt;
    const TRasterzeile z = RasterZeile(v, r, f.Oben, f.Unten);
    if (!z.innen) continue;
    // The 0 dB line is drawn in the emphasised grid colour.
    const bool null = v == 0.0L;
    if (null) Linie(lw, f.Links, z.y, f.Rechts + 5, z.y, k.farben.gitterBetont);
    Linie(lw, f.Links, z.y, f.Rechts, z.y, null ? k.farben.gitterBetont : k.farben.gitter);
    Linie(lw, f.Rechts, z.y, f.Rechts + 5, z.y, k.farben.vordergrund);
    // Labels stand 20 pixels right of the field and 6 above the line, as integers at width 5.
    if (MitBeschriftung(v, r, jeder)) lw.TextOut(f.Rechts + 20, z.y - 6, FormatF(v, 0, 5));
  }
}

void Phasengitter(TBildKontext& k, const TRaster& r, const TPlotRahmen& f) {
  Leinwand& lw = k.lw;
  const long double n = Rasterlinien(r.schritt, r.min, r.max + HalbesPixel(r, f));
  const long jeder = Beschriftungsschritt(lw, r, f);
  // For steps between 1° and 45°, every line with an even step index is emphasised; steps of 1° or
  // less, or 45° or more, are drawn plain.
  const bool wechselnd = r.schritt > 1.0L && r.schritt < 45.0L;
  for (long j = 0; j < static_cast<long>(n); ++j) {
    const long double v = r.erster + j * r.schritt;
    const TRasterzeile z = RasterZeile(v, r, f.Oben, f.Unten);
    if (!z.innen) continue;
    Farbe farbe = k.farben.gitter;
    if (wechselnd && std::fmod(std::trunc(v / r.schritt), 2.0L) == 0.0L)
      farbe = k.farben.gitterBetont;
    Linie(lw, f.Links, z.y, f.Rechts + 5, z.y, farbe);
    // The −180° line is emphasised whatever the alternation chose, within 0.001° to allow for
    // rounding in v.
    if (std::fabs(v + 180.0L) < 0.001L)
      Linie(lw, f.Links, z.y, f.Rechts + 5, z.y, k.farben.gitterBetont);
    Linie(lw, f.Rechts, z.y, f.Rechts + 5, z.y, k.farben.vordergrund);
    if (MitBeschriftung(v, r, jeder)) lw.TextOut(f.Rechts + 20, z.y - 6, FormatF(v, 0, 5));
  }
}

// Ten lines per decade at log10(j·b_d); the decade lines (j = 1 and 10) emphasised.
void Frequenzgitter(TBildKontext& k, long double omin, int dekaden) {
  if (dekaden <= 0) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& b = BETRAGSFELD;
  const TPlotRahmen& p = PHASENFELD;
  const long double xmin = std::log10(omin);
  const int w = b.Breite();
  for (int d = 1; d <= dekaden; ++d) {
    // Decade d starts at omin · 10^(d−1), and j = 1..10 covers it, so the line for j = 10 of one
    // decade falls on j = 1 of the next.
    const long double basis = omin * std::pow(10.0L, static_cast<long double>(d - 1));
    for (int j = 1; j <= 10; ++j) {
      // Example: omin 0.1, 3 decades, width 600: d = 2, j = 5 gives (0.699 + 1) / 3 · 600 ≈ 340
      // pixels from the left edge.
      const int x = b.Links + static_cast<int>(Runde((std::log10(j * basis) - xmin) / dekaden * w));
      const Farbe farbe = (j == 1 || j == 10) ? k.farben.gitterBetont : k.farben.gitter;
      // Grid lines run 5 pixels past the magnitude field's bottom and before the phase field's
      // top; ticks in the foreground colour are drawn over those 5 pixels.
      Linie(lw, x, b.Oben, x, b.Unten + 5, farbe);
      Linie(lw, x, p.Oben - 5, x, p.Unten, farbe);
      Linie(lw, x, b.Unten, x, b.Unten + 5, k.farben.vordergrund);
      Linie(lw, x, p.Unten, x, p.Unten - 5, k.farben.vordergrund);
    }
  }
}

void Rahmen(Leinwand& lw, const TPlotRahmen& f, Farbe farbe) {
  lw.stift.farbe = farbe;
  lw.pinsel.stil = PinselStil::Leer;
  // Right and bottom are given one past the field, so the frame includes the edge rows Rechts and
  // Unten.
  lw.Rectangle(f.Links, f.Oben, f.Rechts + 1, f.Unten + 1);
}

void Achsentitel(TBildKontext& k) {
  Leinwand& lw = k.lw;
  const TPlotRahmen& b = BETRAGSFELD;
  const TPlotRahmen& p = PHASENFELD;
  lw.stift.farbe = k.farben.vordergrund;
  lw.TextOut(b.Links - 80, b.Oben + 50, "BETRAG / dB");
  Pfeil(lw, b.Links - 50, b.Oben + 80, b.Links - 50, b.Oben + 130, b.Links - 44, b.Oben + 86,
        b.Links - 56, b.Oben + 86);
  lw.TextOut(p.Links - 80, p.Oben + 50, "WINKEL / °");
  Pfeil(lw, p.Links - 50, p.Oben + 80, p.Links - 50, p.Oben + 130, p.Links - 44, p.Oben + 86,
        p.Links - 56, p.Oben + 86);

  std::string titel;
  if (k.s.FrequenzAchse == 1)
    titel = k.s.MitEinheiten ? "FREQUENZ  in  Hz" : "FREQUENZ";
  else
    titel = k.s.MitEinheiten ? "OMEGA   in  1 / " + k.s.einstellungen.zeiteinheit : "OMEGA";
  lw.TextOut(b.Links + 250, b.Unten + 8, titel);
  Pfeil(lw, b.Links + 430, b.Unten + 16, b.Links + 380, b.Unten + 16, b.Links + 424, b.Unten + 22,
        b.Links + 424, b.Unten + 10);
}

void Bereichstexte(TBildKontext& k, const TRaster& m, const TRaster& ph) {
  Leinwand& lw = k.lw;
  const TPlotRahmen& b = BETRAGSFELD;
  const TPlotRahmen& p = PHASENFELD;
  lw.TextOut(180, b.Oben - 5, Bereichstext(m.max));
  lw.TextOut(180, b.Unten - 8, Bereichstext(m.min));
  lw.TextOut(180, p.Oben - 5, Bereichstext(ph.max));
  lw.TextOut(180, p.Unten - 8, Bereichstext(ph.min));
  lw.stift.farbe = k.farben.vordergrund;
  for (int y : {b.Oben, b.Unten, p.Oben, p.Unten})
    Linie(lw, b.Links - 5, y, b.Links, y, lw.stift.farbe);
}

// Point-wise maxima (curve n+1) and minima (curve n+2) of magnitude and phase over curves 1..n.
void Huellkurven(TKurvenSpeicher& kv, int n, int punkte) {
  for (int i = 1; i <= punkte; ++i) {
    // The start values are the extreme long doubles, so the first curve sets both the maximum and
    // the minimum.
    long double mHoch = -std::numeric_limits<long double>::max(), mTief = -mHoch;
    long double pHoch = mHoch, pTief = mTief;
    for (int kurve = 1; kurve <= n; ++kurve) {
      const long double m = kv.Wert(TKurvenSpeicher::BetragZeile(kurve), i);
      const long double p = kv.Wert(TKurvenSpeicher::PhasenZeile(kurve), i);
      mHoch = std::max(mHoch, m);
      mTief = std::min(mTief, m);
      pHoch = std::max(pHoch, p);
      pTief = std::min(pTief, p);
    }
    // The envelopes take the rows of curves n+1 and n+2, so the store needs room for two curves
    // beyond the samples.
    kv.Wert(TKurvenSpeicher::BetragZeile(n + 1), i) = mHoch;
    kv.Wert(TKurvenSpeicher::PhasenZeile(n + 1), i) = pHoch;
    kv.Wert(TKurvenSpeicher::BetragZeile(n + 2), i) = mTief;
    kv.Wert(TKurvenSpeicher::PhasenZeile(n + 2), i) = pTief;
  }
}

std::string Datensatznummern(const Sitzung& s) {
  std::string text = "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : ";
  for (int i = 1; i <= s.dsliste.anzahl; ++i) text += std::to_string(s.dsliste.nr(i)) + "  ";
  return text;
}

// Range of one field: the entered one, else the extremes of the curves (0 when there are none).
void Wertebereich(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme, long double& min,
                  long double& max) {
  // An entered range wins even over known extremes; with neither, both bounds are 0.
  if (vorgabe.Bereich_vorgegeben) {
    min = vorgabe.Min;
    max = vorgabe.Max;
  } else if (extreme.Gesetzt()) {
    min = extreme.Min;
    max = extreme.Max;
  } else {
    min = max = 0.0L;
  }
}

}  // namespace

bool Bodebild::Rechnen(TBildKontext& k) {
  Sitzung& s = k.s;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::Bode;
  k.plot.Max_geaendert = k.plot.Min_geaendert = false;
  return FrequenzRechnung(s, true, k.plot.Polygonzug, k.meldungen, k.optionen);
}

void Bodebild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const TFrequenzgitter& gitter = s.ergebnis.frequenzgitter;
  // The point count is clamped to 2..LetzterPunkt, so the store is never read past its last point.
  const int punkte = std::clamp(gitter.anzahl, 2, TKurvenSpeicher::LetzterPunkt);

  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::Bode;
  s.schirm.CursorAn = false;
  BodeKnoepfe(s, plot.Polygonzug, plot.Optionen);
  plot.Statustext = s.MonteCarloAktiv ? "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  "
                                        "DAS  BODE- DIAGRAMM"
                                      : std::string();

  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);

  long double mMin, mMax, pMin, pMax;
  Wertebereich(plot.BodeBetrag, s.kurven.Betrag, mMin, mMax);
  Wertebereich(plot.BodePhase, s.kurven.Phase, pMin, pMax);
  const TRaster betrag = BetragsRaster(mMin, mMax);
  const TRaster phase = PhasenRaster(pMin, pMax);

  // The x range is in decades, from log10(omin) to log10(omin) + dekaden; both fields and the
  // marks use it.
  const long double xmin = std::log10(gitter.omin);
  const long double xmax = xmin + gitter.dekaden;
  plot.Feld = BETRAGSFELD;
  plot.Phasenfeld = PHASENFELD;
  plot.Bereich = {xmin, xmax, betrag.min, betrag.max};
  plot.Phasenbereich = {xmin, xmax, phase.min, phase.max};
  // NaechsterBodeverlauf and the marks read these fields and ranges back, so they are stored
  // before any curve is drawn.
  plot.Punkte = punkte;

  Rahmen(lw, BETRAGSFELD, k.farben.gitter);
  Rahmen(lw, PHASENFELD, k.farben.gitter);
  lw.stift.farbe = k.farben.vordergrund;
  Bereichstexte(k, betrag, phase);
  Achsentitel(k);
  Betragsgitter(k, betrag, BETRAGSFELD);
  Phasengitter(k, phase, PHASENFELD);
  Frequenzgitter(k, gitter.omin, gitter.dekaden);
  lw.stift.farbe = k.farben.vordergrund;
  const TPlotRahmen& b = BETRAGSFELD;
  // The first and last frequencies stand under the ends of the axis; the last is omin ·
  // 10^dekaden.
  lw.TextOut(b.Links - 20, b.Unten + 7, Format("%.3e", gitter.omin));
  lw.TextOut(
      b.Rechts - 40, b.Unten + 7,
      Format("%.3e", gitter.omin * std::pow(10.0L, static_cast<long double>(gitter.dekaden))));
  plot.Markenabstand = Markenabstand(punkte);

  if (!s.MonteCarloAktiv) {
    NaechsterBodeverlauf(k, 1);
  } else {
    // Samples 1..n come first, then their envelopes as curves n+1 and n+2, then curve 1 again so
    // it lies over the envelopes.
    const int n = s.KurvenAnzahl;
    for (int kurve = 1; kurve <= n; ++kurve) NaechsterBodeverlauf(k, kurve);
    Huellkurven(s.kurven, n, punkte);
    NaechsterBodeverlauf(k, n + 1);
    NaechsterBodeverlauf(k, n + 2);
    NaechsterBodeverlauf(k, 1);
  }
  // The marks follow the curves so they lie on top; they draw nothing unless a stability test is
  // stored and exactly one curve is shown.
  ZeichneReservenmarken(k);

  // The heading is drawn in the scheme's Rot colour while the polygon approximation is shown.
  ZeichneKopfleiste(lw, k.farben,
                    MitKreisFormel(UntersuchterKreis(s), BodeUeberschrift(plot.Polygonzug, punkte)),
                    plot.Polygonzug ? Rot(k.farben) : k.farben.vordergrund);
  // Compared data sets (negative KurvenAnzahl) get the list of their numbers as the heading
  // instead of the loop heading.
  s.einstellungen.Bildueberschrift =
      s.KurvenAnzahl < 0
          ? Datensatznummern(s)
          : KreisUeberschrift(
                UntersuchterKreis(s),
                "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DER ANORDNUNG IM FREQUENZBEREICH",
                "BODE-DIAGRAMM  " + KreisName(UntersuchterKreis(s)));
  // The second strip holds the cursor read-outs of the previous picture otherwise.
  ZeichneZweiteLeiste(lw, k.farben);
  ZeigeVariationslegende(lw, k.farben, s, true);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);
}

void NaechsterBodeverlauf(TBildKontext& k, int kurve) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const int betragZeile = TKurvenSpeicher::BetragZeile(kurve);
  const int phasenZeile = TKurvenSpeicher::PhasenZeile(kurve);
  // Curves whose rows fall outside the store are ignored; row 1 holds the frequencies, so a
  // magnitude row below 2 cannot be a curve.
  if (betragZeile < 2 || phasenZeile > TKurvenSpeicher::LetzteZeile) return;
  // The point count is read from the picture state, so curves drawn later match the picture's
  // ranges.
  const int punkte = std::clamp(plot.Punkte, 2, TKurvenSpeicher::LetzterPunkt);

  lw.stift.farbe =
      KurvenStiftfarbe(k.farben, kurve, s.KurvenAnzahl, s.MonteCarloAktiv, plot.Polygonzug);
  lw.schrift.farbe = k.farben.Kurvenfarbe(kurve);
  lw.stift.stil = StiftStil::Durchgezogen;
  // Curves use a pen of width 2, set back to 1 once both fields are drawn.
  lw.stift.breite = 2;

  const TKurvenAngabe angabe{plot.Markenabstand, s.KurvenAnzahl, kurve, false, false,
                             s.MonteCarloAktiv};
  const TKurvenSpeicher& kv = s.kurven;
  // The abscissa of both fields: the logarithm of each frequency, taken once per curve.
  std::array<long double, TKurvenSpeicher::LetzterPunkt + 1> lgw;
  // Index 0 stays unused, because points count from 1 as in the store.
  for (int i = 1; i <= punkte; ++i) lgw[i] = std::log10(kv.Wert(1, i));
  std::array<long double, TKurvenSpeicher::LetzterPunkt + 1> werte;
  auto feld = [&](const TPlotRahmen& r, const TWertebereich& bereich, int zeile) {
    // Each field is clipped to itself while its polyline is drawn, then the clip is reset.
    KurvenClipSetzen(lw, r);
    for (int i = 1; i <= punkte; ++i) werte[i] = kv.Wert(zeile, i);
    ZeichneKurvenzug(lw, r, 0, 0, lgw.data(), werte.data(), punkte, bereich, angabe);
    ClipZuruecksetzen(lw);
  };
  feld(plot.Feld, plot.Bereich, betragZeile);
  feld(plot.Phasenfeld, plot.Phasenbereich, phasenZeile);
  lw.stift.breite = 1;

  if (s.MonteCarloAktiv) {
    // Without the tolerance option the status shows 0 %; MC_Toleranz is a fraction, so 0.05 shows
    // as 5.0 %.
    const long double prozent =
        k.optionen.mitToleranz ? 100.0L * s.einstellungen.MC_Toleranz : 0.0L;
    plot.Statustext = BodeMonteCarloText(s.KurvenAnzahl, prozent);
  } else {
    lw.stift.farbe = k.farben.Kurvenfarbe(kurve);
    const TNachKurve nach = StatusNachKurve(kurve, s.KurvenAnzahl, false, Farbwort(k.farben));
    plot.Statustext = nach.statustext;
    if (nach.cursorFrei) plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  }
}

bool BodePolygonUmschalten(TBildKontext& k) {
  const char* kopf =
      "Die Polygonzug- Näherung des Bode- Diagramms\r"
      "       kann nur angezeigt werden, wenn\r\r";
  // Both refusals leave Polygonzug unchanged and return false, so Knopf answers with no order.
  if (k.s.KurvenAnzahl != 1) {
    k.meldungen.Information(std::string(kopf) +
                            "           KEINE PARAMETER-VARIATION  \r"
                            "                EINGESTELLT IST !");
    return false;
  }
  if (!k.s.ergebnis.Alle_Wurzeln_reell) {
    k.meldungen.Information(std::string(kopf) +
                            "          ALLE POL- UND NULLSTELLEN\r"
                            "        AUF DER REELLEN ACHSE LIEGEN !");
    return false;
  }
  // The mode is toggled and the whole picture is computed and drawn again, so the heading, buttons
  // and curves follow the new mode.
  k.plot.Polygonzug = !k.plot.Polygonzug;
  return Bodebild().Erstellen(k);
}

// ---- the picture ---------------------------------------------------------------

void Bodebild::ZeichneKurve(TBildKontext& k, int kurve) {
  // A Monte-Carlo picture shows all its curves already; a sample drawn again would cover the
  // envelopes.
  if (k.s.MonteCarloAktiv) return;
  NaechsterBodeverlauf(k, kurve);
}

TAuftrag Bodebild::Knopf(TBildKontext& k, int knopf) {
  // Knoepfe after a redraw, so the window takes over the new buttons and canvas; nothing after a
  // refusal.
  if (knopf == OK_BFKT5)
    return BodePolygonUmschalten(k) ? TAuftrag::KnoepfeUebernehmen() : TAuftrag::Nichts();
  // The characteristics belong to one curve of one function.
  if (knopf == OK_BFKT3) {
    // Refused when a variable parameter exists, more than one curve is shown, or a Monte-Carlo run
    // is active.
    if (k.s.ds.HatVariablenParameter() || k.s.KurvenAnzahl != 1 || k.s.MonteCarloAktiv)
      return TAuftrag::Variationsverbot();
    return TAuftrag::Zeige(Anzeige::Frequenzkennwerte);
  }
  // Every other button gets the shared answer of the frequency pictures.
  return FrequenzfamilieKnopf(k, knopf);
}

}  // namespace korvane
