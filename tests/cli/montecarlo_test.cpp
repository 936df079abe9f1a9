// korvane-cli --montecarlo: curve 1 nominal, the samples, then the two envelopes; and its refusals.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_lauf.h"

namespace {

const std::string PIDPT2 = std::string(KORVANE_TESTDATEN) + "/datensatz/pidpt2.dat";

// The first line goes into `kopf`, and every further line is split at commas into doubles;
// std::stod throws on a field that is not a number, which fails the test.
std::vector<std::vector<double>> Tabelle(const std::string& csv, std::string& kopf) {
  std::istringstream ein(csv);
  std::getline(ein, kopf);
  std::vector<std::vector<double>> zeilen;
  for (std::string zeile; std::getline(ein, zeile);) {
    std::vector<double> werte;
    std::istringstream z(zeile);
    for (std::string feld; std::getline(z, feld, ',');) werte.push_back(std::stod(feld));
    zeilen.push_back(werte);
  }
  return zeilen;
}

TEST(MonteCarloCli, KurvenUndHuellenDerSprungantwortUndDesBodeDiagramms) {
  struct Fall {
    const char* name;
    std::string argumente;
    int kurvenspalten;  // columns per curve
    const char* letzteSpalten;
  };
  const Fall faelle[] = {
      {"Sprungantwort", "time " + PIDPT2 + " --input step --montecarlo 20,0.05", 1,
       "a20,a_max,a_min"},
      {"Bode", "freq " + PIDPT2 + " --montecarlo 20,0.05", 2,
       "phase_deg_20,mag_db_max,phase_deg_max,mag_db_min,phase_deg_min"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CliLauf l = StarteCli(f.argumente);
    ASSERT_EQ(l.status, 0) << l.fehler;
    std::string kopf;
    const auto zeilen = Tabelle(l.aus, kopf);
    // The header must end with the names of the last sample and of both envelopes, so the max
    // envelope comes before the min envelope.
    EXPECT_EQ(kopf.substr(kopf.size() - std::string(f.letzteSpalten).size()), f.letzteSpalten);
    ASSERT_EQ(zeilen.size(), 701u);
    const int n = 20, w = f.kurvenspalten;
    for (const auto& z : zeilen) {
      // Row layout: one column for t or w, then `w` columns for each of the n = 20 curves, then
      // `w` max and `w` min columns; for Bode that is 1 + 2·20 + 2·2 = 45.
      ASSERT_EQ(z.size(), static_cast<std::size_t>(1 + w * n + 2 * w));
      for (int spalte = 0; spalte < w; ++spalte) {
        // For Bode with spalte = 1 (phase), the max value sits at 1 + 40 + 1 = 42 and the min
        // value at 44.
        const double oben = z[1 + w * n + spalte], unten = z[1 + w * n + w + spalte];
        for (int c = 0; c < n; ++c) {
          // Every curve, the nominal one included, must lie within both envelopes at every point.
          EXPECT_LE(z[1 + c * w + spalte], oben);
          EXPECT_GE(z[1 + c * w + spalte], unten);
        }
      }
    }
    // The samples differ from the nominal curve.
    EXPECT_NE(zeilen.back()[1], zeilen.back()[1 + w]);
  }
}

TEST(MonteCarloCli, Ablehnungen) {
  struct Fall {
    const char* name;
    std::string argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"Anzahl nicht aus der Liste", "time " + PIDPT2 + " --input step --montecarlo 7,0.05",
       "--montecarlo erwartet N,TOL"},
      {"Toleranz 0", "freq " + PIDPT2 + " --montecarlo 20,0", "--montecarlo erwartet N,TOL"},
      {"nur Sprungantwort", "time " + PIDPT2 + " --montecarlo 20,0.05",
       "--montecarlo nur mit --input step"},
      {"Sinus mit OMEGA 0", "time " + PIDPT2 + " --input sine:1,0,0",
       "Die Kreisfrequenz OMEGA muss  > 0  sein!"},
      {"Sinus-Amplitude", "render zeit " + PIDPT2 + " --input sine:0,1,0 -o /dev/null",
       "Die Amplitude muss  > 1E-10  sein!"},
      {"allgemeiner Nenner 0", "time " + PIDPT2 + " --input general:0,0,1,0,0,1e-11",
       "2.) WENIGSTENS EIN NENNER- KOEFFIZIENT"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CliLauf l = StarteCli(f.argumente);
    // Every refusal here exits with status 2 and writes nothing to stdout.
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_TRUE(l.aus.empty());
  }
}

}  // namespace
