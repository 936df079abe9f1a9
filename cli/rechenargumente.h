#pragma once
// Arguments and output shared by the calculating commands of korvane-cli (time, freq, pfd,
// roots and their German names).

#include <cstdio>
#include <string>
#include <vector>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane::cli {

// Exit status after a failed root search.
inline constexpr int STATUS_RECHNUNG = 3;

// The command line of a calculating command: the file, then switches.
struct Rechenaufruf {
  std::string datei;
  std::vector<std::string> schalter;  // every argument after the file
  std::string signal = "impulse";     // value of --input
  bool json = false;
  bool Hat(const std::string& name) const;
};

// Splits the arguments into the file and the switches of `erlaubt` (--input takes a value).
// An empty text on success, else the complaint.
std::string ZerlegeAufruf(const std::vector<std::string>& argumente,
                          const std::vector<std::string>& erlaubt, Rechenaufruf& aufruf);

// SIGNAL of --input: impulse, step, ramp, sine:A,OMEGA,PHI, general:z2,z1,z0,n2,n1,n0 (German
// names impuls, sprung, rampe, sinus:, allgemein: too). An empty text on success.
std::string LiesSignal(const std::string& text, Signalart& art, TEingangsbild& bild);

// Reads the data-set file into the session, messages to stderr; false when missing or damaged.
bool LiesDatensatz(const std::string& datei, Sitzung& s, Meldungen& m);

// A number with 20 significant digits, as CSV and JSON want it.
std::string Zahl(long double x);

// The warning the time plot shows when the time function lacks its Dirac or polynomial part.
void WarnungUnvollstaendig();

}  // namespace korvane::cli
