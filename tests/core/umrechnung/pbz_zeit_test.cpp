/*
 * Checks the two table conversions that build a transfer function: PbzUmrechnen from
 * partial-fraction rows and ZeitUmrechnen from time-function rows. Each case fills a 1-based table
 * through Tabelle or Zeit and runs the conversion with a fresh TBildfunktion, Zufall and
 * MeldungsProtokoll. The result is then compared with an expected numerator and denominator, with
 * the rows the conversion rewrote in place, or with the last message and the cursor cell. Replies
 * to the conversion's questions are queued in the protocol before the call. Type selection and row
 * normalisation, which reset or flip stored values, are tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/pbzumrechnung.h"
#include "core/umrechnung/zeitumrechnung.h"
#include "umrechnung_hilfen.h"

using namespace korvane;
using namespace korvane::test;

namespace {

struct PbzZeile {
  int typ;
  std::array<long double, 6> w;  // w[1..5]
};

// Row r of the vector lands in slot r + 1; slot 0 and every slot past the vector stay as a
// default-built TPbzTabelle has them.
TPbzTabelle Tabelle(const std::vector<PbzZeile>& zeilen) {
  TPbzTabelle t;
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    t.Typ[r + 1] = zeilen[r].typ;
    t.Wert[r + 1] = zeilen[r].w;
  }
  return t;
}

// The same 1-based filling for time rows; no other field of the table is set.
TZeitTabelle Zeit(const std::vector<TZeitzeile>& zeilen) {
  TZeitTabelle t;
  for (std::size_t r = 0; r < zeilen.size(); ++r) t.Zeile[r + 1] = zeilen[r];
  return t;
}

// Z/N equal to ez/en up to a common factor (compared as quotients at test points).
void Quotient(const TBildfunktion& f, const TKoeffPolynom& ez, const TKoeffPolynom& en) {
  DreiFormenGleich(f, &ez, &en);
}

}  // namespace

TEST(Partialbrueche, Umrechnung) {
  struct Fall {
    std::string name;
    TPbzTabelle t;
    TKoeffPolynom z, n;
  };
  // The denominator of a type 2 row of power 2 at -1 ± 2j.
  const TKoeffPolynom quadrat2 = PolyPotenz(Poly({5, 2, 1}), 2);
  // Type 1 holds K, pole and power in w[1..3]; type 2 holds Re K, Im K, alpha, beta and power,
  // meaning K/(s - p)^N plus its conjugate; type 3 holds (b1·s + b0)/(a2·s^2 + a1·s + a0). For
  // "Typ 2 Ordnung 2": 1/(s + 1 - 2j)^2 + 1/(s + 1 + 2j)^2 = (2s^2 + 4s - 6)/(s^2 + 2s + 5)^2. For
  // the pole at 0: 1/s + 1/(s + 2) + 1/s^2 = (2s^2 + 3s + 2)/(s^3 + 2s^2), with the two rows at 0
  // separated by the row at -2.
  const std::vector<Fall> faelle = {
      {"3/(s+1) aus zwei Zeilen", Tabelle({{1, {0, 1, -1, 1}}, {1, {0, 2, -1, 1}}}), Poly({3}),
       Poly({1, 1})},
      {"Typ 3 (s+3)/(s^2+3s+2)", Tabelle({{3, {0, 1, 3, 1, 3, 2}}}), Poly({3, 1}), Poly({2, 3, 1})},
      {"Typ 3 mit a2 = 2", Tabelle({{3, {0, 2, 6, 2, 6, 4}}}), Poly({3, 1}), Poly({2, 3, 1})},
      {"Typ 3 1/(s^2+2s+1)", Tabelle({{3, {0, 0, 1, 1, 2, 1}}}), Poly({1}), Poly({1, 2, 1})},
      {"Typ 3 1/(s^2+2s+5)", Tabelle({{3, {0, 0, 1, 1, 2, 5}}}), Poly({1}), Poly({5, 2, 1})},
      {"Typ 2 Ordnung 2", Tabelle({{2, {0, 1, 0, -1, 2, 2}}}), Poly({-6, 4, 2}), quadrat2},
      {"Potenzen 2 und 1 am selben Pol", Tabelle({{1, {0, 1, -1, 1}}, {1, {0, 1, -1, 2}}}),
       Poly({2, 1}), Poly({1, 2, 1})},
      {"Pol bei 0 neben Pol bei -2, nicht benachbart",
       Tabelle({{1, {0, 1, 0, 1}}, {1, {0, 1, -2, 1}}, {1, {0, 1, 0, 2}}}), Poly({2, 3, 2}),
       Poly({0, 0, 2, 1})},
      {"negatives beta: derselbe Bruch", Tabelle({{2, {0, 1, 1, -1, -2, 1}}}), Poly({6, 2}),
       Poly({5, 2, 1})},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The conversion rewrites the table it is given, as the next test shows, so each case works on
    // a copy.
    TPbzTabelle t = fall.t;
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(PbzUmrechnen(t, f, z, m).ok);
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    Quotient(f, fall.z, fall.n);
  }
}

TEST(Partialbrueche, ZerlegteUndZusammengefassteZeilen) {
  {
    SCOPED_TRACE("zwei Zeilen -> (3, -1, 1)");
    TPbzTabelle t = Tabelle({{1, {0, 1, -1, 1}}, {1, {0, 2, -1, 1}}});
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(PbzUmrechnen(t, f, z, m).ok);
    // Rows at the same pole and power merge into the first: K = 1 + 2 = 3, and the second row is
    // cleared to type 0.
    EXPECT_EQ(t.Typ[1], 1);
    EXPECT_EQ(t.Wert[1][1], 3);
    EXPECT_EQ(t.Typ[2], 0);
    EXPECT_EQ(f.Zaehler, Poly({3}));
    EXPECT_EQ(f.Nenner, Poly({1, 1}));
  }
  {
    SCOPED_TRACE("Typ 3 mit D < 0 -> Typ 2 (0, -0.25, -1, 2)");
    TPbzTabelle t = Tabelle({{3, {0, 0, 1, 1, 2, 5}}});
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(PbzUmrechnen(t, f, z, m).ok);
    // The discriminant of s^2 + 2s + 5 is 4 - 20 < 0, so the row becomes a pair: 1/((s + 1)^2 + 4)
    // has the residue 1/(4j) = -0.25j at -1 + 2j, stored as Re K 0, Im K -0.25, alpha -1, beta 2.
    EXPECT_EQ(t.Typ[1], 2);
    EXPECT_EQ(t.Wert[1][1], 0);
    EXPECT_EQ(t.Wert[1][2], -0.25L);
    EXPECT_EQ(t.Wert[1][3], -1);
    EXPECT_EQ(t.Wert[1][4], 2);
  }
  {
    SCOPED_TRACE("Typ 3 mit D = 0 -> nur (1, -1, 2) bleibt");
    TPbzTabelle t = Tabelle({{3, {0, 0, 1, 1, 2, 1}}});
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(PbzUmrechnen(t, f, z, m).ok);
    // 1/(s + 1)^2 is already a single term of power 2 at -1. One type 1 row with K 1 and N 2
    // remains, and power 1 needs no row.
    EXPECT_EQ(t.Typ[1], 1);
    EXPECT_EQ(t.Wert[1][1], 1);
    EXPECT_EQ(t.Wert[1][3], 2);
    EXPECT_EQ(t.Typ[2], 0);
  }
}

TEST(Partialbrueche, FragenFehlerUndGrenzen) {
  struct Fall {
    std::string name;
    TPbzTabelle t;
    std::vector<bool> antworten;
    std::string text;  // last message
    MeldungsArt art;
    bool ok;
    TZelle cursor;
  };
  // The prefix of every message about row 1.
  const std::string kopf = "IN DER ZEILE NR.  1";
  std::vector<PbzZeile> fuenf, sechs;
  // Each pair of power 2 adds degree 4, so five rows reach the limit of 20 exactly and a sixth
  // gives the 24 named in the message.
  for (int i = 1; i <= 5; ++i) fuenf.push_back({2, {0, 1, 0, (long double)-i, 1, 2}});
  sechs = fuenf;
  sechs.push_back({2, {0, 1, 0, -6, 1, 2}});
  std::vector<PbzZeile> voll;
  // Twenty rows fill the table. The last is a type 3 row whose denominator s^2 + 3s + 2 has the
  // real roots -1 and -2, so splitting it needs a second row.
  for (int i = 1; i <= 20; ++i) voll.push_back({1, {0, 1, (long double)-i, 1}});
  voll[19] = {3, {0, 0, 1, 1, 3, 2}};
  const std::vector<Fall> faelle = {
      {"K = 0, Ja",
       Tabelle({{1, {0, 0, -1, 1}}}),
       {true},
       kopf + "  HAT   K   DEN WERT   N U L L !\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE "
              "IGNORIERT.\r\r  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   K    EINGEBEN?\r",
       MeldungsArt::Frage,
       false,
       {TRaster::SG_pbz, 1, 1}},
      {"N = 0, Ja",
       Tabelle({{1, {0, 1, -1, 0}}}),
       {true},
       kopf + "  HAT   N   DEN WERT   N U L L !\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE "
              "IGNORIERT.\r\r  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   N    EINGEBEN?\r",
       MeldungsArt::Frage,
       false,
       {TRaster::SG_pbz, 1, 3}},
      {"beta = 0",
       Tabelle({{2, {0, 1, 0, -1, 0, 1}}}),
       {},
       kopf + "  HAT   beta   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT "
              "ZULÄSSIG.\r\r  REELLE POLSTELLEN SIND MIT DEM TYP 1 EINZUGEBEN !\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 4}},
      {"a2 = 0",
       Tabelle({{3, {0, 1, 1, 0, 1, 1}}}),
       {},
       kopf + "  HAT   a2   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT ZULÄSSIG.\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 3}},
      {"b1 = b0 = 0, Nein: Zeile ignoriert, leere Tabelle abgelehnt",
       Tabelle({{3, {0, 0, 0, 1, 3, 2}}}),
       {false},
       "DIE TABELLE DER PARTIALBRÜCHE IST LEER !\r\rBITTE WÄHLEN SIE IN MINDESTENS EINER ZEILE "
       "EINEN TYP\rUND GEBEN SIE DIE WERTE DES PARTIALBRUCHES EIN.\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 1}},
      {"leere Tabelle",
       TPbzTabelle{},
       {},
       "DIE TABELLE DER PARTIALBRÜCHE IST LEER !\r\rBITTE WÄHLEN SIE IN MINDESTENS EINER ZEILE "
       "EINEN TYP\rUND GEBEN SIE DIE WERTE DES PARTIALBRUCHES EIN.\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 1}},
      {"Summe 0",
       Tabelle({{1, {0, 1, -1, 1}}, {1, {0, -1, -1, 1}}}),
       {},
       "Wenigstens einer der   Z Ä H L E R - KOEFFIZIENTEN\r\rmuss betragsmäßig  > 1.00000E-100  "
       "sein !\r\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 1}},
      {"fuenf Paare der Ordnung 2", Tabelle(fuenf), {}, "", MeldungsArt::Information, true, {}},
      {"sechs Paare der Ordnung 2",
       Tabelle(sechs),
       {},
       "DIE EINGEGEBENEN PARTIALBRÜCHE FÜHREN AUF EINEN\r       UNZULÄSSIGEN GRAD DER BILDFUNKTION "
       "!\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = 24 ]\r\r        darf maximal den Wert   "
       "20   annehmen !\r\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 1, 1}},
      {"keine freie Zeile fuer Typ 3",
       Tabelle(voll),
       {},
       "IN DER ZEILE NR.  20  KANN DER PARTIALBRUCH NICHT ZERLEGT WERDEN: KEINE FREIE ZEILE !\r",
       MeldungsArt::Fehler,
       false,
       {TRaster::SG_pbz, 20, 1}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TPbzTabelle t = fall.t;
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    // One reply is queued per expected question. A true reply ends the conversion with ok false
    // and the cursor on the cell to retype; a false one drops the row.
    for (bool a : fall.antworten) m.Antworten({a});
    const TUmrechnungsErgebnis e = PbzUmrechnen(t, f, z, m);
    EXPECT_EQ(e.ok, fall.ok);
    // The accepted case is checked only for an empty protocol and a denominator of degree 20.
    if (fall.ok) {
      EXPECT_TRUE(m.leer());
      EXPECT_EQ(f.GradN, 20);
      continue;
    }
    EXPECT_EQ(e.cursor, fall.cursor);
    ASSERT_FALSE(m.leer());
    EXPECT_EQ(m.letzte().art, fall.art);
    EXPECT_EQ(m.letzte().text, fall.text);
  }
  // Refused before anything is rewritten.
  TPbzTabelle t = Tabelle(voll);
  TBildfunktion f;
  Zufall z;
  MeldungsProtokoll m;
  PbzUmrechnen(t, f, z, m);
  // Row 20 still holds type 3, with a0 = 2 in w[5] as entered.
  EXPECT_EQ(t.Typ[20], 3);
  EXPECT_EQ(t.Wert[20][5], 2);
}

TEST(Partialbrueche, TypwahlUndNormierung) {
  TPbzTabelle t = Tabelle({{2, {0, 7, 8, 9, 10, 2}}});
  PbzTypWaehlen(t, 1, 1);  // the cells show zeros: so must the store
  EXPECT_EQ(t.Wert[1], (std::array<long double, 6>{}));
  t = Tabelle({{2, {0, 1, 1, -1, -2, 1}}});
  // A negative beta is flipped and K conjugated: (1 + j) at -1 - 2j becomes (1 - j) at -1 + 2j,
  // and both give (2s + 6)/(s^2 + 2s + 5).
  PbzZeilenNormieren(t);
  EXPECT_EQ(t.Wert[1][4], 2);
  EXPECT_EQ(t.Wert[1][2], -1);
}

TEST(Zeitfunktion, Umrechnung) {
  struct Fall {
    std::string name;
    std::vector<TZeitzeile> zeilen;
    TKoeffPolynom z, n;
  };
  const long double w2 = std::sqrt(2.0L);
  // TZeitzeile is Konst, N, Alpha, Beta, Phi in degrees, Typ. Type 1 is
  // K·t^N·e^(alpha·t)·sin(beta·t + phi), type 2 is the same without the sine, type 3 is K·t^N, and
  // type 4 is KONST/s. For "Typ 1 N 1", t·e^(-t)·sin 2t gives 4(s + 1)/(s^2 + 2s + 5)^2. With beta
  // 0 a type 1 row is K·sin(phi)·t^N·e^(alpha·t). At N 2 and phi 30 that is 0.5·2/(s + 1)^3, with
  // each pole counted once rather than for both members of a pair.
  const std::vector<Fall> faelle = {
      {"Typ 4: 2/s", {{2, 0, 0, 0, 90, 4}}, Poly({2}), Poly({0, 1})},
      {"Typ 2: 1/(s+1)^2", {{1, 1, -1, 0, 90, 2}}, Poly({1}), Poly({1, 2, 1})},
      {"Typ 1 phi 0", {{1, 0, -1, 2, 0, 1}}, Poly({2}), Poly({5, 2, 1})},
      {"Typ 1 phi 90", {{1, 0, -1, 2, 90, 1}}, Poly({1, 1}), Poly({5, 2, 1})},
      {"Typ 1 N 1", {{1, 1, -1, 2, 0, 1}}, Poly({4, 4}), PolyPotenz(Poly({5, 2, 1}), 2)},
      {"Typ 1 N 1 phi 45",
       {{2, 1, -1, 3, 45, 1}},
       Poly({-2 * w2, 8 * w2, w2}),
       PolyPotenz(Poly({10, 2, 1}), 2)},
      {"Typ 1 beta 0 phi 30", {{1, 0, -1, 0, 30, 1}}, Poly({0.5L}), Poly({1, 1})},
      {"Typ 1 beta 0 N 2 phi 30 (sonst sechsfacher Pol)",
       {{1, 2, -1, 0, 30, 1}},
       Poly({1}),
       PolyPotenz(Poly({1, 1}), 3)},
      {"negatives beta", {{1, 0, -1, -2, 0, 1}}, Poly({-2}), Poly({5, 2, 1})},
      {"ein Pol, nicht benachbarte Zeilen",
       {{1, 0, -1, 2, 0, 1}, {1, 0, -3, 0, 90, 2}, {1, 0, -1, 2, 90, 1}},
       PolySumme(PolyProdukt(Poly({3, 1}), Poly({3, 1})), PolyProdukt(Poly({1}), Poly({5, 2, 1}))),
       PolyProdukt(Poly({5, 2, 1}), Poly({3, 1}))},
      {"zwei Typ-2-Zeilen verschmelzen",
       {{1, 1, -1, 0, 90, 2}, {2, 1, -1, 0, 90, 2}},
       Poly({3}),
       Poly({1, 2, 1})},
      {"Typ 2 mit ALPHA 0 ist Typ 3",
       {{3, 0, 0, 0, 90, 2}, {1, 0, 0, 0, 90, 3}},
       Poly({4}),
       Poly({0, 1})},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TZeitTabelle t = Zeit(fall.zeilen);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(ZeitUmrechnen(t, f, z, m).ok);
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    Quotient(f, fall.z, fall.n);
  }
}

TEST(Zeitfunktion, SummandenbildDesTyps1) {
  // (2, N 1, -1, 3, 45°): numerator sqrt2·(s^2 + 8s - 2), exact up to rounding of cos/sin 45°.
  TKoeffPolynom ZR, NR;
  // The row alone is 2·t·e^(-t)·sin(3t + 45°) = √2·t·e^(-t)·(sin 3t + cos 3t). This gives 6(s + 1)
  // + (s + 1)^2 - 9 = s^2 + 8s - 2 over ((s + 1)^2 + 9)^2.
  ZeitSummandBild({2, 1, -1, 3, 45, 1}, ZR, NR);
  const long double w2 = std::sqrt(2.0L);
  EXPECT_NEAR((double)ZR[2], (double)w2, 1e-15);
  EXPECT_NEAR((double)ZR[1], (double)(8 * w2), 1e-14);
  EXPECT_NEAR((double)ZR[0], (double)(-2 * w2), 1e-14);
  EXPECT_EQ(NR, PolyPotenz(Poly({10, 2, 1}), 2));
}

TEST(Zeitfunktion, FragenUndGrenzen) {
  std::vector<TZeitzeile> fuenf;
  // Each row is a pair (beta 1) with N 1, adding degree 4, so five rows reach 20; the sixth, with
  // N 0, adds 2 for the 22 in the message.
  for (int i = 1; i <= 5; ++i) fuenf.push_back({1, 1, (long double)-i, 1, 0, 1});
  std::vector<TZeitzeile> sechs = fuenf;
  sechs.push_back({1, 0, -9, 1, 0, 1});
  {
    SCOPED_TRACE("fuenf Paare N 1: nn 20");
    TZeitTabelle t = Zeit(fuenf);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(ZeitUmrechnen(t, f, z, m).ok);
    EXPECT_EQ(PolyGrad(f.Nenner), 20);
  }
  {
    SCOPED_TRACE("sechstes Paar: nn 22");
    TZeitTabelle t = Zeit(sechs);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    const TUmrechnungsErgebnis e = ZeitUmrechnen(t, f, z, m);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.cursor, (TZelle{TRaster::SG_Zeit, 1, 1}));
    // The degree refusal comes alone, with no question before it.
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().text,
              "DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD "
              "!\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = 22 ]\r\r        darf maximal den "
              "Wert   20   annehmen !\r\r");
  }
  const std::string frage2 =
      "IN DER ZEILE NR.  2  HAT DIE KONSTANTE DEN WERT   N U L L !\r\r  BEI DER UMRECHNUNG WIRD "
      "DESHALB DIESE ZEILE IGNORIERT.\r\r  MÖCHTEN SIE EINEN ANDEREN WERT FÜR  KONST  EINGEBEN?\r";
  for (bool ja : {true, false}) {
    SCOPED_TRACE(ja ? "KONST 0, Ja" : "KONST 0, Nein");
    // Row 1 alone gives 2/s, so with row 2 dropped after "Nein" the conversion still succeeds.
    // "Ja" stops it with the cursor on row 2.
    TZeitTabelle t = Zeit({{2, 0, 0, 0, 90, 4}, {0, 0, 0, 0, 90, 4}});
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    m.Antworten({ja});
    const TUmrechnungsErgebnis e = ZeitUmrechnen(t, f, z, m);
    ASSERT_FALSE(m.leer());
    // Only the first message, the question, is compared.
    EXPECT_EQ(m.meldungen.front().text, frage2);
    EXPECT_EQ(e.ok, !ja);
    if (ja) {
      EXPECT_EQ(e.cursor, (TZelle{TRaster::SG_Zeit, 2, 1}));
    }
  }
  struct Abgelehnt {
    const char* name;
    std::vector<TZeitzeile> zeilen;
    std::vector<bool> antworten;
    const char* meldung;  // its beginning
  };
  const char* const leer = "DIE TABELLE DER ZEITFUNKTION IST LEER !\r\r";
  for (const auto& [name, zeilen, antworten, meldung] :
       std::vector<Abgelehnt>{{"leere Tabelle", {}, {}, leer},
                              {"nur KONST 0, ignoriert", {{0, 0, 0, 0, 90, 4}}, {false}, leer},
                              {"Summe 0",
                               {{1, 0, -1, 0, 90, 2}, {-1, 0, -1, 0, 90, 2}},
                               {},
                               "Wenigstens einer der   Z Ä H L E R"}}) {
    SCOPED_TRACE(name);
    TZeitTabelle t = Zeit(zeilen);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    for (bool a : antworten) m.Antworten({a});
    const TUmrechnungsErgebnis e = ZeitUmrechnen(t, f, z, m);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.cursor, (TZelle{TRaster::SG_Zeit, 1, 1}));
    // One question per queued reply plus the final error. rfind(meldung, 0) == 0 tests that the
    // text begins with meldung.
    ASSERT_EQ(m.meldungen.size(), 1u + antworten.size());
    EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
    EXPECT_EQ(m.letzte().text.rfind(meldung, 0), 0u) << m.letzte().text;
  }
}

TEST(Zeitfunktion, TypwechselSetztVersteckteWerteZurueck) {
  // Type 2 (1, N 2, ALPHA -1), then type 4 chosen: the cells show 0 and so must the stores, or
  // the conversion would give 2/s^3 instead of KONST/s.
  TZeitTabelle t = Zeit({{1, 2, -1, 0, 90, 2}});
  ZeitTypWaehlen(t, 1, 4);
  t.Zeile[1].Konst = 1;  // the user types KONST
  TBildfunktion f;
  Zufall z;
  MeldungsProtokoll m;
  ASSERT_TRUE(ZeitUmrechnen(t, f, z, m).ok);
  Quotient(f, Poly({1}), Poly({0, 1}));
  // Normalisation by type as the grid refresh does it.
  TZeitTabelle n = Zeit({{1, 3, -1, 2, 30, 4}, {1, 3, -1, 2, 30, 3}, {1, 3, -1, -2, 30, 2}});
  ZeitZeilenNormieren(n);
  // Type 4 drops N and Alpha, type 3 keeps N but drops Alpha, and type 2 keeps Alpha but resets
  // Beta to 0 and Phi to 90.
  EXPECT_EQ(n.Zeile[1].N, 0);
  EXPECT_EQ(n.Zeile[1].Alpha, 0);
  EXPECT_EQ(n.Zeile[2].N, 3);
  EXPECT_EQ(n.Zeile[2].Alpha, 0);
  EXPECT_EQ(n.Zeile[3].Alpha, -1);
  EXPECT_EQ(n.Zeile[3].Beta, 0);
  EXPECT_EQ(n.Zeile[3].Phi, 90);
}
