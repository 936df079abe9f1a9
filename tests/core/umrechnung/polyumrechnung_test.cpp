/*
 * Tests the coefficient-polynomial helpers, the conversion between the sum form and the product
 * form of a TPolyZustand, the cell texts of both forms and the checking of typed cell input. The
 * product form is a factor Q with roots in 1-based slots WurzelRe, WurzelIm and Vielfach, and a
 * pair takes one slot. PolySummeZuProdukt fills it from SumForm by a root search that may fail.
 * PolyProduktZuSumme multiplies it out into SumForm and refuses a total degree above 20. Messages
 * go to a MeldungsProtokoll.
 */
#include "core/umrechnung/polyumrechnung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/zelleneingabe.h"
#include "umrechnung_hilfen.h"

using namespace korvane;
using korvane::test::Poly;

TEST(KoeffPolynom, GradProduktSumme) {
  EXPECT_EQ(PolyGrad(NullPolynom), 0);
  EXPECT_EQ(PolyGrad(Poly({1, 2, 0, 1e-150L})), 1);  // at or below EPS_KOEFF counts as zero
  // 2e-100 stays above the cut-off, so a leading term that small still sets degree 3.
  EXPECT_EQ(PolyGrad(Poly({0, 0, 0, 2e-100L})), 3);
  // (s + 1)(s^2 - s + 1) = s^3 + 1, exact in floating point.
  EXPECT_EQ(PolyProdukt(Poly({1, 1}), Poly({1, -1, 1})), Poly({1, 0, 0, 1}));
  // Index 1 cancels to 0, and index 2 comes from the second polynomial alone.
  EXPECT_EQ(PolySumme(Poly({1, 2}), Poly({0, -2, 3})), Poly({1, 0, 3}));
  // Degree 22 is the last index that may be written.
  TKoeffPolynom s11 = NullPolynom;
  s11[11] = 1;
  EXPECT_EQ(PolyGrad(PolyProdukt(s11, s11)), 22);
  EXPECT_EQ(PolyPotenz(Poly({1, 1}), 3), Poly({1, 3, 3, 1}));
}

TEST(PolyUmrechnung, SummeZuProdukt) {
  struct Wurzel {
    long double re, im;
    int viel;
  };
  struct Fall {
    std::string name;
    TKoeffPolynom a;
    long double q;
    std::vector<Wurzel> wurzeln;
  };
  // Q is the leading coefficient taken out: 2s^3 + 6s^2 + 6s + 2 = 2(s + 1)^3 gives Q 2 and one
  // root -1 of multiplicity 3. A pair appears as one root with positive IM. The zero polynomial
  // gives Q 1 and no root. Roots are expected in slot order, -2 before -3.
  const std::vector<Fall> faelle = {
      {"6 5 1", Poly({6, 5, 1}), 1, {{-2, 0, 1}, {-3, 0, 1}}},
      {"Paar 5 2 1", Poly({5, 2, 1}), 1, {{-1, 2, 1}}},
      {"alles 0 wird 1", NullPolynom, 1, {}},
      {"dreifach -1 mit Q 2", Poly({2, 6, 6, 2}), 2, {{-1, 0, 3}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TPolyZustand p;
    p.SumForm = fall.a;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(PolySummeZuProdukt(p, z, m));
    EXPECT_TRUE(m.leer());
    EXPECT_NEAR((double)p.Q, (double)fall.q, 1e-15);
    int n = 0;
    // Slots with multiplicity 0 do not count as roots.
    for (int i = 1; i <= POLY_WURZELN; ++i) n += p.Vielfach[i] != 0;
    ASSERT_EQ(n, (int)fall.wurzeln.size());
    for (std::size_t i = 0; i < fall.wurzeln.size(); ++i) {
      EXPECT_NEAR((double)p.WurzelRe[i + 1], (double)fall.wurzeln[i].re, 1e-12);
      EXPECT_NEAR((double)p.WurzelIm[i + 1], (double)fall.wurzeln[i].im, 1e-12);
      EXPECT_EQ(p.Vielfach[i + 1], fall.wurzeln[i].viel);
    }
  }
}

TEST(PolyUmrechnung, GescheiterteSucheHinterlaesstLeereProduktform) {
  TPolyZustand p;
  p.SumForm = PolyPotenz(Poly({1, 1}), 6);  // a sixfold root at -1 is beyond the finder
  // These earlier values show that a failed search clears the product form: Q goes back to 1 and
  // the root at -7 is gone.
  p.Q = 3;
  p.WurzelRe[1] = -7;
  p.Vielfach[1] = 2;
  Zufall z;
  MeldungsProtokoll m;
  EXPECT_FALSE(PolySummeZuProdukt(p, z, m));
  EXPECT_EQ(p.Q, 1);
  EXPECT_EQ(PolyProduktGrad(p), 0);
  ASSERT_FALSE(m.leer());
  EXPECT_NE(m.letzte().text.find("FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG"),
            std::string::npos);
}

TEST(PolyUmrechnung, ProduktZuSumme) {
  TPolyZustand p;
  p.Q = 2;
  p.WurzelRe[1] = -1;
  p.Vielfach[1] = 3;
  p.WurzelRe[2] = 7;  // multiplicity 0: ignored
  MeldungsProtokoll m;
  ASSERT_TRUE(PolyProduktZuSumme(p, m));
  EXPECT_EQ(p.SumForm, Poly({2, 6, 6, 2}));
  // A nonzero coefficient prints with a sign and 13 decimals in exponent form. A zero one, here
  // index 5 above degree 3, prints as plain 0.000000000000.
  EXPECT_EQ(SummenzellePoly(p.SumForm[1]), " +6.0000000000000E+000");
  EXPECT_EQ(SummenzellePoly(p.SumForm[5]), "  0.000000000000");

  // A pair gives the same factor for either sign of IM.
  for (long double im : {2.0L, -2.0L}) {
    // Q is not set here, and the expected result is monic.
    TPolyZustand q;
    q.WurzelRe[1] = -1;
    q.WurzelIm[1] = im;
    q.Vielfach[1] = 1;
    ASSERT_TRUE(PolyProduktZuSumme(q, m));
    EXPECT_EQ(q.SumForm, Poly({5, 2, 1}));
  }
}

TEST(PolyUmrechnung, GesamtgradUeber20WirdAbgelehnt) {
  // Five pairs of multiplicity 5 would be degree 50: far past the array.
  TPolyZustand p;
  for (int i = 1; i <= 5; ++i) {
    p.WurzelRe[i] = -i;
    p.WurzelIm[i] = 1;
    p.Vielfach[i] = 5;
  }
  p.SumForm = Poly({4, 3});
  MeldungsProtokoll m;
  // 2·5·5 = 50 is refused, and SumForm keeps the earlier 4 + 3s.
  EXPECT_FALSE(PolyProduktZuSumme(p, m));
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
  EXPECT_EQ(m.letzte().text, "DER GESAMTGRAD N = 50 IST GRÖSSER ALS 20 !\r\r");
  EXPECT_EQ(p.SumForm, Poly({4, 3}));

  // Exactly 20 is fine.
  TPolyZustand q;
  q.WurzelRe[1] = -1;
  q.Vielfach[1] = 5;
  q.WurzelRe[2] = -2;
  q.WurzelIm[2] = 1;
  q.Vielfach[2] = 5;
  q.WurzelRe[3] = -3;
  q.Vielfach[3] = 5;
  // Real root ×5, pair ×5 counting 10, real root ×5: 5 + 10 + 5 = 20.
  EXPECT_EQ(PolyProduktGrad(q), 20);
  EXPECT_TRUE(PolyProduktZuSumme(q, m));
  EXPECT_EQ(PolyGrad(q.SumForm), 20);
}

TEST(PolyUmrechnung, Zelltexte) {
  EXPECT_EQ(ProduktzellePoly(1), " +1.0000000E+000");
  EXPECT_EQ(ProduktzellePoly(-2), " -2.0000000E+000");
  // Zero prints in fixed point, with no sign and no exponent.
  EXPECT_EQ(ProduktzellePoly(0), "  0.000000");
  // Only the magnitude is printed, with no sign.
  EXPECT_EQ(ImagzellePoly(-2), " 2.0000000E+000");
  EXPECT_EQ(ImagzellePoly(0), " 0.000000");
  EXPECT_EQ(SummenzellePoly(2), " +2.0000000000000E+000");
  EXPECT_EQ(SummenzellePoly(-1.5L), " -1.5000000000000E+000");
  EXPECT_EQ(PolynomgradText(2), "POLYNOMGRAD N =  2");
  // The degree is padded to two places.
  EXPECT_EQ(PolynomgradText(20), "POLYNOMGRAD N = 20");
}

TEST(Zelleneingabe, PruefungenUndMeldungen) {
  const std::string gleitkomma =
      "<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r";
  struct Fall {
    std::string name;
    std::string text;
    TZellenart art;
    bool ok;
    long double wert;
    std::string zelltext;
    std::string meldung;  // empty when ok
  };
  // A comma is read as the decimal point for floats but refused in integer cells such as PbzN.
  // Vielfachheit and ZeitN take the magnitude of a negative entry (-3 as 3, -4 as 4) before the
  // range check, so -6 still fails. zelltext is the typed text in every case, and each message
  // quotes it between > and <.
  const std::vector<Fall> faelle = {
      {"Komma", "1,5", TZellenart::Gleitkomma, true, 1.5L, "1.5", ""},
      {"1E+100", "1E+100", TZellenart::Gleitkomma, false, 0, "1E+100",
       "IHRE LETZTE EINGABE  >1E+100" + gleitkomma},
      {"nan", "nan", TZellenart::Gleitkomma, false, 0, "nan",
       "IHRE LETZTE EINGABE  >nan" + gleitkomma},
      {"Winkel 400", "400", TZellenart::Winkel, false, 0, "400",
       "IHRE LETZTE EINGABE  >400<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -360.000 "
       "... "
       "+360.000\r\r"},
      {"Vielfachheit -3 als 3", "-3", TZellenart::Vielfachheit, true, 3, "-3", ""},
      {"Vielfachheit 6", "6", TZellenart::Vielfachheit, false, 0, "6",
       "IHRE LETZTE EINGABE  >6<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  0 ... 5\r\r"},
      {"Vielfachheit -6", "-6", TZellenart::Vielfachheit, false, 0, "-6",
       "IHRE LETZTE EINGABE  >-6<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  0 ... 5\r\r"},
      {"Vielfachheit 1E+100", "1E+100", TZellenart::Vielfachheit, false, 0, "1E+100",
       "IHRE LETZTE EINGABE  >1E+100<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  0 ... 5\r\r"},
      {"Partialbruch-N 2,5 (kein Komma fuer ganze Zahlen)", "2,5", TZellenart::PbzN, false, 0,
       "2,5",
       "IHRE LETZTE EINGABE  >2,5<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  1 ... 5\r\r"},
      {"Zeit-N 5", "5", TZellenart::ZeitN, false, 0, "5",
       "IHRE LETZTE EINGABE  >5<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  0 ... 4\r\r"},
      {"Zeit-N -4", "-4", TZellenart::ZeitN, true, 4, "-4", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const TZellenwert e = Zellenwert(fall.text, fall.art);
    EXPECT_EQ(e.ok, fall.ok);
    EXPECT_EQ(e.zelltext, fall.zelltext);
    EXPECT_EQ(e.meldung, fall.meldung);
    if (fall.ok) {
      EXPECT_EQ(e.wert, fall.wert);
    }
  }
  // The polynomial conversion's multiplicity: 0..5, no magnitude, a digit string never wraps.
  const std::string viel =
      "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r         ES MUSS EINE "
      "GANZE ZAHL IM BEREICH   0 .. 5   SEIN.\r\r";
  // Every refusal gets the same message, whatever its reason.
  for (const char* text : {"7", "-1", "256", "1.5", "18446744073709551619"}) {
    SCOPED_TRACE(text);
    const TZellenwert e = Zellenwert(text, TZellenart::PolyVielfachheit);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, viel);
  }
  EXPECT_EQ(Zellenwert("5", TZellenart::PolyVielfachheit).wert, 5);
}
