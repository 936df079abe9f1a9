// Nyquist plot and Nichols diagram: ranges, grids anchored at the axes or by the Bode steps, the
// critical point, the shared text block and the stepping through four curves.
#include "bilder/plots/ortskurve.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bilder/bildtafel/bildtafel.h"
#include "bilder/plots/nichols.h"
#include "bilder/zeichenschritte.h"

namespace korvane {
namespace {

// Columns lie every 45 px from the axis pixel, and the axis itself is skipped, as the 715 case
// shows. Only positions within 490..940 are kept, found without walking from the axis. An axis
// 4.5e11 px away therefore still yields its 11 columns. With the axis at 1000000.4, 505 =
// 1000000.4 − 22211·45, rounded. NaN yields no columns.
TEST(Rasterpositionen, VonDerAchseAusOhneSchrittweisesSuchen) {
  struct Fall {
    const char* name;
    long double achse;
    std::vector<int> soll;
  };
  const Fall faelle[] = {
      {"Achse am linken Rand", 490, {535, 580, 625, 670, 715, 760, 805, 850, 895, 940}},
      {"Achse in der Mitte", 715, {490, 535, 580, 625, 670, 760, 805, 850, 895, 940}},
      {"Achse 4.5e11 Pixel links",
       490 - 4.5e11L,
       {490, 535, 580, 625, 670, 715, 760, 805, 850, 895, 940}},
      {"Achse weit rechts, ungerundet",
       1e6L + 0.4L,
       {505, 550, 595, 640, 685, 730, 775, 820, 865, 910}},
      {"NaN", NAN, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Rasterpositionen(f.achse, 490, 940), f.soll);
  }
}

// A computed range only 0.0005 wide is widened by 1 on each side, 1..1.0005 becoming 0..2.0005. A
// 0.5-wide computed range stays as it is. An entered range replaces the computed min and max, and
// an entered empty range 3..3 is widened to 2..4.
TEST(Achsenbereich, AufweitenNurBeiSchmalenOderKaputtenBereichen) {
  struct Fall {
    const char* name;
    TBereichsvorgabe vorgabe;
    long double min, max, sollMin, sollMax;
  };
  const Fall faelle[] = {
      {"berechnet", {}, 0, 0.999L, 0, 0.999L},
      {"berechnet 0.0005 breit", {}, 1, 1.0005L, 0, 2.0005L},
      {"berechnet 0.5 breit (nicht wie Bode)", {}, -0.5L, 0, -0.5L, 0},
      {"eingegeben", {true, 5, 6}, -0.5L, 0, 5, 6},
      {"eingegeben leer", {true, 3, 3}, -0.5L, 0, 2, 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TAchsenbereich b = Achsenbereich(f.vorgabe, f.min, f.max);
    EXPECT_NEAR(b.min, f.sollMin, 1e-15L);
    EXPECT_NEAR(b.max, f.sollMax, 1e-15L);
  }
}

// These are the type numbers passed to SetzeTyp; 13 is the type the Bode tests set up as 1/(1+s).
enum : int { P_GLIED = 2, PT1 = 13 };

class Ebenenbild : public ::testing::Test {
 protected:
  Ebenenbild() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
    SetzeTyp(s.ds, 1, PT1);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(1) = 1.0L;
    s.ds.teilfkt(1).par(2) = 1.0L;
    // Six decades of 701 points from 1e-3 put point 351 exactly three decades up, at omega = 1,
    // and the last point at 1e3.
    s.ds.nfreq = 701;
    s.ds.omin = 1e-3L;
    s.ds.dekaden = 6;
  }
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }
  bool Zeichnen(Ansicht a) {
    TBildKontext k = Kontext();
    Bild* b = Bildtafel().Fuer(a);
    b->Vorbereiten(k, 0);
    return b->Erstellen(k);
  }
  TAuftrag Klick() {
    TBildKontext k = Kontext();
    const TAuftrag a = Bildtafel().Sbar_klick(k);
    // When the click asks for a curve, this helper draws it through the same view's picture, so
    // the test sees the curve as the program would.
    if (a.art == AuftragArt::Kurve) Bildtafel().Fuer(a.ansicht)->ZeichneKurve(k, a.kurve);
    return a;
  }
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y) return &t;
    return nullptr;
  }
  ::testing::AssertionResult TextIrgendwo(const std::string& text) const {
    return zeichenschritte::HatText(lw.Protokoll(), "'" + text + "'", text,
                                    [&](const Zeichenschritt& t) { return t.text == text; });
  }
  // Columns of the vertical lines over the whole field height and rows of the horizontal ones
  // over its whole width, in colour `farbe`.
  std::set<int> Spalten(Farbe farbe) const {
    std::set<int> r;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.farbe == farbe && z.x1 == z.x2 && z.y1 == 90 &&
          z.y2 == 540)
        r.insert(z.x1);
    return r;
  }
  std::set<int> Zeilen(Farbe farbe) const {
    std::set<int> r;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.farbe == farbe && z.y1 == z.y2 && z.x1 == 490 &&
          z.x2 == 940)
        r.insert(z.y1);
    return r;
  }
  int Rechtecke(int l, int t, int r, int b, Farbe farbe) const {
    int n = 0;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Rechteck && z.x1 == l && z.y1 == t && z.x2 == r &&
          z.y2 == b && z.farbe == farbe)
        ++n;
    return n;
  }
  // Four values of parameter 2 in block 1 give four curves, one per value.
  void VierKurven() {
    s.ds.varblock = 1;
    s.ds.varpar = 2;
    s.ds.varwert(1) = 0.1L;
    s.ds.varwert(2) = 0.3L;
    s.ds.varwert(3) = 0.5L;
    s.ds.varwert(4) = 1.0L;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

std::set<int> Schritte(int von, int bis, int schritt) {
  std::set<int> r;
  for (int v = von; v <= bis; v += schritt) r.insert(v);
  return r;
}

// Re at omega = 1e-3 is 1/(1+1e-6) = 0.999999000001, the right edge. Im reaches -0.5 at omega = 1,
// the bottom edge. The origin is therefore the top-left corner, and each of the 450-px sides is
// split into 10 grid steps of 45 px.
TEST_F(Ebenenbild, OrtskurvePt1) {
  ASSERT_TRUE(Zeichnen(Ansicht::Ortskurve));
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Ortskurve);
  EXPECT_EQ(plot.Feld, EBENENFELD);
  EXPECT_EQ(plot.Bereich.xmin, 0.0L);
  EXPECT_NEAR(plot.Bereich.xmax, 0.999999000001L, 1e-15L);
  EXPECT_EQ(plot.Bereich.ymin, -0.5L);
  EXPECT_EQ(plot.Bereich.ymax, 0.0L);

  // Axes on the left and top borders in the emphasised grid colour, the grid every 45 px.
  EXPECT_EQ(Spalten(farben.gitter), Schritte(535, 940, 45));
  EXPECT_EQ(Zeilen(farben.gitter), Schritte(135, 540, 45));
  EXPECT_EQ(Spalten(farben.gitterBetont), (std::set<int>{490}));
  EXPECT_EQ(Zeilen(farben.gitterBetont), (std::set<int>{90}));
  EXPECT_NE(Text("0.000", 950, 81), nullptr);
  EXPECT_NE(Text("0.000", 475, 74), nullptr);

  // The start marker near (1, 0); the point at omega = 1 at (715, 540).
  EXPECT_EQ(Rechtecke(937, 88, 944, 95, farben.Kurvenfarbe(1)), 1);
  EXPECT_EQ(s.kurven.Wert(3, 351), -0.5L);
  EXPECT_EQ(Abbilden(plot.Feld, plot.Bereich, s.kurven.Wert(2, 351), s.kurven.Wert(3, 351)),
            (TPixel{715, 540}));

  EXPECT_NE(Text("-5.000000000E-001", 370, 531), nullptr);
  EXPECT_NE(Text("0.000000000E+000", 370, 83), nullptr);
  EXPECT_NE(Text("9.999990000E-001", 895, 555), nullptr);
  // The grid distances are a tenth of each span: 0.999999/10 for the real part and 0.5/10 for the
  // imaginary part.
  EXPECT_NE(Text("        9.999990000E-002", 170, 310), nullptr);
  EXPECT_NE(Text("        5.000000000E-002", 170, 370), nullptr);
  EXPECT_NE(Text("Abstand der Gitterlinien beim Imaginärteil : ", 170, 350), nullptr);
  EXPECT_NE(Text("IM { G ( j w ) }", 400, 189), nullptr);
  EXPECT_NE(Text("RE { G ( j w ) }", 690, 555), nullptr);
  EXPECT_NE(Text("Der Beginn der Kurve bei", 170, 100), nullptr);
  EXPECT_NE(Text("die Markierung", 170, 140), nullptr);
  EXPECT_EQ(Rechtecke(297, 144, 304, 151, farben.Kurvenfarbe(1)), 1);
  EXPECT_NE(Text("von  OMEGA minimal =1.000E-003 1/sec", 170, 435), nullptr);
  EXPECT_NE(Text("bis  OMEGA maximal =1.000E+003 1/sec", 170, 455), nullptr);
  EXPECT_NE(Text("( logarithmisch äquidistante Schritte )", 170, 475), nullptr);
  EXPECT_NE(Text("ORTSKURVE    berechnet  an 701 FREQUENZPUNKTEN", 5, 586), nullptr);

  // Bfkt2 carries "Stabilitäts-Tests", as in the Bode diagram.
  const std::array<int, OPTIONSKNOEPFE> soll = {4, 4, 0, 0, 0, 4, 4, 4, 0, 4, 4};
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(plot.Optionen.Knopfzustand(knopf), soll[knopf - 1]) << KNOPFNAMEN[knopf];
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT2), "Stabilitäts-Tests");
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BYACHSE2), "Realteil-Bereich");
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BYACHSE1), "Imag.Teil-Bereich");
}

TEST_F(Ebenenbild, OrtskurveInHertzOhneEinheiten) {
  // FrequenzAchse = 1 switches the labels from j w to j 2 pi f. Without units, the "1/sec" after
  // the frequency limits is dropped.
  s.FrequenzAchse = 1;
  s.MitEinheiten = false;
  ASSERT_TRUE(Zeichnen(Ansicht::Ortskurve));
  EXPECT_NE(Text("IM { G ( j 2 pi f ) }", 380, 189), nullptr);
  EXPECT_NE(Text("RE { G ( j 2 pi f ) }", 670, 555), nullptr);
  EXPECT_NE(Text("FREQUENZ minimal  wird gekennzeichnet durch", 170, 120), nullptr);
  EXPECT_NE(Text("Die Frequenz durchläuft die Werte", 170, 415), nullptr);
  EXPECT_NE(Text("von  FREQUENZ minimal =1.000E-003", 170, 435), nullptr);
}

// A constant 2 is the single point (2, 0). The zero imaginary span becomes -1..1, so Im = 0 lies
// in the middle row 90 + 225 = 315, and the point sits at the right edge.
TEST_F(Ebenenbild, KonstanteAlsEinzelnerPunkt) {
  SetzeTyp(s.ds, 1, P_GLIED);
  s.ds.teilfkt(1).par(1) = 2.0L;
  ASSERT_TRUE(Zeichnen(Ansicht::Ortskurve));
  EXPECT_EQ(plot.Bereich.xmin, 0.0L);
  EXPECT_EQ(plot.Bereich.xmax, 2.0L);
  EXPECT_EQ(plot.Bereich.ymin, -1.0L);
  EXPECT_EQ(plot.Bereich.ymax, 1.0L);
  EXPECT_EQ(Zeilen(farben.gitterBetont), (std::set<int>{315}));
  EXPECT_EQ(Rechtecke(937, 312, 944, 319, farben.Kurvenfarbe(1)), 1);
}

TEST_F(Ebenenbild, OrtskurveMitBereichenFernAbVomUrsprung) {
  plot.OrtskurveRe = {true, 1.0L, 1.0L + 1e-9L};
  plot.OrtskurveIm = {true, 5.0L, 6.0L};
  ASSERT_TRUE(Zeichnen(Ansicht::Ortskurve));
  EXPECT_TRUE(Spalten(farben.gitterBetont).empty());
  EXPECT_TRUE(Zeilen(farben.gitterBetont).empty());
  EXPECT_FALSE(TextIrgendwo("0.000"));
  // Neither range contains 0, so there is no emphasised axis line and no "0.000" label.
  EXPECT_LE(Spalten(farben.gitter).size(), 11u);
  // y0 lies 5 spans below the field: the rows are anchored there, 45 px apart.
  EXPECT_EQ(Zeilen(farben.gitter), Schritte(90, 540, 45));
}

TEST_F(Ebenenbild, VierKurvenMitStartmarkenUndSchritten) {
  VierKurven();
  ASSERT_TRUE(Zeichnen(Ansicht::Ortskurve));
  EXPECT_NE(Text("Der Beginn der Kurven bei", 170, 100), nullptr);
  EXPECT_NE(Text("die Markierungen", 170, 140), nullptr);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(Rechtecke(297 + 12 * (k - 1), 144, 304 + 12 * (k - 1), 151, farben.Kurvenfarbe(k)), 1)
        << k;
  const std::array<int, OPTIONSKNOEPFE> soll = {4, 4, 0, 0, 0, 4, 4, 4, 4, 0, 4};
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(plot.Optionen.Knopfzustand(knopf), soll[knopf - 1]) << KNOPFNAMEN[knopf];
  // Each click must ask for the next curve by number, and the helper draws it right away.
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Klick(), TAuftrag::NaechsteKurve(Ansicht::Ortskurve, k));
    // Every curve starts near (1, 0), on the right edge just below the top: its start marker in
    // its colour.
    const bool startmarke =
        std::any_of(lw.Protokoll().begin(), lw.Protokoll().end(), [&](const Zeichenschritt& z) {
          return z.art == Zeichenschritt::Art::Rechteck && z.x1 == 937 && z.x2 == 944 &&
                 z.y1 >= 87 && z.y1 <= 88 && z.farbe == farben.Kurvenfarbe(k);
        });
    EXPECT_TRUE(startmarke);
  }
  // After the last curve the cursor is free and the status text is empty. The following click
  // takes over the buttons and frees the parameter-variation button.
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_FREI);
  EXPECT_EQ(plot.Statustext, "");
  EXPECT_EQ(Klick(), TAuftrag::KnoepfeUebernehmen());
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BVARPAR), KZ_FREI);
}

// -40..20 dB over 450 px is 7.5 px per dB. The span of 60 gives step 10 by the Bode table, so rows
// are 75 px apart and 0 dB falls at 90 + 20·7.5 = 240. -270..-90° is 2.5 px per degree. The span
// of 180 gives step 45, so columns fall at 490, 602.5 → 603, 715, 828, 940, with -180° at 715. The
// circle 708..723 is centred on (715, 240).
TEST_F(Ebenenbild, NicholsGitterUndKritischerPunkt) {
  plot.NicholsBetrag = {true, -40, 20};
  plot.NicholsPhase = {true, -270, -90};
  ASSERT_TRUE(Zeichnen(Ansicht::Nichols));
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Nichols);
  EXPECT_EQ(Zeilen(farben.gitter), (std::set<int>{540, 465, 390, 315, 240, 165, 90}));
  EXPECT_EQ(Spalten(farben.gitter), (std::set<int>{490, 603, 715, 828, 940}));
  EXPECT_NE(Text(" -40 dB", 950, 533), nullptr);
  EXPECT_NE(Text("  20 dB", 950, 83), nullptr);
  EXPECT_NE(Text("-270°", 478, 71), nullptr);
  EXPECT_NE(Text(" -90°", 928, 71), nullptr);
  // -50 dB is the first grid value below the range; it is not drawn or labelled.
  EXPECT_FALSE(TextIrgendwo(" -50 dB"));

  // The critical lines in the foreground colour and the circle around (-180°, 0 dB).
  EXPECT_EQ(Spalten(farben.vordergrund), (std::set<int>{715}));
  EXPECT_EQ(Zeilen(farben.vordergrund), (std::set<int>{240}));
  int kreise = 0;
  for (const auto& z : lw.Protokoll())
    if (z.art == Zeichenschritt::Art::Ellipse && z.x1 == 708 && z.y1 == 233 && z.x2 == 723 &&
        z.y2 == 248)
      ++kreise;
  EXPECT_EQ(kreise, 1);
  EXPECT_GE(std::count_if(lw.Protokoll().begin(), lw.Protokoll().end(),
                          [](const Zeichenschritt& z) {
                            return z.art == Zeichenschritt::Art::Text && z.text == "-180°" &&
                                   z.x1 == 703 && z.y1 == 71;
                          }),
            1);

  EXPECT_NE(Text("        " + std::string("  10.00 dB"), 170, 310), nullptr);
  EXPECT_NE(Text("        " + std::string("  45.00 °"), 170, 370), nullptr);
  EXPECT_NE(Text("Abstand der Gitterlinien beim Betrag : ", 170, 290), nullptr);
  EXPECT_NE(Text("  20.000 dB", 410, 83), nullptr);
  EXPECT_NE(Text(" -40.000 dB", 410, 531), nullptr);
  EXPECT_NE(Text("-270.000°", 470, 555), nullptr);
  EXPECT_NE(Text("  | G ( j w ) | ", 400, 189), nullptr);
  EXPECT_NE(Text(" WINKEL", 690, 555), nullptr);
  EXPECT_NE(Text("NICHOLS- DIAGRAMM    berechnet  an 701 FREQUENZPUNKTEN", 5, 586), nullptr);
  EXPECT_EQ(plot.Bereich.xmin, -270.0L);
  EXPECT_EQ(plot.Bereich.ymax, 20.0L);
}

// Each critical line is drawn only when its value lies in the range. The circle needs both lines,
// so it disappears in either case.
TEST_F(Ebenenbild, NicholsKritischeLinienNurImFeld) {
  struct Fall {
    const char* name;
    TBereichsvorgabe betrag, phase;
    bool linie180, linie0, kreis;
  };
  const Fall faelle[] = {
      {"Phase ganz über -180°", {true, -40, 20}, {true, -170, -90}, false, true, false},
      {"0 dB nicht im Bereich", {true, -40, -10}, {true, -270, -90}, true, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    lw.ProtokollLeeren();
    plot.NicholsBetrag = f.betrag;
    plot.NicholsPhase = f.phase;
    ASSERT_TRUE(Zeichnen(Ansicht::Nichols));
    EXPECT_EQ(!Spalten(farben.vordergrund).empty(), f.linie180);
    EXPECT_EQ(!Zeilen(farben.vordergrund).empty(), f.linie0);
    const bool kreis =
        std::any_of(lw.Protokoll().begin(), lw.Protokoll().end(), [](const Zeichenschritt& z) {
          return z.art == Zeichenschritt::Art::Ellipse && z.y1 < 540 && z.x2 - z.x1 == 15;
        });
    EXPECT_EQ(kreis, f.kreis);
  }
}

// Both the drawn lines and the grid computed from the stored ranges must stay within the line cap
// for ±1e10 ranges.
TEST_F(Ebenenbild, NicholsRiesigeBereicheBleibenBeiHoechstens250Linien) {
  plot.NicholsBetrag = {true, -1e10L, 1e10L};
  plot.NicholsPhase = {true, -1e10L, 1e10L};
  ASSERT_TRUE(Zeichnen(Ansicht::Nichols));
  EXPECT_LE(Zeilen(farben.gitter).size(), static_cast<std::size_t>(MAX_RASTERLINIEN));
  EXPECT_LE(Spalten(farben.gitter).size(), static_cast<std::size_t>(MAX_RASTERLINIEN));
  const TRaster r = NicholsBetragsRaster(plot.NicholsBetrag, s.kurven.Betrag);
  EXPECT_LE(Rasterlinien(r.schritt, r.min, r.max), MAX_RASTERLINIEN);
}

TEST_F(Ebenenbild, NicholsVierKurven) {
  VierKurven();
  ASSERT_TRUE(Zeichnen(Ansicht::Nichols));
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Klick(), TAuftrag::NaechsteKurve(Ansicht::Nichols, k));
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_FREI);
  EXPECT_EQ(Klick(), TAuftrag::KnoepfeUebernehmen());
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BVARPAR), KZ_FREI);
}

// Drawing either view clears the polygon flag left on from the Bode diagram. Option button
// BYACHSE2 then opens the range window of the view just drawn.
TEST_F(Ebenenbild, MenueSchaltetDenPolygonzugAb) {
  for (Ansicht a : {Ansicht::Ortskurve, Ansicht::Nichols}) {
    plot.Polygonzug = true;
    ASSERT_TRUE(Zeichnen(a));
    EXPECT_FALSE(plot.Polygonzug);
    TBildKontext k = Kontext();
    EXPECT_EQ(Bildtafel().Optionsknopf(k, OK_BYACHSE2), TAuftrag::Bereichsfenster(a, OK_BYACHSE2));
  }
}

}  // namespace
}  // namespace korvane
