/*
 * Checks the result page that shows a transfer function Z/N in four boxes. Seite fills a start
 * function with the given numerator and denominator, converts it with SummenformUmrechnen, draws
 * it on a black canvas with the log on and returns the logged texts. Hat and HatAn look for a text
 * at an exact anchor through zeichenschritte::HatTextAn, so a miss lists the nearest texts drawn.
 * Other tests check the box colours of both colour schemes, and that a failed root search leaves
 * only the sum form.
 */
#include "bilder/umrechnung/ergebnisseite.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "bilder/zeichenschritte.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;

namespace {

struct Text {
  int x, y;
  std::string text;
};

// Coefficients go from s^0 upwards, so Poly({5, 2, 1}) is s² + 2s + 5; the rest of the polynomial
// stays as NullPolynom set it.
TKoeffPolynom Poly(std::initializer_list<long double> k) {
  TKoeffPolynom p = NullPolynom;
  int i = 0;
  for (long double x : k) p[i++] = x;
  return p;
}

// Draws the page for Z/N with the draw log on and returns the canvas.
std::vector<Zeichenschritt> Seite(Leinwand& lw, TKoeffPolynom z, TKoeffPolynom n,
                                  bool farbig = true) {
  TBildfunktion f = SummenformStart();
  f.Zaehler = z;
  f.Nenner = n;
  Zufall zufall;
  MeldungsProtokoll m;
  SummenformUmrechnen(f, zufall, m);
  // Each call clears the canvas to black and switches logging on, so a single canvas can serve one
  // case after another.
  lw.Leeren(kSchwarz);
  lw.ProtokollAn(true);
  ZeigeErgebnis(lw, f, Farbschema(!farbig, farbig));
  // Only the texts are returned; the pixels stay on lw for the colour checks.
  return lw.Texte();
}

::testing::AssertionResult Hat(const std::vector<Zeichenschritt>& texte, const Text& t) {
  // Matches on the exact string; the quoted text names what was sought in the failure message.
  return zeichenschritte::HatTextAn(
      texte, t.x, t.y, [&](const Zeichenschritt& s) { return s.text == t.text; },
      "'" + t.text + "'");
}

::testing::AssertionResult HatAn(const std::vector<Zeichenschritt>& texte, int x, int y) {
  // Any text at the point counts, which is what the blank-position checks need.
  return zeichenschritte::HatTextAn(
      texte, x, y, [](const Zeichenschritt&) { return true; }, "");
}

}  // namespace

TEST(Ergebnisseite, TexteDerVierKaesten) {
  struct Fall {
    std::string name;
    TKoeffPolynom z, n;
    std::vector<Text> soll;
    std::vector<std::pair<int, int>> leer;  // positions that must carry no text
  };
  // For the real pole of 1/(s+1) the imaginary-part columns at x 640, 850 and 325 stay blank; the
  // pair of s² + 2s + 5 fills them, for instance with ±2.00000E+000.
  const std::vector<Fall> faelle = {
      {"1/(s+1)",
       Poly({1}),
       Poly({1, 1}),
       {{30, 85, " 0 :   +1.00000E+000"},
        {30, 390, " 0 :   +1.00000E+000"},
        {30, 402, " 1 :   +1.00000E+000"},
        {195, 55, "       NULLSTELLEN    Qz = 1.00000E+000"},
        {195, 72, "gz =  0   REALTEIL    IMAGINÄRTEIL  VIELF"},
        {195, 377, "gn =  1   REALTEIL    IMAGINÄRTEIL  VIELF"},
        {187, 402, " 1 :"},
        {230, 402, "-1.00000E+000"},
        {420, 402, "1"},
        {540, 97, " 1.00000E+000"},
        {750, 97, "-1.00000E+000"},
        {960, 97, "1"},
        {490, 402, " 1.00000E+000 · t^0 · EXP ( -1.00000E+000 · t )"}},
       {{640, 97}, {850, 97}, {325, 402}}},
      {"1/(s^2+2s+5)",
       Poly({1}),
       Poly({5, 2, 1}),
       {{230, 402, "-1.00000E+000"},
        {325, 402, "±2.00000E+000"},
        {540, 97, " 0.00000E+000"},
        {640, 97, "-2.50000E-001"},
        {750, 97, "-1.00000E+000"},
        {850, 97, " 2.00000E+000"},
        {960, 97, "1"},
        {540, 109, " 0.00000E+000"},
        {640, 109, " 2.50000E-001"},
        {850, 109, "-2.00000E+000"},
        {490, 402,
         " 5.00000E-001 · t^0 · EXP ( -1.00000E+000 · t ) · SIN ( 2.00000E+000 · t +   0.000 ° )"}},
       {}},
      {"(s+1)/(s^2+2s+5)",
       Poly({1, 1}),
       Poly({5, 2, 1}),
       {{490, 402,
         " 1.00000E+000 · t^0 · EXP ( -1.00000E+000 · t ) · SIN ( 2.00000E+000 · t +  90.000 ° )"}},
       {}},
      {"1/(s+1)^2",
       Poly({1}),
       Poly({1, 2, 1}),
       {{540, 97, " 1.00000E+000"},
        {960, 97, "2"},
        {540, 109, " 0.00000E+000"},
        {960, 109, "1"},
        {490, 402, " 1.00000E+000 · t^1 · EXP ( -1.00000E+000 · t )"},
        {490, 414, " 0.00000E+000 · t^0 · EXP ( -1.00000E+000 · t )"}},
       {}},
      {"1/(s(s+1))",
       Poly({1}),
       Poly({0, 1, 1}),
       {{30, 390, " 0 :    0.0000"},
        {230, 402, " 0.00000E+000"},
        {325, 402, " 0.00000E+000"},
        {230, 414, "-1.00000E+000"},
        {490, 402, " 1.00000E+000 · t^0"},
        {490, 414, "-1.00000E+000 · t^0 · EXP ( -1.00000E+000 · t )"}},
       {}},
      {"(2s^2+4s-6)/(s^2+2s+5)^2",
       Poly({-6, 4, 2}),
       Poly({25, 20, 14, 4, 1}),
       {{490, 402,
         " 2.00000E+000 · t^1 · EXP ( -1.00000E+000 · t ) · SIN ( 2.00000E+000 · t +  90.000 ° )"}},
       {}},
  };
  // One canvas is reused for every case, since Seite clears it first.
  Leinwand lw;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto texte = Seite(lw, fall.z, fall.n);
    for (const Text& t : fall.soll)
      EXPECT_TRUE(Hat(texte, t)) << t.x << "," << t.y << " " << t.text;
    for (auto [x, y] : fall.leer) EXPECT_FALSE(HatAn(texte, x, y)) << x << "," << y;
  }
}

TEST(Ergebnisseite, KastenfarbenUndUeberschrift) {
  Leinwand lw;
  const auto texte = Seite(lw, Poly({1}), Poly({1, 1}));
  EXPECT_TRUE(Hat(texte, {60, 7,
                          "ANZEIGE DER BILDFUNKTION   F (s)  IN DREI GLEICHWERTEIGEN DARSTELLUNGEN "
                          "UND DER ZUGEHÖRIGEN ZEITFUNKTION  f ( t )"}));
  EXPECT_EQ(lw.Pixel(100, 200), kGelb);
  EXPECT_EQ(lw.Pixel(700, 500), kAqua);
  // The 2-pixel frame between the boxes stays black.
  EXPECT_EQ(lw.Pixel(20, 300), kSchwarz);  // the 2-pixel frame

  // The plain scheme draws white boxes and grey ones of 208, 208, 208 instead of yellow and aqua.
  Seite(lw, Poly({1}), Poly({1, 1}), false);
  EXPECT_EQ(lw.Pixel(100, 200), kWeiss);
  EXPECT_EQ(lw.Pixel(700, 500), Rgb(208, 208, 208));
}

TEST(Ergebnisseite, NachGescheiterterSucheNurDieSummenform) {
  // (s + 1)^6 defeats the root finder: the page shows the sum form and nothing invented.
  Leinwand lw;
  // The binomial coefficients of (s + 1)^6, from s^0 upwards.
  TKoeffPolynom n = Poly({1, 6, 15, 20, 15, 6, 1});
  const auto texte = Seite(lw, Poly({1}), n);
  EXPECT_TRUE(Hat(texte, {30, 462, " 6 :   +1.00000E+000"}));
  for (const Zeichenschritt& s : texte) {
    const bool kopf = s.y1 == 360 || s.y1 == 377;  // box headings and column heads stay
    // Any text from x 178 rightwards and below y 92, other than headings, counts as invented
    // content; the sum form at x 30 is allowed.
    const bool inDenAnderenKaesten = s.x1 >= 178 && s.y1 > 92 && !kopf;
    EXPECT_FALSE(inDenAnderenKaesten) << s.x1 << "," << s.y1 << " " << s.text;
  }
}
