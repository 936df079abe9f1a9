#pragma once
// The data set: the loop's blocks, G(s)/A(s) mode, the variable parameter, the
// time and frequency ranges, caption and date stamp; and the operations that
// change it as a whole (reset, set block type, toggle variable parameter,
// damaged-file defaults).
//
// Index conventions live in the accessors: blocks 1..14, parameters 1..15,
// variable values 1..4.

#include <array>
#include <string>

#include "core/plattform/uhr.h"

namespace korvane {

inline constexpr int MAXPAR = 15;                        // parameters per block
inline constexpr int BLOCKTABELLE = 14;                  // entries of the block table
inline constexpr int KREISBLOECKE = 4;                   // blocks 1..4 form the loop
inline constexpr int VARWERTE = 4;                       // values of the variable parameter
inline constexpr int KENNUNGSLAENGE = 46;                // caption length after a save
inline constexpr int MIN_PUNKTE = 51, MAX_PUNKTE = 701;  // nzeit, nfreq
inline constexpr int MIN_FREQ_EXP = -9, MAX_FREQ_EXP = 12;

// What the caption edit shows when the data set has no caption yet.
inline constexpr const char* OHNE_BEZEICHNUNG = "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG";

// One block. typname and anzahl always belong to typnr (see SetzeTyp).
struct TTeilfunktion {
  std::string typname = "E I N S";
  int typnr = 1;   // 1..22
  int anzahl = 1;  // 1..15

  // Parameter j (1..15); entries above anzahl are carried along and stored.
  long double& par(int j) { return par_[j - 1]; }
  long double par(int j) const { return par_[j - 1]; }

  std::array<long double, MAXPAR> par_{1.0L};

  bool operator==(const TTeilfunktion&) const = default;
};

// The block table: entries 1..4 are the loop, 5..14 stay "E I N S".
using TBlocktabelle = std::array<TTeilfunktion, BLOCKTABELLE>;

struct TDatensatz {
  std::string kennung;  // caption, UTF-8; 46 characters after a save
  std::string datum;    // " dd.mm.yy_hh:nn", 15 characters
  bool uefkt = true;    // true: G(s) = G1..G4, false: A(s) = A1..A4

  TBlocktabelle teilfkt_{};
  // Block n (1..14).
  TTeilfunktion& teilfkt(int n) { return teilfkt_[n - 1]; }
  const TTeilfunktion& teilfkt(int n) const { return teilfkt_[n - 1]; }

  int varblock = 0;  // 0..4; 0 = no variable parameter
  int varpar = 0;    // 0..15; both 0 or both non-zero
  std::array<long double, VARWERTE> varwert_{0.1L, 0.3L, 0.5L, 1.0L};
  // Value k (1..4) of the variable parameter.
  long double& varwert(int k) { return varwert_[k - 1]; }
  long double varwert(int k) const { return varwert_[k - 1]; }

  int nzeit = 701;                        // 51..701 time points
  long double tmin = 0.0L, tmax = 50.0L;  // seconds, tmin < tmax
  int nfreq = 701;                        // 51..701 frequency points
  long double omin = 1e-3L, omax = 1e3L;  // 1/sec

  // Derived from omin/omax (BerechneFrequenzExponenten), never stored.
  int omin_exp = -3, omax_exp = 3, dekaden = 6;

  bool HatVariablenParameter() const { return varblock != 0 && varpar != 0; }
  // The variable parameter itself; only when HatVariablenParameter().
  long double& VariablerParameter() { return teilfkt(varblock).par(varpar); }

  bool operator==(const TDatensatz&) const = default;
};

// The four start values of the variable parameter.
inline constexpr std::array<long double, VARWERTE> VARVORGABE{0.1L, 0.3L, 0.5L, 1.0L};

// The 15-character date stamp: a blank, "dd.mm.yy", "_", "hh:nn".
std::string Datumsstempel(const Zeitpunkt& z);
inline std::string NeuerDatumsstempel(const Uhr& uhr) {
  return Datumsstempel(uhr.Jetzt());
}

// Makes block n type 1 with the catalogue's name, parameter count and defaults.
void SetzeEinsBlock(TTeilfunktion& block);

// Start-up defaults of every stored field; datum gets the stamp of `jetzt`.
void Startwerte(TDatensatz& ds, const Zeitpunkt& jetzt);

// Reset of the block table: varblock = varpar = 0, a new stamp into datum and
// all 14 entries type 1. uefkt, varwert, ranges and kennung stay. (Clearing the
// several-data-set list and the caption edit belong to the session / window.)
void Ruecksetzen(TDatensatz& ds, const Zeitpunkt& jetzt);

// Set block type t (1..22) for block n (1..4). A new type brings its default
// values for par[1..anzahl] (the rest keep theirs) and drops a variable
// parameter held by this block; the same type keeps every value.
void SetzeTyp(TDatensatz& ds, int n, int t);

// Fixed/variable button of parameter j of block n: marks it variable, moves the
// mark, or makes it fixed again; the variable values restart at VARVORGABE.
void UmschaltenVariabel(TDatensatz& ds, int n, int j);

// Defaults after a data-set file that could not be read to its end: blocks
// 1..4 type 1, no variable parameter, default ranges. kennung, datum, uefkt and
// varwert keep what was read before the failure; blocks 5..14 are untouched.
void DefektwerteSetzen(TDatensatz& ds);

// omin_exp, omax_exp and dekaden from omin/omax (log10, rounded half away
// from zero). omin/omax must be positive and finite.
void BerechneFrequenzExponenten(TDatensatz& ds);

// Sets the frequency range from two exponents as the range window does:
// equal exponents are widened by one on each side, reversed ones swapped,
// then omin = 10^omin_exp and omax = 10^omax_exp.
void SetzeFrequenzExponenten(TDatensatz& ds, int emin, int emax);

// Exactly 10^e for the exponents of the frequency range.
long double Zehnerpotenz(int e);

// Caption confirmed with Enter: a..z -> A..Z, ä ö ü -> Ä Ö Ü (nothing else,
// so ß keeps its length), then padded with "_" and cut to `laenge` characters.
std::string KennungNormalisieren(const std::string& text, int laenge = KENNUNGSLAENGE);
// Caption taken over at a save: unchanged case, padded with "_" and cut.
std::string KennungAuffuellen(const std::string& text, int laenge = KENNUNGSLAENGE);

}  // namespace korvane
