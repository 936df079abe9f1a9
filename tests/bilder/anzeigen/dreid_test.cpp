// The 3-D view: the colour ramp, magnitudes and heights at known points of 1/(s+1), the scale
// labels, the hidden-line test and what the picture draws.
#include "bilder/anzeigen/dreid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/datensatz.h"

namespace korvane {
namespace {

// The ramp starts at blue and passes through green, yellow and red; its top end is near black on
// the white background and near white on the black one. At 42/255 the green channel is still 251
// and reaches 255 at 43/255. NaN gives the same colour as 0, and the monochrome scheme gives black
// whatever the height.
TEST(Farbrampe, Schemata) {
  const TFarbschema weiss = Farbschema(true, true), schwarz = Farbschema(false, true),
                    sw = Farbschema(true, false);
  struct Fall {
    const char* name;
    long double h;
    // A reference, so every row of the table points at one of the three local schemes, which live
    // until the loop ends.
    const TFarbschema& schema;
    Farbe soll;
  };
  const Fall faelle[] = {
      {"0", 0.0L, weiss, Rgb(0, 0, 255)},
      {"0.25", 0.25L, weiss, Rgb(0, 255, 129)},
      {"0.5", 0.5L, weiss, Rgb(251, 255, 0)},
      {"0.75", 0.75L, weiss, Rgb(255, 0, 114)},
      {"1 weiss", 1.0L, weiss, Rgb(16, 0, 16)},
      {"1 schwarz", 1.0L, schwarz, Rgb(255, 239, 255)},
      {"v 42", 42.0L / 255, weiss, Rgb(0, 251, 255)},
      {"v 43", 43.0L / 255, weiss, Rgb(0, 255, 255)},
      {"NaN", std::nanl(""), weiss, Rgb(0, 0, 255)},
      {"schwarz-weiss", 0.5L, sw, kSchwarz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Farbrampe(f.h, f.schema), f.soll);
  }
}

// One real pole at s = -1 and nothing else set, which gives the 1/(s+1) the cases below are
// computed from.
TDreiDDaten PT1() {
  TDreiDDaten d;
  d.pole.n = 1;
  d.pole.Re(1) = -1.0L;
  return d;
}

// The heights fit a log scale over 1e-4..1e4, height = (log10 b + 4) / 8. Magnitude 1 gives 0.5,
// and 1e4 at the pole gives 1. At the corner, 1/sqrt(5) = 0.4472 gives (-0.3495 + 4) / 8 = 0.4563.
TEST(Betrag, PunkteDesPT1) {
  const TDreiDDaten d = PT1();
  const TDreiDGitter g(d, Farbschema(true, true));
  struct Fall {
    const char* name;
    int i, j;
    long double betrag, hoehe;
    int zeile;
  };
  const Fall faelle[] = {
      {"s = 0", 240, 120, 1.0L, 0.5L, 280},
      {"Pol", 120, 120, 1e4L, 1.0L, 130},
      {"Ecke", 0, 0, 0.4472135955L, 0.4563144L, 413},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const long double b = Betrag_an_Punkt(d, f.i, f.j);
    // The tolerance is relative to the expected magnitude, so 1e4 at the pole and values below 1
    // are held to the same precision.
    EXPECT_NEAR(static_cast<double>(b), static_cast<double>(f.betrag), 1e-9 * f.betrag);
    EXPECT_NEAR(static_cast<double>(Normhoehe(d, b)), static_cast<double>(f.hoehe), 1e-6);
    EXPECT_EQ(g.Zeile(f.i, f.j), f.zeile);
  }
}

// A magnitude range whose minimum equals its maximum must give height 0 in linear mode and also in
// logarithmic mode.
TEST(Betrag, LeererBereichHatHoeheNull) {
  TDreiDDaten d = PT1();
  d.linear = true;
  d.B_min = d.B_max = 5.0L;
  EXPECT_EQ(Normhoehe(d, Betrag_an_Punkt(d, 0, 0)), 0.0L);
  d.linear = false;
  EXPECT_EQ(Normhoehe(d, 5.0L), 0.0L);
}

// Heights run from 0 to 300 on a log scale, height = 300 * log10(v / min) / log10(max / min); for
// 1e-4..1e4, 1e-3 sits one decade of eight up, at 37.5. Over 1..5 both ends are marks, but 500 is
// not a mark over 1..500.
TEST(LogSkala, WahreHoehenInnerhalbDesBereichs) {
  struct Fall {
    const char* name;
    long double min, max;
    std::vector<std::pair<long double, long double>> soll;  // value, height
  };
  const Fall faelle[] = {
      {"1E-4..1E4", 1e-4L, 1e4L, {{1e-4L, 0}, {1e-3L, 37.5L}, {1, 150}, {1e4L, 300}}},
      {"1..500", 1, 500, {{1, 0}, {10, 300 / std::log10(500.0L)}, {100, 600 / std::log10(500.0L)}}},
      {"1..5", 1, 5, {{1, 0}, {5, 300}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto marken = LogSkala(f.min, f.max);
    // However the decades are stepped, no mark may lie above the maximum, with a relative slack of
    // 1e-9.
    EXPECT_LE(marken.back().wert, f.max * (1 + 1e-9L));
    for (const auto& [wert, hoehe] : f.soll) {
      bool da = false;
      for (const auto& m : marken)
        if (std::fabs(m.wert / wert - 1) < 1e-12L) {
          da = true;
          EXPECT_NEAR(static_cast<double>(m.hoehe), static_cast<double>(hoehe), 1e-9);
        }
      EXPECT_TRUE(da) << static_cast<double>(wert);
    }
  }
  // One mark per decade over 1e-4..1e4, giving 9; over 1..500 only 1, 10 and 100.
  EXPECT_EQ(LogSkala(1e-4L, 1e4L).size(), 9u);
  EXPECT_EQ(LogSkala(1, 500).size(), 3u);
}

// The hidden-line test as the picture defines it, point by point along the screen column.
bool SichtbarDirekt(const TDreiDGitter& g, int i, int j, int y) {
  // Points with the same i + j fall on one screen column. The loop walks from jj = max(0, c -
  // DREID_N), which keeps c - jj within the grid, up to j itself; for i = 3, j = 2 it checks
  // (5,0), (4,1) and (3,2). The point's own row is not < y, so it never hides itself.
  const int c = i + j;
  for (int jj = std::max(0, c - DREID_N); jj <= j; ++jj)
    if (g.Zeile(c - jj, jj) < y) return false;
  return true;
}

// The poles are at -1 and -0.5 ± j. The grid is sampled every 7th i and 5th j, and the fast test
// must agree with the direct column scan at every sample.
TEST(Sichtbar, WieDerSpaltenvergleich) {
  TDreiDDaten d = PT1();
  d.pole.n = 3;
  d.pole.Re(2) = -0.5L;
  d.pole.Im(2) = 1.0L;
  d.pole.Re(3) = -0.5L;
  d.pole.Im(3) = -1.0L;
  const TDreiDGitter g(d, Farbschema(true, true));
  int verdeckt = 0;
  for (int i = 0; i <= DREID_N; i += 7)
    for (int j = 0; j <= DREID_N; j += 5) {
      const bool s = g.Sichtbar(i, j, g.Zeile(i, j));
      EXPECT_EQ(s, SichtbarDirekt(g, i, j, g.Zeile(i, j))) << i << "," << j;
      verdeckt += !s;
    }
  EXPECT_GT(verdeckt, 0) << "the peaks hide part of the net behind them";
}

// Block 1 is set to type 13 and its second parameter to 1. The canvas is cleared to the scheme's
// background and logs every drawing step for the tests to search.
class Dreidbild3 : public ::testing::Test {
 protected:
  Dreidbild3() : farben(Farbschema(true, true)) {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(2) = 1.0L;
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
  }
  // The context is built from the members on each call, so a test that changes plot or farben
  // before drawing is drawn with the change.
  bool Zeichnen() {
    TBildKontext k{s, plot, lw, farben, meldungen};
    return bild.Erstellen(k);
  }
  // Only an exact match of text and start point counts; the pointer points into the log.
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y) return &t;
    return nullptr;
  }
  int Linien(Farbe farbe) const {
    int n = 0;
    for (const auto& z : lw.Protokoll())
      n += z.art == Zeichenschritt::Art::Linie && z.farbe == farbe;
    return n;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
  Dreidbild bild;
};

// The log labels sit at y = 543 - height: 543, 543 - 38 = 505, 543 - 150 = 393 and 543 - 300 =
// 243. Their dB figures are 20 * log10 of the value.
TEST_F(Dreidbild3, SkalaMarkenUndFarbbalken) {
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::DreiD);
  EXPECT_NE(Text("1.0000E-004 = -80.00 dB", 170, 543), nullptr);
  EXPECT_NE(Text("1.0000E-003 = -60.00 dB", 170, 505), nullptr) << "37.5 rounds away from 0";
  EXPECT_NE(Text("1.0000E+000 =   0.00 dB", 170, 393), nullptr);
  EXPECT_NE(Text("1.0000E+004 =  80.00 dB", 170, 243), nullptr);
  // This title is not drawn when the sigma range does not contain 0, as the test with -3..-0.5
  // shows.
  EXPECT_NE(Text("| G ( j OMEGA ) |    IST  DICK  MARKIERT", 170, 80), nullptr);
  // The colour bar at x = 344 spans rows 550 (h = 0, blue) up to 250 (h = 1). Row 400 is (550 -
  // 400) / 300 = 0.5, the yellow of the ramp.
  EXPECT_EQ(lw.Pixel(344, 550), Rgb(0, 0, 255));
  EXPECT_EQ(lw.Pixel(344, 549), Rgb(0, 6, 255));
  EXPECT_EQ(lw.Pixel(344, 400), Rgb(251, 255, 0));
  EXPECT_EQ(lw.Pixel(344, 250), Rgb(16, 0, 16));
  // The pole: a cross of width 2 around (610, 430).
  bool kreuz = false;
  for (const auto& z : lw.Protokoll())
    kreuz |= z.art == Zeichenschritt::Art::Linie && z.breite == 2 && z.x1 == 606 && z.y1 == 426 &&
             z.x2 == 614 && z.y2 == 434;
  EXPECT_TRUE(kreuz);
  // Status bar back to the plan, the scale switch draws the view again.
  TBildKontext k{s, plot, lw, farben, meldungen};
  // Button 5 is labelled for the scale it switches to. Pressing it sets Betrag_linear and asks for
  // the 3-D view again.
  EXPECT_EQ(bild.Statusleiste(k), TAuftrag::Neu(Ansicht::PnPlan));
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT5), "BETRAG LIN.");
  EXPECT_EQ(bild.Knopf(k, OK_BFKT5), TAuftrag::Neu(Ansicht::DreiD));
  EXPECT_TRUE(plot.Betrag_linear);
}

// Five labels at x = 220, 75 pixels apart from 543 up to 243, split the same 300-pixel height into
// four steps of 25 from 0 to 100.
TEST_F(Dreidbild3, LineareSkala) {
  plot.Betrag_linear = true;
  ASSERT_TRUE(Zeichnen());
  const char* werte[] = {"0.0000E+000", "2.5000E+001", "5.0000E+001", "7.5000E+001", "1.0000E+002"};
  for (int m = 0; m <= 4; ++m) EXPECT_NE(Text(werte[m], 220, 543 - 75 * m), nullptr) << m;
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT5), "BETRAG LOG.");
}

// Every net line in the monochrome scheme is black, silver or grey, and at least 2 * 81 * 240 =
// 38880 of them are black.
TEST_F(Dreidbild3, SchwarzWeissNetzGanzSchwarz) {
  farben = Farbschema(true, false);
  ASSERT_TRUE(Zeichnen());
  for (const auto& z : lw.Protokoll()) {
    if (z.art == Zeichenschritt::Art::Linie) {
      EXPECT_TRUE(z.farbe == kSchwarz || z.farbe == kSilber || z.farbe == kGrau);
    }
  }
  EXPECT_GT(Linien(kSchwarz), 2 * 81 * 240 - 1);
}

// The same picture drawn again with hidden lines left out must log fewer steps than the first
// drawing.
TEST_F(Dreidbild3, NurSichtbareLinienLassenVerdeckteWeg) {
  ASSERT_TRUE(Zeichnen());
  const size_t alle = lw.Protokoll().size();
  lw.Leeren(farben.hintergrund);
  plot.NurSichtbareLinien = true;
  ASSERT_TRUE(Zeichnen());
  EXPECT_LT(lw.Protokoll().size(), alle);
}

TEST_F(Dreidbild3, AchseAusserhalbUndEngeBereiche) {
  plot.Sigma_min = -3;
  plot.Sigma_max = -0.5L;
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(Text("| G ( j OMEGA ) |    IST  DICK  MARKIERT", 170, 80), nullptr);
  // A sigma span of 1e-9 far from 0, a spacing of 0 and an empty magnitude range: drawn, no
  // grid lines off the base plane.
  plot.Sigma_min = 1;
  plot.Sigma_max = 1 + 1e-9L;
  plot.Omega_gitter = 0;
  plot.Betrag_linear = true;
  plot.Betrag_lin_min = plot.Betrag_lin_max = 3;
  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeichnen());
  plot.Sigma_min = -2;
  plot.Sigma_max = 0;
  plot.Sigma_gitter = 0.3L;  // 7 lines, the last one would lie at index 252
  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeichnen());
  // Silver lines must end by x = 850, so the sigma line that would lie at index 252 is not drawn.
  for (const auto& z : lw.Protokoll()) {
    if (z.art == Zeichenschritt::Art::Linie && z.farbe == kSilber) {
      EXPECT_LE(z.x2, 850);
    }
  }
}

}  // namespace
}  // namespace korvane
