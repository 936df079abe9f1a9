/*
 * Checks the data-set file, which DatensatzText writes as 82 lines, each ended by CR LF.
 * DatensatzAusText, LiesSlot and LiesDatensatzDatei read it back, clamp values into range, or
 * report the line where the damage lies. SchreibeSlot and SchreibeLetztenLauf write slot files
 * named after the slot number. A failed write must leave the target file and the data set
 * unchanged with nothing beside them, a read-only file is refused, and a symbolic link is written
 * through. DateiTest gives each test its own temporary folder, and Beispiel builds the data set of
 * the reference file.
 */
#include "core/datei/datensatzdatei.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/model/katalog.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

// Fixed writing time, which appears in the file as " 06.09.15_14:05".
const Zeitpunkt SCHREIBZEIT{2015, 9, 6, 14, 5, 0};

std::string LiesDatei(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void SchreibeDatei(const fs::path& p, const std::string& inhalt) {
  std::ofstream f(p, std::ios::binary);
  f << inhalt;
}

// Splits at CR LF and drops the terminators; ZeilenText puts one after every line again, so a
// split text joins back unchanged.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find("\r\n", anfang);
    z.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
  return z;
}

std::string ZeilenText(const std::vector<std::string>& z) {
  std::string t;
  for (const auto& s : z) t += s + "\r\n";
  return t;
}

// The data set of tests/data/datensatz/beispiel.dat (see erzeuge_beispiel.py).
TDatensatz Beispiel() {
  TDatensatz ds;
  Startwerte(ds, SCHREIBZEIT);
  ds.kennung = KennungAuffuellen("REGELKREIS PID·PT2 MIT ÄÖÜ UND €");
  // Types 10, 16 and 17 read back as "PID a", "PT2 c" and "GRAD 2" in the tests below.
  SetzeTyp(ds, 1, 10);
  ds.teilfkt(1).par(1) = 1.5L;
  ds.teilfkt(1).par(2) = 3.0L;
  ds.teilfkt(1).par(3) = 0.4L;
  SetzeTyp(ds, 2, 16);
  ds.teilfkt(2).par(1) = 0.8L;
  ds.teilfkt(2).par(2) = 2.5L;
  ds.teilfkt(2).par(3) = 0.25L;
  SetzeTyp(ds, 3, 17);
  // Makes parameter 3 of block 2 the variable one, which reads back as varblock 2 and varpar 3.
  UmschaltenVariabel(ds, 2, 3);
  ds.nzeit = 501;
  ds.tmax = 20.0L;
  ds.nfreq = 301;
  // Exponents −2 and 2 read back as omin = 1E−2 with four decades.
  SetzeFrequenzExponenten(ds, -2, 2);
  return ds;
}

class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer;
    // TearDown removes the folder again.
    std::string vorlage = (fs::temp_directory_path() / "korvane_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
    ordner = vorlage;
  }
  void TearDown() override { fs::remove_all(ordner); }
  std::string ordner;
  MeldungsProtokoll meldungen;
};

}  // namespace

// Slots 1 to 98 get a two-digit number, every slot from 99 up shares the XX file, and slot 0 has
// no name.
TEST(Datensatzdatei, Slotnamen) {
  EXPECT_EQ(Slotdateiname(7), "KORVANE_07.DAT");
  EXPECT_EQ(Slotdateiname(1), "KORVANE_01.DAT");
  EXPECT_EQ(Slotdateiname(98), "KORVANE_98.DAT");
  EXPECT_EQ(Slotdateiname(99), "KORVANE_XX.DAT");
  EXPECT_EQ(Slotdateiname(100), "KORVANE_XX.DAT");
  EXPECT_EQ(Slotdateiname(0), "");
}

TEST(Datensatzdatei, LayoutDerVorgabe) {
  TDatensatz ds;
  Startwerte(ds, SCHREIBZEIT);
  ds.teilfkt(2).par(1) = 2.0L;
  ds.teilfkt(4).par(15) = -0.001L;
  const std::string text = DatensatzText(ds);
  const auto z = Zeilen(text);
  ASSERT_EQ(z.size(), 82u);
  // The end marker is the last line of the text.
  EXPECT_EQ(text.size() - text.rfind(">>> ENDE"),
            std::string(">>> ENDE DES KORVANE- DATENSATZES <<<\r\n").size());
  EXPECT_EQ(z[2], "");  // no caption yet
  EXPECT_EQ(z[3], " 06.09.15_14:05");
  EXPECT_EQ(z[4], "true");
  EXPECT_EQ(z[5], "1");
  EXPECT_EQ(z[9], " 1.00000000000000E+0000");   // block 1 parameter 1
  EXPECT_EQ(z[24], " 2.00000000000000E+0000");  // block 2 parameter 1 on line 25
  EXPECT_EQ(z[68], "-1.00000000000000E-0003");  // block 4 parameter 15 on line 69
  EXPECT_EQ(z[69], "0");
  EXPECT_EQ(z[70], "0");
  const std::vector<std::string> ende(z.begin() + 75, z.begin() + 81);
  EXPECT_EQ(ende, (std::vector<std::string>{"701", " 0.00000000000000E+0000",
                                            " 5.00000000000000E+0001", "701",
                                            " 1.00000000000000E-0003", " 1.00000000000000E+0003"}));
  // No line keeps a stray CR, so each one ends in exactly one CR LF.
  for (const auto& zeile : z) EXPECT_EQ(zeile.find('\r'), std::string::npos);
}

TEST_F(DateiTest, GeschriebeneDateiGleichtDerReferenzByteFuerByte) {
  const std::string referenz =
      LiesDatei(fs::path(KORVANE_TESTDATEN) / "datensatz" / "beispiel.dat");
  ASSERT_FALSE(referenz.empty());
  TDatensatz ds = Beispiel();
  // A different date, so the check below shows that writing stamps SCHREIBZEIT into the data set.
  ds.datum = " 01.01.01_00:00";
  ASSERT_TRUE(SchreibeSlot(ordner, 7, ds, SCHREIBZEIT, meldungen));
  EXPECT_TRUE(meldungen.leer());
  EXPECT_EQ(LiesDatei(fs::path(ordner) / "KORVANE_07.DAT"), referenz);
  EXPECT_EQ(ds.datum, " 06.09.15_14:05");  // the time of writing

  // Nothing else is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);

  // Reading it back gives the same data set.
  TDatensatz gelesen;
  ASSERT_TRUE(LiesSlot(ordner, 7, gelesen, meldungen).ok());
  EXPECT_EQ(gelesen, ds);
}

TEST_F(DateiTest, AllesGeschriebeneKommtZurueck) {
  TDatensatz ds = Beispiel();
  ds.kennung = "Größe – „Test“ ß";
  ds.uefkt = false;
  SetzeTyp(ds, 4, 18);
  // Values of very different size and sign; each must come back within 1E−15 relative.
  const long double werte[] = {1.0L / 3, -1e-300L, 1e10L, 3.14159265358979323846L, -7.25e123L};
  for (int j = 1; j <= 5; ++j) ds.teilfkt(4).par(j) = werte[j - 1];
  ds.teilfkt(1).par(15) = 42.0L;  // above anzahl: carried along
  ds.varwert(4) = -2.5L;
  ASSERT_TRUE(SchreibeSlot(ordner, 12, ds, SCHREIBZEIT, meldungen));
  TDatensatz gelesen;
  ASSERT_TRUE(LiesSlot(ordner, 12, gelesen, meldungen).ok());
  EXPECT_EQ(gelesen.kennung, ds.kennung);
  EXPECT_FALSE(gelesen.uefkt);
  // Type 18 reads back as "GRAD 6" with 15 parameters.
  EXPECT_EQ(gelesen.teilfkt(4).typname, "GRAD 6");
  EXPECT_EQ(gelesen.teilfkt(4).anzahl, 15);
  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(gelesen.teilfkt(4).par(j) / werte[j - 1], 1.0L, 1e-15L);
  }
  EXPECT_EQ(gelesen.teilfkt(1).par(15), 42.0L);
  EXPECT_EQ(gelesen.varwert(4), -2.5L);
  EXPECT_EQ(gelesen.omin, 1e-2L);
  EXPECT_EQ(gelesen.omin_exp, -2);
  EXPECT_EQ(gelesen.dekaden, 4);
  EXPECT_TRUE(meldungen.leer());
}

TEST_F(DateiTest, HalbGesetzterVariablerParameterWirdGeloescht) {
  TDatensatz ds = Beispiel();
  // A variable block without a parameter: writing clears both fields in the data set and writes 0
  // to both lines in the file.
  ds.varblock = 2;
  ds.varpar = 0;
  ASSERT_TRUE(SchreibeSlot(ordner, 3, ds, SCHREIBZEIT, meldungen));
  EXPECT_EQ(ds.varblock, 0);
  EXPECT_EQ(ds.varpar, 0);
  const auto z = Zeilen(LiesDatei(fs::path(ordner) / "KORVANE_03.DAT"));
  EXPECT_EQ(z[69], "0");
  EXPECT_EQ(z[70], "0");
}

TEST_F(DateiTest, MisslungenesSchreibenLaesstDateiUndDatensatz) {
  TDatensatz ds = Beispiel();
  ds.datum = " 01.01.01_00:00";
  const TDatensatz vorher = ds;

  // No such folder: the temporary file cannot be created.
  EXPECT_FALSE(SchreibeSlot(ordner + "/fehlt", 5, ds, SCHREIBZEIT, meldungen));
  // Exactly one information message naming the slot file, and the data set (date included) is
  // unchanged.
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Information);
  EXPECT_EQ(meldungen.letzte().text,
            "Die Datei mit dem Namen  KORVANE_05.DAT  konnte nicht angelegt werden !\r\r");
  EXPECT_EQ(ds, vorher);

  // The target cannot be replaced (a folder of that name): the rename fails,
  // the temporary file is removed, the folder stays.
  fs::create_directory(fs::path(ordner) / "KORVANE_06.DAT");
  // A folder under the target name makes the final rename fail; only that folder is left in the
  // directory.
  EXPECT_FALSE(SchreibeSlot(ordner, 6, ds, SCHREIBZEIT, meldungen));
  EXPECT_EQ(ds, vorher);
  EXPECT_TRUE(fs::is_directory(fs::path(ordner) / "KORVANE_06.DAT"));
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(DateiTest, SchreibgeschuetzteDateiBleibtStehen) {
  // A slot file of mode 0444 (the rename over it would work, the folder being writable): refused
  // with the message, the file unchanged, nothing left beside it. This holds for root as well.
  const fs::path datei = fs::path(ordner) / "KORVANE_07.DAT";
  {
    std::ofstream alt(datei, std::ios::binary);
    alt << "alter Inhalt\r\n";
  }
  const auto nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Only the file gets mode 0444; the folder stays writable.
  fs::permissions(datei, nurLesen);
  TDatensatz ds = Beispiel();
  const TDatensatz vorher = ds;
  EXPECT_FALSE(SchreibeSlot(ordner, 7, ds, SCHREIBZEIT, meldungen));
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().text, MeldungNichtAngelegt("KORVANE_07.DAT"));
  EXPECT_EQ(ds, vorher);
  EXPECT_EQ(LiesDatei(datei), "alter Inhalt\r\n");
  // The file's mode is not changed either.
  EXPECT_EQ(fs::status(datei).permissions(), nurLesen);
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);

  // Writable again, it is replaced as before.
  fs::permissions(datei, nurLesen | fs::perms::owner_write);
  // Once the owner may write, the same call succeeds and replaces the contents.
  EXPECT_TRUE(SchreibeSlot(ordner, 7, ds, SCHREIBZEIT, meldungen));
  EXPECT_NE(LiesDatei(datei), "alter Inhalt\r\n");
}

TEST_F(DateiTest, UeberschreibenErsetztDenAltenInhalt) {
  TDatensatz ds = Beispiel();
  // Writes the XX slot file; the second call replaces it and stamps the new time.
  ASSERT_TRUE(SchreibeLetztenLauf(ordner, ds, SCHREIBZEIT, meldungen));
  ds.tmax = 33.0L;
  ASSERT_TRUE(SchreibeLetztenLauf(ordner, ds, {2016, 2, 3, 4, 5, 6}, meldungen));
  TDatensatz gelesen;
  ASSERT_TRUE(LiesSlot(ordner, 100, gelesen, meldungen).ok());  // above 98: the XX file
  EXPECT_EQ(gelesen.tmax, 33.0L);
  EXPECT_EQ(gelesen.datum, " 03.02.16_04:05");
}

TEST_F(DateiTest, NichtVorhandeneDateiUndSlotNull) {
  TDatensatz ds = Beispiel();
  const TDatensatz vorher = ds;
  // Slot 0 has no file name: status KeinSlot, and no message.
  EXPECT_EQ(LiesSlot(ordner, 0, ds, meldungen).status, LeseStatus::KeinSlot);
  EXPECT_TRUE(meldungen.leer());
  // A file that does not exist gives NichtGeoeffnet with one information message; ds is left
  // untouched in both cases.
  EXPECT_EQ(LiesSlot(ordner, 9, ds, meldungen).status, LeseStatus::NichtGeoeffnet);
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Information);
  EXPECT_EQ(meldungen.letzte().text,
            "Die Datei mit dem Namen  KORVANE_09.DAT  konnte nicht geöffnet werden !\r\r");
  EXPECT_EQ(ds, vorher);
}

TEST_F(DateiTest, DateinameOhneGrossschreibungWirdGefunden) {
  // Written under a lower-case name, yet LiesSlot finds it for slot 5.
  SchreibeDatei(fs::path(ordner) / "korvane_05.dat", DatensatzText(Beispiel()));
  TDatensatz ds;
  EXPECT_TRUE(LiesSlot(ordner, 5, ds, meldungen).ok());
  EXPECT_EQ(ds.teilfkt(2).typname, "PT2 c");
}

TEST(Datensatzdatei, BeschaedigteDateien) {
  const TDatensatz ds = Beispiel();
  const auto gut = Zeilen(DatensatzText(ds));
  struct Fall {
    const char* name;
    int zeile;        // line to change (1..82); 0: none
    const char* neu;  // its new text; nullptr: the file ends before it
    int fehlerzeile;
  };
  const Fall faelle[] = {
      {"endet nach Zeile 81", 82, nullptr, 82},
      {"leere Datei", 1, nullptr, 1},
      {"Dezimalkomma", 40, " 1,5", 40},
      {"Typ 23", 7, "23", 7},
      {"Typ 0", 9, "0", 9},
      {"Typ mit Buchstaben", 6, "7a", 6},
      {"NaN", 72, "nan", 72},
      {"unendlich", 78, "inf", 78},
      {"ueber den Zahlbereich", 80, "1E99999", 80},
      {"Ganzzahl mit Punkt", 70, "1.0", 70},
      {"Punktzahl leer", 76, "", 76},
      {"Ganzzahl zu gross", 79, "99999999999", 79},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto z = gut;
    // Either replace the line, or cut the text so that it ends just before that line.
    if (f.neu)
      z[f.zeile - 1] = f.neu;
    else
      z.resize(f.zeile - 1);
    TDatensatz gelesen;
    // A different date, varwert(1) = 9 and uefkt false let the checks tell which fields the failed
    // read overwrote.
    Startwerte(gelesen, {2020, 1, 1, 0, 0, 0});
    gelesen.varwert(1) = 9.0L;  // the old value stays when the file fails before line 72
    gelesen.uefkt = false;
    const LeseErgebnis e = DatensatzAusText(ZeilenText(z), gelesen);
    EXPECT_EQ(e.status, LeseStatus::Beschaedigt);
    EXPECT_EQ(e.fehlerzeile, f.fehlerzeile);
    // After any damage every block is E I N S, and the variable parameter and grids hold their
    // default values, wherever the read stopped.
    for (int n = 1; n <= KREISBLOECKE; ++n) EXPECT_EQ(gelesen.teilfkt(n).typname, "E I N S");
    EXPECT_EQ(gelesen.varblock, 0);
    EXPECT_EQ(gelesen.varpar, 0);
    EXPECT_EQ(gelesen.nzeit, 701);
    EXPECT_EQ(gelesen.tmax, 50.0L);
    EXPECT_EQ(gelesen.omax, 1e3L);
    EXPECT_EQ(gelesen.dekaden, 6);
    if (f.fehlerzeile > 5) {  // caption, date and mode were read
      EXPECT_EQ(gelesen.kennung, ds.kennung);
      EXPECT_EQ(gelesen.datum, ds.datum);
      EXPECT_TRUE(gelesen.uefkt);
    }
    if (f.fehlerzeile > 75) {
      EXPECT_EQ(gelesen.varwert_, ds.varwert_);
    } else if (f.fehlerzeile < 72) {
      EXPECT_EQ(gelesen.varwert(1), 9.0L);
    }
  }
}

TEST_F(DateiTest, BeschaedigtMeldetMitDateinamen) {
  auto z = Zeilen(DatensatzText(Beispiel()));
  z[39] = "1,5";
  SchreibeDatei(fs::path(ordner) / "KORVANE_11.DAT", ZeilenText(z));
  TDatensatz ds;
  EXPECT_EQ(LiesSlot(ordner, 11, ds, meldungen).status, LeseStatus::Beschaedigt);
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Fehler);
  // The damaged-file message names the file that failed.
  EXPECT_EQ(meldungen.letzte().text,
            "Beim Lesen der Datei mit dem Namen  KORVANE_11.DAT  trat ein Fehler auf :\r\r"
            "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !");
}

TEST(Datensatzdatei, LesenBringtWerteInIhreGrenzen) {
  struct Fall {
    const char* name;
    std::vector<std::pair<int, const char*>> zeilen;  // line number, new text
    void (*pruefe)(const TDatensatz&);
  };
  // Each case edits lines of a valid text; the read succeeds and the check sees the value brought
  // into range.
  const Fall faelle[] = {
      {"TRUE heisst A(s)", {{5, "TRUE"}}, [](const TDatensatz& d) { EXPECT_FALSE(d.uefkt); }},
      {"geaenderter Kopf",
       {{1, "irgendwas"}, {2, ""}, {82, "ENDE"}},
       [](const TDatensatz& d) { EXPECT_EQ(d.teilfkt(1).typname, "PID a"); }},
      {"Punktzahl 0",
       {{76, "0"}, {79, "5000"}},
       [](const TDatensatz& d) {
         // nzeit 0 is raised to 51 and nfreq 5000 is lowered to 701.
         EXPECT_EQ(d.nzeit, 51);
         EXPECT_EQ(d.nfreq, 701);
       }},
      {"Zeiten vertauscht",
       {{77, "30"}, {78, "10"}},
       [](const TDatensatz& d) {
         // Swapped times are put back into order.
         EXPECT_EQ(d.tmin, 10.0L);
         EXPECT_EQ(d.tmax, 30.0L);
       }},
      {"Zeiten gleich",
       {{77, "5"}, {78, "5"}},
       [](const TDatensatz& d) {
         // Equal times are spread to 0.999 and 1.001 times the value.
         EXPECT_EQ(d.tmin, 5.0L * 0.999L);
         EXPECT_EQ(d.tmax, 5.0L * 1.001L);
       }},
      {"Zeiten beide null",
       {{77, "0"}, {78, "0"}},
       [](const TDatensatz& d) {
         // When both times are 0, tmax becomes 1E−6.
         EXPECT_EQ(d.tmin, 0.0L);
         EXPECT_EQ(d.tmax, 1e-6L);
       }},
      {"Frequenz nicht positiv",
       {{80, "-1"}, {81, "100"}},
       [](const TDatensatz& d) {
         // A non-positive lower frequency falls back to the default 1E−3 to 1E3 over six decades.
         EXPECT_EQ(d.omin, 1e-3L);
         EXPECT_EQ(d.omax, 1e3L);
         EXPECT_EQ(d.dekaden, 6);
       }},
      {"Frequenz gerundet auf Zehnerpotenzen",
       {{80, "0.002"}, {81, "5000"}},
       [](const TDatensatz& d) {
         // Bounds are widened to powers of ten: 0.002 down to 1E−3 and 5000 up to 1E4, giving
         // seven decades.
         EXPECT_EQ(d.omin, 1e-3L);
         EXPECT_EQ(d.omax, 1e4L);
         EXPECT_EQ(d.dekaden, 7);
       }},
      {"Frequenz ausserhalb der Exponenten",
       {{80, "1E-20"}, {81, "1E20"}},
       [](const TDatensatz& d) {
         // The exponents are limited to −9 and 12.
         EXPECT_EQ(d.omin_exp, -9);
         EXPECT_EQ(d.omax_exp, 12);
         EXPECT_EQ(d.omin, 1e-9L);
       }},
      {"Frequenz gleich",
       {{80, "1"}, {81, "1"}},
       [](const TDatensatz& d) {
         // Equal bounds of 1 are widened by one decade each way, to 0.1 and 10.
         EXPECT_EQ(d.omin, 0.1L);
         EXPECT_EQ(d.omax, 10.0L);
       }},
      {"Frequenz gleich am Rand",
       {{80, "1E12"}, {81, "1E12"}},
       [](const TDatensatz& d) {
         // At the upper limit 12 the lower bound drops to exponent 11 instead.
         EXPECT_EQ(d.omin_exp, 11);
         EXPECT_EQ(d.omax_exp, 12);
       }},
      {"varblock ausserhalb",
       {{70, "5"}},
       [](const TDatensatz& d) { EXPECT_FALSE(d.varblock || d.varpar); }},
      {"varpar null",
       {{71, "0"}},
       [](const TDatensatz& d) { EXPECT_FALSE(d.varblock || d.varpar); }},
      {"varpar ueber anzahl",
       {{71, "4"}},
       [](const TDatensatz& d) { EXPECT_FALSE(d.varblock || d.varpar); }},
      {"varpar 16",
       {{71, "16"}},
       [](const TDatensatz& d) { EXPECT_FALSE(d.varblock || d.varpar); }},
      {"variabel in E I N S",
       {{70, "4"}, {71, "1"}},
       [](const TDatensatz& d) { EXPECT_FALSE(d.varblock || d.varpar); }},
      {"gueltiger variabler Parameter",
       {},
       [](const TDatensatz& d) {
         // In the unchanged text, Beispiel's variable parameter (block 2, parameter 3) survives.
         EXPECT_EQ(d.varblock, 2);
         EXPECT_EQ(d.varpar, 3);
       }},
      {"Datum laenger als 15 Zeichen",
       {{4, " 06.09.15_14:05 und mehr"}},
       [](const TDatensatz& d) { EXPECT_EQ(d.datum, " 06.09.15_14:05"); }},
  };
  const auto gut = Zeilen(DatensatzText(Beispiel()));
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto z = gut;
    for (auto [nr, text] : f.zeilen) z[nr - 1] = text;
    TDatensatz d;
    ASSERT_TRUE(DatensatzAusText(ZeilenText(z), d).ok());
    f.pruefe(d);
  }
}

TEST(Datensatzdatei, ZeilenendenLFUndOhneLetztesEnde) {
  std::string text = DatensatzText(Beispiel());
  std::string nurLf;
  // Line ends of LF only.
  for (char c : text)
    if (c != '\r') nurLf += c;
  TDatensatz d;
  EXPECT_TRUE(DatensatzAusText(nurLf, d).ok());
  // Drops the final CR LF after the end marker.
  text.resize(text.size() - 2);  // no line end after the end marker
  EXPECT_TRUE(DatensatzAusText(text, d).ok());
  EXPECT_EQ(d.teilfkt(3).typname, "GRAD 2");
}

// Things under a slot's name that are no data-set file: each is refused with the
// damaged-file message at once (no wait, no read into memory), the data set unchanged.
TEST_F(DateiTest, KeineRegulaereDateiOderZuGrossWirdAbgewiesen) {
  const fs::path pfad = fs::path(ordner) / "KORVANE_12.DAT";
  struct Fall {
    const char* name;
    std::function<void()> anlegen;
    std::string lesepfad;
  };
  // A folder, a FIFO with no writer, an endless device and a file over MAX_DATEIGROESSE, each to
  // be refused with status Abgewiesen.
  const Fall faelle[] = {
      {"Ordner", [&] { fs::create_directory(pfad); }, pfad.string()},
      {"Pipe ohne Schreiber", [&] { ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0); }, pfad.string()},
      {"endloser Strom", [] {}, "/dev/zero"},
      {"zu gross",
       [&] {
         // A valid data set followed by more lines than any data set has.
         SchreibeDatei(pfad, DatensatzText(Beispiel()) + std::string(MAX_DATEIGROESSE, 'x'));
       },
       pfad.string()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Clears whatever the previous case left under the slot's name.
    fs::remove_all(pfad);
    f.anlegen();
    TDatensatz ds = Beispiel();
    ds.kennung = "VORHER";
    const TDatensatz vorher = ds;
    meldungen.meldungen.clear();
    EXPECT_EQ(LiesDatensatzDatei(f.lesepfad, "KORVANE_12.DAT", ds, meldungen).status,
              LeseStatus::Abgewiesen);
    EXPECT_EQ(ds, vorher);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Fehler);
    EXPECT_EQ(meldungen.letzte().text, MeldungBeschaedigt("KORVANE_12.DAT"));
  }

  // Exactly at the limit is still read (blanks after the end marker are ignored).
  std::string text = DatensatzText(Beispiel());
  // Blanks fill the text exactly up to MAX_DATEIGROESSE.
  text += std::string(MAX_DATEIGROESSE - text.size(), ' ');
  fs::remove_all(pfad);
  SchreibeDatei(pfad, text);
  TDatensatz ds;
  EXPECT_TRUE(LiesSlot(ordner, 12, ds, meldungen).ok());
  EXPECT_EQ(ds.teilfkt(2).typname, "PT2 c");
}

// A slot file that is a symbolic link is written through: the target gets the new data set
// and the link stays a link. A link that leads nowhere is refused as not creatable.
TEST_F(DateiTest, SymbolischerLinkWirdDurchschrieben) {
  const fs::path ziel = fs::path(ordner) / "ablage" / "mein.dat";
  fs::create_directory(ziel.parent_path());
  SchreibeDatei(ziel, "alt");
  const fs::path link = fs::path(ordner) / "KORVANE_04.DAT";
  // The slot file is a link to a file in a subfolder.
  fs::create_symlink(ziel, link);
  TDatensatz ds = Beispiel();
  ASSERT_TRUE(SchreibeSlot(ordner, 4, ds, SCHREIBZEIT, meldungen));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(LiesDatei(ziel), DatensatzText(ds));
  // Only the target remains in its folder: no temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(ziel.parent_path()), fs::directory_iterator()), 1);

  const fs::path tot = fs::path(ordner) / "KORVANE_05.DAT";
  // A link into a folder that does not exist.
  fs::create_symlink(fs::path(ordner) / "fehlt" / "x.dat", tot);
  const TDatensatz vorher = ds;
  EXPECT_FALSE(SchreibeSlot(ordner, 5, ds, SCHREIBZEIT, meldungen));
  EXPECT_EQ(meldungen.letzte().text, MeldungNichtAngelegt("KORVANE_05.DAT"));
  EXPECT_TRUE(fs::is_symlink(tot));
  EXPECT_EQ(ds, vorher);
}
