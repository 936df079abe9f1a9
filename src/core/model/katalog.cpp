/*
 * Holds the block-type catalogue and the parameter checks. Typquellen lists each type once, in
 * type order. On first use, the Katalog constructor copies that list into fixed arrays: entries, a
 * hint-line grid pre-filled with blanks, and the type groups. It is built once behind DerKatalog,
 * and the public accessors read it with 1-based numbers. A value is checked in two stages:
 * PruefeEinzelwert applies the per-parameter rule, and PruefeBlock applies the rule about
 * combinations. PruefeVariablenwert runs both, and PruefMeldungszeile turns the resulting code
 * into the text shown to the user.
 */
#include "core/model/katalog.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Source form of one type: hint lines are given by number, the others blank.
struct Typquelle {
  // The display name; Katalog copies it unchanged into Twahl_typ::typ.
  const char* typ;
  const char* fkt1;
  const char* fkt2;
  const char* fkt3;
  // Katalog reads exactly this many entries from partext and vorpar, so both vectors need at least
  // anzpar elements.
  int anzpar;
  // Parameter names in parameter order; entry 0 becomes parameter 1.
  std::vector<const char*> partext;
  // Default values, in the same order as partext.
  std::vector<long double> vorpar;
  // Pairs of hint-line number (1..6) and text. Lines that are not listed keep the blank line set
  // by Katalog.
  std::vector<std::pair<int, const char*>> hinweise;
};

// Formula and hint lines are meant for a fixed-pitch font: every blank counts.
const std::vector<Typquelle>& Typquellen() {
  // Built on first call. Entry i must describe type i + 1, because Katalog indexes this table by
  // position.
  static const std::vector<Typquelle> quellen = {
      // 1
      {"E I N S",
       "",
       " G(s) = 1",
       "",
       1,
       {"K"},
       {1.0L},
       {{2, "BEI DIESEM BLOCK-TYP IST KEINE EINGABE MÖGLICH    "},
        {4, "DA ER  I M M E R  DIE VERSTÄRKUNG  1  BEHÄLT      "}}},
      // 2
      {"P",
       "",
       " G(s) = Kp",
       "",
       1,
       {"Kp"},
       {1.0L},
       {{4, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 3
      {"I",
       "         Ki",
       " G(s) = ----",
       "          s",
       1,
       {"Ki"},
       {1.0L},
       {{4, "FÜR    Ki    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 4
      {"PI a",
       "              1 + s·Tn",
       " G(s) = Kp · ----------",
       "                s·Tn",
       2,
       {"Kp", "Tn"},
       {1.0L, 1.0L},
       {{4, "FÜR    Kp    UND    Tn    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 5
      {"PI b",
       "                     Ki",
       " G(s) = Kr · ( Kp + ---- )",
       "                      s",
       3,
       {"Kr", "Kp", "Ki"},
       {1.0L, 1.0L, 0.0L},
       {{2, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp   UND    Ki   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 6
      {"DT 1",
       "          s·Kd",
       " G(s) = ----------",
       "         1 + s·T1",
       2,
       {"Kd", "T1"},
       {1.0L, 0.0L},
       {{4, "FÜR    Kd    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 7
      {"GRAD 1",
       "             1 + s·Tz",
       " G(s) = K · ----------",
       "             1 + s·Tn",
       3,
       {"K", "Tz", "Tn"},
       {1.0L, 0.0L, 0.0L},
       {{4, "FÜR    K    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 8
      {"PDT1 b",
       "              Kp + s·Kd",
       " G(s) = Kr · -----------",
       "              1 + s·T1",
       4,
       {"Kr", "Kp", "Kd", "T1"},
       {1.0L, 1.0L, 0.0L, 0.0L},
       {{2, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 9
      {"PID b",
       "                     Ki",
       " G(s) = Kr · ( Kp + ---- + s·Kd )",
       "                      s",
       4,
       {"Kr", "Kp", "Ki", "Kd"},
       {1.0L, 1.0L, 0.0L, 0.0L},
       {{2, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp   UND    Ki   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 10
      {"PID a",
       "             ( 1 + s·Tv )·( 1 + s·Tn )",
       " G(s) = Kp · -------------------------",
       "                        s·Tn",
       3,
       {"Kp", "Tn", "Tv"},
       {1.0L, 1.0L, 0.0L},
       {{4, "FÜR    Kp    UND    Tn    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 11
      {"PIDT1 b",
       "            Kr               Ki",
       " G(s) = ---------- · ( Kp + ---- + s·Kd )",
       "         1 + s·T1             s",
       5,
       {"Kr", "Kp", "Ki", "Kd", "T1"},
       {1.0L, 1.0L, 0.0L, 0.0L, 0.0L},
       {{2, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp   UND    Ki   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 12
      {"PIDT1 a",
       "             ( 1 + s·Tv )·( 1 + s·Tn )",
       " G(s) = Kp · -------------------------",
       "                 s·Tn ·( 1 + s·T1 )",
       4,
       {"Kp", "Tn", "Tv", "T1"},
       {1.0L, 1.0L, 0.0L, 0.0L},
       {{4, "FÜR    Kp    UND    Tn    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 13
      {"PT1",
       "                 1",
       " G(s) = Kp · ----------",
       "              1 + s·T1 ",
       2,
       {"Kp", "T1"},
       {1.0L, 0.0L},
       {{4, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 14
      {"PT2 a",
       "                          1",
       " G(s) = Kp · --------------------------",
       "             ( 1 + s·T11 )·(1 + s·T12 )",
       3,
       {"Kp", "T11", "T12"},
       {1.0L, 0.0L, 0.0L},
       {{4, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 15
      {"PT2 b",
       "                      1",
       " G(s) = Kp · -------------------",
       "              1 + s·T1 + s²·T2² ",
       3,
       {"Kp", "T1", "T2²"},
       {1.0L, 0.0L, 0.0L},
       {{4, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "}}},
      // 16
      {"PT2 c",
       "                          1",
       " G(s) = Kp · ---------------------------",
       "              1 + s·2·D / Wo + s² / Wo² ",
       3,
       {"Kp", "Wo", "D"},
       {1.0L, 1.0L, 1.0L},
       {{2, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "},
        {4, "UND                                                    "},
        {6, "Wo   MUSS  GRÖSSER ALS NULL  SEIN"}}},
      // 17
      {"GRAD 2",
       "                             alpha² + beta²",
       " G(s) = K · -----------------------------------------------------",
       "            ( s - [ alpha + j·beta ] )·( s - [ alpha - j·beta ] )",
       3,
       {"K", "alpha", "beta"},
       {1.0L, -1.0L, 0.0L},
       {{2, "FÜR    K    IST DER WERT  0  UNZULÄSSIG  "},
        {3, "UND                                                    "},
        {4, "alpha   UND    beta   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
        {5, "UND                                                    "},
        {6, "beta   MUSS  >= 0  SEIN"}}},
      // 18
      {"GRAD 6",
       "             b0 +b1·s +b2·s^2 +b3·s^3 +b4·s^4 +b5·s^5 +b6·s^6",
       " G(s) = K · --------------------------------------------------",
       "             a0 +a1·s +a2·s^2 +a3·s^3 +a4·s^4 +a5·s^5 +a6·s^6",
       15,
       {"K", "b0", "b1", "b2", "b3", "b4", "b5", "b6", "a0", "a1", "a2", "a3", "a4", "a5", "a6"},
       {1.0L, 1.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 1.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
       {{2, "FÜR  K IST DER WERT 0 UNZULÄSSIG "},
        {3, "UND                                                    "},
        {4, "DIE ZÄHLER- KOEFFIZIENTEN  b  DÜRFEN NICHT ALLE  0  SEIN"},
        {5, "UND                                                    "},
        {6, "DIE NENNER- KOEFFIZIENTEN  a  DÜRFEN NICHT ALLE  0  SEIN"}}},
      // 19
      {"PI c",
       "                    Ki",
       " G(s) = K · ( Kp + ---- )",
       "                     s",
       3,
       {"K", "Kp", "Ki"},
       {1.0L, 1.0L, 0.0L},
       {{2, "FÜR   K   IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp  UND   Ki   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 20
      {"ALLPASS",
       "         1 - a1·s + a2·s²",
       " G(s) = ------------------",
       "         1 + a1·s + a2·s²",
       2,
       {"a1", "a2"},
       {0.0L, 0.0L},
       {{4, "DIE WERTE FÜR   a1  UND   a2  MÜSSEN  >= 0  SEIN"}}},
      // 21
      {"PDT1 c",
       "             Kp + s·Kd",
       " G(s) = K · -----------",
       "             1 + s·T1",
       4,
       {"K", "Kp", "Kd", "T1"},
       {1.0L, 1.0L, 0.0L, 0.0L},
       {{2, "FÜR  K  IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp UND  Kd DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
      // 22
      {"PIDT1 c",
       "                     Ki       s·Kd",
       " G(s) = Kr · ( Kp + ---- + ---------- )",
       "                     s      1 + s·T1",
       5,
       {"Kr", "Kp", "Ki", "Kd", "T1"},
       {1.0L, 1.0L, 0.0L, 0.0L, 0.0L},
       {{2, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
        {4, "UND                                                    "},
        {6, "Kp   UND    Ki   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"}}},
  };
  return quellen;
}

// Each hint slot that a type does not set holds this 55-blank line, so Hinweiszeile never returns
// an empty string.
const std::string LEERE_HINWEISZEILE(55, ' ');

// typen and gruppen are indexed by number minus 1. hinweise has one row per hint line and one
// column per type.
struct Katalog {
  std::array<Twahl_typ, TYPANZAHL> typen;
  std::array<std::array<std::string, TYPANZAHL>, HINWEISZEILEN> hinweise;
  std::array<std::vector<int>, TYPGRUPPEN> gruppen;

  Katalog() {
    const auto& quellen = Typquellen();
    // If the table length differed from TYPANZAHL, the loop below would read past the table or
    // leave entries unset.
    assert(quellen.size() == TYPANZAHL);
    // Filling comes first, so the loop below overwrites only the lines that a type actually lists.
    for (auto& zeile : hinweise) zeile.fill(LEERE_HINWEISZEILE);
    for (int t = 1; t <= TYPANZAHL; ++t) {
      const Typquelle& q = quellen[t - 1];
      Twahl_typ& w = typen[t - 1];
      w.typ = q.typ;
      w.fkt1 = q.fkt1;
      w.fkt2 = q.fkt2;
      w.fkt3 = q.fkt3;
      w.anzpar = q.anzpar;
      // Parameters above anzpar keep the value-initialised name (empty) and default (0) of
      // Twahl_typ.
      for (int j = 1; j <= q.anzpar; ++j) {
        w.partext(j) = q.partext[j - 1];
        w.vorpar(j) = q.vorpar[j - 1];
      }
      for (const auto& [zeile, text] : q.hinweise) hinweise[zeile - 1][t - 1] = text;
    }
    // Only group 1 is filled; groups 2 and 3 stay empty vectors.
    gruppen[0] = {1, 7, 17, 18};
  }
};

// Function-local static, so the catalogue is built on the first call of any accessor and never
// rebuilt.
const Katalog& DerKatalog() {
  static const Katalog katalog;
  return katalog;
}

// Single values: "zero" is strictly below 1E-6.
bool NichtNull(long double x) {
  return std::fabs(x) >= PRUEF_NULL;
}
// Block checks: "zero" is at most 1E-6.
bool BlockNull(long double x) {
  return !(std::fabs(x) > PRUEF_NULL);
}

// Checks parameters von through bis inclusive, counted from 1. The range is empty and the result
// true when von > bis.
bool AlleNull(const TTeilfunktion& b, int von, int bis) {
  for (int j = von; j <= bis; ++j)
    if (!BlockNull(b.par(j))) return false;
  return true;
}

}  // namespace

const Twahl_typ& Katalogtyp(int t) {
  assert(GueltigerTyp(t));
  // Converts the 1-based type number to the array index.
  return DerKatalog().typen[t - 1];
}

const std::string& Hinweiszeile(int zeile, int t) {
  assert(zeile >= 1 && zeile <= HINWEISZEILEN && GueltigerTyp(t));
  // Row is the hint line and column is the type, both converted from 1-based.
  return DerKatalog().hinweise[zeile - 1][t - 1];
}

const std::vector<int>& Typgruppe(int g) {
  assert(g >= 1 && g <= TYPGRUPPEN);
  // Groups 2 and 3 come back as empty vectors.
  return DerKatalog().gruppen[g - 1];
}

int PruefeEinzelwert(int t, int j, long double x) {
  // Key t*100 + j and the code of its rule: 1 not zero, 2 >= 0, 3 > 0.
  // Parameters not listed accept every number the entry accepts.
  struct Regel {
    int schluessel, code;
  };
  // The search stops at the first matching key, so each key appears once. Types with no entry
  // here, such as type 1, accept any value.
  static constexpr Regel REGELN[] = {
      {201, 1},  {301, 1},  {401, 1},  {402, 1},  {501, 1},  {601, 1},  {701, 1},
      {801, 1},  {901, 1},  {1001, 1}, {1002, 1}, {1101, 1}, {1201, 1}, {1202, 1},
      {1301, 1}, {1401, 1}, {1501, 1}, {1503, 2}, {1601, 1}, {1602, 3}, {1701, 1},
      {1703, 2}, {1801, 1}, {1901, 1}, {2001, 2}, {2002, 2}, {2101, 1}, {2201, 1},
  };
  // Parameters run up to 15, so two decimal places keep keys unique. For example, type 16
  // parameter 2 (Wo) gives 1602, whose rule 3 returns 3 for x = 0 and 0 for x = 0.5.
  const int schluessel = t * 100 + j;
  for (const Regel& r : REGELN) {
    if (r.schluessel != schluessel) continue;
    // Written so that NaN fails every rule.
    const bool erfuellt = r.code == 1 ? NichtNull(x) : r.code == 2 ? x >= 0.0L : x > 0.0L;
    return erfuellt ? 0 : r.code;
  }
  return 0;
}

// Only types whose rule combines several parameters are tested here; every other type passes.
// Parameter ranges are 1-based: parameters 2..3, or 2..4, exclude the leading gain.
int PruefeBlock(const TTeilfunktion& block, int letzterParameter) {
  switch (block.typnr) {
    case 5:   // PI b
    case 8:   // PDT1 b
    case 17:  // GRAD 2
    case 19:  // PI c
    case 21:  // PDT1 c
      // For example, a PI b block with Kp = 0 and Ki = 5E-7 has both values at most 1E-6, so the
      // result is 11.
      return AlleNull(block, 2, 3) ? 11 : 0;
    case 9:   // PID b
    case 11:  // PIDT1 b
    case 22:  // PIDT1 c
      return AlleNull(block, 2, 4) ? 12 : 0;
    case 18: {  // GRAD 6
      // The half of the last entered parameter decides which message comes
      // first; the other half is tested as well, since the window forgets the
      // last parameter whenever it is shown anew.
      const bool zaehlerLeer = AlleNull(block, 2, 8);
      const bool nennerLeer = AlleNull(block, 9, 15);
      // Example: with both halves zero, a last parameter of 10 (a1) reports 14 first. A last
      // parameter of 0, the default, reports 13 first.
      if (letzterParameter >= 9) {
        if (nennerLeer) return 14;
        if (zaehlerLeer) return 13;
      } else {
        if (zaehlerLeer) return 13;
        if (nennerLeer) return 14;
      }
      return 0;
    }
    default:
      return 0;
  }
}

int PruefeVariablenwert(const TTeilfunktion& block, int j, long double x) {
  // A failing single-value rule takes precedence over the block rule.
  if (const int code = PruefeEinzelwert(block.typnr, j, x)) return code;
  // The block rule is tested on a copy, so the caller's block keeps its old value. Passing j as
  // the last parameter makes GRAD 6 report the half that j belongs to. Example: GRAD 2 with beta 0
  // and alpha x = 0 has no single rule for key 1702, but the copy has both at zero and returns 11.
  TTeilfunktion mitWert = block;
  mitWert.par(j) = x;
  return PruefeBlock(mitWert, j);
}

std::string EpsilonText() {
  // Prefixes one blank to the FormatE text.
  return " " + FormatE(PRUEF_NULL, 5, 0, 4);
}

// Codes 11 and 12 name parameters 2..3 and 2..4 of type t, which are the ranges PruefeBlock tests.
// For example, type 5 with code 11 starts "| Kp |  oder  | Ki |". Code 0 and any unknown code give
// an empty string.
std::string PruefMeldungszeile(int code, int t) {
  const Twahl_typ& w = Katalogtyp(t);
  const std::string eps = EpsilonText();
  switch (code) {
    case 1:
      return "DER BETRAG DIESES PARAMETERS MUSS   >" + eps + "   SEIN";
    case 2:
      return "DER WERT DIESES PARAMETERS MUSS    >= 0   SEIN";
    case 3:
      return "DER  WERT DIESES PARAMETERS MUSS   >0   SEIN";
    case 11:
      return "| " + w.partext(2) + " |  oder  | " + w.partext(3) + " |   MUSS    >= " + eps +
             "    SEIN";
    case 12:
      return "| " + w.partext(2) + " |  oder  | " + w.partext(3) + " |  oder  | " + w.partext(4) +
             " |   MUSS    >= " + eps + "    SEIN";
    case 13:
      return "WENIGSTENS EINER DER  ZÄHLER-KOEFFIZIEN MUSS IM BETRAG    >  " + eps + "    SEIN";
    case 14:
      return "WENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + eps + "    SEIN";
    default:
      return {};
  }
}

std::string PruefMeldung(int code, int t) {
  // An unknown code yields only the two "\r".
  return "\r" + PruefMeldungszeile(code, t) + "\r";
}

}  // namespace korvane
