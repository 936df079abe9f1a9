/*
 * Tests the block-type catalogue: parameter counts, defaults, labels, formula and hint lines, the
 * offered type group, the parameter checks and their message texts. Katalogtyp(t) returns a
 * Twahl_typ whose accessors vorpar(j) and partext(j) count parameters from 1. PruefeEinzelwert
 * takes a key of type·100 + parameter, so 1602 is type 16, parameter 2 (Wo of PT2 c). PruefeBlock
 * and PruefeVariablenwert take a TTeilfunktion that each test first fills with the catalogue
 * defaults. Codes 1 to 3 come from per-value rules and 11 to 14 from whole-block rules;
 * PruefMeldungszeile and PruefMeldung turn both kinds into text.
 */
#include "core/model/katalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace korvane;

TEST(Katalog, TypenMitParameternUndVorgaben) {
  // One expected parameter count per type, in type order; index t - 1 because type numbers start
  // at 1. GRAD 6 (type 18) has 15, matching its b0..b6, a0..a6 and K labels below.
  const int anzpar[TYPANZAHL] = {1, 1, 1, 2, 3, 2, 3, 4, 4, 3, 5, 4, 2, 3, 3, 3, 3, 15, 3, 2, 4, 5};
  for (int t = 1; t <= TYPANZAHL; ++t) {
    SCOPED_TRACE(t);
    const Twahl_typ& w = Katalogtyp(t);
    EXPECT_EQ(w.anzpar, anzpar[t - 1]);
    EXPECT_LE(w.typ.size(), 10u);
    // rfind with start position 0 can only match at position 0, so this is a starts-with check on
    // the middle formula line.
    EXPECT_EQ(w.fkt2.rfind(" G(s) = ", 0), 0u);
    for (int j = 1; j <= MAXPAR; ++j) {
      // Labels exist exactly for parameters 1..anzpar; every slot above that up to MAXPAR has an
      // empty label and a default of 0.
      EXPECT_EQ(w.partext(j).empty(), j > w.anzpar);
      if (j > w.anzpar) {
        EXPECT_EQ(w.vorpar(j), 0.0L);
      }
    }
    // Every hint line of every type is non-empty, since blank lines are held as runs of spaces
    // (see the 55-blank lines below).
    for (int z = 1; z <= HINWEISZEILEN; ++z) EXPECT_FALSE(Hinweiszeile(z, t).empty());
  }

  struct Fall {
    const char* name;
    int typ;
    const char* typname;
    std::vector<long double> vorpar;
    std::vector<std::string> partext;
  };
  // Each case checks a type's name, defaults and labels. For example, GRAD 6 defaults to b0 = 1
  // and a0 = 1 with all other coefficients 0, which gives K·1/1, and ALLPASS defaults to a1 = a2 =
  // 0.
  const Fall faelle[] = {
      {"EINS ist K=1", 1, "E I N S", {1}, {"K"}},
      {"GRAD 1", 7, "GRAD 1", {1, 0, 0}, {"K", "Tz", "Tn"}},
      {"PT2 b mit T2 quadrat", 15, "PT2 b", {1, 0, 0}, {"Kp", "T1", "T2²"}},
      {"PT2 c", 16, "PT2 c", {1, 1, 1}, {"Kp", "Wo", "D"}},
      {"GRAD 2 Doppelpol bei -1", 17, "GRAD 2", {1, -1, 0}, {"K", "alpha", "beta"}},
      {"GRAD 6 ist K*1/1",
       18,
       "GRAD 6",
       {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
       {"K", "b0", "b1", "b2", "b3", "b4", "b5", "b6", "a0", "a1", "a2", "a3", "a4", "a5", "a6"}},
      {"ALLPASS ist 1", 20, "ALLPASS", {0, 0}, {"a1", "a2"}},
      {"PIDT1 c", 22, "PIDT1 c", {1, 1, 0, 0, 0}, {"Kr", "Kp", "Ki", "Kd", "T1"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Twahl_typ& w = Katalogtyp(f.typ);
    EXPECT_EQ(w.typ, f.typname);
    // j is a 1-based parameter number, so the expected vectors are read at j - 1.
    for (std::size_t j = 1; j <= f.vorpar.size(); ++j) {
      EXPECT_EQ(w.vorpar(j), f.vorpar[j - 1]) << "Parameter " << j;
      EXPECT_EQ(w.partext(j), f.partext[j - 1]) << "Parameter " << j;
    }
  }
}

TEST(Katalog, FormelzeilenUndHinweiseZeichengenau) {
  const Twahl_typ& pt2c = Katalogtyp(16);
  // The three formula lines are compared character by character, padding included, because they
  // are stacked to form a fraction: fkt1 is the numerator, fkt2 the bar and fkt3 the denominator.
  EXPECT_EQ(pt2c.fkt1, "                          1");
  EXPECT_EQ(pt2c.fkt2, " G(s) = Kp · ---------------------------");
  EXPECT_EQ(pt2c.fkt3, "              1 + s·2·D / Wo + s² / Wo² ");  // trailing blank kept
  EXPECT_EQ(Katalogtyp(2).fkt1, "");
  EXPECT_EQ(Katalogtyp(1).fkt2, " G(s) = 1");

  EXPECT_EQ(Hinweiszeile(1, 1), std::string(55, ' '));
  EXPECT_EQ(Hinweiszeile(2, 1), "BEI DIESEM BLOCK-TYP IST KEINE EINGABE MÖGLICH    ");
  EXPECT_EQ(Hinweiszeile(6, 17), "beta   MUSS  >= 0  SEIN");
  EXPECT_EQ(Hinweiszeile(3, 18), "UND                                                    ");
  EXPECT_EQ(Hinweiszeile(5, 2), std::string(55, ' '));
}

TEST(Katalog, NurGruppeEinsWirdAngeboten) {
  // Group 1 offers only these four types, in this order; groups 2 and 3 are empty.
  EXPECT_EQ(Typgruppe(1), (std::vector<int>{1, 7, 17, 18}));
  EXPECT_TRUE(Typgruppe(2).empty());
  EXPECT_TRUE(Typgruppe(3).empty());
  std::vector<std::string> namen;
  for (int t : Typgruppe(1)) namen.push_back(Katalogtyp(t).typ);
  EXPECT_EQ(namen, (std::vector<std::string>{"E I N S", "GRAD 1", "GRAD 2", "GRAD 6"}));
}

TEST(Katalog, EinzelwertPruefungen) {
  struct Fall {
    const char* name;
    int schluessel;
    long double x;
    int code;
  };
  // Each case sets one value for one key and expects a rule code. Code 1 is a magnitude of at
  // least 1e-6 (1e-6 and -2 pass, 9.99e-7 fails), code 2 is >= 0, and code 3 is > 0. Keys such as
  // 101 and 1302 have no rule. NaN must be refused with code 1. A zero Kp of PI b passes here and
  // is caught only by the block check.
  const Fall faelle[] = {
      {"P Kp an der Grenze", 201, 1e-6L, 0},
      {"P Kp knapp darunter", 201, 9.99e-7L, 1},
      {"P Kp negativ ist erlaubt", 201, -2.0L, 0},
      {"PI a Tn null", 402, 0.0L, 1},
      {"PI b Kp null als Einzelwert", 502, 0.0L, 0},
      {"PI b Kr null", 501, 0.0L, 1},
      {"PT2 b T2² null", 1503, 0.0L, 0},
      {"PT2 b T2² negativ", 1503, -1e-9L, 2},
      {"PT2 c Wo null", 1602, 0.0L, 3},
      {"PT2 c Wo negativ", 1602, -1.0L, 3},
      {"PT2 c Wo positiv", 1602, 1e-9L, 0},
      {"PT2 c D null", 1603, 0.0L, 0},
      {"GRAD 2 beta negativ", 1703, -0.1L, 2},
      {"GRAD 2 alpha beliebig", 1702, 0.0L, 0},
      {"GRAD 6 K null", 1801, 0.0L, 1},
      {"GRAD 6 b0 null als Einzelwert", 1802, 0.0L, 0},
      {"ALLPASS a1 negativ", 2001, -1.0L, 2},
      {"ALLPASS a2 null", 2002, 0.0L, 0},
      {"PIDT1 c Kr null", 2201, 0.0L, 1},
      {"EINS ohne Regel", 101, 0.0L, 0},
      {"Zeitkonstante ohne Regel", 1302, -5.0L, 0},
      {"NaN faellt durch", 201, std::nanl(""), 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(PruefeEinzelwert(f.schluessel, f.x), f.code);
  }
}

TEST(Katalog, BlockPruefungen) {
  struct Fall {
    const char* name;
    int typ;
    std::vector<std::pair<int, long double>> werte;  // parameter, value over the defaults
    // Number of the parameter edited last, or 0 for none. It decides which GRAD 6 message wins
    // when numerator and denominator are both empty.
    int letzter;
    int code;
  };
  // PI b refuses Kp = 1e-6 with Ki = 0, but accepts 1.1e-6. For GRAD 6, parameters 2..8 are b0..b6
  // and 9..15 are a0..a6. With both sides zero, letzter 5 gives 13 and letzter 12 gives 14. An
  // empty numerator alone gives 13 whatever letzter is.
  const Fall faelle[] = {
      {"PI b Kp und Ki null", 5, {{2, 0}, {3, 0}}, 3, 11},
      {"PI b Kp an der Grenze ist null", 5, {{2, 1e-6L}, {3, 0}}, 2, 11},
      {"PI b Kp knapp darueber", 5, {{2, 1.1e-6L}, {3, 0}}, 2, 0},
      {"PID b alle null", 9, {{2, 0}, {3, 0}, {4, 0}}, 4, 12},
      {"PID b Kd genuegt", 9, {{2, 0}, {3, 0}, {4, 1}}, 4, 0},
      {"GRAD 2 alpha und beta null", 17, {{2, 0}, {3, 0}}, 2, 11},
      {"GRAD 2 Vorgabe", 17, {}, 0, 0},
      {"GRAD 6 Zaehler leer", 18, {{2, 0}}, 2, 13},
      {"GRAD 6 Nenner leer", 18, {{9, 0}}, 9, 14},
      {"GRAD 6 beide leer, Zaehler zuletzt", 18, {{2, 0}, {9, 0}}, 5, 13},
      {"GRAD 6 beide leer, Nenner zuletzt", 18, {{2, 0}, {9, 0}}, 12, 14},
      // The window forgets the last parameter after a re-show: still refused.
      {"GRAD 6 Zaehler leer, Nenner zuletzt", 18, {{2, 0}}, 10, 13},
      {"GRAD 6 Zaehler leer ohne letzten", 18, {{2, 0}}, 0, 13},
      {"PT2 c ohne Blockregel", 16, {{3, 0}}, 3, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTeilfunktion b;
    b.typnr = f.typ;
    b.anzahl = Katalogtyp(f.typ).anzpar;
    // Defaults go in first and the case's overrides afterwards, so every parameter the case does
    // not name keeps its catalogue value.
    for (int j = 1; j <= MAXPAR; ++j) b.par(j) = Katalogtyp(f.typ).vorpar(j);
    for (auto [j, x] : f.werte) b.par(j) = x;
    EXPECT_EQ(PruefeBlock(b, f.letzter), f.code);
  }
}

// PruefeVariablenwert applies the single-value rule to x first and then the block rule with x put
// in slot j. So Wo = -1 reports code 3, and alpha = 0 with the default beta = 0 reports 11.
TEST(Katalog, VariablerWertPrueftAuchDenBlock) {
  struct Fall {
    const char* name;
    int typ, j;
    long double x;
    int code;
  };
  const Fall faelle[] = {
      {"GRAD 2 alpha 0 bei beta 0", 17, 2, 0.0L, 11},
      {"GRAD 2 alpha -2", 17, 2, -2.0L, 0},
      {"PI b Kp 0 bei Ki 0", 5, 2, 0.0L, 11},
      {"GRAD 6 b0 0 bei b1..b6 0", 18, 2, 0.0L, 13},
      {"GRAD 6 a0 0 bei a1..a6 0", 18, 9, 0.0L, 14},
      {"Einzelregel zuerst", 16, 2, -1.0L, 3},
      {"PT1 T1 0", 13, 2, 0.0L, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTeilfunktion b;
    b.typnr = f.typ;
    b.anzahl = Katalogtyp(f.typ).anzpar;
    for (int j = 1; j <= MAXPAR; ++j) b.par(j) = Katalogtyp(f.typ).vorpar(j);
    EXPECT_EQ(PruefeVariablenwert(b, f.j, f.x), f.code);
  }
}

TEST(Katalog, Meldungstexte) {
  // The 1e-6 threshold printed with five decimals and a four-digit exponent behind a blank; the
  // same text is spliced into the messages below.
  EXPECT_EQ(EpsilonText(), " 1.00000E-0006");
  struct Fall {
    int code, typ;
    const char* zeile;
  };
  const Fall faelle[] = {
      {1, 2, "DER BETRAG DIESES PARAMETERS MUSS   > 1.00000E-0006   SEIN"},
      {2, 15, "DER WERT DIESES PARAMETERS MUSS    >= 0   SEIN"},
      {3, 16, "DER  WERT DIESES PARAMETERS MUSS   >0   SEIN"},
      {11, 5, "| Kp |  oder  | Ki |   MUSS    >=  1.00000E-0006    SEIN"},
      {11, 17, "| alpha |  oder  | beta |   MUSS    >=  1.00000E-0006    SEIN"},
      {12, 22, "| Kp |  oder  | Ki |  oder  | Kd |   MUSS    >=  1.00000E-0006    SEIN"},
      {13, 18,
       "WENIGSTENS EINER DER  ZÄHLER-KOEFFIZIEN MUSS IM BETRAG    >   1.00000E-0006    SEIN"},
      {14, 18,
       "WENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >   1.00000E-0006    SEIN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(PruefMeldungszeile(f.code, f.typ), f.zeile);
    // PruefMeldung is the bare line framed by carriage returns, which serve as line breaks in
    // message texts.
    EXPECT_EQ(PruefMeldung(f.code, f.typ), std::string("\r") + f.zeile + "\r");
  }
}
