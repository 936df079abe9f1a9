// korvane-cli rlocus / wok on the loop 1/(s(s+1)(s+2)), whose points are known in closed form:
// breakaway -1 + 1/sqrt 3 at K = 2/(3 sqrt 3), axis crossing w = sqrt 2 at K = 6 (Routh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_lauf.h"

namespace {

// Every command in this file reads the same data set from the test data directory.
const std::string DATEI = std::string(KORVANE_TESTDATEN) + "/datensatz/wurzelort.dat";

// The number after `marke` in `text` (the first occurrence after `ab`).
long double ZahlNach(const std::string& text, const std::string& marke, std::size_t ab = 0) {
  // When `ab` is already npos because an earlier heading was not found, find also returns npos, so
  // a missing heading and a missing marker both land on the sentinel.
  const std::size_t p = text.find(marke, ab);
  // The sentinel lies far from every expected value, so the EXPECT_NEAR that uses it fails visibly
  // rather than reading outside the text.
  if (p == std::string::npos) return -1e300L;
  // strtold skips leading spaces, parses the number right after the marker and ignores whatever
  // text follows it.
  return std::strtold(text.c_str() + p + marke.size(), nullptr);
}

TEST(Wurzelortbefehl, SonderpunkteUeberVerstaerkungUndParameter) {
  struct Fall {
    std::string name, argumente, wert;
  };
  const std::vector<Fall> faelle = {
      {"Verstaerkung", "rlocus " + DATEI, "K = "},
      {"Parameter logarithmisch", "wok " + DATEI + " --param 1,1,0.1,100,log", "p = "},
      {"Parameter linear", "rlocus " + DATEI + " --param 1,1,0.1,100", "p = "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CliLauf l = StarteCli(f.argumente);
    ASSERT_EQ(l.status, 0) << l.fehler;
    // Later searches start at this heading, so omega and the gain or parameter are read from the
    // axis-crossing section rather than from earlier output.
    const std::size_t achse = l.aus.find("imaginaeren Achse");
    EXPECT_NEAR(ZahlNach(l.aus, "omega = ", achse), 1.4142135623730950488L, 1e-12L);
    // The gain K and the parameter p are both expected to be 6 at the crossing, so in this data
    // set the swept block 1 parameter 1 acts as the loop gain.
    EXPECT_NEAR(ZahlNach(l.aus, f.wert, achse), 6.0L, 6e-12L);
    // The breakaway is a double root, so its location is far worse conditioned than its gain;
    // hence 1e-9 here against 1e-12 for the gain.
    EXPECT_NEAR(ZahlNach(l.aus, "s = (", l.aus.find("Verzweigungspunkte")),
                -0.42264973081037423549L, 1e-9L);
    EXPECT_NEAR(ZahlNach(l.aus, f.wert, l.aus.find("Verzweigungspunkte")), 0.38490017945975050967L,
                1e-12L);
  }
}

TEST(Wurzelortbefehl, JsonUndCsv) {
  const CliLauf j = StarteCli("rlocus " + DATEI + " --json");
  ASSERT_EQ(j.status, 0) << j.fehler;
  // The centroid is (0 − 1 − 2)/3 = −1 with three poles and no zeros, and the three asymptotes lie
  // at (2k+1)·180/3 degrees.
  EXPECT_NEAR(ZahlNach(j.aus, "\"centroid\": "), -1.0L, 1e-15L);
  EXPECT_NE(j.aus.find("\"asymptotes\": [60, 180, 300]"), std::string::npos) << j.aus;
  EXPECT_NEAR(ZahlNach(j.aus, "\"omega\": "), 1.4142135623730950488L, 1e-12L);

  const CliLauf c = StarteCli("rlocus " + DATEI + " --csv");
  ASSERT_EQ(c.status, 0) << c.fehler;
  std::istringstream ein(c.aus);
  std::string zeile;
  std::getline(ein, zeile);
  EXPECT_EQ(zeile, "K,re_1,im_1,re_2,im_2,re_3,im_3");
  int zeilen = 0;
  // Starting at −1 lets the first row pass, since K starts at 0 or above.
  long double letztesK = -1.0L;
  while (std::getline(ein, zeile)) {
    ++zeilen;
    // Six commas means exactly seven columns: K and then re/im for each of the three branches.
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ','), 6) << zeile;
    const long double K = std::strtold(zeile.c_str(), nullptr);
    EXPECT_GE(K, letztesK);
    letztesK = K;
  }
  EXPECT_GT(zeilen, 50);
  // The last K lies beyond the crossing at 6, so the table covers the unstable part of the locus.
  EXPECT_GT(letztesK, 6.0L);
}

TEST(Wurzelortbefehl, FalscheArgumente) {
  struct Fall {
    std::string name, argumente, meldung;
  };
  const std::vector<Fall> faelle = {
      {"ohne Datei", "rlocus", "welche Datei"},
      {"json und csv", "rlocus " + DATEI + " --json --csv", "nicht beide"},
      {"Block 5", "rlocus " + DATEI + " --param 5,1,0.1,1", "Block 1 bis 4"},
      {"Form", "rlocus " + DATEI + " --param 1,1,0.1", "B,P,MIN,MAX"},
      {"Parameter nicht in Gebrauch", "rlocus " + DATEI + " --param 1,2,0.1,1", "PARAMETER 2"},
      {"log ab 0", "rlocus " + DATEI + " --param 1,1,0,1,log", "> 0"},
      {"fehlende Datei", "rlocus gibt_es_nicht.dat", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CliLauf l = StarteCli(f.argumente);
    EXPECT_EQ(l.status, 2);
    // In the missing-file case the expected message is empty, and find("") always returns 0, so
    // that case checks only the status.
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
  }
}

}  // namespace
