// The house rule: includes point down the layers only. Every `#include "..."` of src/ and cli/ is
// held against the table of allowed arrows between folders; a Qt header in the core, or a Qt
// Widgets header in the pictures, breaks the rule too. A failure names file, line and rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folder (below src/, or "cli") -> the folders its files may include besides its own. A folder
// not in the table fails, so a new folder gets its row (and its layer) on purpose.
const std::map<std::string, std::set<std::string>>& Erlaubt() {
  // The six core folders; every picture, window and cli row below starts from this set.
  static const std::set<std::string> core = {"core/plattform", "core/model",      "core/kernel",
                                             "core/datei",     "core/umrechnung", "core/ablauf"};
  // The table is built once by an immediately invoked lambda, so later rows can be derived from
  // rows already inserted; the order of the steps below therefore matters.
  static const std::map<std::string, std::set<std::string>> tabelle = [] {
    std::map<std::string, std::set<std::string>> t;
    t["core/plattform"] = {};
    t["core/model"] = {"core/plattform"};
    t["core/kernel"] = {"core/plattform", "core/model"};
    t["core/datei"] = {"core/plattform", "core/model"};
    t["core/umrechnung"] = {"core/plattform", "core/model", "core/kernel"};
    t["core/ablauf"] = {"core/plattform", "core/model", "core/kernel", "core/umrechnung"};
    t["bilder/leinwand"] = {"core/plattform"};
    // A picture folder may include the whole core, the canvas folder and its extra folders, e.g.
    // bilder/blockbild gets the six core folders, bilder/leinwand and bilder/plots.
    auto bild = [&](std::set<std::string> extra) {
      std::set<std::string> e = core;
      e.insert("bilder/leinwand");
      e.insert(extra.begin(), extra.end());
      return e;
    };
    t["bilder/plots"] = bild({});
    t["bilder/blockbild"] = bild({"bilder/plots"});
    t["bilder/anzeigen"] = bild({"bilder/plots"});
    t["bilder/umrechnung"] = bild({"bilder/plots"});
    t["bilder/bildtafel"] = bild({"bilder/plots", "bilder/blockbild", "bilder/anzeigen"});
    // Everything below the windows: the core plus each bilder/ row present at this point, so this
    // must follow the last bilder/ row or that folder would be missing for the windows and for
    // cli.
    std::set<std::string> unten = core;
    for (const auto& [ordner, _] : t)
      if (ordner.rfind("bilder/", 0) == 0) unten.insert(ordner);
    // A window folder may include everything in `unten` plus its extra folders.
    auto fenster = [&](std::set<std::string> extra) {
      std::set<std::string> e = unten;
      e.insert(extra.begin(), extra.end());
      return e;
    };
    t["fenster/basis"] = fenster({});
    // The ordinary window folders see fenster/basis but not one another.
    for (const char* o :
         {"fenster/eingabe", "fenster/datensatz", "fenster/bereich", "fenster/umrechnung",
          "fenster/cursor", "fenster/montecarlo", "fenster/hilfe", "fenster/entwurf"})
      t[o] = fenster({"fenster/basis"});
    // Only fenster/haupt may include the other window folders.
    t["fenster/haupt"] = fenster({"fenster/basis", "fenster/eingabe", "fenster/datensatz",
                                  "fenster/bereich", "fenster/umrechnung", "fenster/cursor",
                                  "fenster/montecarlo", "fenster/hilfe", "fenster/entwurf"});
    // cli may include every layer below the windows but no window folder.
    t["cli"] = unten;
    return t;
  }();
  return tabelle;
}

// Qt Widgets classes the pictures must not use.
bool IstWidgetsKopf(const std::string& kopf) {
  // Compared with the text between the angle brackets, e.g. <QPushButton> gives "QPushButton";
  // headers written with a QtWidgets/ prefix are caught by the prefix test below.
  static const std::set<std::string> widgets = {
      "QApplication", "QWidget",     "QMainWindow",     "QPushButton",  "QLabel",    "QLineEdit",
      "QMessageBox",  "QMenu",       "QMenuBar",        "QFrame",       "QGroupBox", "QRadioButton",
      "QButtonGroup", "QDialog",     "QFileDialog",     "QScrollArea",  "QCheckBox", "QComboBox",
      "QTableWidget", "QStyle",      "QStyleFactory",   "QPrintDialog", "QtWidgets", "QListWidget",
      "QSpinBox",     "QTextEdit",   "QAbstractButton", "QToolTip",     "QLayout",   "QVBoxLayout",
      "QHBoxLayout",  "QGridLayout", "QStatusBar"};
  // rfind(x, 0) == 0 is a prefix test: it only looks for x at position 0.
  return widgets.count(kopf) > 0 || kopf.rfind("QtWidgets/", 0) == 0;
}

// One finding; zeile 0 stands for the file as a whole, used when its folder has no row.
struct Verstoss {
  std::string datei;
  int zeile;
  std::string text;
};

// Maps a file to its table key, assuming it lies below src/ or cli/ under `wurzel`.
std::string OrdnerVon(const fs::path& wurzel, const fs::path& datei) {
  const std::string rel = fs::relative(datei, wurzel).generic_string();
  if (rel.rfind("cli/", 0) == 0) return "cli";
  // src/<schicht>/<ordner>/...
  const std::string ohne = rel.substr(4);
  // Example: "src/core/model/a.h" gives ohne "core/model/a.h", a 4, b 10 and so "core/model";
  // "src/neu/e.h" gives ohne "neu/e.h", a 3, b npos and so "neu".
  const auto a = ohne.find('/');
  const auto b = a == std::string::npos ? a : ohne.find('/', a + 1);
  return b == std::string::npos ? ohne.substr(0, a) : ohne.substr(0, b);
}

std::vector<Verstoss> Pruefe(const fs::path& wurzel) {
  std::vector<Verstoss> verstoesse;
  // Group 1 of either pattern is the included path; spaces before and after the # are allowed.
  const std::regex eigen(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const std::regex system(R"re(^\s*#\s*include\s*<([^>]+)>)re");
  // Both src/ and cli/ must exist under `wurzel`, as the directory iterator throws on a missing
  // folder.
  for (const char* teil : {"src", "cli"}) {
    for (const auto& eintrag : fs::recursive_directory_iterator(wurzel / teil)) {
      const fs::path& p = eintrag.path();
      // Only .h and .cpp files are checked; every other entry is skipped.
      if (!eintrag.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp"))
        continue;
      const std::string ordner = OrdnerVon(wurzel, p);
      const std::string name = fs::relative(p, wurzel).generic_string();
      const auto regel = Erlaubt().find(ordner);
      if (regel == Erlaubt().end()) {
        verstoesse.push_back({name, 0, "der Ordner " + ordner + " steht in keiner Schicht"});
        continue;
      }
      std::ifstream ein(p);
      std::string zeile;
      int nr = 0;
      // Lines are read one by one with a plain pattern search, so each matching line counts as an
      // include.
      while (std::getline(ein, zeile)) {
        ++nr;
        std::smatch m;
        if (std::regex_search(zeile, m, eigen)) {
          const std::string ziel = m[1];
          const auto schnitt = ziel.rfind('/');
          // An include without a slash names a file beside the includer; only cli may do this, so
          // "befehl.h" passes in cli/f.cpp but would fail anywhere in src/.
          if (schnitt == std::string::npos) {
            if (ordner != "cli") verstoesse.push_back({name, nr, "\"" + ziel + "\" ohne Ordner"});
            continue;
          }
          // The target folder is everything before the last slash: "core/plattform/farbe.h" gives
          // "core/plattform"; the own folder is always allowed.
          const std::string zielordner = ziel.substr(0, schnitt);
          if (zielordner == ordner || regel->second.count(zielordner)) continue;
          verstoesse.push_back(
              {name, nr, ordner + " darf " + zielordner + " nicht einbinden (nur nach unten)"});
        } else if (std::regex_search(zeile, m, system)) {
          const std::string kopf = m[1];
          // For the core any angle header starting with Q counts as Qt; the capture holds at least
          // one character, so kopf[0] exists. The picture folders get only the narrower Widgets
          // list.
          if (ordner.rfind("core/", 0) == 0 && kopf[0] == 'Q')
            verstoesse.push_back({name, nr, "der Kern bindet kein Qt ein: <" + kopf + ">"});
          else if (ordner.rfind("bilder/", 0) == 0 && IstWidgetsKopf(kopf))
            verstoesse.push_back(
                {name, nr, "die Bilder binden kein Qt Widgets ein: <" + kopf + ">"});
        }
      }
    }
  }
  return verstoesse;
}

TEST(Schichten, JedesIncludeZeigtNachUnten) {
  const std::vector<Verstoss> verstoesse = Pruefe(KORVANE_QUELLEN);
  // Each finding becomes its own failure, so the log lists all of them, not just the first.
  for (const Verstoss& v : verstoesse) ADD_FAILURE() << v.datei << ":" << v.zeile << ": " << v.text;
  EXPECT_TRUE(verstoesse.empty());
}

// The check itself must be able to fail: a small tree with one arrow of each forbidden kind.
TEST(Schichten, FalscheRichtungenWerdenGefunden) {
  // The probe tree is removed first so that files left from an earlier run cannot add findings.
  const fs::path wurzel = fs::temp_directory_path() / "korvane_schichten_probe";
  fs::remove_all(wurzel);
  auto schreibe = [&](const std::string& pfad, const std::string& inhalt) {
    fs::create_directories((wurzel / pfad).parent_path());
    std::ofstream(wurzel / pfad) << inhalt;
  };
  schreibe("src/core/model/a.h", "#include \"core/plattform/farbe.h\"\n");
  schreibe("src/core/kernel/b.cpp", "#include \"core/ablauf/sitzung.h\"\n");
  schreibe("src/core/plattform/c.h", "#include <QString>\n");
  schreibe("src/bilder/plots/d.cpp", "#include <QPushButton>\n#include \"fenster/haupt/x.h\"\n");
  schreibe("src/neu/e.h", "\n");
  schreibe("cli/f.cpp", "#include \"befehl.h\"\n#include \"fenster/basis/g.h\"\n");
  const std::vector<Verstoss> v = Pruefe(wurzel);
  // The tree is removed before comparing, so it is gone whatever the outcome.
  fs::remove_all(wurzel);
  std::set<std::string> gefunden;
  // File and line are compared, not the message texts, so the wording may change freely.
  for (const Verstoss& x : v) gefunden.insert(x.datei + ":" + std::to_string(x.zeile));
  EXPECT_EQ(gefunden, (std::set<std::string>{"src/core/kernel/b.cpp:1", "src/core/plattform/c.h:1",
                                             "src/bilder/plots/d.cpp:1", "src/bilder/plots/d.cpp:2",
                                             "src/neu/e.h:0", "cli/f.cpp:2"}));
}

}  // namespace
