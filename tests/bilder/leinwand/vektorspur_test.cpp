// The vector replay of the canvas: what it keeps, what it drops, and that a replay on a painter
// puts the same things at the same places.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>

#include "bilder/leinwand/bilddatei.h"
#include "bilder/leinwand/leinwand.h"

namespace korvane {
namespace {

using A = Zeichenschritt::Art;

TEST(Vektorspur, HaeltEinBildOhneCursorUndVerdeckteSchritte) {
  Leinwand lw;
  lw.Leeren(kSchwarz);
  lw.stift.farbe = kWeiss;
  lw.MoveTo(10, 10);
  lw.LineTo(100, 10);
  lw.TextOut(20, 30, "TEXT");
  lw.stift.modus = StiftModus::Xor;  // a cursor line
  lw.MoveTo(50, 0);
  lw.LineTo(50, 200);
  lw.stift.modus = StiftModus::Kopieren;
  ASSERT_EQ(lw.Vektorspur().size(), 2u);
  EXPECT_EQ(lw.Vektorspur()[0].s.art, A::Linie);
  EXPECT_EQ(lw.Vektorspur()[1].s.text, "TEXT");

  // Clearing a large field drops what lies wholly inside it and keeps the rest.
  lw.MoveTo(5, 600);
  lw.LineTo(900, 600);
  lw.pinsel = {kSchwarz, PinselStil::Voll};
  lw.FillRect(0, 0, 1024, 583);
  ASSERT_EQ(lw.Vektorspur().size(), 2u);
  EXPECT_EQ(lw.Vektorspur()[0].s.y1, 600);
  EXPECT_EQ(lw.Vektorspur()[1].s.art, A::Fuellen);

  lw.Leeren(kWeiss);
  EXPECT_TRUE(lw.Vektorspur().empty());
  EXPECT_EQ(lw.Grundfarbe(), kWeiss);
}

TEST(Vektorspur, VerdeckteTexteFallenWeg) {
  // Whatever covers a text completely (a fill of any size, a filled box, a text cell with its
  // background) takes it out of the trace, so a saved picture holds no text the screen does not
  // show; a cover that is clipped, or leaves part of the text free, keeps it.
  struct Fall {
    const char* name;
    void (*decken)(Leinwand&);
    bool bleibt;
  };
  const Fall faelle[] = {
      {"kleine Fuellung", [](Leinwand& lw) { lw.FillRect(90, 90, 200, 120); }, false},
      {"gefuelltes Rechteck", [](Leinwand& lw) { lw.Rectangle(95, 95, 180, 118); }, false},
      {"Text mit Grund", [](Leinwand& lw) { lw.TextOut(100, 100, "XXXXXXXXXXXXXXXXXXXXXXXXXX"); },
       false},
      {"halb bedeckt", [](Leinwand& lw) { lw.FillRect(120, 90, 200, 120); }, true},
      {"Fuellung mit Clip",
       [](Leinwand& lw) {
         lw.Clip(0, 0, 110, 740);
         lw.FillRect(0, 0, 1024, 740);
         lw.KeinClip();
       },
       true},
  };
  for (const Fall& f : faelle) {
    Leinwand lw;
    lw.Leeren(kSchwarz);
    lw.pinsel = {kSchwarz, PinselStil::Leer};
    lw.schrift.farbe = kWeiss;
    lw.TextOut(100, 100, "ALT");
    lw.pinsel = {kSchwarz, PinselStil::Voll};
    f.decken(lw);
    bool alt = false;
    for (const Vektorschritt& v : lw.Vektorspur()) alt |= v.s.text == "ALT";
    EXPECT_EQ(alt, f.bleibt) << f.name;
  }
}

TEST(Vektorspur, WiedergabeTrifftDieselbenStellen) {
  Leinwand lw;
  lw.Leeren(kSchwarz);
  lw.pinsel = {kRot, PinselStil::Voll};
  lw.FillRect(100, 100, 200, 150);
  lw.stift = LStift{kGruen, 3, StiftStil::Durchgezogen, StiftModus::Kopieren};
  lw.MoveTo(300, 50);
  lw.LineTo(300, 400);
  lw.SetzePixel(500, 500, kBlau);

  QImage bild(lw.Breite(), lw.Hoehe(), QImage::Format_RGB32);
  QPainter p(&bild);
  lw.Wiedergeben(p);
  p.end();
  for (const auto& [x, y] : {std::pair{150, 125}, {301, 200}, {500, 500}, {10, 10}})
    EXPECT_EQ(bild.pixel(x, y) & 0xFFFFFFu, lw.Pixel(x, y)) << x << "," << y;

  // Black and white: the page white, every drawing black.
  QImage sw(lw.Breite(), lw.Hoehe(), QImage::Format_RGB32);
  QPainter q(&sw);
  lw.Wiedergeben(q, &SchwarzWeiss);
  q.end();
  EXPECT_EQ(sw.pixel(10, 10) & 0xFFFFFFu, kWeiss);
  EXPECT_EQ(sw.pixel(150, 125) & 0xFFFFFFu, kSchwarz);
}

TEST(Vektorspur, KurvenzugIstEinSchritt) {
  // A curve drawn segment by segment in one pen is kept as one step and replayed segment by
  // segment; a change of pen, a gap or another call starts a new step.
  Leinwand lw;
  lw.Leeren(kWeiss);
  lw.stift = LStift{kBlau, 2, StiftStil::Durchgezogen, StiftModus::Kopieren};
  const std::pair<int, int> punkte[] = {{100, 100}, {140, 130}, {180, 130}, {180, 180}};
  for (int i = 0; i + 1 < 4; ++i) {
    lw.MoveTo(punkte[i].first, punkte[i].second);
    lw.LineTo(punkte[i + 1].first, punkte[i + 1].second);
  }
  lw.LineTo(180, 180);  // zero length: kept, draws nothing
  lw.stift.farbe = kRot;
  lw.LineTo(220, 180);
  lw.MoveTo(300, 300);
  lw.LineTo(320, 300);
  ASSERT_EQ(lw.Vektorspur().size(), 3u);
  EXPECT_EQ(lw.Vektorspur()[0].zug.size(), 3u);
  EXPECT_EQ(lw.Vektorspur()[1].s.farbe, kRot);
  EXPECT_TRUE(lw.Vektorspur()[2].zug.empty());

  QImage bild(lw.Breite(), lw.Hoehe(), QImage::Format_RGB32);
  QPainter p(&bild);
  lw.Wiedergeben(p);
  p.end();
  for (const auto& [x, y] : {std::pair{160, 130}, {180, 155}, {200, 180}, {310, 300}, {50, 50}})
    EXPECT_EQ(bild.pixel(x, y) & 0xFFFFFFu, lw.Pixel(x, y)) << x << "," << y;
}

TEST(Vektorspur, AbgeschaltetGleichePixelUndProtokoll) {
  // A canvas for PNG files keeps no trace; what it draws and logs stays the same.
  auto zeichne = [](Leinwand& lw) {
    lw.Leeren(kWeiss);
    lw.ProtokollAn(true);
    lw.stift = LStift{kBlau, 2, StiftStil::Durchgezogen, StiftModus::Kopieren};
    lw.Linie(100, 100, 140, 130);
    lw.LineTo(180, 130);
    lw.TextOut(20, 30, "TEXT");
    lw.pinsel = {kGelb, PinselStil::Voll};
    lw.Rectangle(300, 300, 340, 330);
  };
  Leinwand mit, ohne;
  ohne.SpurAn(false);
  zeichne(mit);
  zeichne(ohne);
  EXPECT_FALSE(mit.Vektorspur().empty());
  EXPECT_TRUE(ohne.Vektorspur().empty());
  EXPECT_EQ(ohne.Bild(), mit.Bild());
  ASSERT_EQ(ohne.Protokoll().size(), mit.Protokoll().size());
  for (std::size_t n = 0; n < mit.Protokoll().size(); ++n)
    EXPECT_EQ((std::array{ohne.Protokoll()[n].x1, ohne.Protokoll()[n].y2}),
              (std::array{mit.Protokoll()[n].x1, mit.Protokoll()[n].y2}));
  // Turned on again, it records from there on; turned off, it forgets.
  ohne.SpurAn(true);
  ohne.Linie(1, 1, 5, 5);
  EXPECT_EQ(ohne.Vektorspur().size(), 1u);
  mit.SpurAn(false);
  EXPECT_TRUE(mit.Vektorspur().empty());
}

TEST(Bilddatei, FormatNachNameUndText) {
  struct Fall {
    const char* name;
    Bildformat format;
  };
  for (const Fall& f :
       {Fall{"a.png", Bildformat::Png}, Fall{"a.SVG", Bildformat::Svg},
        Fall{"/x.y/a.pdf", Bildformat::Pdf}, Fall{"/x.pdf/a", Bildformat::Unbekannt},
        Fall{"a.jpg", Bildformat::Unbekannt}})
    EXPECT_EQ(BildformatAusName(f.name), f.format) << f.name;
  EXPECT_EQ(BildformatAusText("pdf"), Bildformat::Pdf);
  Leinwand lw;
  std::string fehler;
  EXPECT_FALSE(BildSpeichern(lw, "/kein/ordner/da/x.svg", Bildformat::Svg, "", fehler));
  EXPECT_EQ(
      fehler,
      "Die Datei  /kein/ordner/da/x.svg  konnte nicht geschrieben werden (der Ordner existiert "
      "nicht). Eine schon vorhandene Datei dieses Namens ist unverändert.");
  // A device that takes nothing: every format reports it instead of claiming success.
  for (Bildformat f : {Bildformat::Png, Bildformat::Svg, Bildformat::Pdf}) {
    fehler.clear();
    EXPECT_FALSE(BildSpeichern(lw, "/dev/full", f, "", fehler));
    EXPECT_NE(fehler.find("kein Platz mehr"), std::string::npos) << fehler;
  }
}

}  // namespace
}  // namespace korvane
