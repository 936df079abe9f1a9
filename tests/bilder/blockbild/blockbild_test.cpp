// The block diagram and the current-blocks listing: what is written where (draw
// log), the click rule that must match the boxes, and the colours of the three
// schemes on real pixels.
#include "bilder/blockbild/blockbild.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bilder/zeichenschritte.h"
#include "core/model/katalog.h"

namespace korvane {
namespace {

// A fixed time for Startwerte, so every test starts from the same data set.
const Zeitpunkt kZeit{2015, 9, 6, 14, 5, 0};

// Defaulted equality lets EXPECT_EQ compare an optional position with an expected one.
struct Ort {
  int x, y;
  bool operator==(const Ort&) const = default;
};

// Position of the first logged text equal to `text`, if any.
std::optional<Ort> TextOrt(const Leinwand& lw, const std::string& text) {
  for (const Zeichenschritt& s : lw.Texte())
    if (s.text == text) return Ort{s.x1, s.y1};
  return std::nullopt;
}

::testing::AssertionResult HatLinie(const Leinwand& lw, int x1, int y1, int x2, int y2) {
  return zeichenschritte::HatLinie(lw.Protokoll(), x1, y1, x2, y2);
}

// A count rather than a yes or no, so a rectangle drawn twice shows up; the output box expects 2.
int Rechtecke(const Leinwand& lw, int l, int t, int r, int b) {
  int n = 0;
  for (const Zeichenschritt& s : lw.Protokoll())
    n += s.art == Zeichenschritt::Art::Rechteck && s.x1 == l && s.y1 == t && s.x2 == r && s.y2 == b;
  return n;
}

class BlockbildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startwerte(ds, kZeit);
    lw.ProtokollAn(true);
  }
  // The black-background colour scheme.
  void Zeichne() { BlockbildZeigen(lw, ds, Farbschema(false, true)); }
  TDatensatz ds;
  Leinwand lw;
};

TEST_F(BlockbildTest, UebertragungsfunktionTexteUndLinien) {
  SetzeTyp(ds, 2, 7);  // GRAD 1
  Zeichne();
  struct Fall {
    const char* text;
    Ort ort;
  };
  const Fall faelle[] = {
      {"EINGANGS-", {80, 255}},
      {"E ( s )", {100, 330}},
      {"AUSGANGS-", {870, 255}},
      {"A(s)=E(s)·G(s)", {860, 330}},
      {"ÜBERTRAGUNGS-FUNKTION  DES  LINEAREN  SYSTEMS", {305, 255}},
      {"G ( s ) = G1 ( s ) · G2 ( s ) · G3 ( s ) · G4 ( s )", {355, 273}},
      {"Teil-Funktion 1", {270, 307}},
      {"Teil-Funktion 4", {660, 307}},
      {"G1 ( s )", {295, 330}},
      {"G4 ( s )", {685, 330}},
      {"GRAD 1", {425, 350}},
      {"E I N S", {295, 350}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(TextOrt(lw, f.text), std::optional<Ort>(f.ort));
  }
  EXPECT_FALSE(TextOrt(lw, "VARIABLER"));
  // Box widths are 121 or 131 plus one. The four block frames start 130 apart, so neighbours share
  // their edge column: 385, 515 and 645.
  EXPECT_EQ(Rechtecke(lw, 60, 250, 181, 381), 1);
  EXPECT_EQ(Rechtecke(lw, 850, 250, 971, 381), 2);
  EXPECT_EQ(Rechtecke(lw, 255, 250, 776, 381), 1);
  for (int a : {255, 385, 515, 645}) EXPECT_EQ(Rechtecke(lw, a, 295, a + 131, 381), 1) << a;
  EXPECT_TRUE(HatLinie(lw, 180, 340, 255, 340));
  // The arrowhead strokes end just short of each box's edge, at 253 and 848.
  EXPECT_TRUE(HatLinie(lw, 253, 340, 242, 351));
  EXPECT_TRUE(HatLinie(lw, 775, 340, 850, 340));
  EXPECT_TRUE(HatLinie(lw, 848, 340, 837, 329));
  for (const Zeichenschritt& s : lw.Texte()) EXPECT_EQ(s.schrifthoehe, -15) << s.text;
  EXPECT_EQ(lw.schrift.hoehe, -12) << "the diagram restores the font height";
}

TEST_F(BlockbildTest, BildfunktionOhneEingangUndMitVariablerMarke) {
  // With uefkt false there is no input box, arrow or E label, and the output reads A ( s ). Block
  // 3's variable parameter puts the two-line VARIABLER PARAMETER mark under block 3.
  ds.uefkt = false;
  UmschaltenVariabel(ds, 3, 1);
  Zeichne();
  EXPECT_FALSE(TextOrt(lw, "EINGANGS-"));
  EXPECT_FALSE(TextOrt(lw, "E ( s )"));
  EXPECT_EQ(Rechtecke(lw, 60, 250, 181, 381), 0);
  EXPECT_FALSE(HatLinie(lw, 180, 340, 255, 340));
  EXPECT_EQ(TextOrt(lw, "A ( s )"), (Ort{890, 330}));
  EXPECT_FALSE(TextOrt(lw, "A(s)=E(s)·G(s)"));
  EXPECT_EQ(TextOrt(lw, "BILDFUNKTION  DES  UNTERSUCHTEN SYSTEM-VERHALTENS"), (Ort{305, 255}));
  EXPECT_EQ(TextOrt(lw, "A ( s ) = A1 ( s ) · A2 ( s ) · A3 ( s ) · A4 ( s )"), (Ort{355, 273}));
  EXPECT_EQ(TextOrt(lw, "A3 ( s )"), (Ort{555, 330}));
  EXPECT_EQ(TextOrt(lw, "VARIABLER"), (Ort{540, 390}));
  EXPECT_EQ(TextOrt(lw, "PARAMETER"), (Ort{535, 407}));
  // 3 header and output texts + 2 mark lines + 3 texts for each of 4 blocks + 2 = 19.
  EXPECT_EQ(lw.Texte().size(), 3u + 2u + 4u * 3u + 2u);
}

// The box spans x 255..775 and y 250..380. The shared columns 385, 515 and 645 belong to no block
// and give 0, so block 1 is 255..384, block 2 386..514, block 3 516..644 and block 4 646..775,
// title row included.
TEST(BlockAnPunkt, Grenzen) {
  struct Fall {
    const char* name;
    int x, y, block;
  };
  const Fall faelle[] = {
      {"Fuge 1|2", 385, 300, 0},         {"erste Spalte Block 2", 386, 300, 2},
      {"Ecke oben links", 255, 250, 1},  {"Ecke unten rechts", 775, 380, 4},
      {"rechts daneben", 776, 300, 0},   {"ueber dem Kasten", 300, 249, 0},
      {"unter dem Kasten", 300, 381, 0}, {"links daneben", 254, 300, 0},
      {"Ende Block 1", 384, 300, 1},     {"Ende Block 2", 514, 300, 2},
      {"Fuge 2|3", 515, 300, 0},         {"Anfang Block 3", 516, 300, 3},
      {"Ende Block 3", 644, 300, 3},     {"Fuge 3|4", 645, 300, 0},
      {"Anfang Block 4", 646, 300, 4},   {"Titelzeile Block 2", 400, 260, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(BlockAnPunkt(f.x, f.y), f.block);
  }
}

// Only the dark scheme gets a black background. Box interiors keep the background, so the boxes
// are outlines only, and x = 973 lies just past the output box's right edge at 970.
TEST_F(BlockbildTest, FarbenDerDreiSchemata) {
  struct Fall {
    const char* name;
    bool hell, farbig;
    Farbe grund, vorder;
  };
  const Fall faelle[] = {
      {"schwarzer Grund", false, true, kSchwarz, kWeiss},
      {"weisser Grund farbig", true, true, kWeiss, kSchwarz},
      {"weisser Grund schwarz-weiss", true, false, kWeiss, kSchwarz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    BlockbildZeigen(lw, ds, Farbschema(f.hell, f.farbig));
    EXPECT_EQ(lw.Pixel(10, 10), f.grund);
    EXPECT_EQ(lw.Pixel(320, 390), f.grund);
    EXPECT_EQ(lw.Pixel(300, 290), f.grund) << "inside the system box";
    EXPECT_EQ(lw.Pixel(255, 320), f.vorder) << "left edge of the system box";
    EXPECT_EQ(lw.Pixel(385, 320), f.vorder) << "column shared by blocks 1 and 2";
    EXPECT_EQ(lw.Pixel(800, 340), f.vorder) << "output arrow";
    EXPECT_EQ(lw.Pixel(970, 300), f.vorder) << "right edge of the output box";
    EXPECT_EQ(lw.Pixel(973, 300), f.grund);
    EXPECT_EQ(lw.Pixel(120, 340), f.grund) << "inside the input box";
  }
}

// Seven significant digits with an explicit sign and a three-digit exponent, so 123456.75 rounds
// to +1.234568E+005. Zero, signed or not, gets its own short form.
TEST(Parameterwerttext, Formate) {
  struct Fall {
    long double wert;
    const char* text;
  };
  const Fall faelle[] = {
      {-0.5L, "-5.000000E-001"}, {1.0L, "+1.000000E+000"},       {0.0L, " 0.00000"},
      {-0.0L, " 0.00000"},       {123456.75L, "+1.234568E+005"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Parameterwerttext(f.wert), f.text);
  }
}

class TeilfunktionenTest : public BlockbildTest {
 protected:
  // The white-background colour scheme.
  void Zeige() { TeilfunktionenZeigen(lw, ds, Farbschema(true, true)); }
};

TEST_F(TeilfunktionenTest, WerteUndRahmen) {
  // Block 2 gets type 17 with its second parameter set to -0.5. That parameter shows as alpha in
  // the block 4 column's frame, which starts at x = 584, one past block 1's frame at 583.
  SetzeTyp(ds, 1, 18);  // GRAD 6: 15 lines
  SetzeTyp(ds, 2, 17);  // GRAD 2
  ds.teilfkt(2).par(2) = -0.5L;
  Zeige();
  // Every text, not just the values, is drawn in the scheme's stable-text colour.
  const Farbe gruen = Farbschema(true, true).stabilText;
  EXPECT_EQ(TextOrt(lw, "TEILFUNKTION NR.1"), (Ort{450, 55}));
  EXPECT_EQ(TextOrt(lw, "TEILFUNKTION NR.4"), (Ort{592, 315}));
  EXPECT_EQ(TextOrt(lw, "a6 = "), (Ort{450, 284}));
  EXPECT_EQ(TextOrt(lw, "alpha = "), (Ort{450, 349}));
  EXPECT_EQ(TextOrt(lw, "-5.000000E-001"), (Ort{500, 349}));
  EXPECT_EQ(Rechtecke(lw, 442, 52, 583, 305), 1) << "GRAD 6 frame grows to y + 4 + 15*15 + 21";
  EXPECT_EQ(Rechtecke(lw, 584, 52, 725, 95), 1);
  EXPECT_EQ(Rechtecke(lw, 2, 566, 143, 669), 0) << "no value box without a variable parameter";
  for (const Zeichenschritt& s : lw.Texte()) {
    EXPECT_EQ(s.farbe, gruen) << s.text;
    EXPECT_FALSE(s.gefuellt) << "texts are drawn with a clear brush";
    EXPECT_EQ(s.schrift, "Letter Gothic");
  }
  EXPECT_EQ(TeilfunktionenStatustext(Farbschema(true, true)),
            "                         BEENDEN DER ANZEIGE :  KLICKEN SIE MIT DER MAUS IN DIESEM "
            "ROTEN RECHTECK");
}

// Every text ends inside its frame, with a pixel to spare: the block values in the frames at
// x + 133 and the variable values in the box ending at 143, with the longest values there are.
TEST_F(TeilfunktionenTest, TexteBleibenInIhrenRahmen) {
  SetzeTyp(ds, 1, 18);  // GRAD 6: 15 values
  // Every parameter gets a negative value with a three-digit exponent, the widest text the format
  // produces.
  for (int j = 1; j <= MAXPAR; ++j) ds.teilfkt(1).par(j) = -1.234567e-123L;
  SetzeTyp(ds, 3, 17);  // GRAD 2 with alpha variable
  UmschaltenVariabel(ds, 3, 2);
  // Variable values -0.2, -0.4 and so on, so every line in the value box carries a minus sign.
  for (int k = 1; k <= VARWERTE; ++k) ds.varwert(k) = -0.2L * k;
  Zeige();
  int geprueft = 0;
  for (const Zeichenschritt& t : lw.Texte()) {
    // A text belongs to a column frame if it starts within 133 pixels of the frame's text x;
    // otherwise it is in the value box.
    int rahmen = 143;  // the box of the variable values
    for (int x : {450, 592})
      if (t.x1 >= x && t.x1 < x + 133) rahmen = x + 133;
    const int ende = t.x1 + lw.TextWidth(t.text);
    EXPECT_LT(ende, rahmen - 1) << t.text << " at " << t.x1;
    ++geprueft;
  }
  // Guards against the loop passing because few or no texts were drawn.
  EXPECT_GT(geprueft, 30);
  EXPECT_EQ(TextOrt(lw, "alpha,1 = -2.000000E-001"), (Ort{10, 604}));
}

// Block 4 gets type 7 with parameter 2 variable, and its third value is set to 0 to show the short
// zero form. The value box spans 2..143 by 566..669, with a divider at 602 and value rows 15
// pixels apart from 604.
TEST_F(TeilfunktionenTest, VariablerParameterMitWertekasten) {
  SetzeTyp(ds, 4, 7);  // GRAD 1
  UmschaltenVariabel(ds, 4, 2);
  ds.varwert(3) = 0.0L;
  Zeige();
  EXPECT_EQ(TextOrt(lw, ">>VARIABEL<<"), (Ort{642, 349}));
  EXPECT_EQ(Rechtecke(lw, 2, 566, 143, 669), 1);
  EXPECT_TRUE(HatLinie(lw, 2, 602, 143, 602));
  EXPECT_EQ(TextOrt(lw, "   WERTE FÜR DEN"), (Ort{10, 570}));
  EXPECT_EQ(TextOrt(lw, " VARIABLEN PARAMETER"), (Ort{10, 585}));
  EXPECT_EQ(TextOrt(lw, "Tz,1 = +1.000000E-001"), (Ort{10, 604}));
  EXPECT_EQ(TextOrt(lw, "Tz,2 = +3.000000E-001"), (Ort{10, 619}));
  EXPECT_EQ(TextOrt(lw, "Tz,3 =  0.00000"), (Ort{10, 634}));
  EXPECT_EQ(TextOrt(lw, "Tz,4 = +1.000000E+000"), (Ort{10, 649}));
}

}  // namespace
}  // namespace korvane
