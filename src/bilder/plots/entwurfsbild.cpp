/*
 * Draws the design screen: a header bar, then the root locus, the open-loop Bode diagram, the step
 * response, the list of values, the slider rows and the status bar. Every part clears its own
 * fixed rectangle first, so it can also be redrawn on its own. ZeichneEntwurf draws them all in
 * that order onto a freshly cleared canvas. The locus part can be cached in a TOrtsPuffer: when
 * the locus state, section and grid match, the saved pixels and canvas state are copied back
 * instead of redrawing the branches. The closed-loop pole marks and the legend are drawn fresh on
 * every call. The other parts read only the calculator's latest result.
 */
#include "bilder/plots/entwurfsbild.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "bilder/plots/bode.h"
#include "bilder/plots/plotrahmen.h"
#include "bilder/plots/pnplan.h"
#include "bilder/plots/wurzelortbild.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

namespace {

// Sets the font to Arial at the given height and clears bold, so no earlier bold setting carries
// over.
void Schrift(Leinwand& lw, Farbe farbe, int hoehe = -11) {
  lw.schrift.name = "Arial";
  lw.schrift.hoehe = hoehe;
  lw.schrift.fett = false;
  lw.schrift.farbe = farbe;
}

// Clears a part to the window colour and frames its field.
void Teilflaeche(Leinwand& lw, const TFarbschema& f, int l, int t, int r, int b) {
  // The clip is removed first so that the fill covers the whole part even if an earlier clip was
  // left set.
  lw.KeinClip();
  lw.pinsel = LPinsel{f.hintergrund, PinselStil::Voll};
  lw.FillRect(l, t, r, b);
  lw.pinsel.stil = PinselStil::Leer;
}

void Feldrahmen(Leinwand& lw, const TFarbschema& f, const TPlotRahmen& r) {
  lw.stift = LStift{};
  lw.stift.farbe = f.vordergrund;
  lw.pinsel.stil = PinselStil::Leer;
  lw.Rectangle(r.Links, r.Oben, r.Rechts + 1, r.Unten + 1);
}

void Ueberschrift(Leinwand& lw, const TFarbschema& f, int x, int y, const std::string& text) {
  Schrift(lw, f.vordergrund, -12);
  lw.schrift.fett = true;
  lw.TextOut(x, y, text);
  lw.schrift.fett = false;
}

// A grid step of 1, 2 or 5 times a power of ten giving about `linien` lines over the span.
long double Rasterschritt(long double spanne, int linien) {
  // A span that is not positive or not finite gives step 1. Example: span 7 over 5 lines gives a
  // raw step of 1.4 and p = 1, so 2 is returned.
  if (!(spanne > 0.0L) || !std::isfinite(spanne)) return 1.0L;
  const long double roh = spanne / linien;
  const long double p = std::pow(10.0L, std::floor(std::log10(roh)));
  for (long double m : {1.0L, 2.0L, 5.0L})
    if (m * p >= roh) return m * p;
  // Reached when the raw step lies between 5p and 10p.
  return 10.0L * p;
}

// Horizontal grid lines of a field with their values on the left.
void YRaster(Leinwand& lw, const TFarbschema& f, const TPlotRahmen& r, const TWertebereich& b,
             long double schritt, const char* einheit, bool betont0) {
  // The first line is the smallest multiple of the step not below ymin; the small tolerance keeps
  // a multiple that ymin exceeds only by rounding.
  const long double erster = std::ceil(b.ymin / schritt - 1e-9L) * schritt;
  Schrift(lw, f.vordergrund, -10);
  // The upper bound is slightly relaxed so that a line lying exactly at ymax survives accumulated
  // rounding.
  for (long double y = erster; y <= b.ymax * (1.0L + 1e-12L) + 1e-12L; y += schritt) {
    const TPixel p = Abbilden(r, b, b.xmin, y);
    // Zero is detected relative to the step and printed as exactly 0, so rounding residue is never
    // shown.
    const bool null = std::fabs(y) < 1e-9L * schritt;
    lw.stift.farbe = null && betont0 ? f.gitterBetont : f.gitter;
    lw.stift.stil = null && betont0 ? StiftStil::Durchgezogen : StiftStil::Punktiert;
    lw.Linie(r.Links + 1, p.y, r.Rechts, p.y);
    const std::string t = EntwurfsZahl(null ? 0.0L : y) + einheit;
    lw.TextOut(r.Links - 4 - lw.TextWidth(t), p.y - 6, t);
  }
  lw.stift.stil = StiftStil::Durchgezogen;
}

// ---- root locus ------------------------------------------------------------------------

// The section of the locus widened to the field's shape, one scale on both axes.
TWertebereich OrtsBereich(const TWurzelort& o, const std::vector<TKomplex>& pole,
                          long double& raster) {
  // A copy of the locus with the closed-loop poles appended as extra points, so the section also
  // contains the current poles.
  TWurzelort mit = o;
  mit.nennpunkte.insert(mit.nennpunkte.end(), pole.begin(), pole.end());
  const TPnAusschnitt a = WurzelortAusschnitt(mit);
  raster = a.raster;
  TWertebereich b{a.sigmaMin, a.sigmaMax, a.omegaMin, a.omegaMax};
  const TPlotRahmen& F = ENTWURF_ORTFELD;
  // The larger of the two per-pixel scales wins. Example: a 400×200 field with spans 10 and 2
  // gives max(0.025, 0.01) = 0.025, so the y span grows to 5 around its centre.
  const long double proPixel =
      std::max((b.xmax - b.xmin) / F.Breite(), (b.ymax - b.ymin) / F.Hoehe());
  const long double mx = (b.xmin + b.xmax) / 2, my = (b.ymin + b.ymax) / 2;
  b = {mx - proPixel * F.Breite() / 2, mx + proPixel * F.Breite() / 2,
       my - proPixel * F.Hoehe() / 2, my + proPixel * F.Hoehe() / 2};
  return b;
}

void OrtsGitter(Leinwand& lw, const TFarbschema& f, const TWertebereich& b, long double raster) {
  const TPlotRahmen& F = ENTWURF_ORTFELD;
  if (!(raster > 0.0L)) return;
  // At most about 16 lines across the wider axis.
  while ((b.xmax - b.xmin) / raster > 16.0L) raster *= 2.0L;
  lw.stift.stil = StiftStil::Punktiert;
  lw.stift.farbe = f.gitter;
  // Example of the thinning above: span 100 with raster 2 doubles to 4 and then 8, giving about 12
  // lines.
  for (long double x = std::ceil(b.xmin / raster) * raster; x <= b.xmax; x += raster) {
    const TPixel p = Abbilden(F, b, x, 0.0L);
    lw.Linie(p.x, F.Oben + 1, p.x, F.Unten);
  }
  for (long double y = std::ceil(b.ymin / raster) * raster; y <= b.ymax; y += raster) {
    const TPixel p = Abbilden(F, b, 0.0L, y);
    lw.Linie(F.Links + 1, p.y, F.Rechts, p.y);
  }
  lw.stift.stil = StiftStil::Durchgezogen;
  lw.stift.farbe = f.gitterBetont;
  // Each axis is drawn only when the origin lies strictly inside the field.
  const TPixel n = Abbilden(F, b, 0.0L, 0.0L);
  if (n.x > F.Links && n.x < F.Rechts) lw.Linie(n.x, F.Oben + 1, n.x, F.Unten);
  if (n.y > F.Oben && n.y < F.Unten) lw.Linie(F.Links + 1, n.y, F.Rechts, n.y);
  Schrift(lw, f.vordergrund, -10);
  lw.TextOut(F.Links + 4, F.Unten - 14, "RASTER " + EntwurfsZahl(raster) + " 1/s");
  // The labels sit beside the axes when these are visible with room to spare; otherwise they move
  // to the field's edge.
  lw.TextOut(F.Rechts - 30, n.y > F.Oben && n.y < F.Unten - 14 ? n.y + 2 : F.Unten - 14, "SIGMA");
  lw.TextOut(n.x > F.Links && n.x < F.Rechts - 60 ? n.x + 4 : F.Links + 4, F.Oben + 2, "j OMEGA");
}

void Polmarke(Leinwand& lw, const TFarbschema& f, const TPixel& p) {
  const TPlotRahmen& F = ENTWURF_ORTFELD;
  // Marks outside the field are skipped because they are drawn without a clip.
  if (p.x < F.Links || p.x > F.Rechts || p.y < F.Oben || p.y > F.Unten) return;
  lw.stift.farbe = f.vordergrund;
  lw.pinsel = LPinsel{Rot(f), PinselStil::Voll};
  lw.Rectangle(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
  lw.pinsel.stil = PinselStil::Leer;
}

// The locus part: cleared as a whole before it is drawn.
const QRect ORT_TEIL(0, 20, 515, 320);

bool GleicherBereich(const TWertebereich& a, const TWertebereich& b) {
  // Exact comparison: the cache is reused only when the section is identical to the last one.
  return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

// Copies `teil` into `bild` with its top left corner at `ecke` (both images of the canvas's
// format, `teil` inside `bild`).
void BildEinsetzen(QImage& bild, const QImage& teil, QPoint ecke) {
  // Byte width of one row of `teil`. The copy goes row by row because scan lines can be padded,
  // and no bounds are checked.
  const qsizetype zeile = static_cast<qsizetype>(teil.width()) * (bild.depth() / 8);
  for (int y = 0; y < teil.height(); ++y)
    std::memcpy(bild.scanLine(ecke.y() + y) + static_cast<qsizetype>(ecke.x()) * (bild.depth() / 8),
                teil.constScanLine(y), static_cast<std::size_t>(zeile));
}

// Forward declaration: the function is defined after ZeichneEntwurfsOrt, which uses it.
void OrtsMarkenUndLegende(Leinwand& lw, const TFarbschema& f, const TWurzelort& o,
                          const TWertebereich& b, const std::vector<TKomplex>& pole);

}  // namespace

void ZeichneEntwurfsOrt(Leinwand& lw, const TFarbschema& f, const Entwurfsrechner& r,
                        TOrtsPuffer* puffer) {
  const TPlotRahmen& F = ENTWURF_ORTFELD;
  const TWurzelort& o = r.ort();
  const TNullstellenErgebnis& g = r.ergebnis().stabilitaet.geschlossen;
  std::vector<TKomplex> pole;
  // Closed-loop poles are taken only when the stability result is valid; its arrays are indexed
  // from 1 to Gefunden.
  if (r.ergebnis().stabilitaet.ok)
    for (int i = 1; i <= g.Gefunden; ++i) pole.emplace_back(g.Re[i], g.Im[i]);
  // The error text replaces the locus only when there are also no poles to show.
  const bool fehler = !r.ortFehler().empty() && pole.empty();
  long double raster = 1.0L;
  const TWertebereich b = fehler ? TWertebereich{} : OrtsBereich(o, pole, raster);
  // Cache hit: the buffer is valid, the locus state is the same, and the section and grid match
  // exactly.
  if (puffer && !fehler && puffer->gueltig && puffer->stand == r.ortStand() &&
      GleicherBereich(puffer->bereich, b) && puffer->raster == raster) {
    Teilflaeche(lw, f, ORT_TEIL.left(), ORT_TEIL.top(), ORT_TEIL.right() + 1,
                ORT_TEIL.bottom() + 1);
    BildEinsetzen(lw.Bild(), puffer->bild, ORT_TEIL.topLeft());
    // Restoring the pen, brush, font and pen position leaves the canvas as a full redraw would, so
    // the later parts behave the same.
    lw.stift = puffer->stift;
    lw.pinsel = puffer->pinsel;
    lw.schrift = puffer->schrift;
    lw.MoveTo(puffer->stiftX, puffer->stiftY);
    ++puffer->wiederverwendet;
    OrtsMarkenUndLegende(lw, f, o, b, pole);
    return;
  }
  // On a miss the buffer is emptied first, so an error return below leaves no stale image behind.
  if (puffer) puffer->Leeren();
  Teilflaeche(lw, f, ORT_TEIL.left(), ORT_TEIL.top(), ORT_TEIL.right() + 1, ORT_TEIL.bottom() + 1);
  std::string kopf = "WURZELORT";
  if (o.parameterOrt)
    kopf += "  ÜBER  " + SchieberName(r.entwurf(), r.ortSchieber()) + "  VON " +
            EntwurfsZahl(o.parameter.min) + " BIS " + EntwurfsZahl(o.parameter.max);
  else
    kopf += "  ÜBER  K = 0 ... UNENDLICH";
  Ueberschrift(lw, f, 5, 22, kopf);
  Feldrahmen(lw, f, F);

  if (fehler) {
    Schrift(lw, Rot(f));
    lw.TextOut(F.Links + 8, F.Oben + 20, r.ortFehler());
    return;
  }
  OrtsGitter(lw, f, b, raster);

  // The branches, thin (a branch has hundreds of points), in their colours.
  const TAstverlauf& a = o.verlauf;
  lw.Clip(F.Links + 1, F.Oben + 1, F.Rechts, F.Unten);
  for (int i = 0; i < a.Aeste(); ++i) {
    lw.stift = LStift{};
    lw.stift.farbe = Astfarbe(f, i + 1);
    bool offen = false;
    // Each branch runs over all points; a non-finite point breaks the line and the next finite one
    // starts a new stroke with MoveTo.
    for (std::size_t k = 0; k < a.punkte.size(); ++k) {
      const TKomplex s = a.punkte[k][i];
      if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) {
        offen = false;
        continue;
      }
      const TPixel p = Abbilden(F, b, s.real(), s.imag());
      if (offen)
        lw.LineTo(p.x, p.y);
      else
        lw.MoveTo(p.x, p.y);
      offen = true;
    }
  }
  lw.stift = LStift{};
  lw.KeinClip();
  lw.stift.farbe = f.vordergrund;
  // Roots that coincide are grouped, and one mark is drawn per group with its multiplicity, only
  // when it lies inside the field.
  auto symbole = [&](const std::vector<TKomplex>& w, void (*marke)(Leinwand&, int, int, int)) {
    const TNullstellenGruppen gr = WurzelnGruppieren(w);
    for (int d = 1; d <= gr.Anzahl; ++d) {
      const TPixel p = Abbilden(F, b, gr.Re[d], gr.Im[d]);
      if (p.x >= F.Links && p.x <= F.Rechts && p.y >= F.Oben && p.y <= F.Unten)
        marke(lw, p.x, p.y, gr.Vielfachheit[d]);
    }
  };
  symbole(o.pole, &Polstellenmarke);
  symbole(o.nullstellen, &Nullstellenmarke);
  // Axis crossings with the critical value.
  Schrift(lw, f.vordergrund, -10);
  // Critical values are labelled p on a parameter locus and K on a gain locus.
  const std::string name = o.parameterOrt ? "p" : "K";
  for (const TOrtspunkt& pkt : o.achsenpunkte) {
    const TPixel p = Abbilden(F, b, pkt.s.real(), pkt.s.imag());
    if (p.x < F.Links || p.x > F.Rechts || p.y < F.Oben || p.y > F.Unten) continue;
    lw.Ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
    lw.TextOut(p.x + 6, p.y - 15, name + " KRIT = " + EntwurfsZahl(pkt.wert));
  }
  // The image is saved before the closed-loop poles and legend are drawn, so these are never part
  // of the cached pixels.
  if (puffer) {
    puffer->gueltig = true;
    puffer->stand = r.ortStand();
    puffer->bereich = b;
    puffer->raster = raster;
    puffer->bild = lw.Bild().copy(ORT_TEIL);
    puffer->stift = lw.stift;
    puffer->pinsel = lw.pinsel;
    puffer->schrift = lw.schrift;
    puffer->stiftX = lw.StiftX();
    puffer->stiftY = lw.StiftY();
  }
  OrtsMarkenUndLegende(lw, f, o, b, pole);
}

namespace {

void OrtsMarkenUndLegende(Leinwand& lw, const TFarbschema& f, const TWurzelort& o,
                          const TWertebereich& b, const std::vector<TKomplex>& pole) {
  const TPlotRahmen& F = ENTWURF_ORTFELD;
  for (const TKomplex& s : pole) Polmarke(lw, f, Abbilden(F, b, s.real(), s.imag()));

  // Legend under the field.
  const int y = F.Unten + 4;
  lw.stift.farbe = f.vordergrund;
  Polstellenmarke(lw, F.Links + 5, y + 7, 1);
  Schrift(lw, f.vordergrund, -10);
  // On a parameter locus the open-loop markers instead mark the start and end of the branches.
  lw.TextOut(F.Links + 14, y, o.parameterOrt ? "ANFANG" : "POL OFFEN");
  Nullstellenmarke(lw, F.Links + 95, y + 7, 1);
  lw.TextOut(F.Links + 104, y, o.parameterOrt ? "ENDE" : "NULLST. OFFEN");
  Polmarke(lw, f, {F.Links + 200, y + 7});
  lw.TextOut(F.Links + 210, y, "POLE GESCHLOSSEN ( JETZT )");
  lw.stift.farbe = f.vordergrund;
  lw.Ellipse(F.Links + 380, y + 3, F.Links + 389, y + 12);
  lw.TextOut(F.Links + 393, y, "j-ACHSE");
}

}  // namespace

void ZeichneEntwurfsBode(Leinwand& lw, const TFarbschema& f, const TEntwurfsErgebnis& e) {
  Teilflaeche(lw, f, 515, 20, 1024, 340);
  Ueberschrift(lw, f, 520, 22, "BODE-DIAGRAMM DES OFFENEN KREISES  G(s)");
  const TPlotRahmen& FB = ENTWURF_BETRAGFELD;
  const TPlotRahmen& FP = ENTWURF_PHASENFELD;
  Feldrahmen(lw, f, FB);
  Feldrahmen(lw, f, FP);
  const Sitzung& s = *e.bode;
  const TKurvenSpeicher& k = s.kurven;
  const int n = s.ergebnis.frequenzgitter.anzahl;
  // The frames are always drawn; without a valid result or with fewer than two frequencies nothing
  // else is.
  if (!e.ok || n < 2) return;
  // Row 1 of the store holds the frequencies, which are plotted on a log10 axis; row 2 is drawn in
  // the magnitude field and row 3 in the phase field.
  const long double w0 = k.Wert(1, 1), w1 = k.Wert(1, n);
  const TRaster rb = BetragsRaster(k.Betrag.Min, k.Betrag.Max);
  const TRaster rp = PhasenRaster(k.Phase.Min, k.Phase.Max);
  const TWertebereich bb{std::log10(w0), std::log10(w1), rb.min, rb.max};
  const TWertebereich bp{std::log10(w0), std::log10(w1), rp.min, rp.max};
  // The grid steps of the full Bode diagram, doubled where its lines would crowd the small field.
  long double sb = rb.schritt, sp = rp.schritt;
  while ((bb.ymax - bb.ymin) / sb > 6.0L) sb *= 2.0L;
  while ((bp.ymax - bp.ymin) / sp > 6.0L) sp *= 2.0L;
  // Example of the doubling: 120 dB with step 10 gives 12 lines, so the step becomes 20 and 6
  // lines remain.
  YRaster(lw, f, FB, bb, sb, " dB", true);
  YRaster(lw, f, FP, bp, sp, "°", false);
  // -180° emphasised.
  for (long double ph = std::ceil((bp.ymin + 180.0L) / 360.0L) * 360.0L - 180.0L; ph <= bp.ymax;
       ph += 360.0L) {
    const TPixel p = Abbilden(FP, bp, bp.xmin, ph);
    lw.stift.farbe = f.gitterBetont;
    lw.Linie(FP.Links + 1, p.y, FP.Rechts, p.y);
  }
  // Decades.
  Schrift(lw, f.vordergrund, -10);
  // Decade lines fall at integer exponents; the tolerance keeps the end decades. Both fields share
  // the x range of bb.
  for (long double d = std::ceil(bb.xmin - 1e-9L); d <= bb.xmax + 1e-9L; d += 1.0L) {
    for (const TPlotRahmen* r : {&FB, &FP}) {
      const TPixel p = Abbilden(*r, bb, d, bb.ymin);
      lw.stift.farbe = f.gitter;
      lw.stift.stil = StiftStil::Punktiert;
      lw.Linie(p.x, r->Oben + 1, p.x, r->Unten);
      lw.stift.stil = StiftStil::Durchgezogen;
    }
    const TPixel p = Abbilden(FP, bb, d, bb.ymin);
    // Labels read 1E followed by the exponent, e.g. 1E-2.
    const std::string t = "1E" + std::to_string(static_cast<int>(std::lround(d)));
    lw.TextOut(p.x - lw.TextWidth(t) / 2, FP.Unten + 3, t);
  }
  lw.TextOut(FP.Links - 75, FP.Unten + 3, "OMEGA");

  const TKurvenAngabe angabe;
  lw.stift = LStift{};
  lw.stift.farbe = f.Kurvenfarbe(1);
  std::vector<long double> lg(n + 1);
  for (int i = 1; i <= n; ++i) lg[i] = std::log10(k.Wert(1, i));
  KurvenClipSetzen(lw, FB);
  for (int i = 2; i <= n; ++i)
    ZeichneAbschnitt(lw, FB, 0, 0, lg[i - 1], k.Wert(2, i - 1), lg[i], k.Wert(2, i), bb, i, angabe);
  KurvenClipSetzen(lw, FP);
  for (int i = 2; i <= n; ++i)
    ZeichneAbschnitt(lw, FP, 0, 0, lg[i - 1], k.Wert(3, i - 1), lg[i], k.Wert(3, i), bp, i, angabe);
  ClipZuruecksetzen(lw);

  // The crossovers: a dash-dot line through both fields, the margin as a bar from the curve to
  // 0 dB or -180°, green when it holds, red when not.
  const TStabilitaetsTest& t = e.stabilitaet;
  const TReserven& r = t.reserven;
  // Unstable gives red, and stable with open-loop right-half-plane poles gives the foreground
  // colour. Otherwise the colour is the stable-text colour for a positive margin and red
  // otherwise.
  auto farbe = [&](long double reserve) {
    if (!t.stabil) return Rot(f);
    if (t.offeneRechtePole > 0) return f.vordergrund;
    return reserve > 0.0L ? f.stabilText : Rot(f);
  };
  // Only positive frequencies inside the plotted decades get a line.
  auto senkrechte = [&](long double w) {
    if (!(w > 0.0L)) return;
    const long double x = std::log10(w);
    if (x < bb.xmin || x > bb.xmax) return;
    lw.stift.stil = StiftStil::StrichPunktPunkt;
    lw.stift.farbe = f.vordergrund;
    const int px = Abbilden(FB, bb, x, 0.0L).x;
    lw.Linie(px, FB.Oben + 1, px, FB.Unten);
    lw.Linie(px, FP.Oben + 1, px, FP.Unten);
    lw.stift.stil = StiftStil::Durchgezogen;
  };
  for (const TDurchtritt& d : r.amplitudendurchtritte) senkrechte(d.omega);
  for (const TDurchtritt& d : r.phasendurchtritte) senkrechte(d.omega);
  // The margin bars are 3 pixels wide; LStift{} below restores the defaults.
  lw.stift.breite = 3;
  if (r.phasenreserveEndlich) {
    for (const TDurchtritt& d : r.amplitudendurchtritte) {
      // Only the crossover at which the reported phase margin was found gets a bar and a label.
      if (d.omega != r.omegaPhasenreserve) continue;
      const long double x = std::log10(d.omega);
      // The −180° line of the branch the phase is on.
      const long double kritisch = d.phaseGrad - d.reserve;
      const TPixel a = Abbilden(FP, bp, x, d.phaseGrad), c = Abbilden(FP, bp, x, kritisch);
      lw.stift.farbe = farbe(d.reserve);
      // The bar is clipped to the field, and the label is kept at least 90 pixels from the right
      // edge.
      lw.Clip(FP.Links, FP.Oben, FP.Rechts + 1, FP.Unten + 1);
      lw.Linie(a.x, a.y, c.x, c.y);
      lw.KeinClip();
      Schrift(lw, lw.stift.farbe, -10);
      lw.TextOut(std::min(a.x + 5, FP.Rechts - 90), FP.Oben + 2,
                 "PHI R = " + EntwurfsZahl(PhasenreserveGerundet(d.reserve)) + "°");
    }
  }
  if (r.amplitudenreserveEndlich) {
    for (const TDurchtritt& d : r.phasendurchtritte) {
      // Likewise, only the phase crossover that gives the gain margin is drawn, as a bar to 0 dB.
      if (d.omega != r.omegaAmplitudenreserve) continue;
      const long double x = std::log10(d.omega);
      const TPixel a = Abbilden(FB, bb, x, d.betragDb), c = Abbilden(FB, bb, x, 0.0L);
      lw.stift.farbe = farbe(d.reserve);
      lw.Clip(FB.Links, FB.Oben, FB.Rechts + 1, FB.Unten + 1);
      lw.Linie(a.x, a.y, c.x, c.y);
      lw.KeinClip();
      Schrift(lw, lw.stift.farbe, -10);
      lw.TextOut(std::min(a.x + 5, FB.Rechts - 90), FB.Unten - 14,
                 "A R = " + EntwurfsZahl(d.reserve) + " dB");
    }
  }
  lw.stift = LStift{};
  Schrift(lw, f.vordergrund, -10);
  lw.TextOut(FB.Links + 4, FB.Oben + 2, "| G |");
  lw.TextOut(FP.Links + 4, FP.Unten - 14, "PHASE");
}

void ZeichneEntwurfsSprung(Leinwand& lw, const TFarbschema& f, const TEntwurfsErgebnis& e) {
  const TPlotRahmen& F = ENTWURF_ZEITFELD;
  Teilflaeche(lw, f, 0, 340, 515, 585);
  Ueberschrift(lw, f, 5, 343, "FÜHRUNGS-SPRUNGANTWORT  " + KreisFormel(Kreisverhalten::Fuehrung));
  Feldrahmen(lw, f, F);
  const Sitzung& s = *e.zeit;
  const TKurvenSpeicher& k = s.kurven;
  const int n = s.ergebnis.zeitgitter.n;
  if (!e.ok || n < 2) {
    Schrift(lw, Rot(f));
    lw.TextOut(F.Links + 8, F.Oben + 20, e.fehler);
    return;
  }
  // The y range always contains 0 and, with valid characteristic values, reaches 2 % above the
  // final value.
  long double ymin = std::min(0.0L, k.Zeitwerte.Min), ymax = std::max(0.0L, k.Zeitwerte.Max);
  const TKennwertRechnung& kw = e.kennwerte;
  const bool mitKennwerten = kw.ok && kw.endwertVorhanden && kw.werte.gueltig;
  if (mitKennwerten) ymax = std::max(ymax, kw.werte.endwert * 1.02L);
  // A flat response would give an empty range, so it is widened to a span of 1.
  if (!(ymax > ymin)) ymax = ymin + 1.0L;
  // A margin of 5 % of the span is added on each side.
  const long double rand = (ymax - ymin) * 0.05L;
  const TWertebereich b{k.Wert(1, 1), k.Wert(1, n), ymin - rand, ymax + rand};
  YRaster(lw, f, F, b, Rasterschritt(b.ymax - b.ymin, 5), "", true);
  // Time axis.
  Schrift(lw, f.vordergrund, -10);
  const long double ts = Rasterschritt(b.xmax - b.xmin, 6);
  // Time lines start at one step, not at 0; the tolerance keeps a line that falls exactly on the
  // end time.
  for (long double t = ts; t <= b.xmax * (1.0L + 1e-9L); t += ts) {
    const TPixel p = Abbilden(F, b, t, b.ymin);
    lw.stift.farbe = f.gitter;
    lw.stift.stil = StiftStil::Punktiert;
    lw.Linie(p.x, F.Oben + 1, p.x, F.Unten);
    lw.stift.stil = StiftStil::Durchgezogen;
    const std::string text = EntwurfsZahl(t);
    lw.TextOut(p.x - lw.TextWidth(text) / 2, F.Unten + 3, text);
  }
  lw.TextOut(F.Rechts - 40, F.Unten + 14, "t / s");

  if (mitKennwerten) {
    const TSprungKennwerte& w = kw.werte;
    lw.stift.farbe = f.gitterBetont;
    lw.stift.stil = StiftStil::StrichPunktPunkt;
    auto waagrecht = [&](long double y) {
      const TPixel p = Abbilden(F, b, b.xmin, y);
      if (p.y > F.Oben && p.y < F.Unten) lw.Linie(F.Links + 1, p.y, F.Rechts, p.y);
    };
    auto senkrecht = [&](long double t) {
      const TPixel p = Abbilden(F, b, t, b.ymin);
      if (p.x > F.Links && p.x < F.Rechts) lw.Linie(p.x, F.Oben + 1, p.x, F.Unten);
    };
    waagrecht(w.endwert);
    lw.stift.stil = StiftStil::Punktiert;
    // The settling band lies at ± EINSCHWINGBAND around the final value.
    waagrecht(w.endwert * (1.0L + EINSCHWINGBAND));
    waagrecht(w.endwert * (1.0L - EINSCHWINGBAND));
    lw.stift.stil = StiftStil::StrichPunktPunkt;
    senkrecht(w.t10);
    senkrecht(w.t90);
    lw.stift.farbe = Rot(f);
    senkrecht(w.einschwingzeit);
    lw.stift.stil = StiftStil::Durchgezogen;
    Schrift(lw, f.vordergrund, -10);
    const TPixel p10 = Abbilden(F, b, w.t10, b.ymin), p90 = Abbilden(F, b, w.t90, b.ymin);
    lw.TextOut(p10.x + 3, F.Unten - 28, "t10");
    lw.TextOut(p90.x + 3, F.Unten - 14, "t90");
    const TPixel pe = Abbilden(F, b, w.einschwingzeit, b.ymin);
    Schrift(lw, Rot(f), -10);
    lw.TextOut(std::min(pe.x + 3, F.Rechts - 30), F.Oben + 2, "t 2%");
    if (w.ueberschwingen) {
      // The peak is drawn at spitzenwert · endwert, so the peak value is taken relative to the
      // final value.
      const TPixel sp = Abbilden(F, b, w.spitzenzeit, w.spitzenwert * w.endwert);
      lw.stift.farbe = Rot(f);
      lw.Ellipse(sp.x - 4, sp.y - 4, sp.x + 5, sp.y + 5);
      lw.TextOut(std::min(sp.x + 8, F.Rechts - 70), std::max(sp.y - 6, F.Oben + 14),
                 "+" + EntwurfsZahl(w.ueberschwingenProzent) + " %");
    }
  }
  lw.stift = LStift{};
  lw.stift.farbe = f.Kurvenfarbe(1);
  const TKurvenAngabe angabe;
  KurvenClipSetzen(lw, F);
  for (int i = 2; i <= n; ++i)
    ZeichneAbschnitt(lw, F, 0, 0, k.Wert(1, i - 1), k.Wert(2, i - 1), k.Wert(1, i), k.Wert(2, i), b,
                     i, angabe);
  ClipZuruecksetzen(lw);
  lw.stift = LStift{};
}

void ZeichneEntwurfsWerte(Leinwand& lw, const TFarbschema& f, const TEntwurfsErgebnis& e) {
  Teilflaeche(lw, f, 515, 340, 1024, 585);
  Ueberschrift(lw, f, ENTWURF_WERTE_LINKS - 10, 343, "KENNWERTE DES ENTWURFS");
  int y = ENTWURF_WERTE_OBEN + 8;
  const std::vector<TErgebniszeile> zeilen = EntwurfsZeilen(e);
  // Rows stop at y 570. When the next row would not fit and more remain, the last visible row
  // shows "  ..." instead.
  for (std::size_t i = 0; i < zeilen.size() && y <= 570; ++i, y += 15) {
    const TErgebniszeile& z = zeilen[i];
    lw.schrift.name = "Courier";
    lw.schrift.hoehe = -12;
    lw.schrift.fett = z.art == Zeilenart::Titel;
    lw.schrift.farbe = z.art == Zeilenart::Gut        ? f.stabilText
                       : z.art == Zeilenart::Schlecht ? Rot(f)
                                                      : f.vordergrund;
    lw.TextOut(ENTWURF_WERTE_LINKS - 10, y,
               y + 15 > 570 && i + 1 < zeilen.size() ? std::string("  ...") : z.text);
  }
  lw.schrift.fett = false;
}

void ZeichneEntwurfsSchieber(Leinwand& lw, const TFarbschema& f, const TEntwurf& e, bool bereiche) {
  Teilflaeche(lw, f, 0, 585, 1024, ENTWURF_STATUS_OBEN - 2);
  lw.stift.farbe = f.vordergrund;
  lw.Linie(0, 585, 1024, 585);
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i) {
    const int y = ENTWURF_STEUERUNG_OBEN + (i - 1) * ENTWURF_ZEILENABSTAND + 5;
    Schrift(lw, f.vordergrund, -12);
    lw.TextOut(5, y, "SCHIEBER " + std::to_string(i));
    const TSchieber& s = e.schieber(i);
    // Without ranges only "log" is written; inactive sliders show "frei" and get no value.
    if (!bereiche) {
      lw.TextOut(512, y, "log");
    } else if (!s.aktiv) {
      lw.TextOut(90, y, "—  frei");
    } else {
      lw.TextOut(90, y,
                 "BEREICH  " + EntwurfsZahl(s.min) + " ... " + EntwurfsZahl(s.max) +
                     (s.logarithmisch ? "   LOGARITHMISCH" : "   LINEAR"));
    }
    if (!s.aktiv) continue;
    lw.schrift.fett = true;
    lw.TextOut(720, y, SchieberName(e, i) + " = " + EntwurfsZahl(s.wert));
    lw.schrift.fett = false;
  }
}

void ZeichneEntwurfsStatus(Leinwand& lw, const TFarbschema& f, const std::string& text) {
  lw.KeinClip();
  lw.stift = LStift{};
  lw.stift.farbe = f.vordergrund;
  lw.pinsel = LPinsel{f.statusleiste, PinselStil::Voll};
  // The status bar runs from ENTWURF_STATUS_OBEN down to y 740.
  lw.Rectangle(0, ENTWURF_STATUS_OBEN, 1024, 740);
  lw.pinsel.stil = PinselStil::Leer;
  Schrift(lw, kSchwarz, -12);
  lw.TextOut(8, ENTWURF_STATUS_OBEN + 6, text);
}

void ZeichneEntwurf(Leinwand& lw, const TFarbschema& f, const Entwurfsrechner& r,
                    const std::string& status, bool bereiche, TOrtsPuffer* puffer) {
  lw.KeinClip();
  // The whole canvas is cleared before the parts are drawn in order; the locus comes first, so its
  // cache sees the canvas state it expects.
  lw.Leeren(f.hintergrund);
  lw.stift = LStift{};
  lw.stift.farbe = f.vordergrund;
  lw.pinsel = LPinsel{f.panel, PinselStil::Voll};
  lw.Rectangle(0, 0, 1024, 20);
  lw.pinsel.stil = PinselStil::Leer;
  Schrift(lw, f.vordergrund, -12);
  lw.schrift.fett = true;
  lw.TextOut(5, 3,
             "E N T W U R F   :   G(s) MIT SCHIEBERN,  GESCHLOSSENER KREIS  " +
                 KreisFormel(Kreisverhalten::Fuehrung));
  lw.schrift.fett = false;
  ZeichneEntwurfsOrt(lw, f, r, puffer);
  ZeichneEntwurfsBode(lw, f, r.ergebnis());
  ZeichneEntwurfsSprung(lw, f, r.ergebnis());
  ZeichneEntwurfsWerte(lw, f, r.ergebnis());
  ZeichneEntwurfsSchieber(lw, f, r.entwurf(), bereiche);
  ZeichneEntwurfsStatus(lw, f, status);
}

}  // namespace korvane
