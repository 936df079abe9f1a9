// korvane-cli --loop / --kreis: the closed loop of G = 1/(s(s+1)(s+2)) from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_lauf.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/datensatz.h"

using namespace korvane;

namespace {

class KreisBefehle : public ::testing::Test {
 protected:
  // Each process gets its own folder, so parallel test runs do not share files; both files hold
  // the same block and differ only in uefkt.
  void SetUp() override {
    ordner =
        std::filesystem::temp_directory_path() / ("korvane_kreis_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    // Written with uefkt true, this file is accepted by every --loop choice below.
    datei = Schreibe("g.dat", true);
    // Written with uefkt false, this file is the one that `time --loop closed` refuses as not a
    // transfer function G(s).
    bildfunktion = Schreibe("a.dat", false);
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }

  // 1/(s³ + 3s² + 2s) as a GRAD 6 block.
  std::string Schreibe(const std::string& name, bool uefkt) {
    TDatensatz ds;
    Startwerte(ds, {});
    // Block 1 becomes type 18; par(1) is K and par(2) is b0, both 1 here.
    SetzeTyp(ds, 1, 18);
    ds.teilfkt(1).par(1) = 1;
    ds.teilfkt(1).par(2) = 1;
    // The denominator coefficients start at par(9) in ascending powers: a0 = 0, a1 = 2, a2 = 3, a3
    // = 1, giving s³ + 3s² + 2s.
    for (int i = 0; i < 4; ++i) ds.teilfkt(1).par(9 + i) = std::vector<long double>{0, 2, 3, 1}[i];
    ds.uefkt = uefkt;
    const std::string pfad = (ordner / name).string();
    // Only the text form of the data set is written; the returned path is what the commands are
    // given.
    std::ofstream(pfad, std::ios::binary) << DatensatzText(ds);
    return pfad;
  }

  std::filesystem::path ordner;
  std::string datei, bildfunktion;
};

}  // namespace

TEST_F(KreisBefehle, WahlDerFunktion) {
  struct Fall {
    std::string aufruf;
    int status;
    std::string aus;     // a piece of standard output
    std::string fehler;  // a piece of standard error
  };
  // An empty `aus` or `fehler` piece matches any output, so such a case checks only the other
  // stream and the status; `margins` succeeds but must still warn on stderr that it uses the open
  // loop.
  const std::vector<Fall> faelle = {
      {"roots " + datei + " --loop closed --json", 0, "\"roots\": [[-0.33764102137762698", ""},
      {"wurzeln " + datei + " --kreis geschlossen", 0, "(-2.324717957244746", ""},
      {"roots " + datei + " --loop sensitivity --json", 0, "\"numerator\": {\"degree\": 3", ""},
      {"roots " + datei + " --loop open --json", 0, "\"denominator\": {\"degree\": 3", ""},
      {"kennwerte " + datei + " --loop closed --json", 0, "\"overshoot_percent\": 14.4619094194",
       ""},
      {"time " + datei + " --input step --kreis stoerung", 0, "\n0,1\n", ""},
      {"roots " + datei + " --loop zu", 2, "", "--loop erwartet open, closed oder sensitivity"},
      {"roots " + datei + " --loop", 2, "", "--loop braucht"},
      {"time " + bildfunktion + " --loop closed", 2, "",
       "nur fuer eine Uebertragungsfunktion G(s)"},
      {"margins " + datei + " --loop closed", 0, "PHASENRESERVE", "stets fuer den offenen Kreis"},
      // Values of the kernel test of the frequency characteristics (sympy).
      {"freqinfo " + datei + " --loop closed --json", 0, "\"bandwidth\": 0.796623488492157", ""},
      {"frequenzkennwerte " + datei + " --json", 0, "{\"resonance\": null, \"bandwidth\": null",
       ""},
      {"freqinfo " + datei + " --kreis stoerung", 0, "| F( 0 ) | )\n   nicht vorhanden", ""},
      {"kennwerte " + datei + " --loop closed", 0, "   y( unendlich ) = T( 0 ) = ", ""},
      {"kennwerte " + datei + " --loop sensitivity", 0, "   y( unendlich ) = S( 0 ) = ", ""},
      {"render frequenzkennwerte " + datei + " --loop closed -o " + (ordner / "f.png").string(), 0,
       "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.aufruf);
    const CliLauf l = StarteCli(f.aufruf);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    // Only the first 400 characters of stdout are printed on failure, to keep long tables
    // readable.
    EXPECT_NE(l.aus.find(f.aus), std::string::npos) << l.aus.substr(0, 400);
    EXPECT_NE(l.fehler.find(f.fehler), std::string::npos) << l.fehler;
  }
}

TEST_F(KreisBefehle, HilfeNenntDieWahl) {
  const CliLauf h = StarteCli("--help");
  for (const char* befehl : {"roots", "pfd", "time", "freq", "kennwerte", "margins", "freqinfo"}) {
    SCOPED_TRACE(befehl);
    // A command's help entry starts with two spaces, the command and " DATEI"; the next 120
    // characters of that entry must mention --loop.
    const std::size_t anfang = h.aus.find(std::string("  ") + befehl + " DATEI");
    ASSERT_NE(anfang, std::string::npos);
    EXPECT_NE(h.aus.substr(anfang, 120).find("--loop"), std::string::npos);
  }
  EXPECT_NE(h.aus.find("--loop open|closed|sensitivity"), std::string::npos);
}
