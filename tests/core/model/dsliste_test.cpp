/*
 * Checks ZerlegeDsliste, which reads record numbers out of a heading text. Comma, semicolon,
 * period and single blanks separate numbers, trailing '_' padding is dropped, and '_' between
 * digits joins them. Any bad piece empties the whole list: two separators in a row, a leading
 * blank, letters, or numbers outside 1..99. Leading zeros and '+' are allowed. Only the first ten
 * numbers are kept, yet a bad piece after them still empties the list.
 */
#include "core/model/dsliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(Dsliste, ZerlegtDieUeberschrift) {
  struct Fall {
    const char* name;
    std::string text;
    std::vector<int> liste;
  };
  // Eighty underscores, the padding a heading carries after Enter.
  const std::string polster(80, '_');
  const Fall faelle[] = {
      {"Komma und Semikolon trennen", "3,7;12", {3, 7, 12}},
      {"Punkt trennt", "3.7", {3, 7}},
      {"Blanks trennen", "3 7 12", {3, 7, 12}},
      {"Polster aus Enter faellt weg", "3 7 12" + polster, {3, 7, 12}},
      {"Unterstrich zwischen Ziffern verbindet", "1_2", {12}},
      {"Komma mit Blank ist doppelter Blank", "3, 7", {}},
      {"fuehrender Blank", " 3", {}},
      {"leere Ueberschrift", "", {}},
      {"nur Polster", polster, {}},
      {"Vorgabeueberschrift", "BLOCKBILD ZUR EINGABE  IM PROGRAMM    K O R V A N E", {}},
      {"Buchstaben im Stueck", "3 7a", {}},
      {"Null ist kein Datensatz", "0 5", {}},
      {"negative Nummer", "-3 5", {}},
      {"100 liegt ausserhalb", "5 100", {}},
      {"lange Ziffernfolge", "5 99999999999999999999", {}},
      {"Grenzen 1 und 99", "1 99", {1, 99}},
      {"fuehrende Nullen", "007", {7}},
      {"Vorzeichen plus", "+4", {4}},
      {"elf Nummern: die ersten zehn", "1 2 3 4 5 6 7 8 9 10 11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"ungueltig nach der zehnten", "1 2 3 4 5 6 7 8 9 10 x", {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(ZerlegeDsliste(fall.text), fall.liste);
  }
}

}  // namespace
}  // namespace korvane
