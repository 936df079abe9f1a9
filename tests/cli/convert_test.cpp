// korvane-cli convert, run as a script would run it.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_lauf.h"

TEST(Convert, AusgabeUndStatus) {
  struct Fall {
    const char* name;
    const char* argumente;
    int status;
    const char* aus;         // exact stdout, or nullptr
    const char* fehlerteil;  // must appear on stderr, or nullptr
  };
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
