// korvane-cli poly-roots, run as a script would run it.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_lauf.h"

namespace {

// Each case passes only its arguments; the subcommand name is prefixed here.
CliLauf PolyRoots(const std::string& argumente) {
  return StarteCli("poly-roots " + argumente);
}

}  // namespace

TEST(PolyRoots, AusgabeStatusUndMeldungen) {
  struct Fall {
    const char* name;
    const char* argumente;
    int status;
    const char* aus;                // exact stdout, or nullptr
    const char* fehlerteil;         // must appear on stderr, or nullptr
    // The default of nullptr lets cases with six fields leave this one out.
    const char* ausTeil = nullptr;  // must appear on stdout, or nullptr
  };
  // Coefficients are read in ascending powers, so "2 0,5" is 2 + 0.5·s, with lead 0.5 and root −4;
  // a decimal comma is read like a point. In the 27-digit case c0 = 123…567 and c1 = c0 + 1, so c0
  // + c1·s + s² = (s + 1)(s + c0). A failed search gives status 3, and JSON output is still
  // printed with ok false and empty lists. Top coefficients at or below 1E-1000 are dropped and
  // the degree falls: the three-term case ends up with degree 0.
  const Fall faelle[] = {
      {"complex pair first, in the order found", "1 2 2 1", 0,
       "Grad 3\nLeitkoeffizient 1\nOK ja\n"
       "   1: (-0.5, 0.86602540378443864679)\n"
       "   2: (-0.5, -0.86602540378443864679)\n"
       "   3: (-1, 0)\n",
       nullptr},
      {"decimal comma, grouped", "1 3 3 1,0 --grouped", 0,
       "Grad 3\nLeitkoeffizient 1\nOK ja\n   1: (-1, 0)\n   2: (-1, 0)\n   3: (-1, 0)\n"
       "Verschiedene Nullstellen 1\n   1: (-1, 0)  Vielfachheit 3\n",
       nullptr},
      {"json", "2 0,5 --json", 0,
       "{\"degree\": 1, \"lead\": 0.5, \"ok\": true, \"roots\": [[-4, 0]], \"grouped\": "
       "[{\"re\": -4, \"im\": 0, \"multiplicity\": 1}]}\n",
       nullptr},
      {"failed search: status 3, json still printed", "1 6 15 20 15 6 1 --json", 3,
       "{\"degree\": 6, \"lead\": 1, \"ok\": false, \"roots\": [], \"grouped\": []}\n",
       "DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS"},
      {"coefficient whose square overflows: the kernel's message ends the search",
       "1 1E2500 1 --json", 3,
       "{\"degree\": 2, \"lead\": 1, \"ok\": false, \"roots\": [], \"grouped\": []}\n",
       "BETRAG DES ARGUMENTS ZU GROSS"},
      {"the same beyond 1E4000", "1 1E4000 1", 3, nullptr,
       "DIE MEHRSTELLIGE ARITHMETIK MELDETE EINEN FEHLER"},
      {"wide coefficients: a root that fails its check",
       "2.76557569468003022e+122 "
       "2.71810007280225876e+243 2.51708389557494462e+193 3.99634897289401537e-263",
       3, nullptr, "DIE PROBE EINER NULLSTELLE IST FEHLGESCHLAGEN"},
      {"zero polynomial", "0 0 0", 3, nullptr, "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG"},
      {"27-digit integer coefficients read exactly: (s + 1)(s + 123456789012345678901234567)",
       "123456789012345678901234567 123456789012345678901234568 1 --json", 0, nullptr, nullptr,
       "\"grouped\": [{\"re\": -1, \"im\": 0, \"multiplicity\": 1}, {\"re\": "
       "-1.234567890123456789e+26, \"im\": 0, \"multiplicity\": 1}]"},
      {"(s + 1)^5 (s - 852), leading 1 off in the 17th digit: +852 is there",
       "-8.52E+2 -4.259E+3 -8.515E+3 -8.51E+3 -4.25E+3 -8.47E+2 9.9999999999999999E-1", 0, nullptr,
       nullptr, ": (852.000000000000008"},
      {"a coefficient beyond the range: message, no search", "-5E4560 1E3000 --json", 3, nullptr,
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_AUS_TEXT<",
       "\"degree\": 1, \"lead\": 9.9999999999999999999e+2999, \"ok\": false, \"roots\": []"},
      {"a coefficient below the range", "1E-5000 1", 3, nullptr, "BETRAG DER ZAHL ZU KLEIN"},
      {"top coefficients at or below 1E-1000 do not count, and are named",
       "2E-1001 3E-1001 1E-1001", 0, "Grad 0\nLeitkoeffizient 2e-1001\nOK ja\n",
       "der Koeffizient von s^2 (1E-1001) liegt bei oder unter 1E-1000"},
      {"not a number", "1 zwei", 2, "", "'zwei' ist keine Zahl"},
      {"unknown switch", "1 1 --csv", 2, "", "--csv"},
      {"no coefficients", "--json", 2, "", "keine Koeffizienten"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CliLauf l = PolyRoots(f.argumente);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    // When `aus` is set, stdout must match exactly; "" demands an empty stdout for the refusals
    // with status 2.
    if (f.aus) {
      EXPECT_EQ(l.aus, f.aus);
    }
    if (f.fehlerteil) {
      EXPECT_NE(l.fehler.find(f.fehlerteil), std::string::npos) << l.fehler;
    }
    if (f.ausTeil) {
      EXPECT_NE(l.aus.find(f.ausTeil), std::string::npos) << l.aus;
    }
  }
}
