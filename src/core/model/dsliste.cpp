#include "core/model/dsliste.h"

#include <string>

namespace korvane {

namespace {

// Slot number 1..99 of one piece, or 0 when the piece is none. An optional
// sign is allowed, as the original's integer conversion allowed it.
int Slotnummer(std::string_view stueck) {
  std::size_t i = 0;
  bool negativ = false;
  if (i < stueck.size() && (stueck[i] == '+' || stueck[i] == '-')) negativ = stueck[i++] == '-';
  if (i == stueck.size()) return 0;
  int wert = 0;
  for (; i < stueck.size(); ++i) {
    char c = stueck[i];
    if (c < '0' || c > '9') return 0;
    wert = wert * 10 + (c - '0');
    if (wert > 99) return 0;  // stop early: long digit runs must not overflow
  }
  if (negativ || wert < 1) return 0;
  return wert;
}

}  // namespace

std::vector<int> ZerlegeDsliste(std::string_view ueberschrift) {
  std::string text;
  text.reserve(ueberschrift.size() + 1);
  for (char c : ueberschrift) {
    if (c == '_') continue;
    text += (c == ',' || c == '.' || c == ';') ? ' ' : c;
  }
  text += ' ';

  std::vector<int> liste;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    std::size_t blank = text.find(' ', anfang);
    int nr = Slotnummer(std::string_view(text).substr(anfang, blank - anfang));
    if (nr == 0) return {};
    if (static_cast<int>(liste.size()) < DSLISTE_MAX) liste.push_back(nr);
    anfang = blank + 1;
  }
  return liste;
}

}  // namespace korvane
