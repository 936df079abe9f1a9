// The root-locus picture: what it writes and draws for 1/(s(s+1)(s+2)) over the gain and over the
// I block's gain, and that a refused loop leaves the screen alone.
#include "bilder/plots/wurzelortbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bilder/bildtafel/bildtafel.h"
#include "bilder/zeichenschritte.h"

namespace korvane {
namespace {

class WurzelortBild : public ::testing::Test {
 protected:
  WurzelortBild() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
    // I block (Ki = 1) times GRAD 6 with 1/(s² + 3s + 2).
    SetzeTyp(s.ds, 1, 3);
    s.ds.teilfkt(1).par(1) = 1.0L;
    SetzeTyp(s.ds, 2, 18);
    TTeilfunktion& g = s.ds.teilfkt(2);
    for (int j = 1; j <= 15; ++j) g.par(j) = 0.0L;
    g.par(1) = 1.0L;
    g.par(2) = 1.0L;
    g.par(9) = 2.0L;
    g.par(10) = 3.0L;
    g.par(11) = 1.0L;
  }
  bool Zeichnen() {
    TBildKontext k{s, plot, lw, farben, meldungen};
    return Bildtafel().Fuer(Ansicht::Wurzelort)->Erstellen(k);
  }
  int Texte(const std::string& text) const {
    int n = 0;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Text && z.text == text) ++n;
    return n;
  }
  ::testing::AssertionResult TextBeginnt(const std::string& anfang) const {
    return zeichenschritte::HatText(
        lw.Protokoll(), "mit Anfang '" + anfang + "'", anfang,
        [&](const Zeichenschritt& z) { return z.text.rfind(anfang, 0) == 0; });
  }
  int Linien(Farbe farbe, int breite, StiftStil stil) const {
    int n = 0;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.farbe == farbe && z.breite == breite &&
          z.stil == stil)
        ++n;
    return n;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

TEST_F(WurzelortBild, VerstaerkungsortMitSonderpunkten) {
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Wurzelort);
  EXPECT_EQ(s.einstellungen.Bildueberschrift, "WURZELORTSKURVE");
  EXPECT_EQ(plot.Feld, PNFELD);
  // The section shows the crossings at +-j sqrt 2 and the pole at -2.
  EXPECT_LT(plot.Bereich.xmin, -2.0L);
  EXPECT_GT(plot.Bereich.ymax, 1.4142L);
  // Both crossings labelled with K_krit, the breakaway with its K, the values listed.
  EXPECT_EQ(Texte("K=6"), 2);
  EXPECT_EQ(Texte("K=0.3849"), 1);
  EXPECT_EQ(Texte("SCHWERPUNKT  = -1"), 1);
  EXPECT_EQ(Texte("ASYMPTOTEN :  60°  180°  300°"), 1);
  EXPECT_TRUE(TextBeginnt("  OMEGA = 1.41421    K KRIT = 6"));
  EXPECT_TRUE(TextBeginnt("WURZELORTSKURVE :"));
  // Three branches, each in its own colour and drawn wide; three dotted asymptotes.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(Linien(Astfarbe(farben, i), 2, StiftStil::Durchgezogen), 20);
  }
  EXPECT_EQ(Linien(farben.vordergrund, 1, StiftStil::Punktiert), 3 + 1);  // and the legend's
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BBLOCKBILD), KZ_FREI);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_VERSTECKT);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BXACHSE), KZ_FREI);
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BXACHSE), "Parameter-Ort");
}

// A read-out: the pixel of the crossing j√2 maps back onto it, the branch point there is circled
// and its line stands in the cursor strip, the closed-loop poles in the strip above.
TEST_F(WurzelortBild, AblesungAmAchsenschnitt) {
  ASSERT_TRUE(Zeichnen());
  const TPixel px = Abbilden(plot.Feld, plot.Bereich, 0.0L, std::sqrt(2.0L));
  TKomplex p;
  ASSERT_TRUE(WurzelortPunkt(plot, px.x, px.y, p));
  const long double pixel = (plot.Bereich.ymax - plot.Bereich.ymin) / plot.Feld.Hoehe();
  EXPECT_LT(std::abs(p - TKomplex(0.0L, std::sqrt(2.0L))), 1.5L * pixel);
  EXPECT_FALSE(WurzelortPunkt(plot, plot.Feld.Rechts + 1, px.y, p));

  TOrtsablesung a;
  ASSERT_TRUE(OrtAblesen(s.wurzelort, p, a));
  EXPECT_NEAR(static_cast<double>(a.wert), 6.0, 1e-9);  // the crossing is a step of its own
  EXPECT_EQ(a.pole.size(), 3u);
  lw.ProtokollLeeren();
  ZeichneOrtsablesung(lw, farben, plot, s.wurzelort, a);
  const TPixel q = Abbilden(plot.Feld, plot.Bereich, a.pol.real(), a.pol.imag());
  int kreise = 0;
  for (const auto& z : lw.Protokoll())
    if (z.art == Zeichenschritt::Art::Ellipse && (z.x1 + z.x2) / 2 == q.x &&
        (z.y1 + z.y2) / 2 == q.y)
      ++kreise;
  EXPECT_EQ(kreise, 1);
  EXPECT_EQ(Texte(OrtsablesungZeile1(s.wurzelort, a)), 1);
  EXPECT_TRUE(TextBeginnt("K = 6.000000E+000"));
  EXPECT_TRUE(TextBeginnt("POLE DES GESCHLOSSENEN KREISES:"));
}

TEST_F(WurzelortBild, ParameterortUeberDemIAnteil) {
  s.parameterort = true;
  s.ortsparameter = {1, 1, 0.1L, 100.0L, true};
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(Texte("p=6"), 2);
  EXPECT_EQ(Texte("p=0.3849"), 1);
  EXPECT_TRUE(TextBeginnt("VON  0.1  BIS  100  LOGARITHMISCH"));
  EXPECT_EQ(Linien(farben.vordergrund, 1, StiftStil::Punktiert), 0);
}

TEST_F(WurzelortBild, AbgelehnterKreisZeichnetNichts) {
  // A PD-like loop with more zeros than poles.
  SetzeTyp(s.ds, 1, 18);
  TTeilfunktion& g = s.ds.teilfkt(1);
  for (int j = 1; j <= 15; ++j) g.par(j) = 0.0L;
  g.par(1) = 1.0L;
  g.par(2) = 1.0L;
  g.par(3) = 1.0L;
  g.par(9) = 1.0L;
  SetzeTyp(s.ds, 2, 1);
  EXPECT_FALSE(Zeichnen());
  EXPECT_TRUE(lw.Protokoll().empty());
  EXPECT_FALSE(meldungen.leer());
  EXPECT_NE(s.schirm.Ansicht, Ansicht::Wurzelort);
}

}  // namespace
}  // namespace korvane
