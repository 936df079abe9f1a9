// korvane-cli convert, run as a script would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_lauf.h"

TEST(Convert, AusgabeUndStatus) {
  struct Fall {
    const char* name;
    const char* argumente;
    int status;
    const char* aus;         // exact stdout, or nullptr
    const char* fehlerteil;  // must appear on stderr, or nullptr
  };
  // In these cases status 0 is success, 1 a refused input, 2 bad arguments and 3 a failed root
  // search that still prints the sum form; poly takes coefficients from s^0 upwards, so "6 5 1" is
  // s² + 5s + 6 with roots −2 and −3, and a complex pair is listed once with Im > 0.
  const Fall faelle[] = {
      {"poly: two real roots in the finder's order", "poly 6 5 1", 0,
       "{\"q\": 1, \"degree\": 2, \"roots\": [{\"re\": -2, \"im\": 0, \"multiplicity\": 1}, "
       "{\"re\": -3, \"im\": 0, \"multiplicity\": 1}]}\n",
       nullptr},
      {"poly: a pair once", "poly 5 2 1", 0,
       "{\"q\": 1, \"degree\": 2, \"roots\": [{\"re\": -1, \"im\": 2, \"multiplicity\": 1}]}\n",
       nullptr},
      {"poly --product", "poly --product 2 -1,0,3", 0, "{\"sum\": [2, 6, 6, 2], \"degree\": 3}\n",
       nullptr},
      {"poly --product above degree 20", "poly --product 1 -1,1,5 -2,1,5 -3,0,5", 1, "",
       "DER GESAMTGRAD N = 25 IST GRÖSSER ALS 20 !"},
      {"sum: 1/(s+1)", "sum --num 1 --den 1 1", 0,
       "{\"sum\": {\"num\": [1], \"den\": [1, 1]}, \"product\": {\"qz\": 1, \"nz\": 0, \"zeros\": "
       "[], \"qn\": 1, \"nn\": 1, \"poles\": [{\"re\": -1, \"im\": 0, \"multiplicity\": 1}]}, "
       "\"partial_fractions\": [{\"residue\": [1, 0], \"pole\": [-1, 0], \"power\": 1}], "
       "\"time_summands\": [{\"factor\": 1, \"t_power\": 0, \"sigma\": -1}]}\n",
       nullptr},
      {"sum: degree ratio refused", "sum --num 1 0 1 --den 1 1 1", 1, "", "[ hier nz = 2 ]"},
      {"sum: failed root search, sum form alone", "sum --num 1 --den 1 6 15 20 15 6 1", 3,
       "{\"sum\": {\"num\": [1], \"den\": [1, 6, 15, 20, 15, 6, 1]}, \"product\": null, "
       "\"partial_fractions\": [], \"time_summands\": []}\n",
       "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG"},
      {"pfd: type 3 split", "pfd 3:1,3,1,3,2", 0, nullptr, nullptr},
      {"pfd: only a K = 0 row is ignored, then refused", "pfd 1:0,-1,1", 1, "",
       "DIE TABELLE DER PARTIALBRÜCHE IST LEER"},
      {"pfd: bad row", "pfd 4:1,2", 2, "", "passt zu keinem Typ"},
      {"time: 2/s", "time 4:2", 0,
       "{\"sum\": {\"num\": [2], \"den\": [0, 1]}, \"product\": {\"qz\": 2, \"nz\": 0, \"zeros\": "
       "[], \"qn\": 1, \"nn\": 1, \"poles\": [{\"re\": 0, \"im\": 0, \"multiplicity\": 1}]}, "
       "\"partial_fractions\": [{\"residue\": [2, 0], \"pole\": [0, 0], \"power\": 1}], "
       "\"time_summands\": [{\"factor\": 2, \"t_power\": 0, \"sigma\": 0}]}\n",
       nullptr},
      {"time: N out of range", "time 2:1,5,-1", 2, "", "keine ganze Zahl 0..4"},
      {"unknown kind", "product 1", 2, "", "unbekannte Art"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CliLauf l = StarteCli(std::string("convert ") + f.argumente);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    // A null aus leaves stdout unchecked; the type-3 row is checked separately below.
    if (f.aus) {
      EXPECT_EQ(l.aus, f.aus);
    }
    if (f.fehlerteil) {
      EXPECT_NE(l.fehler.find(f.fehlerteil), std::string::npos) << l.fehler;
    }
  }
  // The type-3 split: residues 2 at -1 and -1 at -2.
  const CliLauf l = StarteCli("convert pfd 3:1,3,1,3,2");
  EXPECT_NE(l.aus.find("{\"residue\": [2, 0], \"pole\": [-1, 0], \"power\": 1}, {\"residue\": [-1, "
                       "0], \"pole\": [-2, 0], \"power\": 1}"),
            std::string::npos)
      << l.aus;
}

namespace {

// The numbers of every match of `muster` in `text`, group by group.
std::vector<std::vector<long double>> Treffer(const std::string& text, const std::string& muster) {
  std::vector<std::vector<long double>> alle;
  const std::regex re(muster);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it) {
    std::vector<long double> zahlen;
    for (std::size_t g = 1; g < it->size(); ++g) zahlen.push_back(std::stold((*it)[g].str()));
    alle.push_back(zahlen);
  }
  return alle;
}

// An optional minus, digits and dots, then an optional lowercase exponent; a leading plus or an
// uppercase E does not match.
const std::string ZAHL = "(-?[0-9.]+(?:e[-+]?[0-9]+)?)";

}  // namespace

// Multiple poles entered as partial fractions or summands come back with their multiplicity and
// their coefficients, not as a cluster of simple poles with residues of 1E+10. References:
// 40-digit evaluations of the entered tables (the coefficient of 1/(s - p)^n; for a type-3 row
// (b1·p + b0) / (2·a2·p + a1)); coefficients not listed are 0.
TEST(Convert, MehrfachePole) {
  struct Pol {
    long double re, im;
    int viel;
  };
  struct Koeff {
    long double pre, pim;
    int n;
    long double rre, rim;
  };
  struct Fall {
    const char* argumente;
    std::vector<Pol> pole;     // the pole list of the product form, Im >= 0
    std::vector<Koeff> koeff;  // the nonzero coefficients, one member per pair
  };
  // w is √½, the real and imaginary part of a residue of magnitude 1 at −45°.
  const long double w = 0.70710678118654752440L;
  const std::vector<Fall> faelle = {
      {"time 1:1,2,-1.25,2,0 2:1,2,-1.25",
       {{-1.25L, 0, 3}, {-1.25L, 2, 3}},
       {{-1.25L, 0, 3, 2, 0}, {-1.25L, 2, 3, 0, -1}}},
      {"pfd 1:1,-1,2 3:1,1,0.67,7.93,-3.2",
       {{0.3906379962714085178661L, 0, 1}, {-12.22645889179379657757L, 0, 1}, {-1, 0, 2}},
       {{0.3906379962714085178661L, 0, 1, 0.1645052833727453455983L, 0},
        {-12.22645889179379657757L, 0, 1, 1.328032030060090475297L, 0},
        {-1, 0, 2, 1, 0}}},
      {"time 1:1,0,-1,2,0 1:2,1,-1,2,45", {{-1, 2, 2}}, {{-1, 2, 2, w, -w}, {-1, 2, 1, 0, -0.5L}}},
      {"pfd 2:0.5,6.31,-1,1,1 1:-9,-1,3 1:1.1952,-1.25,2 3:-2.444,0.2422,0.639,-4.83,-8.24 "
       "1:7.7,0.3,2",
       {{8.992650702371068183456L, 0, 1},
        {-1.433965256361678512094L, 0, 1},
        {-1, 0, 3},
        {-1.25L, 0, 2},
        {0.3L, 0, 2},
        {-1, 1, 1}},
       {{8.992650702371068183456L, 0, 1, -3.262362070419088505842L, 0},
        {-1.433965256361678512094L, 0, 1, -0.5623640641662010090246L, 0},
        {-1, 0, 3, -9, 0},
        {-1.25L, 0, 2, 1.1952L, 0},
        {0.3L, 0, 2, 7.7L, 0},
        {-1, 1, 1, 0.5L, 6.31L}}},
      {"time 2:84.169361,3,0.3 1:-6.8,1,-2,0.5,-313.01 3:-3,2 1:0.99499,0,0.3,1.7,-320.69 "
       "1:2.9,2,-3.7,3.3,-236.001",
       {{0, 0, 3}, {0.3L, 0, 4}, {0.3L, 1.7L, 1}, {-2, 0.5L, 2}, {-3.7L, 3.3L, 3}},
       {{0, 0, 3, -6, 0},
        {0.3L, 0, 4, 505.016166L, 0},
        {0.3L, 1.7L, 1, 0.3151710043991250372836L, -0.3849266332835995207895L},
        {-2, 0.5L, 2, -2.486197841660317290975L, 2.31922838291608958831L},
        {-3.7L, 3.3L, 3, 2.404237263339663623749L, 1.621617458455909985791L}}},
  };
  // A relative tolerance of 1e-15 that becomes absolute for references below 1 in magnitude.
  const auto nah = [](long double a, long double b) {
    return std::fabs(a - b) <= 1e-15L * std::max(1.0L, std::fabs(b));
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.argumente);
    const CliLauf l = StarteCli(std::string("convert ") + fall.argumente);
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The text is cut at the first ']' after "poles", so only the pole list is searched.
    const std::string pole = l.aus.substr(l.aus.find("\"poles\""));
    const auto polliste =
        Treffer(pole.substr(0, pole.find(']')),
                "\\{\"re\": " + ZAHL + ", \"im\": " + ZAHL + ", \"multiplicity\": ([0-9]+)\\}");
    ASSERT_EQ(polliste.size(), fall.pole.size()) << l.aus;
    for (std::size_t i = 0; i < fall.pole.size(); ++i) {
      EXPECT_TRUE(nah(polliste[i][0], fall.pole[i].re) && nah(polliste[i][1], fall.pole[i].im))
          << i;
      EXPECT_EQ(polliste[i][2], fall.pole[i].viel) << i;
    }
    // Every row of the partial-fraction box against its reference (0 when not listed).
    const auto zeilen =
        Treffer(l.aus, "\\{\"residue\": \\[" + ZAHL + ", " + ZAHL + "\\], \"pole\": \\[" + ZAHL +
                           ", " + ZAHL + "\\], \"power\": ([0-9]+)\\}");
    long double fehler = 0, norm = 0;
    for (const Koeff& k : fall.koeff) norm += k.rre * k.rre + k.rim * k.rim;
    int zeilenSoll = 0;
    // Each pole gives one row per power up to its multiplicity, and a pair gives that for both
    // halves: −1 ± 2j of multiplicity 2 gives four rows.
    for (const Pol& p : fall.pole) zeilenSoll += p.viel * (p.im > 0 ? 2 : 1);
    EXPECT_EQ(static_cast<int>(zeilen.size()), zeilenSoll);
    for (const auto& z : zeilen) {
      // A row in the lower half-plane is matched with its pair's entry, with the residue
      // conjugated.
      const bool unten = z[3] < 0;
      long double rre = 0, rim = 0;
      for (const Koeff& k : fall.koeff)
        if (nah(z[2], k.pre) && nah(std::fabs(z[3]), k.pim) && z[4] == k.n) {
          rre = k.rre;
          rim = unten ? -k.rim : k.rim;
        }
      fehler += (z[0] - rre) * (z[0] - rre) + (z[1] - rim) * (z[1] - rim);
    }
    // The error is a root of squared deviations over all rows, taken relative to the size of the
    // reference coefficients.
    EXPECT_LT(std::sqrt(fehler / norm), 1e-12L) << l.aus;
  }
}
