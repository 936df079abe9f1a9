// Pixel rules of the canvas: the pictures place every line, box and text by
// these, so a shifted end pixel or an inclusive right edge shows up as a gap
// or an overlap in every picture.
#include "bilder/leinwand/leinwand.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr Farbe kGrund = kWeiss;
constexpr Farbe kStift = kSchwarz;
constexpr Farbe kPinsel = kRot;

class LeinwandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lw.Leeren(kGrund);
    lw.stift.farbe = kStift;
    lw.pinsel.farbe = kPinsel;
  }
  Leinwand lw;
};

TEST_F(LeinwandTest, LineToLaesstEndpixelAus) {
  struct Fall {
    const char* name;
    int x1, y1, x2, y2;
    int mitteX, mitteY;  // a pixel the line must cover
  };
  const Fall faelle[] = {
      {"waagrecht", 10, 10, 20, 10, 15, 10}, {"waagrecht rueckwaerts", 20, 12, 10, 12, 15, 12},
      {"senkrecht", 30, 10, 30, 20, 30, 15}, {"senkrecht aufwaerts", 32, 20, 32, 10, 32, 15},
      {"diagonal", 40, 10, 50, 20, 45, 15},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    lw.MoveTo(f.x1, f.y1);
    lw.LineTo(f.x2, f.y2);
    EXPECT_EQ(lw.Pixel(f.x1, f.y1), kStift);
    EXPECT_EQ(lw.Pixel(f.mitteX, f.mitteY), kStift);
    EXPECT_EQ(lw.Pixel(f.x2, f.y2), kGrund);
    EXPECT_EQ(lw.StiftX(), f.x2);
    EXPECT_EQ(lw.StiftY(), f.y2);
  }
}

TEST_F(LeinwandTest, RechteckRechtsUndUntenExklusiv) {
  lw.Rectangle(10, 20, 16, 25);
  // Outline on l..r-1 and t..b-1, brush inside, nothing beyond.
  EXPECT_EQ(lw.Pixel(10, 20), kStift);
  EXPECT_EQ(lw.Pixel(15, 24), kStift);
  EXPECT_EQ(lw.Pixel(15, 22), kStift);
  EXPECT_EQ(lw.Pixel(12, 24), kStift);
  EXPECT_EQ(lw.Pixel(12, 22), kPinsel);
  EXPECT_EQ(lw.Pixel(16, 22), kGrund);
  EXPECT_EQ(lw.Pixel(12, 25), kGrund);
  EXPECT_EQ(lw.Pixel(9, 22), kGrund);

  lw.pinsel.stil = PinselStil::Leer;
  lw.Rectangle(30, 20, 36, 25);
  EXPECT_EQ(lw.Pixel(35, 24), kStift);
  EXPECT_EQ(lw.Pixel(32, 22), kGrund);
}

TEST_F(LeinwandTest, BreiterStiftUmschliesstDieKante) {
  // A 3-pixel pen is centred on the outline: one pixel outside, one inside.
  lw.stift.breite = 3;
  lw.Rectangle(10, 30, 20, 38);
  EXPECT_EQ(lw.Pixel(9, 34), kStift);
  EXPECT_EQ(lw.Pixel(11, 34), kStift);
  EXPECT_EQ(lw.Pixel(12, 34), kPinsel);
  EXPECT_EQ(lw.Pixel(20, 34), kStift);
  EXPECT_EQ(lw.Pixel(21, 34), kGrund);
  EXPECT_EQ(lw.Pixel(8, 34), kGrund);
}

TEST_F(LeinwandTest, FuellenUndRahmenMitDemPinsel) {
  lw.FillRect(10, 10, 14, 13);
  EXPECT_EQ(lw.Pixel(10, 10), kPinsel);
  EXPECT_EQ(lw.Pixel(13, 12), kPinsel);
  EXPECT_EQ(lw.Pixel(14, 12), kGrund);
  EXPECT_EQ(lw.Pixel(13, 13), kGrund);

  lw.pinsel.farbe = kBlau;
  lw.FrameRect(20, 10, 26, 16);
  EXPECT_EQ(lw.Pixel(20, 10), kBlau);
  EXPECT_EQ(lw.Pixel(25, 15), kBlau);
  EXPECT_EQ(lw.Pixel(22, 12), kGrund);
  EXPECT_EQ(lw.Pixel(26, 12), kGrund);
}

TEST_F(LeinwandTest, TextzelleBeginntLinksOben) {
  const std::string text = "0000";
  lw.schrift = {"Letter Gothic", -12, true, kBlau, false};
  const int w = lw.TextWidth(text), h = lw.TextHeight(text);

  lw.TextOut(100, 50, text);
  // Opaque: the whole cell takes the brush unless a glyph covers the pixel.
  EXPECT_EQ(lw.Pixel(100, 50), kPinsel);
  EXPECT_EQ(lw.Pixel(100 + w - 1, 50 + h - 1), kPinsel);
  EXPECT_EQ(lw.Pixel(99, 50), kGrund);
  EXPECT_EQ(lw.Pixel(100 + w, 50), kGrund);
  EXPECT_EQ(lw.Pixel(100, 49), kGrund);
  EXPECT_EQ(lw.Pixel(100, 50 + h), kGrund);
  int glyphPixel = 0;
  for (int y = 50; y < 50 + h; ++y)
    for (int x = 100; x < 100 + w; ++x) glyphPixel += lw.Pixel(x, y) != kPinsel;
  EXPECT_GT(glyphPixel, 0);
  EXPECT_EQ(lw.StiftX(), 100 + w);
  EXPECT_EQ(lw.StiftY(), 50);

  lw.pinsel.stil = PinselStil::Leer;
  lw.TextOut(100, 100, text);
  EXPECT_EQ(lw.Pixel(100, 100), kGrund);
}

TEST_F(LeinwandTest, SchriftenUndHoehen) {
  struct Fall {
    const char* name;
    int hoehe;
    const char* text;
    int breiteMax;  // the layouts need the text to end before this many pixels
  };
  const Fall faelle[] = {
      // A value starts at x + 50 and must clear the frame at x + 132.
      {"Letter Gothic", -12, "+1.000000E+000", 81},
      {"Arial", -15, "ÜBERTRAGUNGS-FUNKTION  DES  LINEAREN  SYSTEMS", 776 - 305},
      {"Arial", -12, "Teil-Funktion 1", 130},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    lw.schrift = {f.name, f.hoehe, false, kStift, false};
    EXPECT_LE(lw.TextWidth(f.text), f.breiteMax);
    EXPECT_GE(lw.TextHeight(f.text), -f.hoehe);
  }
  // The listings align columns by character count: the face must be fixed-pitch.
  lw.schrift = {"Letter Gothic", -12, true, kStift, false};
  EXPECT_EQ(lw.TextWidth("iiiiiiiiii"), lw.TextWidth("MMMMMMMMMM"));
  EXPECT_GE(lw.TextWidth("0000000000"), 55);
  // A positive height is the whole cell.
  lw.schrift = {"Arial", 14, false, kStift, false};
  EXPECT_LE(lw.TextHeight("X"), 14);
}

TEST_F(LeinwandTest, ClipGiltFuerAllesAusserLeeren) {
  lw.Clip(10, 10, 20, 20);
  lw.MoveTo(0, 15);
  lw.LineTo(30, 15);
  EXPECT_EQ(lw.Pixel(9, 15), kGrund);
  EXPECT_EQ(lw.Pixel(10, 15), kStift);
  EXPECT_EQ(lw.Pixel(19, 15), kStift);
  EXPECT_EQ(lw.Pixel(20, 15), kGrund);
  lw.SetzePixel(25, 25, kBlau);
  EXPECT_EQ(lw.Pixel(25, 25), kGrund);
  lw.FillRect(0, 0, 40, 40);
  EXPECT_EQ(lw.Pixel(5, 5), kGrund);
  EXPECT_EQ(lw.Pixel(12, 12), kPinsel);

  lw.KeinClip();
  lw.SetzePixel(25, 25, kBlau);
  EXPECT_EQ(lw.Pixel(25, 25), kBlau);
  EXPECT_EQ(lw.Pixel(-1, 5), 0u);
  lw.SetzePixel(5000, 5, kBlau);  // outside: ignored, no crash
}

TEST_F(LeinwandTest, StiftmodiKombinierenMitDemGrund) {
  lw.stift.farbe = kWeiss;
  lw.stift.modus = StiftModus::Xor;
  lw.MoveTo(10, 10);
  lw.LineTo(20, 10);
  EXPECT_EQ(lw.Pixel(12, 10), kSchwarz);
  lw.MoveTo(10, 10);
  lw.LineTo(20, 10);
  EXPECT_EQ(lw.Pixel(12, 10), kGrund) << "a line drawn twice in xor mode vanishes";

  lw.stift.modus = StiftModus::Nicht;
  lw.SetzePixel(30, 10, Rgb(0x12, 0x34, 0x56));
  lw.MoveTo(30, 10);
  lw.LineTo(30, 12);
  EXPECT_EQ(lw.Pixel(30, 10), Rgb(0xED, 0xCB, 0xA9));
}

TEST_F(LeinwandTest, PunktierteLinieLuekenInPinselfarbe) {
  lw.stift.stil = StiftStil::Punktiert;
  lw.pinsel.stil = PinselStil::Leer;
  lw.MoveTo(10, 10);
  lw.LineTo(40, 10);
  lw.pinsel.stil = PinselStil::Voll;
  lw.MoveTo(10, 12);
  lw.LineTo(40, 12);
  int striche = 0, luecken = 0, gefuellt = 0;
  for (int x = 10; x < 40; ++x) {
    striche += lw.Pixel(x, 10) == kStift;
    luecken += lw.Pixel(x, 10) == kGrund;
    gefuellt += lw.Pixel(x, 12) == kPinsel;
  }
  EXPECT_GT(striche, 5);
  EXPECT_GT(luecken, 5);
  EXPECT_EQ(gefuellt, luecken);
}

TEST_F(LeinwandTest, ProtokollHaeltTexteUndLinienFest) {
  lw.ProtokollAn(true);
  lw.schrift.farbe = kBlau;
  lw.TextOut(7, 8, "Größe");
  lw.stift.breite = 3;
  lw.MoveTo(1, 2);
  lw.LineTo(3, 4);
  lw.Rectangle(5, 6, 7, 8);
  ASSERT_EQ(lw.Protokoll().size(), 3u);
  const Zeichenschritt& t = lw.Protokoll()[0];
  EXPECT_EQ(t.art, Zeichenschritt::Art::Text);
  EXPECT_EQ(t.text, "Größe");
  EXPECT_EQ(t.x1, 7);
  EXPECT_EQ(t.y1, 8);
  EXPECT_EQ(t.farbe, kBlau);
  const Zeichenschritt& l = lw.Protokoll()[1];
  EXPECT_EQ(l.art, Zeichenschritt::Art::Linie);
  EXPECT_EQ(std::vector<int>({l.x1, l.y1, l.x2, l.y2, l.breite}),
            std::vector<int>({1, 2, 3, 4, 3}));
  EXPECT_EQ(lw.Protokoll()[2].art, Zeichenschritt::Art::Rechteck);
  EXPECT_EQ(lw.Texte().size(), 1u);

  lw.Leeren(kGrund);
  EXPECT_TRUE(lw.Protokoll().empty());
}

TEST(BreiteLinien, GleichenQPainterPixelGenau) {
  // Wide lines come from a pattern cache, not from QPainter per segment: the pixels must be the
  // ones QPainter sets, for every direction (horizontal and vertical ones depend on the place),
  // width, clip and place, also where a curve passes a place again (a cache hit).
  std::mt19937 zufall(160548);
  auto z = [&](int lo, int hi) { return lo + static_cast<int>(zufall() % (hi - lo + 1)); };
  for (int durchgang = 0; durchgang < 6; ++durchgang) {
    SCOPED_TRACE("Durchgang " + std::to_string(durchgang));
    Leinwand lw;
    lw.Leeren(kWeiss);
    QImage soll(lw.Breite(), lw.Hoehe(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    const bool mitClip = durchgang % 2 == 1;
    const QRect clip(QPoint(z(0, 300), z(0, 200)), QPoint(z(600, 1023), z(400, 739)));
    if (mitClip) lw.Clip(clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1);
    // A few hundred places, met several times each, as overlapping curves meet them.
    std::vector<std::pair<int, int>> orte;
    for (int i = 0; i < 300; ++i) orte.emplace_back(z(-20, 1040), z(-20, 760));
    for (int n = 0; n < 4000; ++n) {
      const auto [x0, y0] = orte[zufall() % orte.size()];
      int dx = z(-12, 12), dy = z(-12, 12);
      if (n % 3 == 0) (n % 2 ? dx : dy) = 0;  // many horizontal and vertical segments
      if (n % 97 == 0) dx = z(-300, 300);     // now and then a long one
      const int breite = n % 11 == 0 ? z(3, 5) : 2;
      const Farbe farbe = n % 2 ? kSchwarz : kRot;
      lw.stift = LStift{farbe, breite, StiftStil::Durchgezogen, StiftModus::Kopieren};
      lw.MoveTo(x0, y0);
      lw.LineTo(x0 + dx, y0 + dy);

      QPainter p(&soll);
      p.setRenderHint(QPainter::Antialiasing, false);
      if (mitClip) p.setClipRect(clip);
      QPen pen(QColor(RotAnteil(farbe), GruenAnteil(farbe), BlauAnteil(farbe)));
      pen.setWidth(breite);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      p.setPen(pen);
      if (dx != 0 || dy != 0)
        p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x0 + dx + 0.5, y0 + dy + 0.5));
    }
    int abweichend = 0;
    for (int y = 0; y < lw.Hoehe(); ++y)
      for (int x = 0; x < lw.Breite(); ++x)
        abweichend += (soll.pixel(x, y) & 0xFFFFFFu) != lw.Pixel(x, y);
    EXPECT_EQ(abweichend, 0);
  }
}

}  // namespace
}  // namespace korvane
