// Bode diagram: grid steps and first values, grid lines inside their fields, the frequency grid,
// headings, the polygon switch and the stepping over both fields.
#include "bilder/plots/bode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "bilder/bildtafel/bildtafel.h"

namespace korvane {
namespace {

// Each row gives a span and the expected magnitude and phase steps, placed just below, on and just
// above a boundary. The two steps switch differently at the same span. At a span of exactly 50 the
// magnitude step is still 5 and only 50.01 gives 10. The phase step already becomes 10 at 50. So
// the magnitude step grows only strictly above 50, 100 and 400, while the phase step grows at 50,
// 100, 180, 450 and 900 themselves.
TEST(Rasterschritte, Tabellen) {
  struct Fall {
    long double spanne, betrag, phase;
  };
  const Fall faelle[] = {
      {3, 1, 1},         {3.001L, 5, 5}, {49.99L, 5, 5},    {50, 5, 10},       {50.01L, 10, 10},
      {99.99L, 10, 10},  {100, 10, 20},  {100.01L, 20, 20}, {179.99L, 20, 20}, {180, 20, 45},
      {200, 20, 45},     {400, 40, 45},  {400.01L, 50, 45}, {449.99L, 50, 45}, {450, 50, 90},
      {899.99L, 50, 90}, {900, 50, 180},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.spanne));
    EXPECT_EQ(BetragsRasterschritt(f.spanne), f.betrag);
    EXPECT_EQ(PhasenRasterschritt(f.spanne), f.phase);
  }
}

// In these cases the first grid value always lies below min. When min is a multiple of the step,
// it goes one whole step lower: -60 with step 10 gives -70, and -270 with step 45 gives -315.
// Otherwise it is the next multiple down: -89.9427 with step 10 gives -90. The 3.2..3.4 case is
// widened before the grid is laid, so its first value does not follow from 3.2.
TEST(Rasterschritte, ErsteWerteUndObergrenze) {
  struct Fall {
    const char* name;
    bool phase;
    long double min, max;
    long double schritt, erster;
  };
  const Fall faelle[] = {
      {"Betrag -60..20", false, -60, 20, 10, -70},
      {"Phase -270..0", true, -270, 0, 45, -315},
      {"PT1 Betrag", false, -60.0000043L, -4.34e-6L, 10, -70},
      {"PT1 Phase", true, -89.9427L, -0.0573L, 10, -90},
      {"schmal aufgeweitet", false, 3.2L, 3.4L, 1, 1},
      {"riesiger Bereich", false, -1e10L, 1e10L, 1e8L, -1e10L - 1e8L},
      {"riesige Phase", true, 0, 1e9L, 5e6L, -5e6L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TRaster r = f.phase ? PhasenRaster(f.min, f.max) : BetragsRaster(f.min, f.max);
    EXPECT_EQ(r.schritt, f.schritt);
    EXPECT_EQ(r.erster, f.erster);
    // Even the ±1e10 range must stay within the line cap, which is why its step grows to 1e8.
    EXPECT_LE(Rasterlinien(r.schritt, r.min, r.max), MAX_RASTERLINIEN);
  }
}

// Each test starts from the session's start values, a canvas cleared to the background colour with
// recording on, and block 1 set to type 13 with parameter 2 = 1. Tests then set their ranges on
// `plot` before drawing.
class Bodebild : public ::testing::Test {
 protected:
  Bodebild() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
    SetzeTyp(s.ds, 1, 13);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(2) = 1.0L;
  }
  // The context holds the fixture's own members, so drawing writes its results straight into s,
  // plot, lw and meldungen for the checks.
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }
  // One status-bar click through the table of pictures.
  TAuftrag Sbar() {
    TBildKontext k = Kontext();
    return Bildtafel().Sbar_klick(k);
  }
  bool Zeichnen() {
    TBildKontext k = Kontext();
    // The qualification is needed because inside this fixture the bare name Bodebild means the
    // fixture class itself.
    return korvane::Bodebild().Erstellen(k);
  }
  // Rows of the horizontal lines from x1 to x2 in colour `farbe`.
  std::set<int> Zeilen(int x1, int x2, Farbe farbe) const {
    std::set<int> r;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.x1 == x1 && z.x2 == x2 && z.y1 == z.y2 &&
          z.farbe == farbe)
        r.insert(z.y1);
    return r;
  }
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y) return &t;
    return nullptr;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

TEST_F(Bodebild, GitterNurInnerhalbDerFelder) {
  plot.BodeBetrag = {true, -60, 20};
  plot.BodePhase = {true, -270, 0};
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(Zeilen(240, 940, farben.gitter),
            (std::set<int>{70, 101, 164, 195, 226, 258, 289, 320}));
  EXPECT_EQ(Zeilen(240, 940, farben.gitterBetont), (std::set<int>{133})) << "0 dB";
  EXPECT_EQ(Zeilen(240, 945, farben.gitter), (std::set<int>{350, 387, 423, 460, 497, 533, 570}));
  EXPECT_EQ(Zeilen(240, 945, farben.gitterBetont), (std::set<int>{133, 497})) << "0 dB, -180°";
  EXPECT_NE(Text("  -50", 960, 283), nullptr);
  EXPECT_NE(Text(" -270", 960, 564), nullptr);
  // The -315° line is the first grid value one step below the range; it lies outside the field and
  // gets no label.
  EXPECT_EQ(Text(" -315", 960, 601 - 6), nullptr);
  EXPECT_NE(Text("  20.000", 180, 65), nullptr);
  EXPECT_NE(Text(" -60.000", 180, 312), nullptr);
  EXPECT_NE(Text("1.000E-003", 220, 327), nullptr);
  EXPECT_NE(Text("1.000E+003", 900, 327), nullptr);
  EXPECT_NE(Text("OMEGA   in  1 / sec", 490, 328), nullptr);

  // Decade lines emphasised, the eight lines between them in the grid colour.
  std::set<int> dekaden;
  // Six decades from 1e-3 to 1e3 over the 700 px from 240 to 940 give about 116.7 px per decade.
  // The decade lines therefore fall at 240, 357, 473, … 940.
  for (const auto& z : lw.Protokoll())
    if (z.art == Zeichenschritt::Art::Linie && z.y1 == 70 && z.y2 == 325 &&
        z.farbe == farben.gitterBetont)
      dekaden.insert(z.x1);
  EXPECT_EQ(dekaden, (std::set<int>{240, 357, 473, 590, 707, 823, 940}));
  EXPECT_EQ(lw.Pixel(357, 210), farben.gitterBetont);
  // Column 275 is 240 + log10(2)·116.7 ≈ 275, the line for twice the first decade value.
  EXPECT_EQ(lw.Pixel(275, 210), farben.gitter);
  EXPECT_EQ(lw.Pixel(300, 610), farben.hintergrund) << "nothing in the second strip";
}

// The grid labels right of both fields stand at least a text height apart, however wide the
// range: a 933-dB span puts its grid lines 13 pixels apart, and 0 dB keeps its label.
TEST_F(Bodebild, GitterbeschriftungenUeberdeckenSichNicht) {
  struct Fall {
    const char* name;
    long double betragMin, betragMax, phaseMin, phaseMax;
    bool mitNull;
  };
  const Fall faelle[] = {
      {"933 dB", -900, 33, -270, 0, true},
      {"weiter Winkel", -60, 20, -3600, 0, true},
      {"enger Bereich", -60, 20, -270, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    plot.BodeBetrag = {true, f.betragMin, f.betragMax};
    plot.BodePhase = {true, f.phaseMin, f.phaseMax};
    lw.ProtokollLeeren();
    ASSERT_TRUE(Zeichnen());
    std::vector<int> ys;
    bool null = false;
    // Only labels at x = 960, right of both fields, are collected. Sorting them puts neighbouring
    // labels next to each other for the spacing check.
    for (const auto& t : lw.Texte())
      if (t.x1 == 960) {
        ys.push_back(t.y1);
        null = null || t.text == "    0";
      }
    std::sort(ys.begin(), ys.end());
    // At least four labels are required so that the spacing check cannot pass on an almost empty
    // list.
    ASSERT_GE(ys.size(), 4u);
    for (std::size_t i = 1; i < ys.size(); ++i)
      EXPECT_GE(ys[i] - ys[i - 1], lw.TextHeight("0")) << ys[i - 1] << " und " << ys[i];
    EXPECT_EQ(null, f.mitNull);
  }
}

// At omega = 1e-3, |1/(1+j·0.001)| is -10·log10(1 + 1e-6) ≈ -4.34e-6 dB. This matches the "PT1
// Betrag" case above. The emphasised 0 dB line must still appear at the top row 70, labelled 6 px
// higher.
TEST_F(Bodebild, NullDezibelLinieAmOberenRand) {
  // Computed range of 1/(s+1): the maximum lies a few millionths of a dB below 0.
  ASSERT_TRUE(Zeichnen());
  EXPECT_LT(plot.Bereich.ymax, 0.0L);
  EXPECT_EQ(Zeilen(240, 945, farben.gitterBetont).count(70), 1u);
  EXPECT_NE(Text("    0", 960, 64), nullptr);
  EXPECT_NE(Text("BODE-DIAGRAMM [ EXAKT BERECHNET AN  701 FREQ.-PKTN ]", 5, 586), nullptr);
  EXPECT_EQ(s.einstellungen.Bildueberschrift,
            "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DER ANORDNUNG IM FREQUENZBEREICH");
}

// The 8-character range labels drop a decimal when the integer part needs a fourth digit or a
// sign. The span of 2234.49 is above 400.01, so the step table gives a 50 dB magnitude step.
TEST_F(Bodebild, BereichstexteMitZweiOderDreiStellen) {
  plot.BodeBetrag = {true, -1234.5L, 999.99L};
  ASSERT_TRUE(Zeichnen());
  EXPECT_NE(Text(" 999.990", 180, 65), nullptr);
  EXPECT_NE(Text("-1234.50", 180, 312), nullptr);
  EXPECT_EQ(Zeilen(240, 940, farben.gitter).size() + Zeilen(240, 940, farben.gitterBetont).size(),
            45u)
      << "50 dB grid over 2234.49 dB";
}

// The first part draws exact curves for the real-pole PT1 and then switches. The switch redraws
// the title in red and relabels option button 5 so it can switch back.
TEST_F(Bodebild, PolygonzugUmschalten) {
  TBildKontext k = Kontext();
  ASSERT_TRUE(korvane::Bodebild().Erstellen(k));
  ASSERT_TRUE(s.ergebnis.Alle_Wurzeln_reell);
  lw.ProtokollLeeren();
  ASSERT_TRUE(BodePolygonUmschalten(k));
  EXPECT_TRUE(plot.Polygonzug);
  const Zeichenschritt* titel =
      Text("BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  701 FREQ.-PKTE ]", 5, 586);
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->farbe, kRot);
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT5), "Exakter Verlauf");

  // Complex poles: refused, the exact curves stay.
  plot.Polygonzug = false;
  SetzeTyp(s.ds, 1, 16);  // PT2 c, D = 0.2
  s.ds.teilfkt(1).par(3) = 0.2L;
  ASSERT_TRUE(korvane::Bodebild().Erstellen(k));
  EXPECT_FALSE(BodePolygonUmschalten(k));
  EXPECT_FALSE(plot.Polygonzug);
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Information);
  EXPECT_EQ(meldungen.letzte().text,
            "Die Polygonzug- Näherung des Bode- Diagramms\r       kann nur angezeigt werden, "
            "wenn\r\r          ALLE POL- UND NULLSTELLEN\r        AUF DER REELLEN ACHSE LIEGEN !");

  // Several curves: refused with the other text.
  meldungen.leeren();
  SetzeTyp(s.ds, 1, 13);
  s.ds.teilfkt(1).par(2) = 1.0L;
  UmschaltenVariabel(s.ds, 1, 2);
  ASSERT_TRUE(korvane::Bodebild().Erstellen(k));
  EXPECT_FALSE(BodePolygonUmschalten(k));
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_NE(meldungen.letzte().text.find("KEINE PARAMETER-VARIATION"), std::string::npos);
}

// Varying parameter 2 of block 1 yields four curves. Each status-bar click must name the next
// curve, and drawing it must put width-2 lines in that curve's colour into both fields. After the
// fourth curve the cursor button is freed and the next click only takes over the buttons.
TEST_F(Bodebild, VierKurvenInBeidenFeldern) {
  UmschaltenVariabel(s.ds, 1, 2);
  ASSERT_TRUE(Zeichnen());
  ASSERT_EQ(s.KurvenAnzahl, 4);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT2), KZ_FREI);
  TBildKontext k = Kontext();
  for (int kurve = 2; kurve <= 4; ++kurve) {
    SCOPED_TRACE(kurve);
    lw.ProtokollLeeren();
    const TAuftrag schritt = Sbar();
    ASSERT_EQ(schritt.kurve, kurve);
    NaechsterBodeverlauf(k, kurve);
    bool betrag = false, phase = false;
    for (const auto& z : lw.Protokoll()) {
      if (z.art != Zeichenschritt::Art::Linie || z.breite != 2) continue;
      EXPECT_EQ(z.farbe, farben.Kurvenfarbe(kurve));
      // Row ranges are those of the two fields in the grid test: magnitude 70..320 and phase
      // 350..570.
      betrag |= z.y1 >= 70 && z.y1 <= 320;
      phase |= z.y1 >= 350 && z.y1 <= 570;
    }
    EXPECT_TRUE(betrag && phase);
  }
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_FREI);
  EXPECT_EQ(Sbar().art, AuftragArt::Knoepfe);
}

// Run k keeps its magnitude in row 2k and its phase in row 2k+1, so rows 2..21 hold the ten runs.
// Rows 22/23 must be the pointwise maximum and rows 24/25 the minimum over them. This is checked
// at the first, middle and last of the 701 points.
TEST_F(Bodebild, MonteCarloHuellkurvenInBeidenFeldern) {
  s.MonteCarloAktiv = true;
  s.einstellungen.MC_Anzahl = 10;
  s.einstellungen.MC_Toleranz = 0.05L;
  ASSERT_TRUE(Zeichnen());
  ASSERT_EQ(s.KurvenAnzahl, 10);
  EXPECT_EQ(plot.Statustext, "  10 MC-ANALYSEN  TOLERANZEN + / - : TEIL-FKT.: 5.0 %   ");
  for (int i : {1, 350, 701}) {
    SCOPED_TRACE(i);
    for (int zeile : {0, 1}) {  // magnitude rows 2k, phase rows 2k+1
      long double hoch = -1e30L, tief = 1e30L;
      for (int kurve = 1; kurve <= 10; ++kurve) {
        hoch = std::max(hoch, s.kurven.Wert(2 * kurve + zeile, i));
        tief = std::min(tief, s.kurven.Wert(2 * kurve + zeile, i));
      }
      EXPECT_EQ(s.kurven.Wert(22 + zeile, i), hoch);
      EXPECT_EQ(s.kurven.Wert(24 + zeile, i), tief);
    }
  }
  int rot = 0;
  Farbe letzte = 0;
  for (const auto& z : lw.Protokoll())
    if (z.art == Zeichenschritt::Art::Linie && z.breite == 2) {
      rot += z.farbe == kRot;
      letzte = z.farbe;
    }
  EXPECT_GT(rot, 0) << "envelopes in red";
  EXPECT_EQ(letzte, kBlau) << "nominal curve on top";
  EXPECT_EQ(Sbar().art, AuftragArt::Nichts);
}

// Each row gives the eleven button states for one situation. A negative curve count is used for
// several data sets, as the first case's name says.
TEST(BodeKnoepfe, ZustaendeNachLage) {
  struct Fall {
    const char* name;
    int anzahl;
    bool mc;
    std::array<int, 11> zustaende;
  };
  const Fall faelle[] = {
      {"mehrere Datensaetze", -2, false, {0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4}},
      {"eine Kurve", 1, false, {4, 4, 4, 0, 4, 4, 4, 4, 0, 4, 4}},
      {"vier Kurven", 4, false, {4, 4, 0, 0, 4, 4, 4, 4, 4, 0, 4}},
      {"Monte-Carlo", 20, true, {0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 4}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Sitzung s;
    s.KurvenAnzahl = f.anzahl;
    s.MonteCarloAktiv = f.mc;
    TOptionsfeld o;
    BodeKnoepfe(s, false, o);
    EXPECT_EQ(o.zustand_, f.zustaende);
    EXPECT_EQ(o.Beschriftung(OK_BFKT5), "  Polygonzug");
  }
  // Here the tolerance is passed as a percentage, so 1.0 prints as 1.0 %. In the drawing test the
  // session's 0.05 appears as 5.0 %.
  EXPECT_EQ(BodeMonteCarloText(20, 1.0L),
            "  20 MC-ANALYSEN  TOLERANZEN + / - : TEIL-FKT.: 1.0 %   ");
}

}  // namespace
}  // namespace korvane
