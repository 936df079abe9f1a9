#include "bilder/plots/plotrahmen.h"

#include <cmath>
#include <cstdlib>

#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

// ---- mapping ---------------------------------------------------------------

namespace {

// Runde (half away from zero, clamped to +-PIXEL_GRENZE, NaN far outside) without its calls: every
// point of every curve passes here twice. Adding and taking away 1.5 * 2^63 rounds a long double
// below 2^62 to an integer in the current rounding mode, as the llrint in Runde does.
inline long PixelRunde(long double x) {
  if (std::isnan(x)) return PIXEL_GRENZE;
  if (x <= static_cast<long double>(-PIXEL_GRENZE)) return -PIXEL_GRENZE;
  if (x >= static_cast<long double>(PIXEL_GRENZE)) return PIXEL_GRENZE;
  const long double g = (x + 0x1.8p63L) - 0x1.8p63L;
  const long double rest = x - g;
  long r = static_cast<long>(g);
  if (rest == 0.5L && x > 0) ++r;
  if (rest == -0.5L && x < 0) --r;
  return r;
}

// One axis of a field, worked out once per curve: the widened bounds of the inside test and the
// span of the mapping, with the same operations as Innerhalb and Abbilden, so every point lands
// where they put it.
struct Achse {
  long double lo, hi;       // the bounds
  long double unten, oben;  // widened by a millionth of their size
  long double spanne;       // hi - lo
  bool abbildbar;           // span positive and finite; otherwise every point maps like NaN
  int start, pixel;         // pixel of lo (with the shift) and pixels of the span

  Achse(int start, int pixel, long double lo, long double hi)
      : lo(lo),
        hi(hi),
        unten(lo - 1e-6L * std::fabs(lo)),
        oben(hi + 1e-6L * std::fabs(hi)),
        spanne(hi - lo),
        abbildbar(spanne > 0.0L && std::isfinite(spanne)),
        start(start),
        pixel(pixel) {}

  bool Enthaelt(long double v) const { return std::isfinite(v) && unten <= v && v <= oben; }

  // The offset from lo is rounded after clamping to +-10000 and NaN maps far outside, so
  // nothing undefined reaches the integer conversion.
  int Pixel(long double v) const {
    if (!abbildbar) return start + static_cast<int>(PixelRunde(NAN));
    return start +
           static_cast<int>(PixelRunde(static_cast<long double>(pixel) * (v - lo) / spanne));
  }
};

// A field with its bounds and shift. Screen rows grow downwards, so the height enters
// negatively.
struct Abbildung {
  Achse x, y;
  Abbildung(const TPlotRahmen& r, const TWertebereich& b, int dx, int dy)
      : x(r.Links + dx, r.Rechts - r.Links, b.xmin, b.xmax),
        y(r.Unten + dy, r.Oben - r.Unten, b.ymin, b.ymax) {}
  TPixel Pixel(long double px, long double py) const { return {x.Pixel(px), y.Pixel(py)}; }
};

}  // namespace

TPixel Abbilden(const TPlotRahmen& r, const TWertebereich& b, long double x, long double y, int dx,
                int dy) {
  return Abbildung(r, b, dx, dy).Pixel(x, y);
}

bool Innerhalb(long double v, long double lo, long double hi) {
  return Achse(0, 0, lo, hi).Enthaelt(v);
}

int Markenabstand(int punkte) {
  const long m = Runde(static_cast<long double>(punkte) / 35.0L);
  return m < 1 ? 1 : static_cast<int>(m);
}

bool KurvenmarkeFaellig(int i, int markenabstand, int kurvenAnzahl, int k, bool teilkurven,
                        bool monteCarlo) {
  if (kurvenAnzahl <= 1 || teilkurven || monteCarlo) return false;
  if (markenabstand < 1 || i < markenabstand || i % markenabstand != 0) return false;
  // The n-th marker position (n from 1) belongs to curve ((n - 1) mod 4) + 1.
  return ((i / markenabstand) - 1) % 4 == k - 1;
}

// ---- curve segments ----------------------------------------------------------

namespace {

enum class Lage { Innen, Unter, Ueber, Ungueltig };

// Where v lies relative to the axis' bounds: inside (with the widened bounds), below, above, or
// not a number at all.
inline Lage LageVon(const Achse& a, long double v) {
  if (!std::isfinite(v)) return Lage::Ungueltig;
  if (a.Enthaelt(v)) return Lage::Innen;
  return v < a.lo ? Lage::Unter : Lage::Ueber;
}

// One end of a segment: where it lies and, when inside, its pixel. A curve's inner points are
// ends of two segments and are placed once for both.
struct Ende {
  long double x, y;
  Lage lx, ly;
  bool innen;
  TPixel p;
};

inline Ende Platzieren(const Abbildung& f, long double x, long double y) {
  Ende e{x, y, LageVon(f.x, x), LageVon(f.y, y), false, {}};
  // A point with a non-finite coordinate is outside in both directions: no border crossing can
  // be computed from it.
  if (e.lx == Lage::Ungueltig || e.ly == Lage::Ungueltig) e.lx = e.ly = Lage::Ungueltig;
  e.innen = e.lx == Lage::Innen && e.ly == Lage::Innen;
  if (e.innen) e.p = f.Pixel(x, y);
  return e;
}

void Abschnitt(Leinwand& lw, const TPlotRahmen& r, int dx, int dy, const Abbildung& f,
               const Ende& a, const Ende& e, const TWertebereich& b, int i,
               const TKurvenAngabe& kurve) {
  const long double x1 = a.x, y1 = a.y, x2 = e.x, y2 = e.y;
  const Lage lx1 = a.lx, ly1 = a.ly, lx2 = e.lx, ly2 = e.ly;
  const bool innen1 = a.innen, innen2 = e.innen;
  const TPixel p1 = a.p, p2 = e.p;

  if (innen2 && KurvenmarkeFaellig(i, kurve.markenabstand, kurve.kurvenAnzahl, kurve.k,
                                   kurve.teilkurven, kurve.monteCarlo))
    Kurvenmarke(lw, p2.x, p2.y, kurve.kurvenAnzahl, kurve.k);
  if (kurve.startmarke && innen1 && i == 1) Startmarke(lw, p1.x, p1.y);

  // Border crossings are interpolated on the values, then only the free coordinate is mapped.
  auto yBei = [&](long double x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  auto xBei = [&](long double y) { return x1 + (x2 - x1) * (y - y1) / (y2 - y1); };
  auto pixelY = [&](long double y) { return f.y.Pixel(y); };
  auto pixelX = [&](long double x) { return f.x.Pixel(x); };
  const int links = r.Links + dx, rechts = r.Rechts + dx;
  const int oben = r.Oben + dy, unten = r.Unten + dy;

  bool zeichnen = true;
  TPixel von = p1, bis = p2;
  if (innen1 && innen2) {
  } else if (innen2 && ly1 == Lage::Innen && lx1 == Lage::Unter) {
    von = {links, pixelY(yBei(b.xmin))};
  } else if (innen1 && ly2 == Lage::Innen && lx2 == Lage::Unter) {
    bis = {links, pixelY(yBei(b.xmin))};
  } else if (innen2 && ly1 == Lage::Innen && lx1 == Lage::Ueber) {
    von = {rechts, pixelY(yBei(b.xmax))};
  } else if (innen1 && ly2 == Lage::Innen && lx2 == Lage::Ueber) {
    bis = {rechts, pixelY(yBei(b.xmax))};
  } else if (innen2 && lx1 == Lage::Innen && ly1 == Lage::Ueber) {
    von = {pixelX(xBei(b.ymax)), oben};
  } else if (innen1 && lx2 == Lage::Innen && ly2 == Lage::Ueber) {
    bis = {pixelX(xBei(b.ymax)), oben};
  } else if (innen2 && lx1 == Lage::Innen && ly1 == Lage::Unter) {
    von = {pixelX(xBei(b.ymin)), unten};
  } else if (innen1 && lx2 == Lage::Innen && ly2 == Lage::Unter) {
    bis = {pixelX(xBei(b.ymin)), unten};
  } else {
    zeichnen = false;
  }

  lw.stift.breite = 2;
  if (zeichnen) lw.Linie(von.x, von.y, bis.x, bis.y);
  lw.stift.breite = 1;
}

}  // namespace

void ZeichneAbschnitt(Leinwand& lw, const TPlotRahmen& r, int dx, int dy, long double x1,
                      long double y1, long double x2, long double y2, const TWertebereich& b, int i,
                      const TKurvenAngabe& kurve) {
  const Abbildung f(r, b, dx, dy);
  Abschnitt(lw, r, dx, dy, f, Platzieren(f, x1, y1), Platzieren(f, x2, y2), b, i, kurve);
}

void ZeichneKurvenzug(Leinwand& lw, const TPlotRahmen& r, int dx, int dy, const long double* x,
                      const long double* y, int punkte, const TWertebereich& b,
                      const TKurvenAngabe& kurve) {
  if (punkte < 2) return;
  const Abbildung f(r, b, dx, dy);
  Ende a = Platzieren(f, x[1], y[1]);
  for (int i = 1; i < punkte; ++i) {
    const Ende e = Platzieren(f, x[i + 1], y[i + 1]);
    Abschnitt(lw, r, dx, dy, f, a, e, b, i, kurve);
    a = e;
  }
}

void Kurvenmarke(Leinwand& lw, int x, int y, int kurvenAnzahl, int k) {
  if (kurvenAnzahl <= 1 || k < 1 || k > 4) return;
  constexpr int s = 3;
  const int breite = lw.stift.breite;
  lw.stift.breite = 2;
  switch (k) {
    case 1:
      lw.MoveTo(x - s, y + s);
      lw.LineTo(x, y - s);
      lw.LineTo(x + s, y + s);
      lw.LineTo(x - s, y + s);
      break;
    case 2:
      lw.Rectangle(x - s, y - s, x + s + 1, y + s + 1);
      break;
    case 3:
      lw.MoveTo(x - s, y + s);
      lw.LineTo(x + s, y - s);
      lw.MoveTo(x - s, y - s);
      lw.LineTo(x + s, y + s);
      break;
    case 4:
      lw.Ellipse(x - s - 1, y - s - 1, x + s + 2, y + s + 2);
      break;
  }
  lw.MoveTo(x, y);
  lw.stift.breite = breite;
}

void Startmarke(Leinwand& lw, int x, int y) {
  lw.Rectangle(x - 3, y - 3, x + 4, y + 4);
  lw.Rectangle(x - 2, y - 2, x + 3, y + 3);
  lw.Rectangle(x - 1, y - 1, x + 2, y + 2);
}

void KurvenClipSetzen(Leinwand& lw, const TPlotRahmen& r) {
  lw.Clip(r.Links, r.Oben - 5, r.Rechts + 6, r.Unten + 6);
}

void ClipZuruecksetzen(Leinwand& lw) {
  lw.KeinClip();
}

// ---- colours -----------------------------------------------------------------

Farbe Rot(const TFarbschema& farben) {
  const bool schwarzWeiss = farben.hellerGrund && !farben.farbanzeige;
  return schwarzWeiss ? kSchwarz : kRot;
}

Farbe KurvenStiftfarbe(const TFarbschema& farben, int k, int kurvenAnzahl, bool monteCarlo,
                       bool polygon) {
  if (monteCarlo) {
    if (k <= 1) return farben.Kurvenfarbe(1);
    if (k <= kurvenAnzahl) return farben.monteCarloProbe;
    return Rot(farben);
  }
  if (polygon) return Rot(farben);
  return farben.Kurvenfarbe(k);
}

// ---- option panel ------------------------------------------------------------

std::vector<TKnopfSchritt> WendeKnopfzustaendeAn(const TOptionsfeld& optionen) {
  std::vector<TKnopfSchritt> schritte;
  for (int zustand : {KZ_VERSTECKT, KZ_GESPERRT, KZ_FREI})
    for (int k = 1; k <= OPTIONSKNOEPFE; ++k)
      if (optionen.Knopfzustand(k) == zustand)
        schritte.push_back({k, zustand != KZ_VERSTECKT, zustand == KZ_FREI});
  return schritte;
}

void StandardBeschriftungen(TOptionsfeld& optionen, bool cursorAn) {
  optionen.Beschriftung(OK_BVARPAR) = "Var. Parameter ";
  optionen.Beschriftung(OK_BCURSOR) = cursorAn ? "Cursor ausschalten" : "Cursor einschalten";
  optionen.Beschriftung(OK_BBLOCKBILD) = "Zum Blockbild";
}

// ---- screen layout -----------------------------------------------------------

void Grundzustand(Leinwand& lw, const TFarbschema& farben) {
  lw.stift = LStift{farben.vordergrund, 1, StiftStil::Durchgezogen, StiftModus::Kopieren};
  lw.pinsel = LPinsel{farben.hintergrund, PinselStil::Leer};
  lw.schrift = LSchrift{"Arial", -12, false, farben.vordergrund, false};
}

namespace {

// A strip: filled with the window colour and framed in the foreground colour.
void Leiste(Leinwand& lw, const TFarbschema& farben, int oben, int unten) {
  lw.stift.farbe = farben.vordergrund;
  lw.stift.breite = 1;
  lw.stift.stil = StiftStil::Durchgezogen;
  lw.pinsel = LPinsel{farben.hintergrund, PinselStil::Voll};
  lw.Rectangle(0, oben, 1018, unten);
  lw.pinsel.stil = PinselStil::Leer;
}

}  // namespace

void LoescheZeichenflaeche(Leinwand& lw, const TFarbschema& farben) {
  const LPinsel vorher = lw.pinsel;
  lw.pinsel = LPinsel{farben.hintergrund, PinselStil::Voll};
  // The field itself is (150, 49)-(1019, 583), but the strip under the option panel, the row
  // above the separator line and the rows below the strips are cleared with it: a display or the
  // block diagram writes there too, and what stayed behind would reappear in a saved or printed
  // picture (the panel only hides it on the screen) or stand where nothing covers it.
  lw.FillRect(0, 49, lw.Breite(), 584);
  lw.FillRect(0, 650, lw.Breite(), lw.Hoehe());
  lw.pinsel = vorher;
}

void ZeichneKopfleiste(Leinwand& lw, const TFarbschema& farben, const std::string& text,
                       Farbe farbe, const std::string& text2) {
  lw.stift.farbe = farben.vordergrund;
  lw.stift.breite = 1;
  lw.MoveTo(0, 584);
  lw.LineTo(1018, 584);
  Leiste(lw, farben, 585, 602);
  lw.schrift.farbe = farbe;
  lw.TextOut(5, 586, text);
  lw.schrift.farbe = farben.vordergrund;
  if (!text2.empty()) lw.TextOut(500, 586, text2);
}

void ZeichneZweiteLeiste(Leinwand& lw, const TFarbschema& farben) {
  Leiste(lw, farben, 601, 618);
}

void LoescheCursorzeile(Leinwand& lw, const TFarbschema& farben) {
  Leiste(lw, farben, 633, 650);
}

void ZeigeVariationslegende(Leinwand& lw, const TFarbschema& farben, const Sitzung& s,
                            bool mitMarken) {
  lw.schrift.farbe = farben.vordergrund;
  Leiste(lw, farben, 617, 634);
  const TDatensatz& ds = s.ds;
  if (!ds.HatVariablenParameter()) {
    lw.TextOut(5, 618,
               s.MonteCarloAktiv
                   ? "ALLE  PARAMETER  DER TEILFUNKTIONEN WERDEN  MIT  DEN  GEWÄHLTEN  "
                     "TOLERANZEN  GLEICHVERTEILT  UM  IHRE  NENNWERTE  ZUFÄLLIG  VARIIERT"
                   : "IM AKTUELLEN BEISPIEL GIBT ES   K E I N E N   VARIABLEN PARAMETER");
    return;
  }
  const TTeilfunktion& block = ds.teilfkt(ds.varblock);
  const std::string name =
      GueltigerTyp(block.typnr) ? Katalogtyp(block.typnr).partext(ds.varpar) : std::string();
  lw.TextOut(5, 618,
             "VAR. PARAMETER > " + name + " <  IN TEILFUNKTION  > " + (ds.uefkt ? "G" : "A") +
                 std::to_string(ds.varblock) + "(s)" + " < : ");
  for (int k = 1; k <= VARWERTE; ++k) {
    lw.schrift.farbe = farben.Kurvenfarbe(k);
    lw.stift.farbe = farben.Kurvenfarbe(k);
    if (mitMarken) Kurvenmarke(lw, 405 + 160 * (k - 1), 625, s.KurvenAnzahl, k);
    lw.TextOut(420 + 160 * (k - 1), 618, Format("%.7e", ds.varwert(k)));
  }
  lw.schrift.farbe = farben.vordergrund;
  lw.stift.farbe = farben.vordergrund;
}

// ---- status bar --------------------------------------------------------------

const std::string& Farbwort(const TFarbschema& farben) {
  return farben.Farbwort();
}

std::string Einladungstext(const std::string& farbwort, bool pnPlan) {
  return std::string(pnPlan ? "                     UM DEN NÄCHSTEN PN-PLAN ZU ZEICHNEN KLICKEN "
                              "SIE MIT DER MAUS IN DIESEM "
                            : "                     UM DEN NÄCHSTEN VERLAUF ZU ZEICHNEN KLICKEN "
                              "SIE MIT DER MAUS IN DIESEM ") +
         farbwort + " RECHTECK";
}

std::string Zuruecktext(const std::string& farbwort) {
  return "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
         farbwort + " RECHTECK";
}

TNachKurve StatusNachKurve(int k, int kurvenAnzahl, bool teilkurven, const std::string& farbwort) {
  const int n = std::abs(kurvenAnzahl);
  TNachKurve ergebnis;
  if (n > 1 && k < n) ergebnis.statustext = Einladungstext(farbwort);
  if (k == n && k > 1) {
    if (teilkurven)
      ergebnis.statustext = Zuruecktext(farbwort);
    else
      ergebnis.cursorFrei = true;
  }
  return ergebnis;
}

}  // namespace korvane
