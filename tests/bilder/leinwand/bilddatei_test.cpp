// PNG files of the canvas: whatever way the writer packs them (a palette up to 256 colours, RGB
// beyond), a reader gets back exactly the pixels of the canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "bilder/leinwand/bilddatei.h"
#include "bilder/leinwand/leinwand.h"

namespace korvane {
namespace {

// Saves the canvas as PNG and compares every pixel of the file read back with the canvas.
void ZurueckGelesenGleich(const Leinwand& lw, const char* fall) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string pfad = ordner.filePath("bild.png").toStdString();
  std::string fehler;
  ASSERT_TRUE(BildSpeichern(lw, pfad, Bildformat::Png, "Titel", fehler)) << fall << ": " << fehler;
  QImage gelesen(QString::fromStdString(pfad), "PNG");
  ASSERT_FALSE(gelesen.isNull()) << fall;
  ASSERT_EQ(gelesen.size(), lw.Bild().size()) << fall;
  int falsch = 0;
  for (int y = 0; y < lw.Hoehe(); ++y)
    for (int x = 0; x < lw.Breite(); ++x)
      if ((gelesen.pixel(x, y) & 0xFFFFFFu) != lw.Pixel(x, y) && falsch++ < 3)
        ADD_FAILURE() << fall << ": Pixel " << x << "," << y;
  EXPECT_EQ(falsch, 0) << fall;
}

// A canvas with `anzahl` different colours, spread over it so that neighbours differ.
void Farbenvielfalt(Leinwand& lw, int anzahl) {
  lw.Leeren(kSchwarz);
  for (int i = 0; i < anzahl; ++i) {
    const Farbe f = static_cast<Farbe>((i * 0x9E3779u) & 0xFFFFFFu) | 0x010101u;
    lw.SetzePixel((i * 37) % lw.Breite(), (i * 11) % lw.Hoehe(), f);
  }
}

TEST(PngDatei, GibtDiePixelDerLeinwandZurueck) {
  Leinwand lw;
  // A picture as the program draws it: lines of 1 and 2 pixels and smoothed text, whose grey
  // steps bring the colours near the palette's limit.
  lw.Leeren(kSchwarz);
  lw.stift.farbe = 0x00FF00;
  lw.stift.breite = 2;
  lw.MoveTo(10, 700);
  for (int x = 10; x < 1000; x += 7) lw.LineTo(x, 400 + (x * x) % 300);
  lw.stift.breite = 1;
  lw.stift.farbe = 0xFFFF00;
  lw.MoveTo(0, 5);
  lw.LineTo(1023, 739);
  lw.schrift.farbe = kWeiss;
  lw.pinsel.stil = PinselStil::Leer;
  lw.TextOut(40, 40, "ÜBERSCHWINGEN  y max = +2.438598029E+000");
  ZurueckGelesenGleich(lw, "Bild");

  // 256 colours still take the palette, 257 do not; the first pixel holds a colour of its own.
  for (int n : {255, 256}) {
    Farbenvielfalt(lw, n);
    ZurueckGelesenGleich(lw, n == 255 ? "256 Farben" : "257 Farben");
  }

  // A small canvas lives in ordinary memory; one pixel wide is the narrowest row.
  Leinwand klein(1, 3);
  klein.Leeren(0x123456);
  klein.SetzePixel(0, 1, 0xABCDEF);
  ZurueckGelesenGleich(klein, "1 x 3");
}

}  // namespace
}  // namespace korvane
