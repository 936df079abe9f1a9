/*
 * Builds the three text displays of the analyses and the marks of their results over the Bode,
 * Nyquist, Nichols and time pictures. Each display's Rechnen runs its calculation and stores the
 * result in the picture state; its Zeichnen only reads that stored result back, clears the screen
 * through Rahmen and writes it as coloured rows through Spalte. The stability and characteristics
 * displays also set the values and flags that the mark functions read later, when a picture is
 * drawn. Those functions return at once unless their flag is set and exactly one curve is shown.
 * Mark labels go through Beschriftung, which keeps them from overlapping within one field.
 */
#include "bilder/plots/analyseanzeige.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "bilder/plots/plotrahmen.h"
#include "core/ablauf/analysetexte.h"
#include "core/ablauf/frequenzkennwerte_rechnung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Row pitch in pixels; a title row after the first also gets half this pitch (9 pixels) of extra
// space above it.
constexpr int ZEILENHOEHE = 18;
constexpr int ERSTE_ZEILE = 110;
// A row must end at or above LETZTE_ZEILE, so with no titles the rows at y = 110, 128, …, 542 fit:
// 25 rows, fewer when title gaps are added.
constexpr int LETZTE_ZEILE = 565;

// Gut rows take the scheme's stable-text colour and Schlecht rows its Rot colour; titles, normal
// rows and any other kind take the foreground colour.
Farbe Zeilenfarbe(const TFarbschema& farben, Zeilenart art) {
  switch (art) {
    case Zeilenart::Gut:
      return farben.stabilText;
    case Zeilenart::Schlecht:
      return Rot(farben);
    default:
      return farben.vordergrund;
  }
}

// Lines from (x, ERSTE_ZEILE) down in the fixed-pitch font; what does not fit above the heading
// strip is left out, with "…" as the last line.
void Spalte(TBildKontext& k, int x, const std::vector<TErgebniszeile>& zeilen) {
  Leinwand& lw = k.lw;
  int y = ERSTE_ZEILE;
  for (const TErgebniszeile& z : zeilen) {
    // Once a row would cross LETZTE_ZEILE, every remaining row is dropped and the ellipsis is
    // written where that row would have gone.
    if (y + ZEILENHOEHE > LETZTE_ZEILE) {
      lw.schrift.farbe = k.farben.vordergrund;
      lw.TextOut(x, y, "   …");
      return;
    }
    // A title row on the very first row gets no gap, so the first heading is not pushed down.
    if (z.art == Zeilenart::Titel && y > ERSTE_ZEILE) y += ZEILENHOEHE / 2;
    lw.schrift.farbe = Zeilenfarbe(k.farben, z.art);
    lw.TextOut(x, y, z.text);
    y += ZEILENHOEHE;
  }
}

// The frame both displays share: cleared area with the option panel hidden, the spaced title,
// the subtitle and the double rule, the heading strip and the status text.
void Rahmen(TBildKontext& k, const char* titel, const std::string& untertitel,
            const std::string& kopfleiste, const std::string& bildueberschrift) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  s.schirm.CursorAn = false;
  s.schirm.Neuzeichnen_nach_Anzeige = true;
  k.plot.Optionen.Zeile({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The canvas goes to its base state before the clear, with a full background brush set for it,
  // and again after it, so the texts below start from the base state.
  Grundzustand(lw, k.farben);
  lw.pinsel = LPinsel{k.farben.hintergrund, PinselStil::Voll};
  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  lw.schrift.name = "Letter Gothic";
  lw.schrift.festeTeilung = true;
  lw.schrift.hoehe = -14;
  lw.TextOut(200, 55, titel);
  lw.schrift.hoehe = -12;
  lw.TextOut(10, 75, untertitel);
  lw.stift.farbe = k.farben.vordergrund;
  // Two rules two pixels apart, reaching x = 1018, form the double rule under the subtitle.
  for (int y : {95, 97}) {
    lw.MoveTo(0, y);
    lw.LineTo(1018, y);
  }
  ZeichneKopfleiste(lw, k.farben, kopfleiste, k.farben.vordergrund);
  // The picture heading is not drawn here; it is only stored in the session settings before the
  // second strip is drawn.
  s.einstellungen.Bildueberschrift = bildueberschrift;
  ZeichneZweiteLeiste(lw, k.farben);
  LoescheCursorzeile(lw, k.farben);
  // The status text carries the scheme's colour word.
  k.plot.Statustext = AnzeigeZuruecktext(Farbwort(k.farben));
}

// Mark lines stand out from the dotted grid: dash-dot-dot in the mark's colour.
void Strichlinie(Leinwand& lw, int x1, int y1, int x2, int y2, Farbe farbe) {
  // The whole pen is replaced, including width 1 and copy mode, so no pen state left by earlier
  // drawing carries into the mark.
  lw.stift = LStift{farbe, 1, StiftStil::StrichPunktPunkt, StiftModus::Kopieren};
  lw.pinsel.stil = PinselStil::Leer;
  lw.MoveTo(x1, y1);
  lw.LineTo(x2, y2);
}

// The labels of the marks in one field: each on a cleared cell of the background so that no
// curve runs through it, moved by whole rows away from the field edge until it overlaps no label
// placed before.
class Beschriftung {
 public:
  // Holds references to the context and the field, so it must not outlive either of them.
  Beschriftung(TBildKontext& k, const TPlotRahmen& feld) : k_(k), f_(feld) {}

  // Text beside column x, in the row y (the first choice), moving by `richtung` rows.
  void Setze(int x, int y, int richtung, const std::string& text, Farbe farbe) {
    Leinwand& lw = k_.lw;
    lw.schrift = LSchrift{"Arial", -11, false, farbe, false};
    // The box is 4 pixels wider than the text (the text starts 2 in) and one 14-pixel row high;
    // the rows that are tried step by this height.
    const int breite = lw.TextWidth(text) + 4, hoehe = 14;
    int l = x + 1;
    // The label goes right of the column, or left of it when it would pass the right edge, and is
    // then clamped into the field. Example: Links 100, Rechts 500, x 480, breite 60: l = 481 would
    // pass 500, so l = 419, which the clamp keeps.
    if (l + breite > f_.Rechts) l = x - 1 - breite;
    l = std::max(f_.Links + 1, std::min(l, f_.Rechts - breite));
    // Rows away from the first choice in the given direction, then in the other one.
    for (int versuch = 0; versuch < 24; ++versuch) {
      // versuch 0..11 gives rows 0..11 in richtung and versuch 12..23 gives rows −1..−12 the other
      // way, so y itself is tried first.
      const int zeile = versuch < 12 ? versuch : -(versuch - 11);
      const int o = y + richtung * zeile * hoehe;
      const Rechteck r{l, o, l + breite, o + hoehe};
      // Rows starting above the field top or ending more than one pixel below its bottom are
      // skipped; when none of the 24 rows is free, the label is not drawn at all.
      if (r.o < f_.Oben || r.u > f_.Unten + 1) continue;
      bool frei = true;
      for (const Rechteck& a : belegt_)
        if (r.l < a.r && a.l < r.r && r.o < a.u && a.o < r.u) frei = false;
      if (!frei) continue;
      // The box is recorded before drawing so later labels avoid it. It is filled with the
      // background first, which hides the lines and curves under the text.
      belegt_.push_back(r);
      lw.pinsel = LPinsel{k_.farben.hintergrund, PinselStil::Voll};
      lw.FillRect(r.l, r.o, r.r, r.u);
      // The brush is set back to empty so shapes drawn later are not filled.
      lw.pinsel.stil = PinselStil::Leer;
      lw.TextOut(r.l + 2, r.o, text);
      return;
    }
  }

 private:
  // Left, top, right and bottom in canvas pixels; the overlap test treats right and bottom as
  // exclusive.
  struct Rechteck {
    int l, o, r, u;
  };
  TBildKontext& k_;
  const TPlotRahmen& f_;
  // Boxes of the labels placed so far by this object; the list only grows, so each object covers
  // one field of one drawing.
  std::vector<Rechteck> belegt_;
};

// Column of value x in a field, or -1 when it lies outside.
int Spaltenpixel(const TPlotRahmen& f, long double xmin, long double xmax, long double x) {
  // The negated comparisons also reject NaN, and an empty or reversed range. Example: xmin 0, xmax
  // 2, x 0.5, Links 100, Breite 400: 100 + round(0.25 · 400) = 200.
  if (!(xmax > xmin) || !(x >= xmin && x <= xmax)) return -1;
  return f.Links + static_cast<int>(Runde((x - xmin) / (xmax - xmin) * f.Breite()));
}

// Rows count upward from the bottom edge, so ymin maps to f.Unten and larger values to smaller
// rows; −1 for values outside the range or an unusable range, as with columns.
int Zeilenpixel(const TPlotRahmen& f, long double ymin, long double ymax, long double y) {
  if (!(ymax > ymin) || !(y >= ymin && y <= ymax)) return -1;
  return f.Unten - static_cast<int>(Runde((y - ymin) / (ymax - ymin) * f.Hoehe()));
}

}  // namespace

std::string AnzeigeZuruecktext(const std::string& farbwort) {
  return "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
         farbwort + " RECHTECK";
}

// Nothing is stored when the test fails, so earlier results and marks stay. On success the margins
// are copied out before the whole test is moved into the picture state; the two flags set here
// choose the marks' colours in Markenfarbe.
bool Stabilitaetsanzeige::Rechnen(TBildKontext& k) {
  TStabilitaetsTest t = StabilitaetsTest(k.s.ds, k.s.zufall, k.meldungen);
  if (!t.ok) return false;
  k.plot.Reserven = t.reserven;
  k.plot.Reservenmarken = true;
  k.plot.ReservenGeschlossenStabil = t.stabil;
  // Set when offeneRechtePole is positive; while it is set, Markenfarbe stops colouring the
  // margins by their sign.
  k.plot.ReservenOffenInstabil = t.offeneRechtePole > 0;
  k.plot.Stabilitaetstest = std::move(t);
  return true;
}

void Stabilitaetsanzeige::Zeichnen(TBildKontext& k) {
  // Only the stored test is read, so drawing again repeats the same result.
  const TStabilitaetsTest& t = k.plot.Stabilitaetstest;
  Rahmen(k, STABILITAETS_TITEL,
         "O F F E N E R   K R E I S   G( s )   U N D   G E S C H L O S S E N E R   K R E I S "
         "  G( s ) / ( 1 + G( s ) )",
         // The tests belong to the open loop whatever the pictures show; the heading says so.
         UntersuchterKreis(k.s) == Kreisverhalten::Offen
             ? "STABILITÄTS-TESTS [ EXAKT AUS DEN NULLSTELLEN, OMEGA AUF 1E-12 GENAU ]"
             : "STABILITÄTS-TESTS  STETS AM OFFENEN KREIS  G(s)  [ EXAKT, OMEGA AUF 1E-12 GENAU ]",
         "STABILITÄTS-TESTS DES OFFENEN UND DES GESCHLOSSENEN KREISES");
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  // A double vertical rule at x 618 and 620, from the double rule down, splits the screen; the
  // closed-loop column starts at x 630, to the right of it.
  for (int x : {618, 620}) {
    lw.MoveTo(x, 97);
    lw.LineTo(x, 583);
  }
  lw.schrift.name = "Letter Gothic";
  lw.schrift.festeTeilung = true;
  Spalte(k, 10, OffenerKreisZeilen(t));
  Spalte(k, 630, GeschlossenerKreisZeilen(t));
  // The base state is restored so later drawing does not inherit the fixed-pitch font.
  Grundzustand(lw, k.farben);
}

// The loop under study is fixed at calculation time and kept in the result; Zeichnen reads it from
// r.kreis, so the headings match the values even if the session's choice changes afterwards.
bool Kennwertanzeige::Rechnen(TBildKontext& k) {
  const Kreisverhalten kreis = UntersuchterKreis(k.s);
  TKennwertRechnung r = SprungKennwerteRechnung(k.s.ds, k.s.zufall, k.meldungen, kreis);
  if (!r.ok) return false;
  k.plot.Kennwerte = r.werte;
  // Marks are drawn only for valid characteristics; a successful calculation with invalid values
  // still shows its text.
  k.plot.Kennwertmarken = r.werte.gueltig;
  k.plot.Kennwertrechnung = std::move(r);
  return true;
}

void Kennwertanzeige::Zeichnen(TBildKontext& k) {
  const TKennwertRechnung& r = k.plot.Kennwertrechnung;
  const Kreisverhalten kreis = r.kreis;
  Rahmen(k, KENNWERTE_TITEL,
         "E X A K T   A U F   D E R   Z E I T F U N K T I O N   ( U N A B H Ä N G I G   V O M  "
         " Z E I T G I T T E R )",
         kreis == Kreisverhalten::Offen
             ? "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT [ AUF 1E-12 GENAU ]"
             : "KENNWERTE DER " + KreisZeitUeberschrift(kreis, 2) + "  [ AUF 1E-12 GENAU ]",
         kreis == Kreisverhalten::Offen ? "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT"
                                        : "KENNWERTE DER " + KreisZeitUeberschrift(kreis, 2));
  k.lw.schrift.name = "Letter Gothic";
  k.lw.schrift.festeTeilung = true;
  Spalte(k, 10, KennwertZeilen(r));
  Grundzustand(k.lw, k.farben);
}

bool Frequenzkennwertanzeige::Rechnen(TBildKontext& k) {
  const Kreisverhalten kreis = UntersuchterKreis(k.s);
  // The stored result is replaced even when the calculation fails, and its ok flag is what this
  // function returns; this display sets no marks.
  k.plot.Frequenzkennwertrechnung =
      FrequenzkennwerteRechnung(k.s.ds, kreis, k.s.zufall, k.meldungen);
  return k.plot.Frequenzkennwertrechnung.ok;
}

void Frequenzkennwertanzeige::Zeichnen(TBildKontext& k) {
  const Kreisverhalten kreis = UntersuchterKreis(k.s);
  const TFrequenzkennwerte& w = k.plot.Frequenzkennwertrechnung;
  // Without uefkt the display names A(s) instead of the loop formula.
  const std::string formel = k.s.ds.uefkt ? KreisFormel(kreis) : std::string("A(s)");
  Rahmen(k, FREQUENZKENNWERTE_TITEL,
         "E X A K T   A U S   D E N   N U L L S T E L L E N   V O N   d | F( j OMEGA ) |² / d "
         "OMEGA",
         "FREQUENZ-KENNWERTE  " + formel + "  [ EXAKT AUS DEN NULLSTELLEN ]",
         "FREQUENZ-KENNWERTE  " + formel);
  // The first line names the function and each quantity opens a group of its own.
  std::vector<TErgebniszeile> zeilen;
  for (const std::string& text : FrequenzkennwerteZeilen(w, kreis, k.s.ds.uefkt)) {
    // A line with a leading space is an ordinary row; every other line, the first among them,
    // becomes a title with the extra gap and the foreground colour.
    zeilen.push_back({text.starts_with(" ") ? Zeilenart::Normal : Zeilenart::Titel, text});
  }
  k.lw.schrift.name = "Letter Gothic";
  k.lw.schrift.festeTeilung = true;
  Spalte(k, 10, zeilen);
  Grundzustand(k.lw, k.farben);
}

namespace {

// The colour of a margin as the display gives it: by its sign only where the sign judges it.
Farbe Markenfarbe(const TBildKontext& k, const TDurchtritt& d) {
  if (!k.plot.ReservenGeschlossenStabil) return Rot(k.farben);
  if (k.plot.ReservenOffenInstabil) return k.farben.vordergrund;
  return d.reserve > 0.0L ? k.farben.stabilText : Rot(k.farben);
}

std::string PrText(const TDurchtritt& d) {
  // The reserve is given with two decimals and the degree unit.
  return "PR = " + FormatF(d.reserve, 2) + " °";
}

std::string ArText(const TDurchtritt& d) {
  return "AR = " + FormatF(d.reserve, 2) + " dB";
}

// A small circle around a crossover point.
void Punktmarke(Leinwand& lw, int x, int y, Farbe farbe) {
  lw.stift = LStift{farbe, 1, StiftStil::Durchgezogen, StiftModus::Kopieren};
  lw.pinsel.stil = PinselStil::Leer;
  // The box runs from x−4 to x+5, so the circle lies around the point.
  lw.Ellipse(x - 4, y - 4, x + 5, y + 5);
}

}  // namespace

void ZeichneReservenmarken(TBildKontext& k) {
  // KurvenAnzahl must be exactly 1, so compared data sets, which are counted negative, also get no
  // marks.
  if (!k.plot.Reservenmarken || k.s.KurvenAnzahl != 1) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& b = k.plot.Feld;
  const TPlotRahmen& p = k.plot.Phasenfeld;
  const TWertebereich& x = k.plot.Bereich;
  auto spalte = [&](long double omega) {
    // With FrequenzAchse 1 the axis is in Hz, so omega is divided by 2π before its logarithm is
    // placed. Example: omega = 2π · 10 gives 10 Hz, which is log 1.
    const long double w =
        k.s.FrequenzAchse == 1 ? omega / (2 * std::numbers::pi_v<long double>) : omega;
    return Spaltenpixel(b, x.xmin, x.xmax, std::log10(w));
  };
  // Each field has its own label set, so labels avoid only other labels in the same field.
  Beschriftung oben(k, b), unten(k, p);
  auto marke = [&](const TDurchtritt& d, const std::string& text, bool imPhasenfeld) {
    const int sx = spalte(d.omega);
    if (sx < 0) return;
    const Farbe farbe = Markenfarbe(k, d);
    // The line crosses both fields in the mark's colour, but the label goes into only one of them.
    Strichlinie(lw, sx, b.Oben, sx, b.Unten, farbe);
    Strichlinie(lw, sx, p.Oben, sx, p.Unten, farbe);
    // The pen style goes back to solid, because Strichlinie left it at dash-dot-dot.
    lw.stift.stil = StiftStil::Durchgezogen;
    // Phase-crossover labels start 16 pixels above the phase field's bottom and move up;
    // gain-crossover labels start 3 pixels below the magnitude field's top and move down.
    if (imPhasenfeld)
      unten.Setze(sx, p.Unten - 16, -1, text, farbe);
    else
      oben.Setze(sx, b.Oben + 3, +1, text, farbe);
  };
  // Gain crossovers carry the PR text and phase crossovers the AR text. All PR labels are placed
  // first, so they get the rows that both want.
  for (const TDurchtritt& d : k.plot.Reserven.amplitudendurchtritte) marke(d, PrText(d), false);
  for (const TDurchtritt& d : k.plot.Reserven.phasendurchtritte) marke(d, ArText(d), true);
  Grundzustand(lw, k.farben);
}

void ZeichneReservenmarkenOrtskurve(TBildKontext& k) {
  if (!k.plot.Reservenmarken || k.s.KurvenAnzahl != 1) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& f = k.plot.Feld;
  const TWertebereich& r = k.plot.Bereich;
  // A collapsed or NaN range would divide by zero in px and py, so nothing is drawn.
  if (!(r.xmax > r.xmin) || !(r.ymax > r.ymin)) return;
  // px and py stay unrounded, so innen tests the exact position; values are rounded only when
  // drawn.
  auto px = [&](long double re) {
    return f.Links + (re - r.xmin) / (r.xmax - r.xmin) * f.Breite();
  };
  auto py = [&](long double im) { return f.Unten - (im - r.ymin) / (r.ymax - r.ymin) * f.Hoehe(); };
  auto innen = [&](long double x, long double y) {
    return x >= f.Links && x <= f.Rechts && y >= f.Oben && y <= f.Unten;
  };
  // Clipping covers only the circle and the cross; it is reset before the labels, which
  // Beschriftung keeps inside the field itself.
  KurvenClipSetzen(lw, f);
  // The unit circle, as a polygon of short chords clipped to the field.
  lw.stift = LStift{k.farben.gitterBetont, 1, StiftStil::StrichPunktPunkt, StiftModus::Kopieren};
  lw.pinsel.stil = PinselStil::Leer;
  constexpr int SEHNEN = 360;
  // 360 chords of 1° each. A chord is skipped only when both its ends lie outside, so a chord that
  // crosses the edge is still drawn and the clip cuts it.
  for (int i = 0; i < SEHNEN; ++i) {
    const long double a0 = 2 * std::numbers::pi_v<long double> * i / SEHNEN;
    const long double a1 = 2 * std::numbers::pi_v<long double> * (i + 1) / SEHNEN;
    const long double x0 = px(std::cos(a0)), y0 = py(std::sin(a0));
    const long double x1 = px(std::cos(a1)), y1 = py(std::sin(a1));
    if (!innen(x0, y0) && !innen(x1, y1)) continue;
    lw.MoveTo(static_cast<int>(Runde(x0)), static_cast<int>(Runde(y0)));
    lw.LineTo(static_cast<int>(Runde(x1)), static_cast<int>(Runde(y1)));
  }
  // The critical point −1.
  const long double kx = px(-1.0L), ky = py(0.0L);
  // The cross is drawn only when −1 lies in the field; its arms run 5 pixels before the point and
  // 6 after it.
  if (innen(kx, ky)) {
    const int x = static_cast<int>(Runde(kx)), y = static_cast<int>(Runde(ky));
    lw.stift = LStift{Rot(k.farben), 1, StiftStil::Durchgezogen, StiftModus::Kopieren};
    lw.MoveTo(x - 5, y - 5);
    lw.LineTo(x + 6, y + 6);
    lw.MoveTo(x - 5, y + 5);
    lw.LineTo(x + 6, y - 6);
  }
  ClipZuruecksetzen(lw);
  Beschriftung text(k, f);
  // A point outside the field gets neither circle nor label. A label starts 4 pixels right of and
  // below the point and moves down.
  auto marke = [&](long double re, long double im, const TDurchtritt& d, const std::string& t) {
    const long double x = px(re), y = py(im);
    if (!innen(x, y)) return;
    const Farbe farbe = Markenfarbe(k, d);
    const int ix = static_cast<int>(Runde(x)), iy = static_cast<int>(Runde(y));
    Punktmarke(lw, ix, iy, farbe);
    text.Setze(ix + 4, iy + 4, +1, t, farbe);
  };
  constexpr long double RAD = std::numbers::pi_v<long double> / 180.0L;
  // A gain crossover lies on the unit circle at its phase: −135° gives (−0.707, −0.707).
  for (const TDurchtritt& d : k.plot.Reserven.amplitudendurchtritte)
    marke(std::cos(d.phaseGrad * RAD), std::sin(d.phaseGrad * RAD), d, PrText(d));
  // A phase crossover lies on the negative real axis at magnitude 10^(dB/20): −6 dB gives about
  // −0.501.
  for (const TDurchtritt& d : k.plot.Reserven.phasendurchtritte)
    marke(-std::pow(10.0L, d.betragDb / 20.0L), 0.0L, d, ArText(d));
  Grundzustand(lw, k.farben);
}

void ZeichneReservenmarkenNichols(TBildKontext& k) {
  if (!k.plot.Reservenmarken || k.s.KurvenAnzahl != 1) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& f = k.plot.Feld;
  const TWertebereich& r = k.plot.Bereich;
  Beschriftung text(k, f);
  // The critical point of each crossover's turn: −180° − k·360° at 0 dB.
  auto kritisch = [&](long double phase) {
    const int x = Spaltenpixel(f, r.xmin, r.xmax, phase), y = Zeilenpixel(f, r.ymin, r.ymax, 0.0L);
    // The cross is skipped when its phase or 0 dB lies outside the field's range.
    if (x < 0 || y < 0) return;
    lw.stift = LStift{Rot(k.farben), 1, StiftStil::Durchgezogen, StiftModus::Kopieren};
    lw.MoveTo(x - 5, y - 5);
    lw.LineTo(x + 6, y + 6);
    lw.MoveTo(x - 5, y + 5);
    lw.LineTo(x + 6, y - 6);
  };
  auto marke = [&](const TDurchtritt& d, const std::string& t) {
    const int x = Spaltenpixel(f, r.xmin, r.xmax, d.phaseGrad);
    const int y = Zeilenpixel(f, r.ymin, r.ymax, d.betragDb);
    if (x < 0 || y < 0) return;
    const Farbe farbe = Markenfarbe(k, d);
    Punktmarke(lw, x, y, farbe);
    text.Setze(x + 4, y + 4, +1, t, farbe);
  };
  // All crosses are drawn before any point or label, so the background boxes of the labels cover
  // crosses beneath them.
  for (const TDurchtritt& d : k.plot.Reserven.phasendurchtritte) kritisch(d.phaseGrad);
  for (const TDurchtritt& d : k.plot.Reserven.amplitudendurchtritte)
    kritisch(d.phaseGrad - d.reserve);
  for (const TDurchtritt& d : k.plot.Reserven.amplitudendurchtritte) marke(d, PrText(d));
  for (const TDurchtritt& d : k.plot.Reserven.phasendurchtritte) marke(d, ArText(d));
  Grundzustand(lw, k.farben);
}

void ZeichneKennwertmarken(TBildKontext& k) {
  const TSprungKennwerte& w = k.plot.Kennwerte;
  // The marks are also skipped while Teilverlaeufe is set or when the stored values are invalid.
  if (!k.plot.Kennwertmarken || !w.gueltig || k.s.KurvenAnzahl != 1 || k.s.schirm.Teilverlaeufe)
    return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& f = k.plot.Feld;
  const TWertebereich& r = k.plot.Bereich;
  // The rise marks in a colour of their own (a curve colour other than the step response's).
  const Farbe anstieg = k.farben.Kurvenfarbe(3);
  // Columns and labels of the vertical lines, kept until every line is drawn.
  std::vector<std::pair<int, std::pair<std::string, Farbe>>> texte;
  auto senkrecht = [&](long double t, const std::string& text, Farbe farbe) {
    const int x = Spaltenpixel(f, r.xmin, r.xmax, t);
    if (x < 0) return;
    Strichlinie(lw, x, f.Oben, x, f.Unten, farbe);
    texte.push_back({x, {text, farbe}});
  };
  auto waagerecht = [&](long double y, Farbe farbe) {
    const int z = Zeilenpixel(f, r.ymin, r.ymax, y);
    if (z >= 0) Strichlinie(lw, f.Links, z, f.Rechts, z, farbe);
  };
  // The half-width of the band scales with the magnitude of the final value, so it keeps its width
  // for negative final values. With a final value of 0, both band lines fall on the final-value
  // line.
  const long double band = EINSCHWINGBAND * std::fabs(w.endwert);
  waagerecht(w.endwert, k.farben.vordergrund);
  waagerecht(w.endwert + band, k.farben.gitterBetont);
  waagerecht(w.endwert - band, k.farben.gitterBetont);
  senkrecht(w.t10, "t10", anstieg);
  senkrecht(w.t90, "t90", anstieg);
  // The peak time is marked only when there is overshoot.
  if (w.ueberschwingen) senkrecht(w.spitzenzeit, "T max", Rot(k.farben));
  senkrecht(w.einschwingzeit, "T ein", k.farben.stabilText);
  // Labels after all lines, so that no later line crosses an earlier label.
  Beschriftung text(k, f);
  // Every label starts 16 pixels above the field's bottom and moves up, in the order in which the
  // lines were drawn.
  for (const auto& [x, t] : texte) text.Setze(x, f.Unten - 16, -1, t.first, t.second);
  Grundzustand(lw, k.farben);
}

}  // namespace korvane
