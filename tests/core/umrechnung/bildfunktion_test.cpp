/*
 * Tests conversion of a transfer function from sum form (coefficient polynomials Zaehler and
 * Nenner) and from product form (constants Qz and Qn with zero and pole tables carrying
 * multiplicities). Each successful run also fills the pole decomposition Pbz, from which
 * Residuumzeilen and Zeitsummanden are derived. SummenformUmrechnen also takes a Zufall. Both
 * converters report through MeldungsProtokoll and return ok plus a cursor cell pointing at the
 * input to correct. The helper DreiFormenGleich is called on each successful result.
 */
#include "core/umrechnung/bildfunktion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"
#include "umrechnung_hilfen.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Starts from the sum-form start values, so only the two polynomials differ from a freshly opened
// page.
TBildfunktion Summenform(TKoeffPolynom z, TKoeffPolynom n) {
  TBildfunktion f = SummenformStart();
  f.Zaehler = z;
  f.Nenner = n;
  return f;
}

// Coefficient index equals the power of s (Poly({2, 2}) is 2 + 2s), so this is the monomial s^k.
TKoeffPolynom Potenz_s(int k) {
  TKoeffPolynom p = NullPolynom;
  p[k] = 1;
  return p;
}

}  // namespace

TEST(Summenform, Ablehnungen) {
  const std::string gradverhaeltnis22 =
      "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 2 ]\r\r        "
      "              muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = 2 ] !\r";
  struct Fall {
    std::string name;
    TBildfunktion f;
    std::string meldung;
    TZelle cursor;
  };
  // Start values and an all-zero denominator fail the 1e-100 magnitude check. A sevenfold pole or
  // zero at s = 0 is refused, while sixfold passes (next test). Equal degrees 2/2 are refused with
  // the cursor on the s² numerator coefficient, row 2.
  const std::vector<Fall> faelle = {
      {"Startwerte 0/1",
       SummenformStart(),
       "Wenigstens einer der   Z Ä H L E R - KOEFFIZIENTEN\r\rmuss betragsmäßig  > "
       "1.00000E-100  sein !\r\r",
       {TRaster::SG_Summe_Z, 0}},
      {"Nenner 0",
       Summenform(Poly({1}), NullPolynom),
       "Wenigstens einer der   N E N N E R - KOEFFIZIENTEN\r\rmuss betragsmäßig  > "
       "1.00000E-100  sein !\r\r",
       {TRaster::SG_Summe_N, 0}},
      {"Pol s^7",
       Summenform(Poly({1}), Potenz_s(7)),
       "Eine POLSTELLE mit der VIELFACHHEIT  7   ist NICHT ZULÄSSIG !\r\r",
       {TRaster::SG_Summe_N, 0}},
      {"Nullstelle s^7",
       Summenform(Potenz_s(7), Potenz_s(8)),
       "Eine NULLSTELLE mit der VIELFACHHEIT  7   ist NICHT ZULÄSSIG !\r\r",
       {TRaster::SG_Summe_Z, 0}},
      {"nz = nn = 2",
       Summenform(Poly({1, 0, 1}), Poly({1, 1, 1})),
       gradverhaeltnis22,
       {TRaster::SG_Summe_Z, 2}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TBildfunktion f = fall.f;
    // A fresh, default-seeded generator per case, so the cases do not influence each other.
    Zufall z;
    MeldungsProtokoll m;
    const TUmrechnungsErgebnis e = SummenformUmrechnen(f, z, m);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.cursor, fall.cursor);
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
    EXPECT_EQ(m.letzte().text, fall.meldung);
  }
}

TEST(Summenform, DreiFormen) {
  struct Fall {
    std::string name;
    TKoeffPolynom z, n;
  };
  // Covers a simple real pole, a complex pair, a double real pole, a pole at 0, a sixfold pole at
  // 0, a double complex pair with a numerator, and two real poles with a zero.
  const std::vector<Fall> faelle = {
      {"1/(s+1)", Poly({1}), Poly({1, 1})},
      {"1/(s^2+2s+5)", Poly({1}), Poly({5, 2, 1})},
      {"1/(s+1)^2", Poly({1}), Poly({1, 2, 1})},
      {"1/(s(s+1))", Poly({1}), Poly({0, 1, 1})},
      {"1/s^6 (sechsfacher Pol bei 0)", Poly({1}), Potenz_s(6)},
      {"(2s^2+4s-6)/(s^2+2s+5)^2", Poly({-6, 4, 2}), Poly({25, 20, 14, 4, 1})},
      {"(s+3)/(s^2+3s+2)", Poly({3, 1}), Poly({2, 3, 1})},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TBildfunktion f = Summenform(fall.z, fall.n);
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(SummenformUmrechnen(f, z, m).ok);
    EXPECT_TRUE(m.leer());
    DreiFormenGleich(f, &fall.z, &fall.n);
  }
}

// 1/s^6 has one distinct pole (d = 1) of multiplicity 6, hence six residue rows, the first with n
// = 6 and residue 1. In time it gives t^5/120, because 5! = 120.
TEST(Summenform, SechsfacherPolBeiNullImResiduumbild) {
  TBildfunktion f = Summenform(Poly({1}), Potenz_s(6));
  Zufall z;
  MeldungsProtokoll m;
  ASSERT_TRUE(SummenformUmrechnen(f, z, m).ok);
  ASSERT_EQ(f.Pbz.d, 1);
  EXPECT_EQ(f.Pbz.Vielfachheit(1), 6);
  const auto zeilen = Residuumzeilen(f.Pbz);
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen.front().n, 6);
  EXPECT_NEAR((double)zeilen.front().RRe, 1.0, 1e-15);
  const auto summanden = Zeitsummanden(f.Pbz);
  ASSERT_EQ(summanden.size(), 6u);
  EXPECT_EQ(summanden.front().Potenz, 5);  // t^5 / 5!
  EXPECT_NEAR((double)summanden.front().Faktor, 1.0 / 120, 1e-17);
}

TEST(Produktform, OrdnungUndSummenform) {
  // Qz 2, zero -1; Qn 1, pole -2 double -> Z = 2 + 2s, N = 4 + 4s + s^2.
  TBildfunktion f = ProduktformStart();
  f.Qz = 2;
  f.Nullstellen.Re[1] = -1;
  f.Nullstellen.Vielfachheit[1] = 1;
  f.Polstellen.Re[1] = -2;
  f.Polstellen.Vielfachheit[1] = 2;
  MeldungsProtokoll m;
  ASSERT_TRUE(ProduktformUmrechnen(f, m).ok);
  EXPECT_EQ(f.Zaehler, Poly({2, 2}));
  EXPECT_EQ(f.Nenner, Poly({4, 4, 1}));
  DreiFormenGleich(f);

  // Order: s = 0 first, real, then pairs; simple before multiple.
  TWurzeltabelle w;
  const struct {
    long double re, im;
    int v;
  } ein[] = {{-1, 2, 2}, {-3, 0, 2}, {0, 0, 2}, {-4, 1, 1}, {-5, 0, 1}, {7, 7, 0}, {0, 0, 1}};
  for (int i = 0; i < 7; ++i) {
    w.Re[i + 1] = ein[i].re;
    w.Im[i + 1] = ein[i].im;
    w.Vielfachheit[i + 1] = ein[i].v;
  }
  ProduktformOrdnen(w);
  // Index 0 of both arrays is unused so they line up with the 1-based table. Expected rows: s = 0
  // simple then double, real -5 (simple) before -3 (double), pair -4 (simple) before -1 (double).
  // Row 7 is empty afterwards.
  const long double re[] = {0, 0, 0, -5, -3, -4, -1};
  const int viel[] = {0, 1, 2, 1, 2, 1, 2, 0};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(w.Re[i], re[i]) << i;
    EXPECT_EQ(w.Vielfachheit[i], viel[i]) << i;
  }
  EXPECT_EQ(w.Vielfachheit[7], 0);
}

TEST(Produktform, DerselbePolInZweiZeilen) {
  // -1 with vx 3 in two rows: a sixfold pole, decomposed like any other.
  TBildfunktion f = ProduktformStart();
  // Both rows name -1 with multiplicity 3; Pbz must merge them into one distinct pole of
  // multiplicity 6.
  for (int i = 1; i <= 2; ++i) {
    f.Polstellen.Re[i] = -1;
    f.Polstellen.Vielfachheit[i] = 3;
  }
  MeldungsProtokoll m;
  ASSERT_TRUE(ProduktformUmrechnen(f, m).ok);
  ASSERT_EQ(f.Pbz.d, 1);
  EXPECT_EQ(f.Pbz.Vielfachheit(1), 6);
  DreiFormenGleich(f);
}

TEST(Produktform, Ablehnungen) {
  // Row i becomes the pair -i ± j with multiplicity v, which adds 2v to the degree.
  const auto paar = [](TWurzeltabelle& w, int i, int v) {
    w.Re[i] = -i;
    w.Im[i] = 1;
    w.Vielfachheit[i] = v;
  };
  struct Fall {
    std::string name;
    TBildfunktion f;
    std::string anfang;  // the message starts with this
    TZelle cursor;
  };
  std::vector<Fall> faelle;
  {
    TBildfunktion f = ProduktformStart();
    f.Qz = 0;
    f.Qn = 0;
    faelle.push_back(
        {"Qz 0 zuerst", f, "Die   Z Ä H L E R - K O N S T A N T E    Qz", {TRaster::SG_zre, 0}});
  }
  {
    TBildfunktion f = ProduktformStart();
    f.Qn = 0;
    faelle.push_back(
        {"Qn 0", f, "Die   N E N N E R - K O N S T A N T E    Qn", {TRaster::SG_nre, 0}});
  }
  {
    TBildfunktion f = ProduktformStart();
    paar(f.Nullstellen, 1, 5);
    paar(f.Nullstellen, 2, 5);
    // Numerator: two pairs with multiplicity 5 give nz = 20. The numerator is checked first, so
    // the oversized denominator (3·12 + 4 = 40) never gets reported.
    for (int i = 1; i <= 4; ++i) paar(f.Polstellen, i, i == 4 ? 2 : 6);  // nn irrelevant here
    faelle.push_back({"nz 20",
                      f,
                      "UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 20 "
                      "]\r\r     darf maximal den Wert   19   haben !",
                      {TRaster::SG_zre, 20}});
  }
  {
    TBildfunktion f = ProduktformStart();
    // Three pairs with multiplicity 4 give nn = 24, which is refused; 20 is accepted in the test
    // below.
    for (int i = 1; i <= 3; ++i) paar(f.Polstellen, i, 4);
    faelle.push_back(
        {"nn 24",
         f,
         "UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des NENNER-POLYNOMS [ hier nn = 24 ]",
         {TRaster::SG_nre, 20}});
  }
  {
    TBildfunktion f = ProduktformStart();
    // One pair each gives nz = nn = 2, refused with the cursor on the multiplicity column.
    paar(f.Nullstellen, 1, 1);
    paar(f.Polstellen, 1, 1);
    faelle.push_back({"nz = nn", f, "UNZULÄSSIGE GRADVERHÄLTNISSE !", {TRaster::SG_zviel, -1}});
  }
  for (Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    MeldungsProtokoll m;
    const TUmrechnungsErgebnis e = ProduktformUmrechnen(fall.f, m);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.cursor, fall.cursor);
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().text.rfind(fall.anfang, 0), 0u) << m.letzte().text;
  }
}

TEST(Produktform, ZweiNullstellenpaareVielfach5) {
  // One zero pair with vo 5 (nz 10) under poles of degree 20 is allowed.
  TBildfunktion f = ProduktformStart();
  f.Nullstellen.Re[1] = -1;
  f.Nullstellen.Im[1] = 1;
  f.Nullstellen.Vielfachheit[1] = 5;
  for (int i = 1; i <= 4; ++i) {
    f.Polstellen.Re[i] = -i - 1;
    f.Polstellen.Vielfachheit[i] = 5;
  }
  MeldungsProtokoll m;
  ASSERT_TRUE(ProduktformUmrechnen(f, m).ok);
  EXPECT_EQ(f.GradZ, 10);
  EXPECT_EQ(f.GradN, 20);
}

TEST(Produktform, VielfachheitNullFrage) {
  for (bool ja : {true, false}) {
    SCOPED_TRACE(ja ? "Ja" : "Nein");
    TBildfunktion f = ProduktformStart();
    // The zero row has a root but multiplicity 0, which triggers the question. Answering yes
    // ignores the row, leaving the numerator the constant 1. Answering no aborts with the cursor
    // on that row's multiplicity.
    f.Nullstellen.Re[1] = -1;  // vo 0
    f.Polstellen.Re[1] = -2;
    f.Polstellen.Vielfachheit[1] = 1;
    MeldungsProtokoll m;
    m.Antworten({ja});
    const TUmrechnungsErgebnis e = ProduktformUmrechnen(f, m);
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Frage);
    EXPECT_EQ(m.letzte().text,
              "Die Einträge in der Zeile Nr. 1 werden   N I C H T   berücksichtigt,\r\rda die "
              "zugehörige  VIELFACHHEIT  den Wert  NULL  enthält !\r\rIst das beabsichtigt und die "
              "Umrechnung soll durchgeführt werden?");
    EXPECT_EQ(e.ok, ja);
    if (ja) {
      EXPECT_EQ(f.Zaehler, Poly({1}));
    } else {
      EXPECT_EQ(e.cursor, (TZelle{TRaster::SG_zviel, 0}));
    }
  }
}

TEST(Ergebnis, ResiduenUndSummanden) {
  struct Fall {
    std::string name;
    TKoeffPolynom z, n;
    std::vector<TResiduumzeile> zeilen;
    std::vector<TZeitsummand> summanden;
  };
  // Worked example: 1/(s²+2s+5) has poles -1±2j with residues ∓0.25j. The conjugate rows fold into
  // one oscillating summand whose factor 0.5 is twice the residue magnitude. For (s+1)/(s²+2s+5)
  // the residues are 0.5 each, giving factor 1 with phase 90. 1/(s+1)² gives t·e^(-t) (power 1)
  // plus a zero-factor term.
  const std::vector<Fall> faelle = {
      {"1/(s+1)", Poly({1}), Poly({1, 1}), {{1, 0, -1, 0, 1}}, {{1, 0, -1, 0, 0, false}}},
      {"1/(s^2+2s+5)",
       Poly({1}),
       Poly({5, 2, 1}),
       {{0, -0.25L, -1, 2, 1}, {0, 0.25L, -1, -2, 1}},
       {{0.5L, 0, -1, 2, 0, true}}},
      {"(s+1)/(s^2+2s+5)",
       Poly({1, 1}),
       Poly({5, 2, 1}),
       {{0.5L, 0, -1, 2, 1}, {0.5L, 0, -1, -2, 1}},
       {{1, 0, -1, 2, 90, true}}},
      {"1/(s+1)^2",
       Poly({1}),
       Poly({1, 2, 1}),
       {{1, 0, -1, 0, 2}, {0, 0, -1, 0, 1}},
       {{1, 1, -1, 0, 0, false}, {0, 0, -1, 0, 0, false}}},
      {"1/(s(s+1))",
       Poly({1}),
       Poly({0, 1, 1}),
       {{1, 0, 0, 0, 1}, {-1, 0, -1, 0, 1}},
       {{1, 0, 0, 0, 0, false}, {-1, 0, -1, 0, 0, false}}},
      {"(2s^2+4s-6)/(s^2+2s+5)^2",
       Poly({-6, 4, 2}),
       Poly({25, 20, 14, 4, 1}),
       {{1, 0, -1, 2, 2}, {1, 0, -1, -2, 2}, {0, 0, -1, 2, 1}, {0, 0, -1, -2, 1}},
       {{2, 1, -1, 2, 90, true}, {0, 0, -1, 2, 0, true}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TBildfunktion f = Summenform(fall.z, fall.n);
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(SummenformUmrechnen(f, z, m).ok);
    const auto zeilen = Residuumzeilen(f.Pbz);
    ASSERT_EQ(zeilen.size(), fall.zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR((double)zeilen[i].RRe, (double)fall.zeilen[i].RRe, 1e-15);
      EXPECT_NEAR((double)zeilen[i].RIm, (double)fall.zeilen[i].RIm, 1e-15);
      EXPECT_NEAR((double)zeilen[i].PRe, (double)fall.zeilen[i].PRe, 1e-15);
      EXPECT_NEAR((double)zeilen[i].PIm, (double)fall.zeilen[i].PIm, 1e-15);
      EXPECT_EQ(zeilen[i].n, fall.zeilen[i].n);
    }
    const auto summanden = Zeitsummanden(f.Pbz);
    ASSERT_EQ(summanden.size(), fall.summanden.size());
    for (std::size_t i = 0; i < summanden.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR((double)summanden[i].Faktor, (double)fall.summanden[i].Faktor, 1e-15);
      EXPECT_EQ(summanden[i].Potenz, fall.summanden[i].Potenz);
      EXPECT_NEAR((double)summanden[i].Sigma, (double)fall.summanden[i].Sigma, 1e-15);
      EXPECT_EQ(summanden[i].Schwingung, fall.summanden[i].Schwingung);
      // A summand with factor 0 has no meaningful phase, so its phase is not compared.
      if (summanden[i].Faktor != 0) {
        EXPECT_NEAR((double)summanden[i].PhiGrad, (double)fall.summanden[i].PhiGrad, 1e-9);
      }
    }
  }
}

TEST(Ergebnis, GescheiterteSucheLaesstKeinenPhantompol) {
  // (s + 1)^6 passes the sum-form checks (they only limit roots at s = 0), but the root finder
  // resolves at most five coincident roots away from 0 and gives up.
  TBildfunktion f = Summenform(Poly({1}), PolyPotenz(Poly({1, 1}), 6));
  // Leftovers that a failed root search must clear: no distinct poles and an empty pole table
  // afterwards.
  f.Pbz.d = 3;  // stale values from an earlier run
  f.Polstellen.Vielfachheit[1] = 2;
  Zufall z;
  MeldungsProtokoll m;
  EXPECT_TRUE(SummenformUmrechnen(f, z, m).ok);  // the page is still drawn, with the sum form
  EXPECT_FALSE(f.ProduktOK);
  EXPECT_EQ(f.GradZ, 0);
  EXPECT_EQ(f.GradN, 0);
  EXPECT_EQ(f.Pbz.d, 0);
  EXPECT_EQ(f.Polstellen.Grad(), 0);
  EXPECT_TRUE(Residuumzeilen(f.Pbz).empty());
  EXPECT_TRUE(Zeitsummanden(f.Pbz).empty());
  ASSERT_FALSE(m.leer());
  EXPECT_NE(m.letzte().text.find("FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG"),
            std::string::npos);
}
