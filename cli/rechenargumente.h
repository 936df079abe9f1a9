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
  std::string montecarlo;             // value of --montecarlo (empty: none)
  std::string kreis;                  // value of --loop or --kreis (empty: the open loop)
  bool json = false;
  bool Hat(const std::string& name) const;
};

// Splits the arguments into the file and the switches of `erlaubt` (--input takes a value).
// An empty text on success, else the complaint.
std::string ZerlegeAufruf(const std::vector<std::string>& argumente,
                          const std::vector<std::string>& erlaubt, Rechenaufruf& aufruf);

// SIGNAL of --input: impulse, step, ramp, sine:A,OMEGA,PHI, general:z2,z1,z0,n2,n1,n0 (German
// names impuls, sprung, rampe, sinus:, allgemein: too). A sine or general input passes the checks
// of its input panel (OMEGA counts by its magnitude). An empty text on success, else the
// complaint or the panel's message.
std::string LiesSignal(const std::string& text, Signalart& art, TEingangsbild& bild);

// The comma-separated values of a sine or general input, each through the number check of the
// input panels (within +/- 1E10): an empty text on success (the values in `werte`), else the
// panel's message for the first value it refuses. The count is the caller's to check.
std::string SignalwertePruefen(const std::string& liste, std::vector<long double>& werte);

// N,TOL of --montecarlo: N one of the Monte-Carlo panel's counts (10 ... 500), TOL a relative
// tolerance 0 < TOL < 1 (0.05 for +/- 5 %). An empty text on success.
std::string LiesMonteCarlo(const std::string& text, int& anzahl, long double& toleranz);

// The switches that choose the function under study: --loop open|closed|sensitivity and its
// German twin --kreis offen|geschlossen|stoerung (both take every value).
inline const std::vector<std::string> KREIS_SCHALTER = {"--loop", "--kreis"};
// Usage line of the two switches for the help texts.
inline constexpr const char* KREIS_HILFE =
    "      --loop open|closed|sensitivity (auch --kreis offen|geschlossen|stoerung): der\n"
    "      offene Kreis G(s) (Vorgabe), das Fuehrungsverhalten T(s) = G(s)/(1 + G(s)) oder\n"
    "      das Stoerverhalten S(s) = 1/(1 + G(s)) des geschlossenen Kreises (nur mit G(s))";
// The value of --loop/--kreis; an empty text on success, else the complaint.
std::string LiesKreis(const std::string& text, Kreisverhalten& kreis);
// Applies --loop/--kreis of `aufruf` to the session whose data set has been read: the complaint
// when the value is unknown or the data set holds an image function A(s), else empty.
std::string KreisEinstellen(const Rechenaufruf& aufruf, Sitzung& s);

// Switches a session to a Monte-Carlo run of `anzahl` curves "mit Toleranz(en)".
void MonteCarloEinstellen(Sitzung& s, int anzahl, long double toleranz);

// The point-wise maximum and minimum of rows `zeilen(1..n)` at point i.
struct THuelle {
  long double oben, unten;
};
THuelle Huelle(const TKurvenSpeicher& k, int n, int i, int (*zeile)(int));

// Reads the data-set file into the session, messages to stderr; false when missing or damaged.
bool LiesDatensatz(const std::string& datei, Sitzung& s, Meldungen& m);

// A number with 20 significant digits, as CSV and JSON want it.
std::string Zahl(long double x);

// Appends x in the shortest text that reads back as the same double (Monte-Carlo output: hundreds
// of thousands of numbers, whose tolerances make digits beyond double precision meaningless).
void HaengeKurzeZahlAn(std::string& text, long double x);
// The same for long outputs (the 500 curves of a Monte-Carlo run come to some 7 MB): once the text
// holds kAusgabeStueck bytes it is written to standard output and emptied.
inline constexpr std::size_t kAusgabeStueck = 1 << 16;
void HaengeKurzeZahlAnUndGibAus(std::string& text, long double x);

// The warning the time plot shows when the time function lacks its Dirac or polynomial part.
void WarnungUnvollstaendig();

}  // namespace korvane::cli
