#pragma once
// Looking for drawing calls in a canvas's record. Each search answers as an assertion: when the
// call is missing, the message lists the recorded calls of that kind nearest to the one sought,
// so a failing picture test says what was drawn instead of a bare false.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bilder/leinwand/leinwand.h"

namespace korvane::zeichenschritte {

inline std::string Beschreibung(const Zeichenschritt& s) {
  std::ostringstream o;
  if (s.art == Zeichenschritt::Art::Text) {
    o << "Text (" << s.x1 << ", " << s.y1 << ") '" << s.text << "'";
  } else {
    o << (s.art == Zeichenschritt::Art::Linie ? "Linie" : "Schritt") << " (" << s.x1 << ", " << s.y1
      << ") - (" << s.x2 << ", " << s.y2 << ")";
  }
  o << " Farbe 0x" << std::hex << s.farbe << std::dec;
  if (s.art == Zeichenschritt::Art::Linie) o << " Breite " << s.breite;
  return o.str();
}

// At most `anzahl` of the steps of kind `art`, the smallest `abstand` first, as lines of text.
inline std::string Naechste(const std::vector<Zeichenschritt>& schritte, Zeichenschritt::Art art,
                            const std::function<long(const Zeichenschritt&)>& abstand,
                            size_t anzahl = 5) {
  std::vector<const Zeichenschritt*> kandidaten;
  for (const Zeichenschritt& s : schritte)
    if (s.art == art) kandidaten.push_back(&s);
  if (kandidaten.empty()) return "\n  (keiner dieser Art gezeichnet)";
  std::stable_sort(
      kandidaten.begin(), kandidaten.end(),
      [&](const Zeichenschritt* a, const Zeichenschritt* b) { return abstand(*a) < abstand(*b); });
  std::string text;
  for (size_t i = 0; i < std::min(anzahl, kandidaten.size()); ++i)
    text += "\n  " + Beschreibung(*kandidaten[i]);
  if (kandidaten.size() > anzahl)
    text += "\n  ... und " + std::to_string(kandidaten.size() - anzahl) + " weitere";
  return text;
}

// Number of leading characters two texts share.
inline long GemeinsamerAnfang(const std::string& a, const std::string& b) {
  const auto paar = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<long>(paar.first - a.begin());
}

// A line from (x1, y1) to (x2, y2), in colour `farbe` where one is given.
inline ::testing::AssertionResult HatLinie(const std::vector<Zeichenschritt>& schritte, int x1,
                                           int y1, int x2, int y2,
                                           std::optional<Farbe> farbe = std::nullopt) {
  for (const Zeichenschritt& s : schritte)
    if (s.art == Zeichenschritt::Art::Linie && s.x1 == x1 && s.y1 == y1 && s.x2 == x2 &&
        s.y2 == y2 && (!farbe || s.farbe == *farbe))
      return ::testing::AssertionSuccess() << "gezeichnet: " << Beschreibung(s);
  std::ostringstream o;
  o << "keine Linie (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
  if (farbe) o << " in Farbe 0x" << std::hex << *farbe << std::dec;
  o << "; die naechsten gezeichneten:";
  return ::testing::AssertionFailure()
         << o.str() << Naechste(schritte, Zeichenschritt::Art::Linie, [&](const Zeichenschritt& s) {
              return long{std::abs(s.x1 - x1)} + std::abs(s.y1 - y1) + std::abs(s.x2 - x2) +
                     std::abs(s.y2 - y2);
            });
}

// A text for which `passt` holds; `gesucht` says what was sought. The nearest are the texts that
// share the longest beginning with `vorbild`.
inline ::testing::AssertionResult HatText(const std::vector<Zeichenschritt>& schritte,
                                          const std::string& gesucht, const std::string& vorbild,
                                          const std::function<bool(const Zeichenschritt&)>& passt) {
  for (const Zeichenschritt& s : schritte)
    if (s.art == Zeichenschritt::Art::Text && passt(s))
      return ::testing::AssertionSuccess() << "gezeichnet: " << Beschreibung(s);
  return ::testing::AssertionFailure()
         << "kein Text " << gesucht << "; die naechsten gezeichneten:"
         << Naechste(schritte, Zeichenschritt::Art::Text,
                     [&](const Zeichenschritt& s) { return -GemeinsamerAnfang(s.text, vorbild); });
}

// A text at (x, y); the nearest are the texts nearest to that point.
inline ::testing::AssertionResult HatTextAn(const std::vector<Zeichenschritt>& schritte, int x,
                                            int y,
                                            const std::function<bool(const Zeichenschritt&)>& passt,
                                            const std::string& gesucht) {
  for (const Zeichenschritt& s : schritte)
    if (s.art == Zeichenschritt::Art::Text && s.x1 == x && s.y1 == y && passt(s))
      return ::testing::AssertionSuccess() << "gezeichnet: " << Beschreibung(s);
  return ::testing::AssertionFailure()
         << "kein Text " << gesucht << " an (" << x << ", " << y << "); die naechsten gezeichneten:"
         << Naechste(schritte, Zeichenschritt::Art::Text, [&](const Zeichenschritt& s) {
              return long{std::abs(s.x1 - x)} + std::abs(s.y1 - y);
            });
}

}  // namespace korvane::zeichenschritte
