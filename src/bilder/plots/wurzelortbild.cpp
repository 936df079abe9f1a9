/*
 * Draws the root locus on the same s-plane as the plan of poles and zeros. WurzelortAusschnitt
 * packs every point of interest into plan data, so that PnAusschnitt chooses the square section.
 * Zeichnen stores that section in plot.Bereich and draws the plane, the asymptotes, the coloured
 * branches with arrows, the symbols with their labels and the list of values. All drawing maps s
 * to pixels through plot.Feld and plot.Bereich, and WurzelortPunkt maps a click back. The locus is
 * a single picture with no further curves and no status bar action.
 */
#include "bilder/plots/wurzelortbild.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/ablauf/wurzelortrechnung.h"
#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

const TPlotRahmen& F = PNFELD;
constexpr long double RAD = std::numbers::pi_v<long double> / 180.0L;

// Six significant digits, the shortest form (-0.422650, 6, 1.41421e+06).
std::string Zahl(long double x) {
  // Six significant digits in general form need far fewer than 48 characters, even with the
  // exponent. A conversion error gives "?".
  char text[48];
  const auto [ende, fehler] =
      std::to_chars(text, text + sizeof text, x, std::chars_format::general, 6);
  return fehler == std::errc() ? std::string(text, ende) : std::string("?");
}

// The branches' points fill the groups of a plan's data, 22 to a group, so that the plan's own
// rule lays out the section.
TPnPlanDaten Punktdaten(const std::vector<TKomplex>& punkte) {
  TPnPlanDaten d;
  // gruppe counts the finite points taken so far and decides where each one goes.
  int gruppe = 0;
  for (const TKomplex& s : punkte) {
    if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) continue;
    // Every plan takes 2·MAX_NULLSTELLEN points. With N for MAX_NULLSTELLEN, point 0 goes to plan
    // 1's poles, point N to plan 1's zeros, and point 2N to plan 2's poles.
    const int kurve = gruppe / (2 * MAX_NULLSTELLEN) + 1;
    // Points beyond the last plan's groups are dropped and do not widen the section.
    if (kurve > TPnPlanDaten::MAX_KURVEN) break;
    TPnKurve& k = d.Kurve(kurve);
    // The group a point lands in does not change the section, since PnAusschnitt treats poles and
    // zeros alike.
    TNullstellenGruppen& g = (gruppe / MAX_NULLSTELLEN) % 2 == 0 ? k.pole : k.nullstellen;
    ++g.Anzahl;
    g.Re[g.Anzahl] = s.real();
    g.Im[g.Anzahl] = s.imag();
    g.Vielfachheit[g.Anzahl] = 1;
    // anzahl rises to the highest plan used, so PnAusschnitt reads every filled plan.
    d.anzahl = std::max(d.anzahl, kurve);
    ++gruppe;
  }
  return d;
}

const char* WertName(const TWurzelort& ort) {
  // "p" marks a locus over a parameter and "K" the gain locus. It names the value in every label.
  return ort.parameterOrt ? "p" : "K";
}

std::string ParameterName(const Sitzung& s) {
  const TTeilfunktion& b = s.ds.teilfkt(s.wurzelort.parameter.block);
  // An invalid block type gives "?" instead of a parameter text.
  return GueltigerTyp(b.typnr) ? Katalogtyp(b.typnr).partext(s.wurzelort.parameter.par)
                               : std::string("?");
}

// An arrow head at (x, y) pointing along (dx, dy).
void Pfeil(Leinwand& lw, long double x, long double y, long double dx, long double dy) {
  // A zero or NaN direction has no defined arrow, so nothing is drawn.
  const long double l = std::hypot(dx, dy);
  if (!(l > 0.0L)) return;
  const long double ux = dx / l, uy = dy / l;
  for (int seite : {-1, 1}) {
    // The two barbs are the direction turned by ±150°, 8 pixels long from the tip. For the
    // direction (1, 0) they point back to about (−6.9, ±4).
    const long double c = std::cos(150.0L * RAD), sn = seite * std::sin(150.0L * RAD);
    const long double px = ux * c - uy * sn, py = ux * sn + uy * c;
    lw.Linie(static_cast<int>(Runde(x)), static_cast<int>(Runde(y)),
             static_cast<int>(Runde(x + 8.0L * px)), static_cast<int>(Runde(y + 8.0L * py)));
  }
}

// The symbol of a breakaway point (a circle) or of an axis crossing (a diamond).
void Punktmarke(Leinwand& lw, int x, int y, bool kreis) {
  if (kreis) {
    // A circle of radius about 4. The brush is left empty afterwards.
    lw.pinsel.stil = PinselStil::Leer;
    lw.Ellipse(x - 4, y - 4, x + 5, y + 5);
    return;
  }
  lw.Linie(x, y - 5, x + 5, y);
  lw.Linie(x + 5, y, x, y + 5);
  lw.Linie(x, y + 5, x - 5, y);
  lw.Linie(x - 5, y, x, y - 5);
}

void Nennmarke(Leinwand& lw, int x, int y) {
  // The square is filled in the pen colour, and the brush is left empty for the drawing that
  // follows.
  lw.pinsel = LPinsel{lw.stift.farbe, PinselStil::Voll};
  lw.Rectangle(x - 3, y - 3, x + 4, y + 4);
  lw.pinsel.stil = PinselStil::Leer;
}

void Legende(Leinwand& lw, const TFarbschema& farben, const TWurzelort& ort) {
  ZeichneZweiteLeiste(lw, farben);
  lw.stift.farbe = farben.vordergrund;
  lw.schrift.farbe = farben.vordergrund;
  Polstellenmarke(lw, 25, 609, 1);
  // On a parameter locus the pole and zero symbols mark where branches start and end. On the gain
  // locus they mark the open-loop poles and zeros.
  lw.TextOut(38, 602, ort.parameterOrt ? "ANFANG" : "POLSTELLE");
  Nullstellenmarke(lw, 145, 609, 1);
  lw.TextOut(158, 602, ort.parameterOrt ? "ENDE" : "NULLSTELLE");
  Nennmarke(lw, 265, 609);
  lw.TextOut(275, 602, std::string(WertName(ort)) + " = " + Zahl(ort.nennwert) + "  (EINGABE)");
  Punktmarke(lw, 445, 609, true);
  lw.TextOut(455, 602, "VERZWEIGUNG");
  Punktmarke(lw, 575, 609, false);
  lw.TextOut(585, 602, "ACHSENSCHNITT");
  if (ort.mitAsymptoten) {
    lw.stift.stil = StiftStil::Punktiert;
    lw.Linie(700, 609, 730, 609);
    lw.stift.stil = StiftStil::Durchgezogen;
    lw.TextOut(738, 602, "ASYMPTOTEN");
  }
  // The arrow legend matches the arrow heads that Aeste draws along each branch.
  Pfeil(lw, 880, 609, 1, 0);
  lw.Linie(860, 609, 880, 609);
  lw.TextOut(888, 602, std::string("WACHSENDES ") + WertName(ort));
}

// The values on the left of the field, one line each, as far as there is room.
void Werteliste(Leinwand& lw, const Sitzung& s) {
  const TWurzelort& o = s.wurzelort;
  std::vector<std::string> z;
  // A parameter locus lists the parameter and its range. The gain locus lists the degrees and,
  // with asymptotes, their centroid and angles.
  if (o.parameterOrt) {
    z.push_back("PARAMETER  " + ParameterName(s) + "  IN  G" + std::to_string(o.parameter.block) +
                "(s)");
    z.push_back("VON  " + Zahl(o.parameter.min) + "  BIS  " + Zahl(o.parameter.max) +
                (o.parameter.logarithmisch ? "  LOGARITHMISCH" : "  LINEAR"));
  } else {
    z.push_back("POLE  n = " + std::to_string(o.n) + "    NULLSTELLEN  m = " + std::to_string(o.m));
    if (o.mitAsymptoten) {
      z.push_back("SCHWERPUNKT  = " + Zahl(o.schwerpunkt));
      std::string a = "ASYMPTOTEN :";
      for (long double w : o.asymptoten) a += "  " + Zahl(w) + "°";
      z.push_back(a);
    }
  }
  if (!o.verzweigungen.empty()) z.push_back("VERZWEIGUNGSPUNKTE :");
  for (const TOrtspunkt& p : o.verzweigungen)
    z.push_back("  s = " + Zahl(p.s.real()) +
                (p.s.imag() != 0.0L
                     ? (p.s.imag() > 0 ? " + j" : " - j") + Zahl(std::fabs(p.s.imag()))
                     : std::string()) +
                "    " + WertName(o) + " = " + Zahl(p.wert));
  // When the breakaway points were not computed, the list says so instead.
  if (!o.verzweigungenBerechnet) z.push_back("VERZWEIGUNGSPUNKTE : GRAD > 22");
  if (!o.achsenpunkte.empty()) z.push_back("SCHNITTE MIT DER j-ACHSE :");
  for (const TOrtspunkt& p : o.achsenpunkte)
    z.push_back("  OMEGA = " + Zahl(p.s.imag()) + "    " + WertName(o) + " KRIT = " + Zahl(p.wert));
  bool kopf = false;
  // Directions come in conjugate pairs. Only those on or above the real axis are listed, under one
  // heading added before the first.
  for (const TOrtsrichtung& r : o.richtungen) {
    if (r.s.imag() < 0.0L) continue;  // the conjugate mirrors it
    if (!kopf) z.push_back("AUS- / EINTRITTSWINKEL :");
    kopf = true;
    z.push_back(std::string(r.abfahrt ? "  POL " : "  NST ") + Zahl(r.s.real()) + " + j" +
                Zahl(r.s.imag()) + " :  " + Zahl(r.winkel) + "°");
  }
  // (505 − 105) / 16 gives 25 lines of 16 pixels. With more entries the 25th line becomes "...",
  // so 30 entries show 24 lines and then "...".
  const int zeilen = (505 - F.Oben) / 16;
  for (int i = 0; i < static_cast<int>(z.size()) && i < zeilen; ++i)
    lw.TextOut(170, F.Oben + 16 * i,
               i + 1 == zeilen && i + 1 < static_cast<int>(z.size()) ? std::string("...") : z[i]);
}

void Asymptoten(Leinwand& lw, const TFarbschema& farben, const TWurzelort& o,
                const TWertebereich& b) {
  if (!o.mitAsymptoten) return;
  // Four section widths from the centroid put the ray ends well outside the field, and the clip
  // cuts them at its edge.
  const long double weit = 4.0L * (b.xmax - b.xmin);
  const TPixel m = Abbilden(F, b, o.schwerpunkt, 0.0L);
  lw.stift.farbe = farben.vordergrund;
  lw.stift.stil = StiftStil::Punktiert;
  lw.Clip(F.Links, F.Oben, F.Rechts + 1, F.Unten + 1);
  for (long double w : o.asymptoten) {
    // Each angle in degrees becomes a point at distance weit from the centroid in that direction.
    const TPixel e =
        Abbilden(F, b, o.schwerpunkt + weit * std::cos(w * RAD), weit * std::sin(w * RAD));
    lw.Linie(m.x, m.y, e.x, e.y);
  }
  lw.stift.stil = StiftStil::Durchgezogen;
  // A small solid cross marks the centroid itself, drawn after the dotted rays.
  lw.Linie(m.x - 4, m.y, m.x + 5, m.y);
  lw.Linie(m.x, m.y - 4, m.x, m.y + 5);
  lw.KeinClip();
}

void Aeste(Leinwand& lw, const TFarbschema& farben, const TWurzelort& o, const TWertebereich& b) {
  // a.punkte[k][i] is branch i at step k, so each branch is drawn as the chain of its points over
  // all steps.
  const TAstverlauf& a = o.verlauf;
  const TKurvenAngabe angabe;
  // An arrow about every 90 pixels of branch.
  constexpr long double PFEILABSTAND = 90.0L;
  for (int i = 0; i < a.Aeste(); ++i) {
    lw.stift.farbe = Astfarbe(farben, i + 1);
    KurvenClipSetzen(lw, F);
    // Starting at half the distance puts the first arrow about 45 pixels into the branch.
    long double weg = PFEILABSTAND / 2.0L;
    for (std::size_t k = 1; k < a.punkte.size(); ++k) {
      const TKomplex p = a.punkte[k - 1][i], q = a.punkte[k][i];
      ZeichneAbschnitt(lw, F, 0, 0, p.real(), p.imag(), q.real(), q.imag(), b, static_cast<int>(k),
                       angabe);
      const long double x1 = F.Links + (p.real() - b.xmin) / (b.xmax - b.xmin) * F.Breite();
      const long double y1 = F.Unten - (p.imag() - b.ymin) / (b.ymax - b.ymin) * F.Hoehe();
      const long double x2 = F.Links + (q.real() - b.xmin) / (b.xmax - b.xmin) * F.Breite();
      const long double y2 = F.Unten - (q.imag() - b.ymin) / (b.ymax - b.ymin) * F.Hoehe();
      // Only segments that start inside the field and end at least 5 pixels within it count toward
      // the distance. Arrows therefore never sit at or past the edge, and off-field parts add
      // nothing.
      const bool innen = x2 > F.Links + 5 && x2 < F.Rechts - 5 && y2 > F.Oben + 5 &&
                         y2 < F.Unten - 5 && x1 > F.Links && x1 < F.Rechts && y1 > F.Oben &&
                         y1 < F.Unten;
      if (!innen) continue;
      weg += std::hypot(x2 - x1, y2 - y1);
      if (weg >= PFEILABSTAND) {
        weg = 0.0L;
        // The arrow head points from the previous point to the current one, along the rising step
        // index, and the distance starts again from 0.
        Pfeil(lw, x2, y2, x2 - x1, y2 - y1);
      }
    }
    ClipZuruecksetzen(lw);
  }
}

void Punkte(Leinwand& lw, const TFarbschema& farben, const TWurzelort& o, const TWertebereich& b) {
  lw.stift.farbe = farben.vordergrund;
  lw.schrift.farbe = farben.vordergrund;
  // Points up to a pixel outside the field still count as inside, with the same tolerance the plan
  // uses.
  auto innen = [](const TPixel& p) {
    return p.x >= F.Links - 1 && p.x <= F.Rechts + 1 && p.y >= F.Oben - 1 && p.y <= F.Unten + 1;
  };
  const auto gruppen = WurzelnGruppieren;
  auto symbole = [&](const std::vector<TKomplex>& w, void (*marke)(Leinwand&, int, int, int)) {
    // The roots pass through WurzelnGruppieren, whose groups carry the multiplicity each marker is
    // drawn with.
    const TNullstellenGruppen g = gruppen(w);
    for (int d = 1; d <= g.Anzahl; ++d) {
      const TPixel p = Abbilden(F, b, g.Re[d], g.Im[d]);
      if (innen(p)) marke(lw, p.x, p.y, g.Vielfachheit[d]);
    }
  };
  symbole(o.pole, &Polstellenmarke);
  symbole(o.nullstellen, &Nullstellenmarke);
  for (const TKomplex& s : o.nennpunkte) {
    const TPixel p = Abbilden(F, b, s.real(), s.imag());
    if (innen(p)) Nennmarke(lw, p.x, p.y);
  }
  auto beschriften = [&](const TOrtspunkt& pkt, const TKomplex& s, bool kreis) {
    const TPixel p = Abbilden(F, b, s.real(), s.imag());
    if (!innen(p)) return;
    Punktmarke(lw, p.x, p.y, kreis);
    // Labels go 17 pixels above points on or above the real axis and 3 pixels below points under
    // it.
    lw.TextOut(p.x + 7, p.y - (s.imag() < 0 ? -3 : 17),
               std::string(WertName(o)) + "=" + Zahl(pkt.wert));
  };
  for (const TOrtspunkt& pkt : o.verzweigungen) beschriften(pkt, pkt.s, true);
  for (const TOrtspunkt& pkt : o.achsenpunkte) {
    beschriften(pkt, pkt.s, false);
    // Axis crossings are stored once, so a crossing off the real axis is also marked at its
    // conjugate. Breakaway points are drawn only as stored.
    if (pkt.s.imag() != 0.0L) beschriften(pkt, std::conj(pkt.s), false);
  }
}

void Knoepfe(const Sitzung& s, TOptionsfeld& o) {
  // The lowest range button leads to the choice of the parameter the locus runs over; the first
  // button takes the value of a cursor read-out into the data set (usable after a click into the
  // field).
  o.Zeile({KZ_GESPERRT, 0, 0, 0, 0, 0, 0, KZ_FREI, 0, 0, KZ_FREI});
  // Clears every label from OK_BFKT2 up to but not including OK_BXACHSE, which needs those button
  // numbers to be consecutive.
  for (int knopf = OK_BFKT2; knopf < OK_BXACHSE; ++knopf) o.Beschriftung(knopf) = "";
  o.Beschriftung(OK_BFKT1) = "WERT ÜBERNEHMEN";
  o.Beschriftung(OK_BXACHSE) = "Parameter-Ort";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

}  // namespace

TPnAusschnitt WurzelortAusschnitt(const TWurzelort& o) {
  // The section covers the open-loop poles and zeros, the marked closed-loop poles, the breakaway
  // and axis points with their conjugates, and the centroid.
  std::vector<TKomplex> punkte = o.pole;
  punkte.insert(punkte.end(), o.nullstellen.begin(), o.nullstellen.end());
  punkte.insert(punkte.end(), o.nennpunkte.begin(), o.nennpunkte.end());
  for (const auto* liste : {&o.verzweigungen, &o.achsenpunkte})
    for (const TOrtspunkt& p : *liste) {
      punkte.push_back(p.s);
      punkte.push_back(std::conj(p.s));
    }
  if (o.mitAsymptoten) punkte.push_back(o.schwerpunkt);
  // A little room around the outermost points, so that their symbols and labels stay whole.
  for (TKomplex& s : punkte) s = o.mitte + (s - o.mitte) * 1.2L;
  // Points are first pushed 20% away from o.mitte: with mitte −1, a pole at −3 becomes −3.4. No
  // entered spacing is passed, so the grid step is always a twelfth of the width.
  return PnAusschnitt(Punktdaten(punkte), false, 0.0L);
}

Farbe Astfarbe(const TFarbschema& farben, int i) {
  // The first five branches, and every branch in a monochrome display, use the normal curve
  // colours.
  if (i <= 5 || !farben.farbanzeige) return farben.Kurvenfarbe(i);
  static constexpr Farbe weitere[] = {Rgb(255, 128, 0), Rgb(0, 128, 255), Rgb(160, 96, 255),
                                      Rgb(0, 176, 96),  Rgb(200, 160, 0), Rgb(255, 96, 160),
                                      Rgb(128, 64, 0),  Rgb(0, 128, 128)};
  // Later branches cycle through the eight extra colours, so branch 6 and branch 14 both get the
  // first one.
  return weitere[(i - 6) % (sizeof weitere / sizeof weitere[0])];
}

bool Wurzelortbild::Rechnen(TBildKontext& k) {
  Sitzung& s = k.s;
  s.schirm.CursorAn = false;
  // When the computation fails, the view state stays as it was, except that the cursor is off.
  if (!WurzelortRechnung(s, k.meldungen)) return false;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::Wurzelort;
  return true;
}

void Wurzelortbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  TPlotZustand& plot = k.plot;
  Leinwand& lw = k.lw;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = Ansicht::Wurzelort;
  s.schirm.CursorAn = false;

  const TWurzelort& o = s.wurzelort;
  // The section is recomputed on every draw from the locus alone. Unlike the plan, it never uses
  // an entered spacing.
  const TPnAusschnitt a = WurzelortAusschnitt(o);
  plot.Feld = F;
  plot.Bereich = {a.sigmaMin, a.sigmaMax, a.omegaMin, a.omegaMax};
  plot.Punkte = 0;
  Knoepfe(s, plot.Optionen);
  plot.Statustext.clear();

  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  Legende(lw, k.farben, o);
  const std::string kopf =
      o.parameterOrt
          ? "WURZELORTSKURVE :  POLE DES GESCHLOSSENEN KREISES  ÜBER  " + ParameterName(s) +
                "  IN TEILFUNKTION  G" + std::to_string(o.parameter.block) + "(s)"
          : std::string(
                "WURZELORTSKURVE :  POLE DES GESCHLOSSENEN KREISES   1 + K · G ( s ) = 0   "
                "FÜR  K = 0 ... UNENDLICH");
  ZeichneKopfleiste(lw, k.farben, kopf, k.farben.vordergrund);
  s.einstellungen.Bildueberschrift = "WURZELORTSKURVE";
  Grundzustand(lw, k.farben);
  {
    // The legend strip says what the marked closed-loop poles are.
    lw.stift.farbe = k.farben.vordergrund;
    // The strip is cleared with a filled background rectangle before its text. ZeichneOrtsablesung
    // later overwrites the same strip in the same way.
    lw.pinsel = LPinsel{k.farben.hintergrund, PinselStil::Voll};
    lw.Rectangle(0, 617, 1018, 634);
    lw.pinsel.stil = PinselStil::Leer;
    lw.schrift.farbe = k.farben.vordergrund;
    lw.TextOut(5, 618,
               o.parameterOrt
                   ? "DIE GEFÜLLTEN QUADRATE ZEIGEN DIE POLE BEIM PARAMETERWERT DES DATENSATZES"
                   : "DIE GEFÜLLTEN QUADRATE ZEIGEN DIE POLE DES GESCHLOSSENEN KREISES BEI  K = 1  "
                     "( KREIS WIE EINGEGEBEN )");
  }
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);

  // The plane is drawn first, then the asymptotes and the branches over them, then the symbols and
  // labels on top. Grundzustand resets the canvas between the steps.
  ZeichneSEbene(k, a.raster);
  Grundzustand(lw, k.farben);
  Asymptoten(lw, k.farben, o, plot.Bereich);
  Aeste(lw, k.farben, o, plot.Bereich);
  Grundzustand(lw, k.farben);
  Punkte(lw, k.farben, o, plot.Bereich);
  Grundzustand(lw, k.farben);
  Werteliste(lw, s);
}

bool WurzelortPunkt(const TPlotZustand& plot, int x, int y, TKomplex& s) {
  const TPlotRahmen& r = plot.Feld;
  const TWertebereich& b = plot.Bereich;
  // Clicks outside the field, or a field without width or height, give no point and leave s
  // unchanged.
  if (x < r.Links || x > r.Rechts || y < r.Oben || y > r.Unten || r.Breite() <= 0 || r.Hoehe() <= 0)
    return false;
  // The inverse of the pixel mapping: x at F.Links gives xmin and at F.Rechts gives xmax, while y
  // is measured upward from F.Unten.
  s = {b.xmin + (b.xmax - b.xmin) * (x - r.Links) / r.Breite(),
       b.ymin + (b.ymax - b.ymin) * (r.Unten - y) / r.Hoehe()};
  return true;
}

void ZeichneOrtsablesung(Leinwand& lw, const TFarbschema& farben, const TPlotZustand& plot,
                         const TWurzelort& ort, const TOrtsablesung& a) {
  Grundzustand(lw, farben);
  lw.stift.farbe = farben.vordergrund;
  // The read-out pole gets a circle of radius 5. The legend strip and the cursor line are cleared
  // and rewritten with the reading's two lines.
  const TPixel p = Abbilden(plot.Feld, plot.Bereich, a.pol.real(), a.pol.imag());
  lw.pinsel.stil = PinselStil::Leer;
  lw.Ellipse(p.x - 5, p.y - 5, p.x + 6, p.y + 6);
  lw.pinsel = LPinsel{farben.hintergrund, PinselStil::Voll};
  lw.Rectangle(0, 617, 1018, 634);
  lw.pinsel.stil = PinselStil::Leer;
  lw.schrift.farbe = farben.vordergrund;
  lw.TextOut(5, 618, OrtsablesungZeile2(a));
  LoescheCursorzeile(lw, farben);
  lw.schrift.farbe = farben.vordergrund;
  lw.TextOut(5, 634, OrtsablesungZeile1(ort, a));
  Grundzustand(lw, farben);
}

// The locus is a single picture, so there is no further curve to draw.
void Wurzelortbild::ZeichneKurve(TBildKontext&, int) {}

TAuftrag Wurzelortbild::Knopf(TBildKontext& k, int knopf) {
  if (knopf == OK_BXACHSE) return TAuftrag::Bereichsfenster(Ansicht::Wurzelort, knopf);
  // Only the range button and the block picture button react. Every other button returns an empty
  // order.
  return knopf == OK_BBLOCKBILD ? BildBasisKnopf(k, knopf) : TAuftrag::Nichts();
}

TAuftrag Wurzelortbild::Statusleiste(TBildKontext&) {
  return TAuftrag::Nichts();
}

}  // namespace korvane
