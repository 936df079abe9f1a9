// The calculating commands of korvane-cli, run as a script would run them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_lauf.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/datensatz.h"

using namespace korvane;

namespace {

using Lauf = CliLauf;

// Runs korvane-cli with the given argument line and returns its status, stdout and stderr.
Lauf Starte(const std::string& argumente) {
  return StarteCli(argumente);
}

// std::getline does not yield an empty last element after a trailing newline, so the line count
// equals the number of printed lines.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

// The fixture gives each process its own temporary folder and deletes it with all data sets after
// each test.
class Rechenbefehle : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner =
        std::filesystem::temp_directory_path() / ("korvane_rechen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }

  // Writes a data set with block 1 of type `typ` and the given parameters; `varpar` non-zero
  // makes that parameter of block 1 variable.
  std::string Datei(const std::string& name, int typ, std::vector<long double> par, int nzeit = 51,
                    int nfreq = 51, int varpar = 0) {
    TDatensatz ds;
    Startwerte(ds, {});
    SetzeTyp(ds, 1, typ);
    for (std::size_t j = 0; j < par.size(); ++j)
      ds.teilfkt(1).par(static_cast<int>(j) + 1) = par[j];
    ds.nzeit = nzeit;
    ds.tmax = 5;
    ds.nfreq = nfreq;
    ds.varblock = varpar != 0 ? 1 : 0;
    ds.varpar = varpar;
    const std::string pfad = (ordner / name).string();
    std::ofstream(pfad, std::ios::binary) << DatensatzText(ds);
    return pfad;
  }

  std::filesystem::path ordner;
};

}  // namespace

TEST_F(Rechenbefehle, ZeitverlaufAlsCsv) {
  // Type 13 with parameters 1, 1; with nzeit = 51 and tmax = 5, the step is 0.1 s.
  const std::string pt1 = Datei("pt1.dat", 13, {1, 1});
  const Lauf l = Starte("time " + pt1 + " --input step");
  ASSERT_EQ(l.status, 0);
  const auto z = Zeilen(l.aus);
  // Lines: one header plus 51 samples.
  ASSERT_EQ(z.size(), 52u);
  EXPECT_EQ(z[0], "t,a1");
  EXPECT_EQ(z[1], "0,0");
  // Row 11 is t = 1, where the value is 1 − e^−1 ≈ 0.6321.
  EXPECT_EQ(z[11].substr(0, 22), "1,0.632120558828557678");
  // The German command and signal names must give byte-identical output.
  EXPECT_EQ(Starte("zeit " + pt1 + " --input sprung").aus, l.aus);

  const Lauf teil = Starte("time " + pt1 + " --input step --partial");
  ASSERT_EQ(teil.status, 0);
  EXPECT_EQ(Zeilen(teil.aus)[0], "t,a1,a2,a3");

  // nzeit = 101 with parameter 2 variable yields four curves a1 to a4 and 101 sample rows.
  const Lauf vier = Starte("time " + Datei("var.dat", 13, {1, 1}, 101, 51, 2) + " --input step");
  ASSERT_EQ(vier.status, 0);
  const auto v = Zeilen(vier.aus);
  EXPECT_EQ(v.size(), 102u);
  EXPECT_EQ(v[0], "t,a1,a2,a3,a4");
}

TEST_F(Rechenbefehle, FrequenzgangUndPartialbruecheUndWurzeln) {
  const std::string pt1 = Datei("pt1.dat", 13, {1, 1});
  const Lauf bode = Starte("freq " + pt1);
  ASSERT_EQ(bode.status, 0);
  const auto z = Zeilen(bode.aus);
  ASSERT_EQ(z.size(), 52u);
  EXPECT_EQ(z[0], "w,mag_db_1,phase_deg_1");
  // Row 26 is the middle of the 51 points, where the magnitude is −3.0103 dB, that is
  // 20·log10(1/√2).
  EXPECT_NE(z[26].find(",-3.01029995663981"), std::string::npos) << z[26];

  const Lauf ortskurve = Starte("freq " + pt1 + " --nyquist --hz");
  ASSERT_EQ(ortskurve.status, 0);
  EXPECT_EQ(Zeilen(ortskurve.aus)[0], "f,re_1,im_1");

  const Lauf pfd = Starte("pfd " + pt1 + " --input step --json");
  ASSERT_EQ(pfd.status, 0);
  // With a step input the pole at 0 is added: 1/(s(s + 1)) = 1/s − 1/(s + 1), hence the
  // coefficients 1 and −1.
  EXPECT_EQ(pfd.aus,
            "{\"poles\": [{\"re\": 0, \"im\": 0, \"multiplicity\": 1, \"coefficients\": [[1, 0]]}, "
            "{\"re\": -1, \"im\": 0, \"multiplicity\": 1, \"coefficients\": [[-1, 0]]}], "
            "\"constant\": null}\n");

  const Lauf wurzeln = Starte("roots " + pt1 + " --json");
  ASSERT_EQ(wurzeln.status, 0);
  EXPECT_NE(wurzeln.aus.find("\"denominator\": {\"degree\": 1, \"lead\": 1, \"ok\": true, "
                             "\"roots\": [[-1, 0]]"),
            std::string::npos)
      << wurzeln.aus;
}

TEST_F(Rechenbefehle, FehlerGebenIhrenStatus) {
  struct Fall {
    std::string name, argumente;
    int status;
  };
  // Type 17 with parameters 1, 0, 0 gives a zero numerator; the commands answer it with status 3,
  // not with a refusal of the input.
  const std::string grad2 = Datei("null.dat", 17, {1, 0, 0});  // numerator K·0 = 0
  const std::string pt1 = Datei("pt1.dat", 13, {1, 1});
  // Status 2 covers unreadable files and input that is refused when parsed, and status 3 covers a
  // calculation that fails.
  const std::vector<Fall> faelle = {
      {"Datei fehlt", "time " + (ordner / "fehlt.dat").string(), 2},
      {"endloser Strom statt Datei", "time /dev/zero", 2},
      {"Ordner statt Datei", "freq " + ordner.string(), 2},
      {"unbekanntes Signal", "time " + pt1 + " --input dreieck", 2},
      {"Nullpolynom", "time " + grad2, 3},
      {"Nullpolynom Frequenz", "freq " + grad2, 3},
      // Refused where it is typed, as the input panel refuses it.
      {"allgemeiner Eingang mit Zähler 0", "time " + pt1 + " --input general:0,0,0,0,1,1", 2},
      {"Sinus mit OMEGA 0", "time " + pt1 + " --input sine:1,0,0", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Starte(f.argumente).status, f.status);
  }
}

// The lines of `--help` that belong to command `name` (those up to the next command's).
std::string HilfeVon(const std::string& hilfe, const std::string& name) {
  // A command line has exactly two leading spaces followed by a non-space character; each such
  // line switches `drin` on or off, so lines before the first command are never taken, and an
  // unknown name gives an empty string.
  std::string block;
  bool drin = false;
  for (const std::string& z : Zeilen(hilfe)) {
    const bool befehlszeile = z.size() > 2 && z.rfind("  ", 0) == 0 && z[2] != ' ';
    if (befehlszeile) drin = z.rfind("  " + name + " ", 0) == 0;
    if (drin) block += z + "\n";
  }
  return block;
}

TEST_F(Rechenbefehle, StatusUndMeldungWieInDerHilfe) {
  struct Fall {
    std::string name, befehl, argumente;
    int status;
    std::string meldung;  // a piece of stderr
  };
  const std::string pt1 = Datei("pt1.dat", 13, {1, 1});
  const std::string grad2 = Datei("null.dat", 17, {1, 0, 0});
  const std::string fehlt = (ordner / "fehlt.dat").string();
  // The out-of-range message pads the bounds ±1E10 with 23 spaces; the expected piece must keep
  // that spacing exactly.
  const std::string ausserhalb = "   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                                 std::string(23, ' ') +
                                 "-1.000000000E+010 <= Zahl <= 1.000000000E+010";
  const std::vector<Fall> faelle = {
      {"Q = 0", "convert", "poly --product 0", 2, "| Q |  MUSS  > 1E-100"},
      {"Zaehlergrad zu hoch", "convert", "sum --num 1 1 --den 1", 1, "GRADVERH"},
      {"leere Partialbruchtabelle", "convert", "pfd", 1, "DIE TABELLE DER PARTIALBRÜCHE IST LEER"},
      {"leere Zeittabelle", "convert", "time", 1, "DIE TABELLE DER ZEITFUNKTION IST LEER"},
      {"Sinus-Amplitude jenseits der Grenze", "time", pt1 + " --input sine:1E4000,1,0", 2,
       "Ihre Eingabe   1E4000" + ausserhalb},
      {"OMEGA und PHI jenseits der Grenze", "time", pt1 + " --input sine:1,1E99,1E99", 2,
       "Ihre Eingabe   1E99   liegt ausserhalb"},
      {"allgemeiner Eingang jenseits der Grenze", "time", pt1 + " --input general:1E4000,0,0,1,0,0",
       2, "Ihre Eingabe   1E4000   liegt ausserhalb"},
      {"keine Zahl im Signal", "pfd", pt1 + " --input sine:1,x,0", 2,
       "Ihre Eingabe   x\nist keine zulässige Zahl!"},
      {"Bild mit Sinus jenseits der Grenze", "render",
       "zeit " + pt1 + " --input sine:1,1E11,0 -o /dev/null", 2,
       "Ihre Eingabe   1E11   liegt ausserhalb"},
      {"Datei fehlt", "roots", fehlt, 2, "fehlt.dat"},
      {"Nullpolynom", "time", grad2, 3, ""},
      {"keine Zahl", "poly-roots", "1 x", 2, "x"},
  };
  const std::string hilfe = Starte("--help").aus;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Lauf l = Starte(f.befehl + " " + f.argumente);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    // No Qt path warning may leak onto stderr for any of these commands.
    EXPECT_EQ(l.fehler.find("QStandardPaths"), std::string::npos) << l.fehler;
    const std::string block = HilfeVon(hilfe, f.befehl);
    // The help entry of the command must contain "Status ", followed somewhere after it by the
    // status number and a colon, so the help lists every status that the command really returns.
    const std::size_t status = block.find("Status ");
    ASSERT_NE(status, std::string::npos) << block;
    EXPECT_NE(block.find(std::to_string(f.status) + ":", status), std::string::npos) << block;
  }
}

TEST_F(Rechenbefehle, BildSchreibtNurEigeneMeldungen) {
  // Also without a runtime folder of the session, which Qt would complain about.
  const std::string pt1 = Datei("pt1.dat", 13, {1, 1});
  const std::filesystem::path bild = ordner / "bild.png";
  // The second argument is put in front of the command line; here it runs the command with
  // XDG_RUNTIME_DIR removed from the environment.
  const Lauf l = StarteCli("render zeit " + pt1 + " -o " + bild.string(), "env -u XDG_RUNTIME_DIR");
  EXPECT_EQ(l.status, 0);
  // stderr must be completely empty, not merely free of known warnings.
  EXPECT_EQ(l.fehler, "");
  EXPECT_TRUE(std::filesystem::exists(bild));
}

TEST_F(Rechenbefehle, UeberlaufImNennerScheitertWieJedeSuche) {
  // GRAD 6 with a0 = 1, a1 = 1E2500, a2 = 1: the denominator's roots are
  // beyond the kernel; every command must fail as for any failed search,
  // without a curve (the step response used to rise within 50 s).
  std::vector<long double> par(15, 0.0L);
  par[0] = 1, par[1] = 1;                     // K, b0
  par[8] = 1, par[9] = 1e2500L, par[10] = 1;  // a0, a1, a2
  // a3 and every higher coefficient stay 0, so the denominator has degree 2; `roots` reports
  // exactly that.
  const std::string datei = Datei("ueberlauf.dat", 18, par);
  for (const char* befehl : {"roots", "time", "freq"}) {
    SCOPED_TRACE(befehl);
    const Lauf l = Starte(std::string(befehl) + " " + datei + " --json");
    EXPECT_EQ(l.status, 3);
    EXPECT_NE(l.fehler.find("DIE MEHRSTELLIGE ARITHMETIK MELDETE EINEN FEHLER"), std::string::npos)
        << l.fehler;
    EXPECT_NE(l.fehler.find("FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG"), std::string::npos)
        << l.fehler;
    // Only `roots` prints its JSON despite the failure; `time` and `freq` print nothing at all to
    // stdout.
    if (std::string(befehl) == "roots") {
      EXPECT_NE(l.aus.find("\"denominator\": {\"degree\": 2, \"lead\": 1, \"ok\": false"),
                std::string::npos)
          << l.aus;
    } else {
      EXPECT_EQ(l.aus, "");
    }
  }
}
