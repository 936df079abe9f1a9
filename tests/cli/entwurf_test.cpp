// korvane-cli render entwurf: the design view for given values, and the refusals of its --param.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli_lauf.h"

namespace {

// Data set shared by every case; KORVANE_TESTDATEN names the folder of the test data.
const std::string DATEI = std::string(KORVANE_TESTDATEN) + "/datensatz/wurzelort.dat";

TEST(RenderEntwurf, WerteUndAblehnungen) {
  const std::string png = std::string(::testing::TempDir()) + "korvane_entwurf.png";
  struct Fall {
    const char* name;
    std::string argumente;
    int status;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"ohne Werte", "", 0, ""},
      {"K und ein Parameter", " --param K,2 --param 2,1,0.5", 0, ""},
      {"mit Bereich", " --param K,2,0.5,4,lin", 0, ""},
      {"vier Schieber", " --param K,1 --param 2,1,1 --param 2,2,1 --param 2,3,1", 2, "drei"},
      {"Block 5", " --param 5,1,1", 2, "Block 1 bis 4"},
      {"Form", " --param 1,1", 2, "--param erwartet"},
      {"K = 0 abgelehnt", " --param K,0", 2, "MUSS"},
      {"log unter 0", " --param K,2,-1,4,log", 2, "LOGARITHMISCHER"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The picture is deleted before each run, so the check below sees only the file this run
    // wrote.
    std::remove(png.c_str());
    const CliLauf l = StarteCli("render entwurf " + DATEI + f.argumente + " -o " + png);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    // An empty expected message is found at position 0 of any stderr, so the successful cases
    // check only status and picture.
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    // A picture must exist exactly when the status is 0; a refused --param must leave none behind.
    if (FILE* d = std::fopen(png.c_str(), "rb")) {
      EXPECT_EQ(f.status, 0);
      std::fclose(d);
    } else {
      EXPECT_NE(f.status, 0) << "no picture written";
    }
  }
  std::remove(png.c_str());
}

}  // namespace
