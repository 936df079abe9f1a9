// Writing a saved picture or value table: the old file goes only when the new one is complete.
#include "core/plattform/dateiersatz.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so that contents, including the UTF-8 umlaut, are compared
// byte for byte.
std::string Inhalt(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class DateiersatzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Folder named per process id below the gtest temp dir. remove_all first clears anything left
    // by an earlier run with the same id.
    ordner_ = fs::path(::testing::TempDir()) / ("ersatz_" + std::to_string(::getpid()));
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override {
    std::error_code f;
    // Gives the owner full rights on the folder again before deleting it. The error_code overloads
    // keep cleanup from throwing if a test already failed midway.
    fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, f);
    fs::remove_all(ordner_, f);
  }
  // Nothing but the named files in the folder: no temporary file is left behind.
  void NurDiese(std::initializer_list<const char*> namen) {
    // Counts every entry and checks that each one is expected. A stray temporary file then fails
    // both the name check and the count.
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(ordner_)) {
      ++n;
      EXPECT_NE(std::find_if(namen.begin(), namen.end(),
                             [&](const char* m) { return e.path().filename() == m; }),
                namen.end())
          << e.path();
    }
    EXPECT_EQ(n, namen.size());
  }
  fs::path ordner_;
};

TEST_F(DateiersatzTest, ErsetztGanzUndBehaeltRechteUndVerknuepfung) {
  const fs::path ziel = ordner_ / "bild.svg";
  std::string grund;
  ASSERT_TRUE(ErsetzeDatei(ziel, "erste", grund)) << grund;
  // Rights set by hand here must still be in place after the second, longer write (checked two
  // lines below).
  fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ErsetzeDatei(ziel, "zweite, längere Fassung", grund)) << grund;
  EXPECT_EQ(Inhalt(ziel), "zweite, längere Fassung");
  EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Through a link: the target gets the content, the link stays a link.
  const fs::path link = ordner_ / "link.svg";
  // The second name is a symbolic link to the first. Writing through it must change the target's
  // content and leave the link itself a link.
  fs::create_symlink(ziel, link);
  ASSERT_TRUE(ErsetzeDatei(link, "dritte", grund)) << grund;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Inhalt(ziel), "dritte");
  NurDiese({"bild.svg", "link.svg"});
}

TEST_F(DateiersatzTest, ScheitertMitGrundUndLaesstAltesStehen) {
  const fs::path alt = ordner_ / "alt.csv";
  std::ofstream(alt) << "alter Inhalt";
  fs::create_directory(ordner_ / "ordner");
  fs::create_symlink(ordner_ / "fehlt.csv", ordner_ / "leer.csv");
  struct Fall {
    fs::path ziel;
    const char* grund;
  };
  // Each target fails for its own reason, and the reason text is checked exactly. /dev/full
  // accepts opening but reports no space on writing.
  for (const Fall& f : {Fall{"/dev/full", "kein Platz mehr auf dem Datenträger"},
                        Fall{ordner_ / "fehlt" / "x.csv", "der Ordner existiert nicht"},
                        Fall{ordner_ / "ordner", "der Name gehört zu einem Ordner"},
                        Fall{ordner_ / "leer.csv", "die Verknüpfung führt ins Leere"}}) {
    std::string grund;
    EXPECT_FALSE(ErsetzeDatei(f.ziel, "neu", grund)) << f.ziel;
    EXPECT_EQ(grund, f.grund) << f.ziel;
  }
  // A file the user may only read keeps its content (root may write anything).
  if (::geteuid() != 0) {
    fs::permissions(alt, fs::perms::owner_read);
    std::string grund;
    EXPECT_FALSE(ErsetzeDatei(alt, "neu", grund));
    EXPECT_EQ(grund, "keine Schreibberechtigung");
  }
  // After all the failures the old file has its old content, and no new entries are left besides
  // the three the test made itself.
  EXPECT_EQ(Inhalt(alt), "alter Inhalt");
  NurDiese({"alt.csv", "ordner", "leer.csv"});
  EXPECT_EQ(MeldungNichtGeschrieben("/dev/full", "kein Platz mehr auf dem Datenträger"),
            "Die Datei  /dev/full  konnte nicht geschrieben werden (kein Platz mehr auf dem "
            "Datenträger). Eine schon vorhandene Datei dieses Namens ist unverändert.");
}

}  // namespace
}  // namespace korvane
