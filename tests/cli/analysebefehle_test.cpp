// korvane-cli margins and kennwerte, run as a script would run them.
#include <gtest/gtest.h>

#include <cmath>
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

// Each test gets its own folder in the temp directory, created in SetUp and removed with all its
// files in TearDown.
class Analysebefehle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test runs in separate processes from sharing a folder.
    ordner =
        std::filesystem::temp_directory_path() / ("korvane_analyse_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }

  // A data set whose block 1 is the general quotient K·b(s)/a(s), coefficients from s^0.
  std::string Quotient(const std::string& name, std::vector<long double> b,
                       std::vector<long double> a, bool uefkt = true) {
    TDatensatz ds;
    Startwerte(ds, {});
    // Type 18 with par(1) = 1 as the factor; b goes into par 2 upwards and a into par 9 upwards,
    // so b can have at most seven coefficients before it reaches a.
    SetzeTyp(ds, 1, 18);
    ds.teilfkt(1).par(1) = 1;
    for (std::size_t i = 0; i < b.size(); ++i) ds.teilfkt(1).par(2 + static_cast<int>(i)) = b[i];
    for (std::size_t i = 0; i < a.size(); ++i) ds.teilfkt(1).par(9 + static_cast<int>(i)) = a[i];
    // false marks the set as something the margins command refuses, as the last check of Reserven
    // shows.
    ds.uefkt = uefkt;
    const std::string pfad = (ordner / name).string();
    std::ofstream(pfad, std::ios::binary) << DatensatzText(ds);
    return pfad;
  }

  std::filesystem::path ordner;
};

// The number after "key": in a JSON text; NaN when it is null or missing.
double JsonZahl(const std::string& json, const std::string& schluessel) {
  std::smatch m;
  // The pattern needs exactly one space after the colon; null or a missing key matches no digits
  // and gives NaN.
  if (!std::regex_search(json, m, std::regex("\"" + schluessel + "\": ([-+0-9.eE]+)"))) return NAN;
  return std::stod(m[1]);
}

}  // namespace

TEST_F(Analysebefehle, Reserven) {
  // 1/(s³ + 3s² + 2s): gain margin 20·log10 6 at ω = √2, a stable closed loop.
  const std::string datei = Quotient("drei.dat", {1}, {0, 2, 3, 1});
  const CliLauf j = StarteCli("margins " + datei + " --json");
  ASSERT_EQ(j.status, 0) << j.fehler;
  EXPECT_NEAR(JsonZahl(j.aus, "gain_margin_db"), 20 * std::log10(6.0), 1e-9);
  EXPECT_NEAR(JsonZahl(j.aus, "gain_margin_omega"), std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(JsonZahl(j.aus, "phase_margin_deg"), 53.4, 0.05);
  EXPECT_NE(j.aus.find("\"stable\": true"), std::string::npos);
  EXPECT_NEAR(JsonZahl(j.aus, "gain_margin_factor"), 6.0, 1e-9);
  EXPECT_GT(JsonZahl(j.aus, "delay_margin"), 0.0);

  // 7/(s³ + 3s² + 2s): an unstable closed loop has no delay margin, and says why.
  const CliLauf u = StarteCli("margins " + Quotient("sieben.dat", {7}, {0, 2, 3, 1}) + " --json");
  ASSERT_EQ(u.status, 0) << u.fehler;
  EXPECT_NE(u.aus.find("\"delay_margin\": null, \"delay_margin_reason\": \"geschlossener Kreis "
                       "instabil\""),
            std::string::npos)
      << u.aus;

  // 1/(s² + s): the phase only approaches −180°: infinite gain margin.
  const std::string zwei = Quotient("zwei.dat", {1}, {0, 1, 1});
  const CliLauf t = StarteCli("margins " + zwei);
  ASSERT_EQ(t.status, 0) << t.fehler;
  EXPECT_NE(t.aus.find("AMPLITUDENRESERVE   = unendlich"), std::string::npos) << t.aus;
  // reserven gives the same JSON, with null for the infinite gain margin.
  EXPECT_NE(StarteCli("reserven " + zwei + " --json").aus.find("\"gain_margin_db\": null"),
            std::string::npos);

  // The refused data set gives status 2 and a message naming BILDFUNKTION.
  const CliLauf as = StarteCli("margins " + Quotient("as.dat", {1}, {1, 1}, false));
  EXPECT_EQ(as.status, 2);
  EXPECT_NE(as.fehler.find("BILDFUNKTION"), std::string::npos) << as.fehler;
}

TEST_F(Analysebefehle, Kennwerte) {
  // 1/(s² + s + 1): PT2 with ω0 = 1, D = 0.5.
  const std::string datei = Quotient("pt2.dat", {1}, {1, 1, 1});
  const CliLauf j = StarteCli("kennwerte " + datei + " --json");
  ASSERT_EQ(j.status, 0) << j.fehler;
  // ω0 = 1 and D = 0.5 give the damped frequency √(1 − D²) = √0.75; exp(−π·0.5/0.866) ≈ 0.163
  // matches the +16.303353 % of the text output below.
  const double wd = std::sqrt(0.75);
  EXPECT_NEAR(JsonZahl(j.aus, "overshoot_percent"), 100 * std::exp(-M_PI * 0.5 / wd), 1e-9);
  EXPECT_NEAR(JsonZahl(j.aus, "peak_time"), M_PI / wd, 1e-9);
  EXPECT_NEAR(JsonZahl(j.aus, "final_value"), 1.0, 1e-15);
  // The key is missing or null, which JsonZahl turns into NaN.
  EXPECT_TRUE(std::isnan(JsonZahl(j.aus, "undershoot_time")));

  const CliLauf t = StarteCli("kennwerte " + datei);
  ASSERT_EQ(t.status, 0);
  EXPECT_NE(t.aus.find("Überschwingweite    = +16.303353 %"), std::string::npos) << t.aus;

  // 1/s grows without bound, so there is no final value.
  const CliLauf integrierend = StarteCli("kennwerte " + Quotient("i.dat", {1}, {0, 1}));
  ASSERT_EQ(integrierend.status, 0);
  EXPECT_NE(integrierend.aus.find("kein Endwert"), std::string::npos) << integrierend.aus;
}

TEST_F(Analysebefehle, RenderFormate) {
  const std::string datei = Quotient("drei.dat", {1}, {0, 2, 3, 1});
  struct Fall {
    const char* name;
    std::string argumente;
    std::string anfang;  // first bytes of the file
  };
  const std::string svg = (ordner / "b.svg").string(), pdf = (ordner / "b.pdf").string();
  const std::string png = (ordner / "b.png").string(), roh = (ordner / "b.bild").string();
  for (const Fall& f :
       {Fall{"svg nach Endung", "-o " + svg, "<?xml"}, Fall{"pdf nach Endung", "-o " + pdf, "%PDF"},
        Fall{"png nach Endung", "-o " + png, "\x89PNG"},
        Fall{"--format vor der Endung", "-o " + roh + " --format pdf", "%PDF"}}) {
    SCOPED_TRACE(f.name);
    // The path runs from after "-o " to the next space or the end; with no space, find gives npos
    // and substr stops at the end of the text.
    const std::string ziel = f.argumente.substr(3, f.argumente.find(' ', 3) - 3);
    const CliLauf l = StarteCli("render bode " + datei + " " + f.argumente);
    ASSERT_EQ(l.status, 0) << l.fehler;
    std::ifstream ein(ziel, std::ios::binary);
    std::string kopf(f.anfang.size(), '\0');
    ein.read(kopf.data(), static_cast<std::streamsize>(kopf.size()));
    EXPECT_EQ(kopf, f.anfang);
  }
  // An unknown format is refused with status 2 before any file is written.
  const CliLauf falsch = StarteCli("render bode -o " + png + " --format gif");
  EXPECT_EQ(falsch.status, 2);
  EXPECT_NE(falsch.fehler.find("--format erwartet png, svg oder pdf"), std::string::npos);
  // A target that takes nothing: status 1 and the reason, in every format; the file written
  // above stays as it was.
  for (const char* format : {"png", "svg", "pdf"}) {
    // /dev/full can be opened, but every write to it fails for lack of space.
    const CliLauf voll = StarteCli("render bode -o /dev/full --format " + std::string(format));
    EXPECT_EQ(voll.status, 1) << format;
    EXPECT_NE(voll.fehler.find("kein Platz mehr auf dem Datenträger"), std::string::npos)
        << voll.fehler;
  }
}
