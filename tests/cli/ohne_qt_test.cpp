// korvane-cli calculates without Qt and hands `render` to the picture program beside it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/cli_lauf.h"

namespace {

namespace fs = std::filesystem;

const std::string BEISPIEL = std::string(KORVANE_TESTDATEN) + "/datensatz/beispiel.dat";

// Output and exit status of a shell command line.
CliLauf Shell(const std::string& befehl) {
  CliLauf l;
  FILE* p = popen((befehl + " 2>&1").c_str(), "r");
  if (!p) return l;
  char puffer[4096];
  std::size_t n;
  while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) l.aus.append(puffer, n);
  const int st = pclose(p);
  l.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return l;
}

TEST(OhneQt, KorvaneCliLaedtKeineQtBibliothek) {
  // The dynamic loader lists what it would load and stops.
  const CliLauf l = Shell("LD_TRACE_LOADED_OBJECTS=1 " + std::string(KORVANE_CLI));
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("libc.so"), std::string::npos) << l.aus;
  EXPECT_EQ(l.aus.find("libQt"), std::string::npos) << l.aus;
}

// With a Qt platform that does not exist, any Qt application would abort; without a runtime
// folder Qt would warn on stderr. The calculating commands do neither.
TEST(OhneQt, RechenbefehleSchreibenNichtsAufStderr) {
  const std::string vorsatz = "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=gibtsnicht ";
  const std::string cli = std::string(KORVANE_CLI);
  for (const std::string& argumente : {"time " + BEISPIEL, "freq " + BEISPIEL, "roots " + BEISPIEL,
                                       "pfd " + BEISPIEL, std::string("poly-roots 1 3 2")}) {
    SCOPED_TRACE(argumente);
    const std::string fehler = (fs::path(::testing::TempDir()) / "ohne_qt.err").string();
    const CliLauf l = Shell(vorsatz + cli + " " + argumente + " 2>" + fehler + " >/dev/null");
    EXPECT_EQ(l.status, 0);
    std::ifstream ein(fehler);
    const std::string text((std::istreambuf_iterator<char>(ein)), {});
    EXPECT_EQ(text, "");
  }
}

TEST(OhneQt, HilfeNenntRechenbefehleUndRender) {
  const CliLauf l = StarteCli("--help");
  ASSERT_EQ(l.status, 0);
  for (const char* befehl : {"  poly-roots", "  roots", "  pfd", "  time", "  freq", "  render"}) {
    SCOPED_TRACE(befehl);
    EXPECT_NE(l.aus.find(std::string("\n") + befehl + " "), std::string::npos) << l.aus;
  }
}

TEST(OhneQt, RenderLaeuftUeberDasBildprogramm) {
  const fs::path png = fs::path(::testing::TempDir()) / "ohne_qt_blockbild.png";
  fs::remove(png);
  const CliLauf l = StarteCli("render blockbild -o " + png.string());
  ASSERT_EQ(l.status, 0) << l.fehler;
  std::ifstream ein(png, std::ios::binary);
  std::string kopf(8, '\0');
  ein.read(kopf.data(), 8);
  EXPECT_EQ(kopf, "\x89PNG\r\n\x1a\n");
  fs::remove(png);

  // Its own refusals keep their status and text.
  const CliLauf falsch = StarteCli("render gibtsnicht -o x.png");
  EXPECT_EQ(falsch.status, 2);
  EXPECT_NE(falsch.fehler.find("unbekanntes Bild 'gibtsnicht'"), std::string::npos);
}

TEST(OhneQt, FehlendesBildprogrammWirdGemeldet) {
  const fs::path ordner = fs::path(::testing::TempDir()) / "ohne_qt_allein";
  fs::create_directories(ordner);
  const fs::path kopie = ordner / "korvane-cli";
  fs::copy_file(KORVANE_CLI, kopie, fs::copy_options::overwrite_existing);
  const CliLauf l = Shell(kopie.string() + " render blockbild -o " + (ordner / "x.png").string());
  EXPECT_EQ(l.status, 1);
  EXPECT_NE(l.aus.find("render braucht das Programm korvane-cli-render neben korvane-cli"),
            std::string::npos)
      << l.aus;
  EXPECT_FALSE(fs::exists(ordner / "x.png"));
  // The calculating commands of that lone copy still work.
  EXPECT_EQ(Shell(kopie.string() + " poly-roots 1 3 2 >/dev/null").status, 0);
  fs::remove_all(ordner);
}

}  // namespace
