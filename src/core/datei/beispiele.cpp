/*
 * Lists the example files of a folder. Each regular file ending in .DAT, in any case, is read up
 * to the size limit, its third line becomes the caption after conversion from Windows-1252, and
 * the list is sorted by file name.
 */
#include "core/datei/beispiele.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/datei/datensatzdatei.h"
#include "core/plattform/ansi.h"

namespace korvane {

namespace {

bool IstDatensatzname(const std::filesystem::path& p) {
  std::string e = p.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::toupper(c); });
  return e == ".DAT";
}

// Line 3 of the file, the caption, with its padding taken off.
std::string Kennung(const std::string& pfad) {
  const DateiInhalt d = LiesBegrenzt(pfad, MAX_DATEIGROESSE);
  if (d.lage != DateiLage::Ok) return {};
  std::size_t anfang = 0;
  for (int zeile = 1; zeile < 3; ++zeile) {
    anfang = d.inhalt.find('\n', anfang);
    if (anfang == std::string::npos) return {};
    ++anfang;
  }
  std::string k = d.inhalt.substr(anfang, d.inhalt.find('\n', anfang) - anfang);
  while (!k.empty() && (k.back() == '\r' || k.back() == '_' || k.back() == ' ')) k.pop_back();
  return Win1252ZuUtf8(k);
}

}  // namespace

std::vector<TBeispiel> Beispielliste(const std::string& ordner) {
  std::vector<TBeispiel> liste;
  std::error_code fehler;
  // With the error_code overload, a missing folder gives an empty range instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator(ordner, fehler)) {
    if (!e.is_regular_file(fehler) || !IstDatensatzname(e.path())) continue;
    TBeispiel b{e.path().string(), e.path().filename().string(), Kennung(e.path().string())};
    if (b.kennung.empty()) b.kennung = b.name;
    liste.push_back(std::move(b));
  }
  std::sort(liste.begin(), liste.end(),
            [](const TBeispiel& a, const TBeispiel& b) { return a.name < b.name; });
  return liste;
}

}  // namespace korvane
