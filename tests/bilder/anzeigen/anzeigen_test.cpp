// The text displays: what they write where and in which colour, for small loops whose
// decompositions are known by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bilder/anzeigen/anzeigerahmen.h"
#include "bilder/anzeigen/partialbrueche.h"
#include "bilder/anzeigen/uebertragungsfunktion.h"
#include "bilder/anzeigen/zeitterme.h"
#include "bilder/bildtafel/bildtafel.h"
#include "bilder/zeichenschritte.h"
#include "core/model/datensatz.h"

namespace korvane {
namespace {

class Anzeigen : public ::testing::Test {
 protected:
  // White background in colour. The canvas is cleared and its protocol switched on, so every
  // drawing step is recorded for Text(), Farbe_von() and HatText() to search.
  Anzeigen() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
  }
  // Built anew on each call from the fixture members, so every drawing writes into the same
  // session, plot state and canvas.
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }

  // Block 1 as K · (b0 + b1 s + ...) / (a0 + a1 s + ...).
  void Grad6(std::array<long double, 7> b, std::array<long double, 7> a) {
    // Block 1 gets type 18 with par(1) = 1 as K, par(2..8) = b0..b6 and par(9..15) = a0..a6;
    // entries missing from a brace list are zero, so Grad6({1}, {1, 1}) gives 1 / (1 + s).
    SetzeTyp(s.ds, 1, 18);
    s.ds.teilfkt(1).par(1) = 1.0L;
    for (int i = 0; i < 7; ++i) {
      s.ds.teilfkt(1).par(2 + i) = b[i];
      s.ds.teilfkt(1).par(9 + i) = a[i];
    }
  }
  // The image function A(s) itself, transformed back (impulse input).
  void Bildfunktion() {
    // Tests that skip this keep the start values, under which the PT1 and PT3 tests expect a step
    // response with its extra 1/s term.
    s.ds.uefkt = false;
    plot.Zeitverlauf_Art = 1;
  }
  bool Zeige(Bild& b) {
    TBildKontext k = Kontext();
    return b.Erstellen(k);
  }
  // Returns the last text step written at exactly (x, y) with exactly this text, or nullptr; x1,
  // y1 is where the text starts.
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    const Zeichenschritt* gefunden = nullptr;
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y)
        gefunden = &t;
    return gefunden;
  }
  // The colour of the first text `text` anywhere.
  Farbe Farbe_von(const std::string& text) const {
    // When nothing matches it records a failure and returns 0, so the test goes on and a later
    // comparison fails unless black was expected.
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text) return t.farbe;
    ADD_FAILURE() << "kein Text '" << text << "'";
    return 0;
  }
  ::testing::AssertionResult HatText(const std::string& teil) const {
    // Matches any text step that contains `teil` as a substring.
    return zeichenschritte::HatText(
        lw.Protokoll(), "mit '" + teil + "'", teil,
        [&](const Zeichenschritt& t) { return t.text.find(teil) != std::string::npos; });
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
  Uebertragungsbild uefkt;
  Partialbruchbild brueche;
  Zeittermbild terme;
};

TEST_F(Anzeigen, UebertragungsfunktionPT1) {
  Grad6({1}, {1, 1});
  s.schirm.Ansicht = Ansicht::Bode;
  ASSERT_TRUE(Zeige(uefkt));
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  EXPECT_TRUE(s.schirm.Neuzeichnen_nach_Anzeige);
  // Numerator coefficient b0 stands in row 00 at y 136; the denominator rows 00 and 01 (a0 = a1 =
  // 1) lie 18 pixels apart at y 136 and 154.
  const Zeichenschritt* t = Text("00:    +1.0000000000E+000", 1, 136);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->farbe, farben.vordergrund);
  ASSERT_NE(Text("00:", 170, 136), nullptr);
  ASSERT_NE(Text("01:", 170, 154), nullptr);
  for (int y : {136, 154}) {
    t = Text("+1.0000000000E+000", 200, y);
    ASSERT_NE(t, nullptr) << y;
    EXPECT_EQ(t->farbe, Rgb(0, 128, 0));
  }
  EXPECT_NE(Text("KONSTANTE  Qn =1.0000000000E+000", 720, 131), nullptr);
  EXPECT_NE(Text(" POL = ", 720, 154), nullptr);
  t = Text("-1.0000000000E+000", 772, 154);
  ASSERT_NE(t, nullptr);
  // The single pole at -1 is stable and real, so it is drawn in stabilText and no "±j" appears.
  EXPECT_EQ(t->farbe, farben.stabilText);
  EXPECT_FALSE(HatText("±j"));
  // The display offers no buttons, and the status bar leads back to the Bode diagram.
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) EXPECT_EQ(plot.Optionen.Knopfzustand(k), KZ_VERSTECKT);
  TBildKontext k = Kontext();
  EXPECT_EQ(Bildtafel().Sbar_klick(k), TAuftrag::Neu(Ansicht::Bode));

  // The two column headings of the sum form stand apart, both left of the column line.
  const Vektorschritt *zaehler = nullptr, *nenner = nullptr;
  for (const Vektorschritt& v : lw.Vektorspur()) {
    if (v.s.text == " i         ZÄHLER-KOEFF [ i ] ") zaehler = &v;
    if (v.s.text == " i         NENNER-KOEFF [ i ] ") nenner = &v;
  }
  ASSERT_NE(zaehler, nullptr);
  ASSERT_NE(nenner, nullptr);
  // The numerator heading ends before the denominator heading starts, and the latter ends left of
  // the column line at x 358.
  EXPECT_LE(zaehler->r, nenner->l);
  EXPECT_LT(nenner->r, 358);

  // Back to the Bode diagram: it looks like one drawn on a fresh canvas, on the screen (the column
  // lines below the strips are gone) and in a saved picture (nothing of the display is left
  // under the option panel, in the pixels or in the vector trace).
  TBildKontext bode = Kontext();
  ASSERT_TRUE(Bildtafel().Fuer(Ansicht::Bode)->Erstellen(bode));
  // x 358 to 360 at these heights is where the display's column lines ran; after the Bode redraw
  // they must be background.
  for (int y : {583, 651, 660, 690, 739})
    for (int x : {358, 359, 360}) EXPECT_EQ(lw.Pixel(x, y), farben.hintergrund) << x << "," << y;
  // The left strip is sampled every third pixel; ASSERT stops at the first bad pixel instead of
  // reporting thousands.
  for (int y = 49; y < 583; y += 3)
    for (int x = 0; x < 150; x += 3) ASSERT_EQ(lw.Pixel(x, y), farben.hintergrund) << x << "," << y;
  for (const Vektorschritt& v : lw.Vektorspur())
    EXPECT_EQ(v.s.text.find("KOEFF"), std::string::npos) << v.s.text;
}

TEST_F(Anzeigen, UebertragungsfunktionPolBeiNullUndPaarInEinerZeile) {
  // Denominator s³ + 2s² + 5s with roots 0 and -1 ± j2.
  Grad6({1}, {0, 5, 2, 1});  // 1 / (s (s² + 2s + 5))
  ASSERT_TRUE(Zeige(uefkt));
  const Zeichenschritt* t = Text("  0.0000", 770, 154);
  ASSERT_NE(t, nullptr);
  // The pole at 0 and the zero coefficient a0 are both drawn in Rot(farben); the pair shares one
  // row at y 172, real part at x 772, imaginary part at x 890.
  EXPECT_EQ(t->farbe, Rot(farben));
  EXPECT_EQ(Farbe_von("   0.0000"), Rot(farben)) << "the coefficient a0 = 0";
  EXPECT_NE(Text("-1.0000000000E+000", 772, 172), nullptr);
  EXPECT_NE(Text("±j 2.0000000000E+000", 890, 172), nullptr);
  // The conjugate of the pair gets no row of its own, so y 190 stays empty.
  EXPECT_EQ(Text(" POL = ", 720, 190), nullptr) << "the lower member has no row";
}

TEST_F(Anzeigen, GescheiterteRechnungZeichnetNichts) {
  // With every numerator coefficient zero the display fails; it must draw nothing and leave
  // Ansicht and the redraw flag as they were.
  Grad6({0}, {1, 1});  // a numerator of zeros: no roots to find
  s.schirm.Ansicht = Ansicht::Ortskurve;
  lw.Leeren(farben.hintergrund);
  EXPECT_FALSE(Zeige(uefkt));
  EXPECT_TRUE(lw.Protokoll().empty());
  EXPECT_FALSE(s.schirm.Neuzeichnen_nach_Anzeige);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Ortskurve);
}

// Step response of 1/(s + 1) is 1/s - 1/(s + 1): residue 1 at s = 0 in the cell at x 240, residue
// -1 at s = -1 in the next cell 126 pixels on at x 366; numerators at y 91, denominators at y 111,
// fraction bar at y 107.
TEST_F(Anzeigen, SprungantwortPT1) {
  Grad6({1}, {1, 1});
  ASSERT_TRUE(Zeige(brueche));
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Partialbrueche);
  EXPECT_NE(Text(" 1.0000E+000", 240, 91), nullptr);
  EXPECT_NE(Text("(       s       )", 228, 111), nullptr);
  EXPECT_NE(Text(" -1.0000E+000", 366, 91), nullptr);
  EXPECT_NE(Text("( s +1.0000E+000 )", 354, 111), nullptr);
  bool balken = false;
  for (const auto& z : lw.Protokoll())
    balken |= z.art == Zeichenschritt::Art::Linie && z.x1 == 228 && z.y1 == 107 && z.x2 == 339 &&
              z.y2 == 107;
  EXPECT_TRUE(balken);
  // The last "+" is written again in the window colour.
  const Zeichenschritt* plus = Text("+", 470, 100);
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->farbe, farben.hintergrund);
  // The colours are kept to check that the time-term display uses the same ones.
  const Farbe konstante = Farbe_von(" 1.0000E+000"), exponential = Farbe_von(" -1.0000E+000");

  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeige(terme));
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeitterme);
  // The constant 1 stands in the row at y 105 with "+"; the term -e^-t in the row at y 125 with
  // "-" as its sign and the magnitude after it.
  EXPECT_NE(Text("+", 295, 105), nullptr);
  EXPECT_NE(Text(" 1.0000E+000", 295, 105), nullptr);
  EXPECT_NE(Text("-", 295, 125), nullptr);
  EXPECT_NE(Text(" 1.0000E+000    ·    ", 295, 125), nullptr);
  EXPECT_NE(Text("EXP ( -1.0000E+000  · t )", 421, 125), nullptr);
  // Each term in the colour of its partial curve, the same in both displays.
  EXPECT_EQ(Text(" 1.0000E+000", 295, 105)->farbe, konstante);
  EXPECT_EQ(Text(" 1.0000E+000    ·    ", 295, 125)->farbe, exponential);
  // The pole at 0 takes curve colour 2, the pole at -1 the next colour, 3.
  EXPECT_EQ(konstante, farben.Kurvenfarbe(2));
  EXPECT_EQ(exponential, farben.Kurvenfarbe(3));
  EXPECT_FALSE(HatText("DIRAC"));
}

TEST_F(Anzeigen, KomplexesPaar) {
  // 1/(s² + 2s + 5) has poles -1 ± j2; its impulse response is 0.5 e^-t sin(2t) with phase 0°, and
  // the residue at -1 + j2 is 1/(4j) = -j0.25, paired with the denominator (s + 1 - j2).
  Grad6({1}, {5, 2, 1});
  Bildfunktion();
  ASSERT_TRUE(Zeige(terme));
  EXPECT_NE(Text(" 5.0000E-001    ·    ", 295, 105), nullptr);
  EXPECT_NE(Text("EXP ( -1.0000E+000 · t ) · SIN (2.0000E+000 · t +   0.0000 ° )", 421, 105),
            nullptr);
  EXPECT_NE(Text("+", 295, 105), nullptr);

  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeige(brueche));
  EXPECT_NE(Text("   0.0000E+000 - j2.5000E-001", 240, 96), nullptr);
  EXPECT_NE(Text("   0.0000E+000 + j2.5000E-001", 455, 96), nullptr);
  EXPECT_NE(Text("( s +1.0000E+000 - j2.0000E+000 )", 228, 116), nullptr);
  EXPECT_NE(Text("( s +1.0000E+000 + j2.0000E+000 )", 443, 116), nullptr);
}

TEST_F(Anzeigen, SechsEinfacheRealePole) {
  // (s+1)(s+2)(s+3)(s+4)(s+5)(s+6)
  Grad6({720}, {720, 1764, 1624, 735, 175, 21, 1});
  Bildfunktion();
  ASSERT_TRUE(Zeige(brueche));
  // The denominator is (s+1)(s+2)...(s+6), and numerator 720 gives gain 1 at s = 0. Five cells
  // fill the first row at x = 126p + 114, i.e. 240, 366, 492, 618, 744, all at y 91; the sixth
  // fraction wraps to x 240, y 126.
  int ersteZeile = 0;
  for (int p = 1; p <= 5; ++p)
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.x1 == 126 * p + 114 && t.y1 == 91) ++ersteZeile;
  EXPECT_EQ(ersteZeile, 5);
  bool sechste = false;
  for (const auto& t : lw.Protokoll())
    sechste |= t.art == Zeichenschritt::Art::Text && t.x1 == 240 && t.y1 == 126;
  EXPECT_TRUE(sechste);
}

TEST_F(Anzeigen, BiproperKonstanteUndDirac) {
  // The constant 1 takes the first cell with its sign at y 100, between numerator and denominator
  // lines, and the fraction moves to the second cell at x 366; in the time terms the constant
  // becomes a DIRAC row at y 85.
  Grad6({2, 1}, {1, 1});  // (s + 2) / (s + 1) = 1 + 1/(s + 1)
  Bildfunktion();
  ASSERT_TRUE(Zeige(brueche));
  // The constant level with the "+" signs of the row, in the first cell; the fraction after it.
  EXPECT_NE(Text("+1.0000E+000", 240, 100), nullptr);
  EXPECT_NE(Text("+", 320, 100), nullptr);
  EXPECT_NE(Text(" 1.0000E+000", 366, 91), nullptr);
  EXPECT_NE(Text("( s +1.0000E+000 )", 354, 111), nullptr);
  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeige(terme));
  EXPECT_NE(Text("+1.0000E+000  · DIRAC ( t )", 295, 85), nullptr);
}

TEST_F(Anzeigen, MehrfacherPolEineFarbeUndPotenzHinterDerKlammer) {
  // Step response of 1/(s+1)^3: A(s) = 1/s - 1/(s+1)^3 - 1/(s+1)^2 - 1/(s+1).
  Grad6({1}, {1, 3, 3, 1});
  ASSERT_TRUE(Zeige(brueche));
  const std::string nenner = "( s +1.0000E+000 )";
  std::vector<const Zeichenschritt*> nenn, potenzen;
  for (const auto& t : lw.Protokoll()) {
    if (t.art != Zeichenschritt::Art::Text) continue;
    if (t.text == nenner) nenn.push_back(&t);
    if (t.text == "2" || t.text == "3") potenzen.push_back(&t);
  }
  // The pole -1 appears with powers 3, 2 and 1, but only powers 2 and 3 get a written exponent.
  ASSERT_EQ(nenn.size(), 3u);
  ASSERT_EQ(potenzen.size(), 2u);
  // TextWidth measures in lw.schrift, so the font is set before the widths below are taken.
  lw.schrift = {"Arial", -12, false, 0};
  for (int i = 0; i < 2; ++i) {
    // Right of the closing parenthesis, left of the "+" of its cell.
    EXPECT_GT(potenzen[i]->x1, nenn[i]->x1 + lw.TextWidth(nenner)) << i;
    // Cells are 126 pixels apart; the exponent must end within 116 of the cell start, leaving room
    // for the "+".
    EXPECT_LT(potenzen[i]->x1 + lw.TextWidth(potenzen[i]->text), nenn[i]->x1 + 116) << i;
  }
  // One colour for the three powers of the pole, the next one after the pole at 0.
  for (const Zeichenschritt* t : nenn) EXPECT_EQ(t->farbe, farben.Kurvenfarbe(3));
  // All three powers of -1 share colour 3, and the pole at 0 before them has colour 2.
  EXPECT_EQ(Farbe_von("(       s       )"), farben.Kurvenfarbe(2));

  lw.Leeren(farben.hintergrund);
  ASSERT_TRUE(Zeige(terme));
  int zeilen = 0;
  for (const auto& t : lw.Protokoll())
    if (t.art == Zeichenschritt::Art::Text && t.x1 == 421) {
      EXPECT_EQ(t.farbe, farben.Kurvenfarbe(3)) << t.text;
      ++zeilen;
    }
  EXPECT_EQ(zeilen, 3);
}

TEST_F(Anzeigen, PT3SprungZeigtAmplitudeDurchFakultaet) {
  // For 1 - e^-t (1 + t + t²/2) the t² term shows 0.5, the residue 1 divided by 2!, not 1.
  Grad6({1}, {1, 3, 3, 1});
  ASSERT_TRUE(Zeige(terme));
  // 1 − e^−t (1 + t + t²/2)
  EXPECT_TRUE(HatText(" 5.0000E-001  · t^2  · "));
  EXPECT_FALSE(HatText(" 1.0000E+000  · t^2"));
  EXPECT_TRUE(HatText(" 1.0000E+000  · t^1  · "));
}

TEST(Termzeile, Abschnitte) {
  // The pair case reads the real and imaginary parts of coefficient (1, 1) from this
  // decomposition.
  TPartialbruchzerlegung pbz;
  pbz.d = 1;
  pbz.KoeffRe(1, 1) = 0.0L;
  pbz.KoeffIm(1, 1) = -0.25L;
  struct Fall {
    const char* name;
    TZeitterm t;
    int m;
    TTermzeile soll;
  };
  // The expected rows show: an amplitude of exactly 0 is still visible but 1e-250 is not; t^N
  // appears only for N of 1 or more; with a zero exponent the right column stays empty.
  const Fall faelle[] = {
      {"einfach, alpha 0", {2, 0, 0, 0, 0, 1, 1, 1}, 1, {true, "+", " 2.0000E+000", ""}},
      {"einfach",
       {2, 0, -3, 0, 0, -1, 1, 1},
       1,
       {true, "-", " 2.0000E+000    ·    ", "EXP ( -3.0000E+000  · t )"}},
      {"dreifach, N 2",
       {3, 2, -1, 0, 0, 1, 1, 3},
       3,
       {true, "+", " 1.5000E+000  · t^2  · ", "EXP ( -1.0000E+000  · t )"}},
      {"zweifach bei 0, N 1", {4, 1, 0, 0, 0, 1, 1, 2}, 2, {true, "+", " 4.0000E+000  · t^1", ""}},
      {"zweifach bei 0, N 0", {4, 0, 0, 0, 0, 1, 1, 1}, 2, {true, "+", " 4.0000E+000", ""}},
      {"Amplitude genau 0",
       {0, 0, -1, 0, 0, 0, 1, 1},
       1,
       {true, "+", " 0.0000E+000    ·    ", "EXP ( -1.0000E+000  · t )"}},
      {"verschwindende Amplitude",
       {1e-250L, 0, -1, 0, 0, 1, 1, 1},
       1,
       {false, "+", " 1.0000E-250    ·    ", "EXP ( -1.0000E+000  · t )"}},
      {"Paar, zweifach N 1",
       {0.5, 1, -1, 2, -1.5707963267948966L, 0, 1, 1},
       2,
       {true, "+", " 5.0000E-001 · t^1 · ",
        "EXP ( -1.0000E+000 · t ) · SIN (2.0000E+000 · t -  90.0000 ° )"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TTermzeile z = Termzeile(f.t, f.m, pbz);
    EXPECT_EQ(z.sichtbar, f.soll.sichtbar);
    EXPECT_EQ(z.vorzeichen, f.soll.vorzeichen);
    EXPECT_EQ(z.links, f.soll.links);
    EXPECT_EQ(z.rechts, f.soll.rechts);
  }
}

TEST(Anzeigetexte, Summenkoeffizient) {
  EXPECT_EQ(Summenkoeffizient(1), "+1.0000000000E+000");
  EXPECT_EQ(Summenkoeffizient(-2.5L), "-2.5000000000E+000");
  // A zero coefficient is written as "   0.0000", not in exponent form; this is the text checked
  // in red for a0 = 0 above.
  EXPECT_EQ(Summenkoeffizient(0), "   0.0000");
  // A pole at +2 gives "s -2", and a pole at 0 gives a bare s with spaces on both sides.
  EXPECT_EQ(ReellerNenner(2), "( s -2.0000E+000 )");
  EXPECT_EQ(ReellerNenner(0), "(       s       )");
}

}  // namespace
}  // namespace korvane
