/*
 * Reads the corpus file into cases and turns each case into test data. LiesKorpus parses every
 * line that is not blank or a comment as name, tolerance and a list of root tokens, giving one
 * KorpusFall per line. Each case then yields its roots two ways: Einzeln as single long double
 * values, and Polynom as the exact product of its factors. FindeFall picks one case out by name.
 */
#pragma once
// The named corpus of hard polynomials (tests/data/nullstellen_korpus.txt):
// reading it and building each polynomial exactly from its roots.

#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kernel/mp_hilfen.h"
#include "core/kernel/polynom.h"

namespace mptest {

struct KorpusWurzel {
  std::string re, im;  // decimal texts; im empty for a real root
  int vielfachheit = 1;
};

struct KorpusFall {
  std::string name;
  long double toleranz = 0;
  std::vector<KorpusWurzel> wurzeln;

  // Every root with its multiplicity spelled out, pairs as two conjugates.
  std::vector<std::complex<long double>> Einzeln() const {
    std::vector<std::complex<long double>> w;
    for (const auto& k : wurzeln) {
      long double re = std::stold(k.re), im = k.im.empty() ? 0.0L : std::stold(k.im);
      for (int i = 0; i < k.vielfachheit; ++i) {
        w.emplace_back(re, im);
        // A pair adds its conjugate too, so "-1/2*3" gives six entries: -1+2j and -1-2j, three
        // times each.
        if (!k.im.empty()) w.emplace_back(re, -im);
      }
    }
    return w;
  }

  // prod (s - r) in exact multi-precision arithmetic.
  korvane::TPolynom Polynom() const {
    using namespace korvane;
    TPolynom p;
    p[0] = MP_EINS;
    for (const auto& k : wurzeln) {
      TPolynom f;
      const TMPZahl re = MP(k.re);
      if (k.im.empty()) {
        f[0] = MP_DIFFERENZ(MP_NULLZAHL, re);
        f[1] = MP_EINS;
      } else {
        const TMPZahl im = MP(k.im);
        // For a pair re ± im j the factor is s^2 - 2re s + (re^2 + im^2), which keeps every
        // coefficient real.
        f[0] = MP_SUMME(MP_PRODUKT(re, re), MP_PRODUKT(im, im));
        f[1] = MP_PRODUKT(MP("-2"), re);
        f[2] = MP_EINS;
      }
      // The factor is multiplied in once per multiplicity.
      for (int i = 0; i < k.vielfachheit; ++i) p = MP_POLYPRODUKT(MP_EINS, p, MP_EINS, f);
    }
    return p;
  }
};

inline std::string Getrimmt(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  // A line that is all blanks becomes empty, so the reader skips it.
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

inline std::vector<KorpusFall> LiesKorpus(const std::string& datei) {
  std::vector<KorpusFall> faelle;
  // If the file does not open, getline fails at once and the result is empty.
  std::ifstream ein(datei);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    zeile = Getrimmt(zeile);
    if (zeile.empty() || zeile[0] == '#') continue;
    std::size_t s1 = zeile.find(';'), s2 = zeile.find(';', s1 + 1);
    KorpusFall f;
    f.name = Getrimmt(zeile.substr(0, s1));
    f.toleranz = std::stold(zeile.substr(s1 + 1, s2 - s1 - 1));
    std::istringstream wurzeln(zeile.substr(s2 + 1));
    std::string t;
    while (wurzeln >> t) {
      KorpusWurzel w;
      // A token reads re[/im][*k]. For example, "-1/2*3" gives re "-1", im "2" and multiplicity 3.
      std::size_t stern = t.find('*');
      if (stern != std::string::npos) {
        w.vielfachheit = std::stoi(t.substr(stern + 1));
        t = t.substr(0, stern);
      }
      std::size_t strich = t.find('/');
      w.re = t.substr(0, strich);
      if (strich != std::string::npos) w.im = t.substr(strich + 1);
      f.wurzeln.push_back(w);
    }
    faelle.push_back(f);
  }
  return faelle;
}

inline const KorpusFall* FindeFall(const std::vector<KorpusFall>& faelle, const std::string& name) {
  for (const auto& f : faelle)
    if (f.name == name) return &f;
  // Returns the first case with that name. The pointer stays valid only while the vector lives.
  return nullptr;
}

}  // namespace mptest
