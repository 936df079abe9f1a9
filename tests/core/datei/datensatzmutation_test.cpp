// The data-set reader on mutated files: a seeded driver over the seed corpus of the fuzzing in
// tests/data/datensatz_fuzz, so that every build runs what libFuzzer runs in CI (tests/fuzz),
// only fewer and without its coverage guidance.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/datei/datensatzpruefung.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Saaten() {
  std::vector<std::string> s;
  for (const auto& e : fs::directory_iterator(fs::path(KORVANE_TESTDATEN) / "datensatz_fuzz")) {
    std::ifstream f(e.path(), std::ios::binary);
    s.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  return s;
}

// Line texts that sit at the edges of what the reader converts.
constexpr std::array<const char*, 18> KANTEN = {
    "",     "nan",  "-inf",        "1E4932",      "1E-4950",  "-0",
    "0",    "23",   "-2147483648", "99999999999", "true",     "TRUE",
    " 1,5", "0x10", "1e5",         "  7",         "\xff\xfe", "-1"};

class Mutierer {
 public:
  explicit Mutierer(unsigned saat) : zufall_(saat) {}

  std::string Mutiere(std::string t) {
    const int schritte = 1 + Zahl(4);
    for (int i = 0; i < schritte; ++i) Schritt(t);
    return t;
  }

 private:
  std::size_t Zahl(std::size_t n) { return n == 0 ? 0 : zufall_() % n; }

  // The start of a random line and the position of its end.
  std::pair<std::size_t, std::size_t> Zeile(const std::string& t) {
    std::size_t a = Zahl(t.size() + 1);
    a = a == 0 ? 0 : t.rfind('\n', a - 1);
    a = a == std::string::npos ? 0 : (a == 0 && t[0] != '\n' ? 0 : a + 1);
    std::size_t e = t.find('\n', a);
    if (e == std::string::npos) e = t.size();
    if (e > a && t[e - 1] == '\r') --e;
    return {a, e};
  }

  void Schritt(std::string& t) {
    switch (Zahl(7)) {
      case 0:  // one byte changed
        if (!t.empty()) t[Zahl(t.size())] = static_cast<char>(zufall_());
        break;
      case 1:  // one byte inserted
        t.insert(t.begin() + static_cast<long>(Zahl(t.size() + 1)), static_cast<char>(zufall_()));
        break;
      case 2: {  // a piece removed
        const std::size_t a = Zahl(t.size() + 1);
        t.erase(a, 1 + Zahl(40));
        break;
      }
      case 3: {  // a line replaced by an edge text
        auto [a, e] = Zeile(t);
        t.replace(a, e - a, KANTEN[Zahl(KANTEN.size())]);
        break;
      }
      case 4: {  // a line doubled
        auto [a, e] = Zeile(t);
        t.insert(a, t.substr(a, e - a) + "\r\n");
        break;
      }
      case 5:  // cut off
        t.resize(Zahl(t.size() + 1));
        break;
      case 6: {  // a digit of a number changed, so that the line still converts
        const std::size_t p = Zahl(t.size());
        if (p < t.size() && t[p] >= '0' && t[p] <= '9') t[p] = static_cast<char>('0' + Zahl(10));
        break;
      }
    }
  }

  std::mt19937 zufall_;
};

std::string Lesbar(const std::string& t) {
  std::string s;
  for (unsigned char c : t.substr(0, 4000)) {
    if (c == '\n' || (c >= 32 && c < 127)) {
      s += static_cast<char>(c);
    } else {
      char p[8];
      std::snprintf(p, sizeof p, "\\x%02x", c);
      s += p;
    }
  }
  return s;
}

}  // namespace

TEST(Datensatzmutation, SaatenUndMutationenHaltenDieZusagen) {
  const std::vector<std::string> saaten = Saaten();
  ASSERT_GE(saaten.size(), 5u);
  for (const std::string& s : saaten) EXPECT_EQ(DatensatzVerletzung(s), "") << Lesbar(s);

  constexpr int LAEUFE = 20000;
  Mutierer m(20261213);
  int fehler = 0;
  for (int i = 0; i < LAEUFE && fehler < 3; ++i) {
    const std::string eingabe = m.Mutiere(saaten[static_cast<std::size_t>(i) % saaten.size()]);
    const std::string v = DatensatzVerletzung(eingabe);
    if (!v.empty()) {
      ++fehler;
      ADD_FAILURE() << "Lauf " << i << ": " << v << "\n" << Lesbar(eingabe);
    }
  }
}
