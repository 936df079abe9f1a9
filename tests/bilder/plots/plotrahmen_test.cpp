// Plot frame: mapping, inside test, clipped segments, markers, colours, option panel, status
// texts.
#include "bilder/plots/plotrahmen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace korvane {
namespace {

// The field is 700 × 480 px, so BEREICH maps 14 px per x unit and 480 px per y unit, with y
// growing upwards.
constexpr TPlotRahmen FELD{280, 70, 980, 550};
constexpr TWertebereich BEREICH{0.0L, 50.0L, 0.0L, 1.0L};
constexpr long double NAN_L = std::numeric_limits<long double>::quiet_NaN();
constexpr long double INF_L = std::numeric_limits<long double>::infinity();

// x maps to 280 + 14·x and y to 550 − 480·y: 25 → 630 and 0.5 → 310. Offsets from the field corner
// are clamped to ±10000 px. So y = 1e6 lands at 550 − 10000 = -9450, while x = 0.714 gives 9.996 →
// 290. Infinities clamp by sign (−∞ in y goes down by 10000), and NaN goes to +10000 in both.
TEST(Abbilden, WerteUndKlemme) {
  struct Fall {
    const char* name;
    long double x, y;
    TPixel erwartet;
  };
  const Fall faelle[] = {
      {"Ursprung", 0.0L, 0.0L, {280, 550}},
      {"Mitte", 25.0L, 0.5L, {630, 310}},
      {"Viertel", 12.5L, 0.25L, {455, 430}},
      {"Ecke oben rechts", 50.0L, 1.0L, {980, 70}},
      {"weit oben: v auf -10000 geklemmt", 0.714L, 1e6L, {290, -9450}},
      {"weit links", -1e9L, 0.0L, {280 - 10000, 550}},
      {"unendlich", INF_L, -INF_L, {280 + 10000, 550 + 10000}},
      {"NaN liegt weit draussen", NAN_L, NAN_L, {280 + 10000, 550 + 10000}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Abbilden(FELD, BEREICH, f.x, f.y), f.erwartet);
  }
  // A field without span maps far outside instead of dividing by zero.
  EXPECT_EQ(Abbilden(FELD, {1.0L, 1.0L, 0.0L, 1.0L}, 1.0L, 0.5L).x, 280 + 10000);
  // Offsets shift every point.
  EXPECT_EQ(Abbilden(FELD, BEREICH, 25.0L, 0.5L, 3, -2), (TPixel{633, 308}));
  // Halves round away from zero (not to the even neighbour): in this range a value is its own
  // offset in pixels, 2.5 -> 3, 0.5 -> 1 across and -3, -1 downwards; -2.5 -> -3 to the left.
  constexpr TWertebereich PIXELGENAU{0.0L, 700.0L, 0.0L, 480.0L};
  EXPECT_EQ(Abbilden(FELD, PIXELGENAU, 2.5L, 0.5L), (TPixel{283, 549}));
  EXPECT_EQ(Abbilden(FELD, PIXELGENAU, 3.5L, 2.5L), (TPixel{284, 547}));
  EXPECT_EQ(Abbilden(FELD, PIXELGENAU, -2.5L, 9999.5L), (TPixel{277, 550 - 10000}));
  // Just below a half rounds down: 2.4999999 → 2 and 0.4999999 → 0.
  EXPECT_EQ(Abbilden(FELD, PIXELGENAU, 2.4999999L, 0.4999999L), (TPixel{282, 550}));
}

// The tolerance is one millionth of the bound's own size. 50.00005 is 50·1e-6 above 50 and still
// inside, while twice that is outside. A bound of 0 allows nothing, and -2.000001 passes because
// the tolerance comes from |-2|. NaN and infinities are outside even against infinite bounds.
TEST(Innerhalb, GrenzenMitEinemMillionstel) {
  struct Fall {
    const char* name;
    long double v, lo, hi;
    bool innen;
  };
  const Fall faelle[] = {
      {"genau auf der oberen Grenze", 50.0L, 0.0L, 50.0L, true},
      {"ein Millionstel darueber", 50.00005L, 0.0L, 50.0L, true},
      {"zwei Millionstel darueber", 50.0L * (1.0L + 2e-6L), 0.0L, 50.0L, false},
      {"Grenze 0 ohne Toleranz", -1e-30L, 0.0L, 50.0L, false},
      {"negative untere Grenze", -2.000001L, -2.0L, 2.0L, true},
      {"NaN", NAN_L, 0.0L, 1.0L, false},
      {"unendlich", INF_L, -INF_L, INF_L, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Innerhalb(f.v, f.lo, f.hi), f.innen);
  }
}

// The values fit rounding n/35 with a minimum of 1: 701/35 ≈ 20.03 → 20, 53/35 ≈ 1.51 → 2, 52/35 ≈
// 1.49 → 1.
TEST(Markenabstand, RundetUndIstMindestensEins) {
  struct Fall {
    int n, m;
  };
  for (const Fall f : {Fall{0, 1}, Fall{10, 1}, Fall{51, 1}, Fall{52, 1}, Fall{53, 2}, Fall{88, 3},
                       Fall{123, 4}, Fall{701, 20}}) {
    SCOPED_TRACE(f.n);
    EXPECT_EQ(Markenabstand(f.n), f.m);
  }
}

// With marker step 20 and four curves, curve k marks the multiples of 20 whose quotient leaves
// remainder k mod 4. Curve 1 therefore marks 20, 100, 180 (quotients 1, 5, 9). Together the curves
// mark all 35 multiples of 20 up to 700 exactly once.
TEST(Kurvenmarken, VierKurvenBei701Punkten) {
  std::vector<int> marken[5];
  for (int k = 1; k <= 4; ++k)
    for (int i = 1; i <= 700; ++i)
      if (KurvenmarkeFaellig(i, 20, 4, k, false, false)) marken[k].push_back(i);
  EXPECT_EQ(std::vector<int>(marken[1].begin(), marken[1].begin() + 3),
            (std::vector<int>{20, 100, 180}));
  EXPECT_EQ(std::vector<int>(marken[2].begin(), marken[2].begin() + 2),
            (std::vector<int>{40, 120}));
  EXPECT_EQ(std::vector<int>(marken[3].begin(), marken[3].begin() + 2),
            (std::vector<int>{60, 140}));
  EXPECT_EQ(std::vector<int>(marken[4].begin(), marken[4].begin() + 2),
            (std::vector<int>{80, 160}));
  EXPECT_EQ(marken[1].size() + marken[2].size() + marken[3].size() + marken[4].size(), 35u);

  EXPECT_FALSE(KurvenmarkeFaellig(20, 20, 1, 1, false, false)) << "eine Kurve: keine Marken";
  EXPECT_FALSE(KurvenmarkeFaellig(20, 20, 4, 1, true, false)) << "Teilverlaeufe";
  EXPECT_FALSE(KurvenmarkeFaellig(20, 20, 20, 1, false, true)) << "Monte-Carlo";
  EXPECT_FALSE(KurvenmarkeFaellig(20, 20, -3, 1, false, false)) << "mehrere Datensaetze";
}

// Recorded calls of one drawing action.
class Zeichnung : public ::testing::Test {
 protected:
  Zeichnung() {
    lw.Leeren(kWeiss);
    lw.ProtokollAn(true);
  }
  std::vector<Zeichenschritt> Linien() const {
    std::vector<Zeichenschritt> r;
    for (const auto& s : lw.Protokoll())
      if (s.art == Zeichenschritt::Art::Linie) r.push_back(s);
    return r;
  }
  Leinwand lw;
};

// A segment with one end outside along a single axis is cut at that border. For (10, 2) → (20,
// 0.5), the top y = 1 is reached at x = 10 + 10·(1/1.5) ≈ 16.67, giving pixel 280 + 233.3 → 513.
// No line is drawn for segments with both ends outside, one end outside in x and y, or a NaN or
// infinite end. Drawn segments use width 2, and the pen width returns to 1 either way.
TEST_F(Zeichnung, AbschnittGrenzfaelle) {
  struct Fall {
    const char* name;
    long double x1, y1, x2, y2;
    bool gezeichnet;
    TPixel von, bis;
  };
  const Fall faelle[] = {
      {"beide innen", 10, 0.5L, 20, 0.25L, true, {420, 310}, {560, 430}},
      {"von links herein", -10, 0.5L, 10, 0.5L, true, {280, 310}, {420, 310}},
      {"nach links hinaus", 10, 0.5L, -10, 0.5L, true, {420, 310}, {280, 310}},
      {"von rechts herein", 60, 0.5L, 40, 0.5L, true, {980, 310}, {840, 310}},
      {"nach rechts hinaus", 40, 0.5L, 60, 0.5L, true, {840, 310}, {980, 310}},
      {"von oben herein", 10, 2.0L, 20, 0.5L, true, {513, 70}, {560, 310}},
      {"nach oben hinaus", 20, 0.5L, 10, 2.0L, true, {560, 310}, {513, 70}},
      {"von unten herein", 10, -1.0L, 20, 0.5L, true, {513, 550}, {560, 310}},
      {"nach unten hinaus", 20, 0.5L, 10, -1.0L, true, {560, 310}, {513, 550}},
      {"ganz oberhalb", 10, 2.0L, 20, 3.0L, false, {}, {}},
      {"beide Enden draussen, quer durch", -10, 0.5L, 60, 0.5L, false, {}, {}},
      {"ein Ende draussen in x und y", -10, 2.0L, 10, 0.5L, false, {}, {}},
      {"NaN am Ende", 10, 0.5L, 20, NAN_L, false, {}, {}},
      {"unendlich am Anfang", 10, INF_L, 20, 0.5L, false, {}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    lw.ProtokollLeeren();
    ZeichneAbschnitt(lw, FELD, 0, 0, f.x1, f.y1, f.x2, f.y2, BEREICH, 3, {});
    const auto linien = Linien();
    if (!f.gezeichnet) {
      EXPECT_TRUE(linien.empty());
    } else {
      ASSERT_EQ(linien.size(), 1u);
      EXPECT_EQ((TPixel{linien[0].x1, linien[0].y1}), f.von);
      EXPECT_EQ((TPixel{linien[0].x2, linien[0].y2}), f.bis);
      EXPECT_EQ(linien[0].breite, 2);
    }
    EXPECT_EQ(lw.stift.breite, 1);
  }
}

// The end point (20, 0.25) maps to (560, 430), and the triangle's first side runs from (557, 433)
// to (560, 427). In the second call the fourth field asks for the start marker. It is drawn first,
// as a rectangle around the start (10, 0.5) → (420, 310), with the same -3..+4 box as elsewhere.
TEST_F(Zeichnung, AbschnittMitMarkeUndStartmarke) {
  // Segment 20 of curve 1 of four ends on a marker position: a triangle at point 2.
  ZeichneAbschnitt(lw, FELD, 0, 0, 10, 0.5L, 20, 0.25L, BEREICH, 20,
                   {20, 4, 1, false, false, false});
  auto linien = Linien();
  ASSERT_EQ(linien.size(), 4u);  // three triangle sides and the segment
  EXPECT_EQ((TPixel{linien[0].x1, linien[0].y1}), (TPixel{557, 433}));
  EXPECT_EQ((TPixel{linien[0].x2, linien[0].y2}), (TPixel{560, 427}));

  lw.ProtokollLeeren();
  ZeichneAbschnitt(lw, FELD, 0, 0, 10, 0.5L, 20, 0.25L, BEREICH, 1, {20, 1, 1, true, false, false});
  const auto& p = lw.Protokoll();
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(p[0].art, Zeichenschritt::Art::Rechteck);
  EXPECT_EQ((std::array{p[0].x1, p[0].y1, p[0].x2, p[0].y2}), (std::array{417, 307, 424, 314}));
}

TEST_F(Zeichnung, KurvenzugWieSeineAbschnitte) {
  // A curve that goes in and out across every border, through NaN and infinity, with markers
  // (curve 2 of four, every second point a marker position) and the start marker: drawn whole,
  // it must give the calls, the pixels and the vector trace of its segments drawn one by one.
  const long double x[] = {0,  -5, 5,  10, 15, 20,    25, 30, 35,    40, 45, 55,
                           48, 45, 44, 43, 42, NAN_L, 40, 39, INF_L, 37, 36, 35};
  const long double y[] = {0,     0.5L, 0.5L, 0.9L, 1.5L, 0.7L, -0.5L,  0.2L,
                           0.3L,  0.4L, 0.5L, 0.5L, 0.6L, 2.0L, 3.0L,   0.6L,
                           0.55L, 0.5L, 0.5L, 0.4L, 0.3L, 0.2L, -INF_L, 0.1L};
  // Both arrays are read from index 1 to punkte, matching the per-segment calls that pair point i
  // with i+1.
  const int punkte = static_cast<int>(std::size(x)) - 1;  // x[0], y[0] unused: points from 1
  const TKurvenAngabe angabe{2, 4, 2, true, false, false};
  Leinwand einzeln;
  einzeln.Leeren(kWeiss);
  einzeln.ProtokollAn(true);
  // Both canvases get the same red pen so the bitmap comparison can only differ in geometry.
  lw.stift.farbe = einzeln.stift.farbe = kRot;
  for (int i = 1; i < punkte; ++i)
    ZeichneAbschnitt(einzeln, FELD, 2, -3, x[i], y[i], x[i + 1], y[i + 1], BEREICH, i, angabe);
  ZeichneKurvenzug(lw, FELD, 2, -3, x, y, punkte, BEREICH, angabe);

  ASSERT_EQ(lw.Protokoll().size(), einzeln.Protokoll().size());
  ASSERT_GT(Linien().size(), 10u);
  for (std::size_t n = 0; n < lw.Protokoll().size(); ++n) {
    const Zeichenschritt &a = lw.Protokoll()[n], &b = einzeln.Protokoll()[n];
    EXPECT_EQ((std::array{a.x1, a.y1, a.x2, a.y2, a.breite, static_cast<int>(a.art)}),
              (std::array{b.x1, b.y1, b.x2, b.y2, b.breite, static_cast<int>(b.art)}))
        << "Schritt " << n;
  }
  EXPECT_EQ(lw.Bild(), einzeln.Bild());
  ASSERT_EQ(lw.Vektorspur().size(), einzeln.Vektorspur().size());
  for (std::size_t n = 0; n < lw.Vektorspur().size(); ++n)
    EXPECT_EQ(lw.Vektorspur()[n].zug, einzeln.Vektorspur()[n].zug) << "Schritt " << n;
}

// Curve 2 gets a square and curve 4 a circle one pixel larger on each side. Each is drawn at width
// 2, after which the pen width and pen position at the marker centre are restored.
TEST_F(Zeichnung, MarkenFormen) {
  struct Fall {
    int k;
    Zeichenschritt::Art art;
    std::array<int, 4> box;
  };
  for (const Fall& f : {Fall{2, Zeichenschritt::Art::Rechteck, {97, 97, 104, 104}},
                        Fall{4, Zeichenschritt::Art::Ellipse, {96, 96, 105, 105}}}) {
    SCOPED_TRACE(f.k);
    lw.ProtokollLeeren();
    lw.stift.breite = 1;
    Kurvenmarke(lw, 100, 100, 4, f.k);
    ASSERT_EQ(lw.Protokoll().size(), 1u);
    const auto& s = lw.Protokoll()[0];
    EXPECT_EQ(s.art, f.art);
    EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}), f.box);
    EXPECT_EQ(s.breite, 2);
    EXPECT_EQ(lw.stift.breite, 1) << "pen width restored";
    EXPECT_EQ((TPixel{lw.StiftX(), lw.StiftY()}), (TPixel{100, 100}));
  }
  lw.ProtokollLeeren();
  Kurvenmarke(lw, 100, 100, 3, 3);
  EXPECT_EQ(Linien().size(), 2u) << "cross";
  lw.ProtokollLeeren();
  Kurvenmarke(lw, 100, 100, 1, 2);
  Kurvenmarke(lw, 100, 100, 20, 5);
  // No marker is drawn when only one curve exists (count 1) or when the curve number 5 is above 4.
  EXPECT_TRUE(lw.Protokoll().empty()) << "single curve, or no marker shape for k > 4";

  lw.ProtokollLeeren();
  Startmarke(lw, 100, 100);
  ASSERT_EQ(lw.Protokoll().size(), 3u);
  const auto& aussen = lw.Protokoll()[0];
  EXPECT_EQ((std::array{aussen.x1, aussen.y1, aussen.x2, aussen.y2}),
            (std::array{97, 97, 104, 104}));
}

// In Monte-Carlo mode, curve 1 is the blue nominal curve, curves up to the count use the sample
// colour, and curves above the count are the envelopes. The envelopes are red, or black in the
// black-and-white scheme.
TEST(Kurvenfarben, RegelnDerSchemata) {
  const TFarbschema weiss = Farbschema(true, true);
  const TFarbschema sw = Farbschema(true, false);
  struct Fall {
    const char* name;
    const TFarbschema& schema;
    int k, anzahl;
    bool mc, polygon;
    Farbe farbe;
  };
  const Fall faelle[] = {
      {"Kurve 1", weiss, 1, 4, false, false, kBlau},
      {"Kurve 6 wie 2", weiss, 6, 23, false, false, kRot},
      {"Kurve 21 wie 5", weiss, 21, 23, false, false, kGrau},
      {"Kurve 23 wie 3", weiss, 23, 23, false, false, kGruen},
      {"Polygonzug rot", weiss, 1, 1, false, true, kRot},
      {"Polygonzug schwarz-weiss", sw, 1, 1, false, true, kSchwarz},
      {"MC Nennkurve", weiss, 1, 20, true, false, kBlau},
      {"MC Stichprobe", weiss, 20, 20, true, false, weiss.monteCarloProbe},
      {"MC Huellkurve", weiss, 21, 20, true, false, kRot},
      {"MC Huellkurve schwarz-weiss", sw, 22, 20, true, false, kSchwarz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(KurvenStiftfarbe(f.schema, f.k, f.anzahl, f.mc, f.polygon), f.farbe);
  }
}

// Buttons are applied in three groups: state 0 hidden, then state 2 shown but disabled, then state
// 4 shown and enabled. The three zeros fill steps 0..2, the single 2 (BFKT2) is step 3, and the
// seven 4s follow, one step per button.
TEST(Optionsfeld, ReihenfolgeDesAnwendens) {
  TOptionsfeld o;
  o.Zeile({4, 2, 0, 0, 4, 4, 4, 4, 4, 0, 4});
  const auto schritte = WendeKnopfzustaendeAn(o);
  ASSERT_EQ(schritte.size(), 11u);
  EXPECT_EQ(schritte[0].knopf, OK_BFKT3);  // hidden ones first
  EXPECT_FALSE(schritte[0].sichtbar);
  EXPECT_EQ(schritte[2].knopf, OK_BCURSOR);
  EXPECT_EQ(schritte[3].knopf, OK_BFKT2);  // then shown but disabled
  EXPECT_TRUE(schritte[3].sichtbar);
  EXPECT_FALSE(schritte[3].aktiv);
  EXPECT_EQ(schritte[4].knopf, OK_BFKT1);  // then shown and enabled
  EXPECT_TRUE(schritte[4].aktiv);
  EXPECT_STREQ(KNOPFNAMEN[OK_BVARPAR], "BVarpar");
}

TEST(Statusleiste, TexteNachJederKurve) {
  EXPECT_EQ(Farbwort(Farbschema(true, true)), "ROTEN");
  EXPECT_EQ(Farbwort(Farbschema(false, true)), "GELBEN");
  EXPECT_EQ(Farbwort(Farbschema(true, false)), "WEISSEN");
  const std::string einladung =
      "                     UM DEN NÄCHSTEN VERLAUF ZU ZEICHNEN KLICKEN SIE MIT DER MAUS IN "
      "DIESEM ROTEN RECHTECK";
  struct Fall {
    const char* name;
    int k, anzahl;
    bool teil;
    std::string text;
    bool cursor;
  };
  const Fall faelle[] = {
      {"eine Kurve", 1, 1, false, "", false},
      {"erste von vier", 1, 4, false, einladung, false},
      {"letzte von vier", 4, 4, false, "", true},
      {"zweite von drei Datensaetzen", 2, -3, false, einladung, false},
      {"letzter Datensatz", 3, -3, false, "", true},
      {"letzte Teilkurve", 3, 3, true, Zuruecktext("ROTEN"), false},
  };
  // The invitation follows every curve but the last of several, including several data sets
  // (negative count). The cursor is freed only after the last one. A single curve leaves the
  // status empty, and the last partial curve shows the return text instead.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TNachKurve n = StatusNachKurve(f.k, f.anzahl, f.teil, "ROTEN");
    EXPECT_EQ(n.statustext, f.text);
    EXPECT_EQ(n.cursorFrei, f.cursor);
  }
}

// The legend header stands at (5, 618), followed by one value per curve every 160 px from x = 420
// in that curve's colour. The square of curve 2 has its corner at (562, 622), three pixels left of
// and above its centre.
TEST_F(Zeichnung, VariationslegendeTexteUndMarken) {
  Sitzung s;
  Startwerte(s);
  SetzeTyp(s.ds, 1, 13);  // PT1
  UmschaltenVariabel(s.ds, 1, 2);
  s.KurvenAnzahl = 4;
  const TFarbschema farben = Farbschema(true, true);
  ZeigeVariationslegende(lw, farben, s, true);
  const auto texte = lw.Texte();
  ASSERT_EQ(texte.size(), 5u);
  EXPECT_EQ(texte[0].text, "VAR. PARAMETER > T1 <  IN TEILFUNKTION  > G1(s) < : ");
  EXPECT_EQ((TPixel{texte[0].x1, texte[0].y1}), (TPixel{5, 618}));
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ((TPixel{texte[k].x1, texte[k].y1}), (TPixel{420 + 160 * (k - 1), 618}));
    EXPECT_EQ(texte[k].farbe, farben.Kurvenfarbe(k));
  }
  EXPECT_EQ(texte[1].text, "1.0000000E-001");
  // The square of curve 2 around (565, 625).
  bool quadrat = false;
  for (const auto& z : lw.Protokoll())
    quadrat |= z.art == Zeichenschritt::Art::Rechteck && z.x1 == 562 && z.y1 == 622;
  EXPECT_TRUE(quadrat);

  lw.ProtokollLeeren();
  // With no varied parameter and Monte-Carlo on, the legend is a single text line.
  s.ds.varblock = s.ds.varpar = 0;
  s.MonteCarloAktiv = true;
  ZeigeVariationslegende(lw, farben, s, true);
  ASSERT_EQ(lw.Texte().size(), 1u);
  EXPECT_EQ(lw.Texte()[0].text.substr(0, 26), "ALLE  PARAMETER  DER TEILF");
}

}  // namespace
}  // namespace korvane
