/*
 * Exercises the record TDatensatz from start values to repair. Startwerte fills every block with
 * "E I N S" and the default ranges and stamps the date from a given Zeitpunkt. Ruecksetzen,
 * SetzeTyp and UmschaltenVariabel change blocks and the single variable-parameter mark.
 * DefektwerteSetzen restores defaults while keeping what was read. Frequency exponents, identifier
 * padding and the Sitzung wrapper are covered as well.
 */
#include "core/model/datensatz.h"

#include <gtest/gtest.h>

#include "core/ablauf/sitzung.h"
#include "core/model/katalog.h"

using namespace korvane;

namespace {

// A fixed instant makes the stamp predictable: a leading blank, two-digit year and no seconds, 15
// characters in all.
const Zeitpunkt STEMPELZEIT{2015, 9, 6, 14, 5, 0};

class DatensatzTest : public ::testing::Test {
 protected:
  void SetUp() override { Startwerte(ds, STEMPELZEIT); }
  TDatensatz ds;
};

}  // namespace

TEST_F(DatensatzTest, StartwerteUndDatumsstempel) {
  EXPECT_EQ(ds.datum, " 06.09.15_14:05");
  EXPECT_EQ(ds.datum.size(), 15u);
  EXPECT_TRUE(ds.uefkt);
  EXPECT_TRUE(ds.kennung.empty());
  EXPECT_EQ(ds.varblock, 0);
  EXPECT_EQ(ds.varpar, 0);
  EXPECT_EQ(ds.varwert_, VARVORGABE);
  EXPECT_EQ(ds.nzeit, 701);
  EXPECT_EQ(ds.tmin, 0.0L);
  EXPECT_EQ(ds.tmax, 50.0L);
  EXPECT_EQ(ds.nfreq, 701);
  EXPECT_EQ(ds.omin, 1e-3L);
  EXPECT_EQ(ds.omax, 1e3L);
  EXPECT_EQ(ds.omin_exp, -3);
  EXPECT_EQ(ds.omax_exp, 3);
  EXPECT_EQ(ds.dekaden, 6);
  for (int n = 1; n <= BLOCKTABELLE; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ds.teilfkt(n).typname, "E I N S");
    EXPECT_EQ(ds.teilfkt(n).anzahl, 1);
    EXPECT_EQ(ds.teilfkt(n).par(1), 1.0L);
    EXPECT_EQ(ds.teilfkt(n).par(2), 0.0L);
  }
  EXPECT_EQ(Datumsstempel({2001, 12, 31, 9, 7, 59}), " 31.12.01_09:07");
}

TEST_F(DatensatzTest, RuecksetzenLaesstModusBereicheUndVarwerte) {
  // Ruecksetzen restamps the date with the new instant and clears the mark, yet varwert(3)
  // survives, while par(5) of block 2 goes back to 0; the mode flag, time and frequency settings
  // and the identifier stay.
  ds.uefkt = false;
  ds.tmax = 7.0L;
  ds.nfreq = 101;
  ds.kennung = "ALT";
  SetzeTyp(ds, 2, 18);
  ds.teilfkt(2).par(5) = 4.0L;
  UmschaltenVariabel(ds, 2, 5);
  ds.varwert(3) = -2.0L;
  Ruecksetzen(ds, {2016, 1, 2, 3, 4, 5});
  for (int n = 1; n <= KREISBLOECKE; ++n) {
    EXPECT_EQ(ds.teilfkt(n).typname, "E I N S");
    EXPECT_EQ(ds.teilfkt(n).par(1), 1.0L);
  }
  EXPECT_EQ(ds.teilfkt(2).par(5), 0.0L);
  EXPECT_EQ(ds.varblock, 0);
  EXPECT_EQ(ds.varpar, 0);
  EXPECT_EQ(ds.varwert(3), -2.0L);
  EXPECT_FALSE(ds.uefkt);
  EXPECT_EQ(ds.tmax, 7.0L);
  EXPECT_EQ(ds.nfreq, 101);
  EXPECT_EQ(ds.kennung, "ALT");
  EXPECT_EQ(ds.datum, " 02.01.16_03:04");
}

TEST_F(DatensatzTest, TypWahl) {
  // Changing the type writes the new type's defaults into its first anzahl parameters only: with
  // GRAD 1, parameters 1..3 become 1, 0, 0 while 4..15 keep 14..25.
  SetzeTyp(ds, 1, 18);  // GRAD 6: 15 parameters
  for (int j = 1; j <= MAXPAR; ++j) ds.teilfkt(1).par(j) = 10.0L + j;
  SetzeTyp(ds, 1, 7);  // GRAD 1 brings its 3 defaults, keeps 4..15
  EXPECT_EQ(ds.teilfkt(1).typname, "GRAD 1");
  EXPECT_EQ(ds.teilfkt(1).anzahl, 3);
  EXPECT_EQ(ds.teilfkt(1).par(1), 1.0L);
  EXPECT_EQ(ds.teilfkt(1).par(2), 0.0L);
  EXPECT_EQ(ds.teilfkt(1).par(3), 0.0L);
  EXPECT_EQ(ds.teilfkt(1).par(4), 14.0L);
  EXPECT_EQ(ds.teilfkt(1).par(15), 25.0L);

  ds.teilfkt(1).par(2) = 3.0L;
  // Choosing the type a block already has changes nothing.
  SetzeTyp(ds, 1, 7);  // same type again: values stay
  EXPECT_EQ(ds.teilfkt(1).par(2), 3.0L);

  // The variable parameter goes with a new type of its own block only.
  UmschaltenVariabel(ds, 1, 2);
  ds.varwert(1) = 9.0L;
  // Retyping block 3 leaves the mark in block 1 and its value; giving block 1 its own type 7 again
  // keeps it too, and only a different type (16) clears the mark and resets the values to
  // VARVORGABE.
  SetzeTyp(ds, 3, 17);
  EXPECT_EQ(ds.varblock, 1);
  EXPECT_EQ(ds.varwert(1), 9.0L);
  SetzeTyp(ds, 1, 7);
  EXPECT_EQ(ds.varblock, 1);
  SetzeTyp(ds, 1, 16);
  EXPECT_EQ(ds.varblock, 0);
  EXPECT_EQ(ds.varpar, 0);
  EXPECT_EQ(ds.varwert_, VARVORGABE);
}

// UmschaltenVariabel toggles: choosing the marked parameter again clears the mark, and choosing
// another moves it, within or across blocks. varwert(2) is set to 77 before each step, and every
// switch must put all variable values back to VARVORGABE.
TEST_F(DatensatzTest, VariablenParameterUmschalten) {
  struct Schritt {
    int n, j;
    int varblock, varpar;
  };
  struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
  };
  const Fall faelle[] = {
      {"zweimal derselbe macht fest", {{3, 2, 3, 2}, {3, 2, 0, 0}}},
      {"Marke wandert in anderen Block", {{1, 1, 1, 1}, {3, 2, 3, 2}}},
      {"Marke wandert im Block", {{2, 1, 2, 1}, {2, 3, 2, 3}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(ds, STEMPELZEIT);
    for (const Schritt& s : f.schritte) {
      ds.varwert(2) = 77.0L;
      UmschaltenVariabel(ds, s.n, s.j);
      EXPECT_EQ(ds.varblock, s.varblock);
      EXPECT_EQ(ds.varpar, s.varpar);
      EXPECT_EQ(ds.varwert_, VARVORGABE);
    }
  }
}

// DefektwerteSetzen restores the mark, the blocks it covers, the point count and the frequency
// range with its decades (6 again after 1E−5..1E5). The identifier, date, mode flag and variable
// values stay.
TEST_F(DatensatzTest, DefektwerteBehaltenGelesenes) {
  ds.kennung = "GELESEN";
  ds.datum = " 01.01.20_00:00";
  ds.uefkt = false;
  ds.varwert(1) = 5.0L;
  SetzeTyp(ds, 4, 13);
  ds.varblock = 4;
  ds.varpar = 1;
  ds.teilfkt(9).par(1) = 3.0L;  // outside the loop: not touched
  ds.nzeit = 51;
  ds.omin = 1e-5L;
  ds.omax = 1e5L;
  BerechneFrequenzExponenten(ds);
  DefektwerteSetzen(ds);
  EXPECT_EQ(ds.teilfkt(4).typname, "E I N S");
  EXPECT_EQ(ds.teilfkt(9).par(1), 3.0L);
  EXPECT_EQ(ds.varblock, 0);
  EXPECT_EQ(ds.varpar, 0);
  EXPECT_EQ(ds.nzeit, 701);
  EXPECT_EQ(ds.omin, 1e-3L);
  EXPECT_EQ(ds.dekaden, 6);
  EXPECT_EQ(ds.kennung, "GELESEN");
  EXPECT_EQ(ds.datum, " 01.01.20_00:00");
  EXPECT_FALSE(ds.uefkt);
  EXPECT_EQ(ds.varwert(1), 5.0L);
}

// Exponents round outward: 0.002..5000 gives −3..4 and 7 decades.
TEST_F(DatensatzTest, FrequenzExponenten) {
  struct Fall {
    const char* name;
    long double omin, omax;
    int emin, emax, dekaden;
  };
  const Fall faelle[] = {
      {"gerundet", 0.002L, 5000.0L, -3, 4, 7},
      {"Vorgabe", 1e-3L, 1e3L, -3, 3, 6},
      {"Grenzen", 1e-9L, 1e12L, -9, 12, 21},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ds.omin = f.omin;
    ds.omax = f.omax;
    BerechneFrequenzExponenten(ds);
    EXPECT_EQ(ds.omin_exp, f.emin);
    EXPECT_EQ(ds.omax_exp, f.emax);
    EXPECT_EQ(ds.dekaden, f.dekaden);
  }
  // SetzeFrequenzExponenten widens equal exponents by one each way (2, 2 gives 10..1000) and swaps
  // reversed ones, keeping omin, omax and dekaden in step.
  SetzeFrequenzExponenten(ds, 2, 2);  // equal: widened
  EXPECT_EQ(ds.omin, 10.0L);
  EXPECT_EQ(ds.omax, 1000.0L);
  SetzeFrequenzExponenten(ds, 4, -3);  // reversed: swapped
  EXPECT_EQ(ds.omin_exp, -3);
  EXPECT_EQ(ds.omax_exp, 4);
  EXPECT_EQ(ds.omin, 1e-3L);
  EXPECT_EQ(ds.dekaden, 7);
}

// KennungNormalisieren upper-cases a..z and ä, ö, ü, leaving ß, é and digits alone, then pads with
// '_' or cuts to 46 characters, counted as characters rather than UTF-8 bytes. KennungAuffuellen
// only pads or cuts.
TEST(Kennung, NormalisierenUndAuffuellen) {
  struct Fall {
    const char* name;
    std::string text;
    bool enter;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"Enter mit Umlauten und ß", "abcäöüxyzß", true, "ABCÄÖÜXYZß" + std::string(36, '_')},
      {"gespeichert ohne Enter", "abcäöüxyzß", false, "abcäöüxyzß" + std::string(36, '_')},
      {"nur a..z, nicht é", "éa1", true, "éA1" + std::string(43, '_')},
      {"47 Zeichen werden gekuerzt", std::string(47, 'q'), true, std::string(46, 'Q')},
      {"Kuerzen zaehlt Zeichen, nicht Bytes", std::string(45, 'x') + "üü", false,
       std::string(45, 'x') + "ü"},
      {"leer", "", true, std::string(46, '_')},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.enter ? KennungNormalisieren(f.text) : KennungAuffuellen(f.text), f.erwartet);
  }
}

// Startwerte on a Sitzung sets the curve count to 1, empties the record list and stamps s.ds from
// s.uhr.
TEST(Sitzung, StartUndRuecksetzen) {
  Sitzung s;
  s.uhr.Setze(STEMPELZEIT);
  s.KurvenAnzahl = -3;
  s.dsliste.anhaengen(3);
  Startwerte(s);
  EXPECT_EQ(s.KurvenAnzahl, 1);
  EXPECT_TRUE(s.dsliste.leer());
  EXPECT_EQ(s.ds.datum, " 06.09.15_14:05");
  EXPECT_EQ(s.einstellungen.Bildueberschrift,
            "BLOCKBILD ZUR EINGABE  IM PROGRAMM    K O R V A N E");
  EXPECT_EQ(s.einstellungen.MC_Anzahl, 20);
  EXPECT_EQ(s.einstellungen.allgemein.n0, 1.0L);

  // The list holds at most TDsListe::MAX entries: after eleven appends it is full, with entry 10
  // equal to 10.
  for (int i = 1; i <= 11; ++i) s.dsliste.anhaengen(i);
  EXPECT_EQ(s.dsliste.anzahl, TDsListe::MAX);
  EXPECT_EQ(s.dsliste.nr(10), 10);
  SetzeTyp(s.ds, 1, 2);
  // Ruecksetzen empties the list and puts block 1 back to type 1.
  Ruecksetzen(s);
  EXPECT_TRUE(s.dsliste.leer());
  EXPECT_EQ(s.ds.teilfkt(1).typnr, 1);
}
