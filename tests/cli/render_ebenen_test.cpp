// korvane-cli render pnplan | ortskurve | nichols: a PNG for each, the shared arguments, and
// refusals of what a picture does not take.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli_lauf.h"

namespace {

TEST(RenderEbenen, BilderUndArgumente) {
  const std::string datei = std::string(KORVANE_TESTDATEN) + "/datensatz/beispiel.dat";
  const std::string png = std::string(::testing::TempDir()) + "korvane_ebenen.png";
  struct Fall {
    std::string argumente;
    int status;
  };
  const Fall faelle[] = {
      {"pnplan", 0},
      {"pnplan " + datei + " --kurve 2", 0},
      {"ortskurve " + datei + " --hz", 0},
      {"nichols " + datei + " --schema weiss", 0},
      {"pnplan --hz", 2},
      {"nichols --kurve 0", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    std::remove(png.c_str());
    const CliLauf l = StarteCli("render " + f.argumente + " -o " + png);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    EXPECT_EQ(std::ifstream(png).good(), f.status == 0);
  }
  std::remove(png.c_str());
}

}  // namespace
