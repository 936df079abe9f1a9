/*
 * Lays out and draws the plan of poles and zeros. PnAusschnitt turns the roots of all plans into
 * one square section of the s-plane, twelve grid steps across. Zeichnen stores that section in the
 * plot state, draws the plane through ZeichneSEbene and then hands plan 1 to NaechsterPNPlan,
 * which adds one plan's roots and texts to the same section. Statusleiste counts the drawn plans
 * up and asks for the next one until all are shown. Every pixel position comes from plot.Bereich
 * over PNFELD: sigma runs from left to right and omega from bottom to top.
 */
#include "bilder/plots/pnplan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "core/plattform/zahltext.h"

namespace korvane {

// ---- section of the plane ------------------------------------------------------

TPnAusschnitt PnAusschnitt(const TPnPlanDaten& daten, bool vorgegeben, long double raster) {
  // The four bounds collect the extremes of the real and imaginary parts, and gefunden records
  // whether any finite root was seen, so that the first one seeds all four.
  long double smin = 0.0L, smax = 0.0L, wmin = 0.0L, wmax = 0.0L;
  bool gefunden = false;
  auto nimm = [&](const TNullstellenGruppen& g) {
    // Groups are indexed from 1, and the loop stops at MAX_NULLSTELLEN even when Anzahl is larger.
    for (int i = 1; i <= g.Anzahl && i <= MAX_NULLSTELLEN; ++i) {
      const long double re = g.Re[i], im = g.Im[i];
      // Roots with an infinite or NaN part are left out, so they cannot spread into the bounds.
      if (!std::isfinite(re) || !std::isfinite(im)) continue;
      if (!gefunden) {
        smin = smax = re;
        wmin = wmax = im;
        gefunden = true;
      }
      smin = std::fmin(smin, re);
      smax = std::fmax(smax, re);
      wmin = std::fmin(wmin, im);
      wmax = std::fmax(wmax, im);
    }
  };
  // Zeros and poles of every plan go into the same bounds, so all plans share one section and stay
  // comparable.
  for (int k = 1; k <= daten.anzahl && k <= TPnPlanDaten::MAX_KURVEN; ++k) {
    nimm(daten.Kurve(k).nullstellen);
    nimm(daten.Kurve(k).pole);
  }
  // With no finite root a default section remains: sigma runs from -1.1 to 0.1, which after the
  // steps below gives a width of 1.2 and a spacing of 0.1.
  if (!gefunden) {
    smin = -1.1L;
    smax = 0.1L;
    wmin = -0.6L;
    wmax = 0.6L;
  }
  // A zero real extent, with all roots on one vertical line, is widened to reach the imaginary
  // axis. Roots all at sigma 0 get a tiny interval instead, so the width used as a divisor below
  // is never zero.
  if (smax == smin) {
    if (smin == 0.0L) {
      smin = -1e-6L;
      smax = 1e-6L;
    } else if (smin > 0.0L) {
      smin = 0.0L;
    } else {
      smax = 0.0L;
    }
  }
  // A strip right of the imaginary axis stays visible, and the axis is always inside.
  if (smax <= 0.0L) smax = -smin / 11.0L;
  if (smin > 0.0L) smin = 0.0L;
  // f compares the imaginary extent with half the real width. Example: roots at -2 and -1±j3 give
  // smin -2, smax 2/11 and a half width of 12/11, so f is 2.75 and sigma becomes -5.5..0.5.
  const long double f = wmax / ((smax - smin) / 2.0L);
  if (f > 1.0L) {
    smin *= f;
    smax *= f;
  }
  // Omega gets half the sigma width on each side, which makes the section square like PNFELD (420
  // by 420 pixels between its edges). In the example, omega becomes -3..3.
  wmax = (smax - smin) / 2.0L;
  wmin = -wmax;

  TPnAusschnitt a{smin, smax, wmin, wmax, 0.0L, 0.0L, false};
  // A twelfth of the width, so one grid step is PN_RASTER_PIXEL, 35 of the 420 pixels. The example
  // gives 0.5.
  a.programm = (smax - smin) / 12.0L;
  a.raster = a.programm;
  // Without an entered spacing, or with one that is infinite, NaN, zero or negative, the program's
  // section is returned with vorgegeben false.
  if (!vorgegeben || !std::isfinite(raster) || !(raster > 0.0L)) return a;

  // Scaling every bound by raster/programm keeps the shape and the axis position while one grid
  // step becomes the entered spacing. For example, program spacing 0.5 and entered 2 give faktor 4
  // and sigma -22..2.
  const long double faktor = raster / a.programm;
  const TPnAusschnitt skaliert{smin * faktor, smax * faktor, wmin * faktor, wmax * faktor,
                               raster,        a.programm,    true};
  // A spacing of 1e-4000 underflows every bound to 0, one of 1e4000 overflows them.
  const bool brauchbar = std::isfinite(skaliert.sigmaMin) && std::isfinite(skaliert.sigmaMax) &&
                         std::isfinite(skaliert.omegaMax) &&
                         skaliert.sigmaMax > skaliert.sigmaMin &&
                         skaliert.omegaMax > skaliert.omegaMin;
  // A rejected scaling falls back to the program's section, and vorgegeben false tells the caller
  // that the entered spacing was not used.
  return brauchbar ? skaliert : a;
}

// ---- symbols -------------------------------------------------------------------

void Nullstellenmarke(Leinwand& lw, int x, int y, int vielfachheit) {
  // Half-sizes of the nested squares, indexed by the multiplicity minus 1.
  static const std::vector<int> groessen[] = {{7}, {7, 5}, {7, 5, 3}, {7, 6, 4, 3}, {7, 6, 5}};
  // A multiplicity below 1 draws nothing, which also keeps the table index below from going
  // negative.
  if (vielfachheit < 1) return;
  // The empty brush makes Rectangle draw outlines only, so the inner squares stay visible. The
  // caller's brush style is restored at the end.
  const PinselStil vorher = lw.pinsel.stil;
  lw.pinsel.stil = PinselStil::Leer;
  // Multiplicities above 5 use the fifth entry.
  for (int a : groessen[std::min(vielfachheit, 5) - 1])
    lw.Rectangle(x - a, y - a, x + a + 1, y + a + 1);
  lw.pinsel.stil = vorher;
}

void Polstellenmarke(Leinwand& lw, int x, int y, int vielfachheit) {
  struct Strich {
    int x1, y1, x2, y2;
  };
  // C1 and C2 are the two full diagonals. The A strokes run parallel to C1 and the B strokes
  // parallel to C2, shifted by one or two pixels.
  constexpr Strich C1{-6, -6, 7, 7}, C2{-6, 6, 7, -7};
  constexpr Strich A1{-5, -6, 7, 6}, A2{-6, -5, 6, 7}, A3{-4, -6, 7, 5}, A4{-6, -4, 5, 7};
  constexpr Strich B1{-5, 6, 7, -6}, B2{-6, 5, 6, -7}, B3{-4, 6, 7, -5}, B4{-6, 4, 5, -7};
  // Entry m-1 holds m strokes along each diagonal, so the cross thickens with the multiplicity: 2
  // strokes for a simple pole, 10 for a fivefold one.
  static const std::vector<Strich> striche[] = {
      {C1, C2},
      {A1, A2, B2, B1},
      {C1, A1, A2, C2, B2, B1},
      {A2, A4, A1, A3, B1, B3, B2, B4},
      {C1, A2, A4, A1, A3, C2, B1, B3, B2, B4},
  };
  // A multiplicity below 1 draws nothing and keeps the index valid.
  if (vielfachheit < 1) return;
  for (const Strich& s : striche[std::min(vielfachheit, 5) - 1]) {
    lw.MoveTo(x + s.x1, y + s.y1);
    lw.LineTo(x + s.x2, y + s.y2);
  }
}

// ---- texts and buttons ---------------------------------------------------------

void PnKnoepfe(const Sitzung& s, TOptionsfeld& o) {
  // With one plan the first two buttons are usable. With several they are locked, and Knopf also
  // answers them with a variation ban.
  const bool eine = s.KurvenAnzahl <= 1;
  const int fkt = eine ? KZ_FREI : KZ_GESPERRT;
  // "Zum Blockbild" keeps its state in every picture, and every picture shows it.
  o.Zeile({fkt, fkt, 0, 0, 0, 0, 0, KZ_FREI, eine ? KZ_VERSTECKT : KZ_GESPERRT, 0, KZ_FREI});
  o.Beschriftung(OK_BFKT1) = "Ü.-Fkt. anzeigen";
  o.Beschriftung(OK_BFKT2) = "3D-Bild  | G ( s ) |";
  // These buttons have no function in the plan, so their labels are cleared.
  for (int knopf : {OK_BFKT3, OK_BFKT4, OK_BFKT5, OK_BYACHSE2, OK_BYACHSE1})
    o.Beschriftung(knopf) = "";
  o.Beschriftung(OK_BXACHSE) = "Gitter-Raster";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

namespace {

const TPlotRahmen& F = PNFELD;

int Pixel(long double v) {
  return static_cast<int>(Runde(v));
}

// The symbol legend in the second strip.
void Symbollegende(Leinwand& lw) {
  lw.TextOut(5, 602, "NULLSTELLE :");
  lw.TextOut(505, 602, "POLSTELLE :");
  // Each m-th symbol sits 80 pixels further right, with its text 13 pixels right of its centre.
  // For m = 1 the zero is at x 105 and the pole at x 605.
  for (int m = 1; m <= 5; ++m) {
    Nullstellenmarke(lw, 80 * m + 25, 609, m);
    lw.TextOut(80 * m + 38, 602, std::to_string(m) + "-FACH");
    Polstellenmarke(lw, 80 * m + 525, 609, m);
    lw.TextOut(80 * m + 538, 602, std::to_string(m) + "-FACH");
  }
}

// For sections from PnAusschnitt, x0 lies inside the field, because sigma 0 always lies between
// its bounds. The vertical axis stops one pixel short of the arrow tip at F.Oben - 20.
void Achsen(Leinwand& lw, int x0, int y0) {
  lw.Linie(x0, F.Unten, x0, F.Oben - 21);
  lw.Linie(x0, F.Oben - 20, x0 - 6, F.Oben - 14);
  lw.Linie(x0, F.Oben - 20, x0 + 6, F.Oben - 14);
  lw.TextOut(x0 + 8, F.Oben - 18, "j OMEGA");
  // The symbol of the plane: a circled S with a short bar under it.
  lw.Ellipse(F.Rechts + 5, F.Oben + 5, F.Rechts + 40, F.Oben + 40);
  lw.TextOut(F.Rechts + 18, F.Oben + 15, "S");
  lw.Linie(F.Rechts + 18, F.Oben + 30, F.Rechts + 25, F.Oben + 30);
  // The horizontal axis is drawn only when y0 lies in the field, and it runs 21 pixels past the
  // right edge to meet the arrow tip. The arrow and the SIGMA label are drawn in any case.
  if (y0 >= F.Oben && y0 <= F.Unten) lw.Linie(F.Links, y0, F.Rechts + 21, y0);
  lw.Linie(F.Rechts + 20, y0, F.Rechts + 14, y0 - 6);
  lw.Linie(F.Rechts + 20, y0, F.Rechts + 14, y0 + 6);
  lw.TextOut(F.Rechts + 5, y0 + 7, "SIGMA");
}

// Grid lines every 35 pixels from the axes out to the edges of the field, edges included.
void Gitter(Leinwand& lw, int x0, int y0) {
  // Stepping out from the axes puts a line through every multiple of the spacing. With the axis
  // eleven steps from the left, x0 = 475 + 385 = 860, and lines fall at 895, then at 825, 790 and
  // so on down to 475.
  for (int x = x0 + PN_RASTER_PIXEL; x <= F.Rechts; x += PN_RASTER_PIXEL)
    lw.Linie(x, F.Oben, x, F.Unten);
  for (int x = x0 - PN_RASTER_PIXEL; x >= F.Links; x -= PN_RASTER_PIXEL)
    lw.Linie(x, F.Oben, x, F.Unten);
  for (int y = y0 + PN_RASTER_PIXEL; y <= F.Unten; y += PN_RASTER_PIXEL)
    lw.Linie(F.Links, y, F.Rechts, y);
  for (int y = y0 - PN_RASTER_PIXEL; y >= F.Oben; y -= PN_RASTER_PIXEL)
    lw.Linie(F.Links, y, F.Rechts, y);
}

long double Daempfungsversatz(long double laenge, long double d) {
  // The offset is laenge·D/√(1−D²), that is laenge·tan(arcsin D), so the ray makes the angle
  // arcsin D with the imaginary axis. D = 0.5 over 215 pixels gives 124 pixels. D must stay below
  // 1.
  return laenge * d / std::sqrt(1.0L - d * d);
}

long double TanGrad(int grad) {
  return std::tan(grad * std::numbers::pi_v<long double> / 180.0L);
}

// Rays of constant damping D into the upper left quadrant, rays of constant angle from the
// negative imaginary axis into the lower left one, and circles around the origin.
void Daempfungsfiguren(Leinwand& lw, int x0, int y0) {
  // Clipping keeps the long rays and the circles, up to a radius of 280 pixels, inside the field.
  // KeinClip lifts it at the end.
  lw.Clip(F.Links, F.Oben, F.Rechts + 1, F.Unten + 1);
  // Nine rays for D = 0.1..0.9, each rising 215 pixels. D = 0.9 reaches 444 pixels to the left,
  // and the clip cuts it.
  for (int d = 1; d <= 9; ++d)
    lw.Linie(x0, y0, x0 - Pixel(Daempfungsversatz(215.0L, d / 10.0L)), y0 - 215);
  // Each lower ray makes the given angle with the negative imaginary axis: its tip is
  // 215·tan(angle) to the left and 215 pixels down, so the 45° ray ends at x0 − 215.
  for (int grad : {10, 20, 30, 40, 45, 50, 60, 70, 80})
    lw.Linie(x0, y0, x0 - Pixel(215.0L * TanGrad(grad)), y0 + 215);
  const PinselStil vorher = lw.pinsel.stil;
  lw.pinsel.stil = PinselStil::Leer;
  // Circles of radius 35·j around the origin, one per grid step.
  for (int j = 1; j <= 8; ++j) {
    const int r = PN_RASTER_PIXEL * j;
    lw.Ellipse(x0 - r, y0 - r, x0 + r + 1, y0 + r + 1);
  }
  lw.pinsel.stil = vorher;
  lw.KeinClip();
}

// Whether the ray from (x0, y0) to (x1, y1) shows in the field, edges included: a ray the
// clipping takes away completely has no label, which would stand by itself beside the field.
bool StrahlImFeld(int x0, int y0, int x1, int y1) {
  // Parametric clipping of the segment x0 + t·dx, y0 + t·dy: t0 and t1 narrow the part of 0..1
  // that lies inside the field.
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  // Each edge as p·t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(x0 - F.Links), static_cast<double>(F.Rechts - x0),
                       static_cast<double>(y0 - F.Oben), static_cast<double>(F.Unten - y0)};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly inside or wholly outside it, and q alone decides
    // which.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else if (p[i] < 0.0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  // A ray that only touches the field at its start (the origin on the field's edge, the ray
  // pointing away) shows no more than that one pixel.
  return (t1 - t0) * std::hypot(dx, dy) >= 1.0;
}

void Figurenbeschriftung(Leinwand& lw, int x0, int y0) {
  // Labels for D = 0.1..0.8 sit just past the ray tips, using the offset at 225 pixels, 12 pixels
  // above the tip. D = 0.9 gets no label, and the longer "D=0.8" moves 10 pixels further left.
  for (int d = 1; d <= 8; ++d) {
    if (!StrahlImFeld(x0, y0, x0 - Pixel(Daempfungsversatz(215.0L, d / 10.0L)), y0 - 215)) continue;
    const int dx = Pixel(Daempfungsversatz(225.0L, d / 10.0L));
    if (d == 8)
      lw.TextOut(x0 - dx - 20, y0 - 227, "D=0.8");
    else
      lw.TextOut(x0 - dx - 10, y0 - 227, "0." + std::to_string(d));
  }
  // ende uses the same formula that Daempfungsfiguren draws with, so labels and the visibility
  // test match the rays.
  auto ende = [&](int grad) { return x0 - Pixel(215.0L * TanGrad(grad)); };
  auto sichtbar = [&](int grad) { return StrahlImFeld(x0, y0, ende(grad), y0 + 215); };
  // Only the 10° to 60° rays and the 45° ray get labels. The 70° and 80° rays stay bare.
  for (int grad : {10, 20, 30, 40})
    if (sichtbar(grad)) lw.TextOut(ende(grad) - 5, y0 + 215, std::to_string(grad) + "°");
  if (sichtbar(50)) lw.TextOut(ende(50) - 60, y0 + 215, "Gamma = 50°");
  // Besides being visible, the 60° ray must end right of the field's left edge before it gets its
  // label.
  if (ende(60) > F.Links && sichtbar(60)) lw.TextOut(ende(60) - 55, y0 + 215, "Gamma = 60°");
  // tan 45° is 1, so x0 − 215 is the tip of the 45° ray.
  if (sichtbar(45)) lw.TextOut(x0 - 215 - 5, y0 + 215, "45°");
}

}  // namespace

void ZeichneSEbene(TBildKontext& k, long double raster) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.gitter;
  lw.Rectangle(F.Links, F.Oben, F.Rechts + 1, F.Unten + 1);

  lw.stift.farbe = k.farben.vordergrund;
  lw.TextOut(170, 520, "FÜR REAL- UND IMAGINÄRTEIL GILT");
  // %.9e writes the spacing in scientific form with nine decimals. The unit is added only when the
  // session works with units.
  std::string text = "GITTER-RASTER =  " + Format("%.9e", raster);
  if (k.s.MitEinheiten) text += "    1 / " + k.s.einstellungen.zeiteinheit;
  lw.TextOut(170, 540, text);

  const TWertebereich& b = k.plot.Bereich;
  // The origin's pixel position uses the same linear mapping as the roots. Omega grows upward, so
  // it is subtracted from F.Unten. With sigma -11..1 the origin's x is 860.
  const int x0 = Pixel(F.Links + (0.0L - b.xmin) / (b.xmax - b.xmin) * F.Breite());
  const int y0 = Pixel(F.Unten - (0.0L - b.ymin) / (b.ymax - b.ymin) * F.Hoehe());
  // The axes are drawn in the foreground colour, then the grid and the damping figures in the grid
  // colour. The labels come last in the foreground colour, on top of them.
  Achsen(lw, x0, y0);
  lw.stift.farbe = k.farben.gitter;
  Gitter(lw, x0, y0);
  Daempfungsfiguren(lw, x0, y0);
  lw.stift.farbe = k.farben.vordergrund;
  Figurenbeschriftung(lw, x0, y0);
}

// ---- the picture -----------------------------------------------------------------

bool PnPlanbild::Rechnen(TBildKontext& k) {
  Sitzung& s = k.s;
  // Resets the view state as Zeichnen does, so a computation alone leaves plan 1 current, the
  // cursors off and no outside warning pending.
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::PnPlan;
  s.schirm.CursorAn = false;
  k.plot.Ausserhalb_gemeldet = false;
  return PnPlanRechnung(s, k.meldungen);
}

void PnPlanbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  TPlotZustand& plot = k.plot;
  Leinwand& lw = k.lw;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::PnPlan;
  s.schirm.CursorAn = false;
  plot.Ausserhalb_gemeldet = false;
  // The section is computed once for all plans with the stored spacing. Writing raster, vorgegeben
  // and programm back replaces a rejected entered spacing with the program's, and keeps both
  // spacings in the plot state.
  const TPnAusschnitt a =
      PnAusschnitt(s.ergebnis.pnplan, plot.Gitterraster_vorgegeben, plot.Gitterraster);
  plot.Gitterraster = a.raster;
  plot.Gitterraster_vorgegeben = a.vorgegeben;
  plot.Gitterraster_alles = a.programm;
  plot.Feld = F;
  // plot.Bereich must be set before ZeichneSEbene and NaechsterPNPlan, which read it for every
  // pixel mapping.
  plot.Bereich = {a.sigmaMin, a.sigmaMax, a.omegaMin, a.omegaMax};
  plot.Punkte = 0;
  PnKnoepfe(s, plot.Optionen);
  plot.Statustext.clear();

  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  ZeichneZweiteLeiste(lw, k.farben);
  Symbollegende(lw);
  const Kreisverhalten kreis = UntersuchterKreis(s);
  ZeichneKopfleiste(lw, k.farben,
                    KreisUeberschrift(kreis,
                                      "LAGE DER POL- UND NULLSTELLEN  DER ÜBERTRAGUNGS- FUNKTION  "
                                      "G ( s )   DES REGELKREISES   IN DER  s- EBENE  [ s = SIGMA "
                                      "+ j OMEGA ] ",
                                      "LAGE DER POL- UND NULLSTELLEN  IN DER  s- EBENE  VON"),
                    k.farben.vordergrund);
  s.einstellungen.Bildueberschrift = KreisUeberschrift(
      kreis, "PLAN DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN  " + KreisName(kreis));
  ZeigeVariationslegende(lw, k.farben, s, false);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);

  ZeichneSEbene(k, a.raster);
  // Only plan 1 is drawn here. Further plans come one at a time through Statusleiste and
  // ZeichneKurve.
  NaechsterPNPlan(k, 1);
}

void NaechsterPNPlan(TBildKontext& k, int kurve) {
  Sitzung& s = k.s;
  TPlotZustand& plot = k.plot;
  Leinwand& lw = k.lw;
  const TPnPlanDaten& daten = s.ergebnis.pnplan;
  // Plan numbers outside 1..anzahl draw nothing.
  if (kurve < 1 || kurve > daten.anzahl) return;
  const TPnKurve& plan = daten.Kurve(kurve);
  // Each plan draws its pen and text in its own curve colour, so the roots of different plans stay
  // apart on the shared section.
  const Farbe farbe = k.farben.Kurvenfarbe(kurve);
  const TWertebereich& b = plot.Bereich;

  Grundzustand(lw, k.farben);
  lw.stift.farbe = farbe;
  lw.schrift.farbe = farbe;

  // Roots of a multiplicity the symbols cannot show get theirs written beside the symbol, after
  // the clipping is gone so that the number stays whole at the edge.
  struct Zahl {
    int x, y, m;
  };
  std::vector<Zahl> zahlen;
  // The clip reaches 7 pixels past the field, the half-size of the largest symbol, so a root on
  // the edge shows its whole marker.
  lw.Clip(F.Links - 7, F.Oben - 7, F.Rechts + 8, F.Unten + 8);
  auto setze = [&](const TNullstellenGruppen& g, void (*marke)(Leinwand&, int, int, int)) {
    for (int i = 1; i <= g.Anzahl && i <= MAX_NULLSTELLEN; ++i) {
      const long double x = F.Links + (g.Re[i] - b.xmin) / (b.xmax - b.xmin) * F.Breite();
      const long double y = F.Unten - (g.Im[i] - b.ymin) / (b.ymax - b.ymin) * F.Hoehe();
      // Roots more than a pixel outside the field are skipped and raise the outside flag. Because
      // the test is negated, a NaN coordinate also counts as outside.
      if (!(x >= F.Links - 1 && x <= F.Rechts + 1 && y >= F.Oben - 1 && y <= F.Unten + 1)) {
        plot.Ausserhalb_gemeldet = true;
        continue;
      }
      const int m = g.Vielfachheit[i];
      marke(lw, Pixel(x), Pixel(y), m);
      // Only multiplicities above 5 need a written number, since the symbols show at most 5.
      if (m > 5) zahlen.push_back({Pixel(x), Pixel(y), m});
    }
  };
  setze(plan.nullstellen, &Nullstellenmarke);
  setze(plan.pole, &Polstellenmarke);
  lw.KeinClip();
  for (const Zahl& z : zahlen) lw.TextOut(z.x + 10, z.y - 6, std::to_string(z.m));

  // Each plan's text block sits 100 pixels below the previous one: plan 3 starts at yk = 305.
  const int yk = F.Oben + 100 * (kurve - 1);
  // Differing degrees leave |Nz − Nn| roots at infinity. They are drawn left of the field inside
  // an arc, as a pole symbol when Nz > Nn and as a zero symbol otherwise.
  if (plan.Nz != plan.Nn) {
    lw.TextOut(
        258, yk + 10,
        "BEI  S -> UNENDLICH :      " + std::to_string(std::abs(plan.Nz - plan.Nn)) + " - FACH");
    lw.Arc(F.Links - 70, yk + 8, F.Links - 24, yk + 53, F.Links - 70, yk + 30, F.Links - 24,
           yk + 30);
    if (plan.Nz > plan.Nn)
      Polstellenmarke(lw, F.Links - 47, yk + 38, 1);
    else
      Nullstellenmarke(lw, F.Links - 47, yk + 38, 1);
  }
  lw.TextOut(170, yk + 25, "ZÄHLER-GRAD  Nz = " + std::to_string(plan.Nz));
  lw.TextOut(170, yk + 42, "NENNER-GRAD  Nn = " + std::to_string(plan.Nn));
  lw.TextOut(170, yk + 59, "KONSTANTE  Q = " + Format("%.9e", plan.K_Z / plan.K_N));

  // Ausserhalb_gemeldet is reset only in Rechnen and Zeichnen. Once any plan had a root outside,
  // every later plan draws the warning as well.
  if (plot.Ausserhalb_gemeldet) {
    const Farbe rot = Rot(k.farben);
    lw.schrift.farbe = rot;
    lw.stift.farbe = rot;
    lw.TextOut(F.Links - 15, F.Unten + 32,
               "BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !");
    lw.pinsel.stil = PinselStil::Leer;
    lw.Rectangle(F.Links - 20, F.Unten + 28, F.Rechts + 55, F.Unten + 50);
  }
  Grundzustand(lw, k.farben);

  // The status text invites the next click only while plans remain. For the last or only plan it
  // is cleared.
  plot.Statustext = s.KurvenAnzahl > 1 && kurve < s.KurvenAnzahl
                        ? Einladungstext(Farbwort(k.farben), true)
                        : std::string();
}

void PnPlanbild::ZeichneKurve(TBildKontext& k, int kurve) {
  NaechsterPNPlan(k, kurve);
}

TAuftrag PnPlanbild::Knopf(TBildKontext& k, int knopf) {
  switch (knopf) {
    // With several plans, the transfer function is refused with a variation ban, and so is it when
    // the data set has variable parameters.
    case OK_BFKT1:
      if (k.s.KurvenAnzahl > 1 || k.s.ds.HatVariablenParameter())
        return TAuftrag::Variationsverbot();
      return TAuftrag::Zeige(Anzeige::Uebertragungsfunktion);
    case OK_BFKT2:
      // The 3D picture is refused only when several plans are shown.
      if (k.s.KurvenAnzahl > 1) return TAuftrag::Variationsverbot();
      return TAuftrag::Neu(Ansicht::DreiD);
    // The button labelled Gitter-Raster opens the range window for the plan.
    case OK_BXACHSE:
      return TAuftrag::Bereichsfenster(Ansicht::PnPlan, knopf);
    case OK_BVARPAR:
    case OK_BBLOCKBILD:
      return BildBasisKnopf(k, knopf);
    default:
      // The cursor and the two other range buttons are hidden in the plan.
      return TAuftrag::Nichts();
  }
}

TAuftrag PnPlanbild::Statusleiste(TBildKontext& k) {
  Sitzung& s = k.s;
  // Each click on the status bar draws one more plan until KurvenGezeichnet reaches KurvenAnzahl.
  // The returned order names the plan to draw.
  if (s.schirm.KurvenGezeichnet < s.KurvenAnzahl) {
    s.schirm.KurvenGezeichnet += 1;
    // The last plan's status bar invites no further click: "Var. Parameter " comes with it.
    if (s.schirm.KurvenGezeichnet == s.KurvenAnzahl && s.ds.HatVariablenParameter())
      k.plot.Optionen.Knopfzustand(OK_BVARPAR) = KZ_FREI;
    return TAuftrag::NaechsteKurve(Ansicht::PnPlan, s.schirm.KurvenGezeichnet);
  }
  // Once all plans are drawn, a further click frees "Var. Parameter" for several plans with
  // variable parameters and hands the button states over.
  if (s.KurvenAnzahl > 1 && s.ds.HatVariablenParameter())
    k.plot.Optionen.Knopfzustand(OK_BVARPAR) = KZ_FREI;
  return TAuftrag::KnoepfeUebernehmen();
}

}  // namespace korvane
