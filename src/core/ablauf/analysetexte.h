#pragma once
// The result lines of the stability test and of the step-response characteristics, as the text
// displays show them and korvane-cli prints them: one text per line with the kind of line, so
// that the display can colour it (a margin below zero or an unstable loop in red).

#include <string>
#include <vector>

#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"

namespace korvane {

enum class Zeilenart { Titel, Normal, Gut, Schlecht };

struct TErgebniszeile {
  Zeilenart art = Zeilenart::Normal;
  std::string text;
};

// "unendlich" for an infinite margin.
inline constexpr const char* UNENDLICH_TEXT = "unendlich";

// The crossovers and margins of the open loop, the verdict and the poles of the closed loop, and
// both one after the other.
std::vector<TErgebniszeile> OffenerKreisZeilen(const TStabilitaetsTest& t);
std::vector<TErgebniszeile> GeschlossenerKreisZeilen(const TStabilitaetsTest& t);
std::vector<TErgebniszeile> StabilitaetsZeilen(const TStabilitaetsTest& t);
std::vector<TErgebniszeile> KennwertZeilen(const TKennwertRechnung& k);

}  // namespace korvane
