#pragma once
// The catalogue of the 22 block types: names, formula lines, parameters with
// their defaults, the hint lines of the entry window, the type groups, and the
// rules an entered parameter value or a finished block must obey.
//
// The catalogue is built once on first use and is constant afterwards. Texts are
// UTF-8 (the formula lines use "·" and "²", the hints "Ü", "Ä", ...).

#include <array>
#include <string>
#include <vector>

#include "core/model/datensatz.h"

namespace korvane {

inline constexpr int TYPANZAHL = 22;              // block types 1..22
inline constexpr int HINWEISZEILEN = 6;           // hint lines 1..6 per type
inline constexpr int TYPGRUPPEN = 3;              // groups 1..3; only group 1 is ever offered
inline constexpr long double PRUEF_NULL = 1e-6L;  // "zero" of the parameter rules

// One catalogue entry.
struct Twahl_typ {
  std::string typ;   // display name, at most 10 single-byte characters
  std::string fkt1;  // numerator line of the formula; may be empty
  std::string fkt2;  // " G(s) = ..." line, holds the fraction bar of a quotient
  std::string fkt3;  // denominator line; may be empty
  int anzpar = 1;    // parameters in use, 1..MAXPAR

  // Parameter name j (1..15); empty above anzpar.
  const std::string& partext(int j) const { return partext_[j - 1]; }
  std::string& partext(int j) { return partext_[j - 1]; }
  // Default value of parameter j (1..15); 0 above anzpar.
  long double vorpar(int j) const { return vorpar_[j - 1]; }
  long double& vorpar(int j) { return vorpar_[j - 1]; }

  std::array<std::string, MAXPAR> partext_{};
  std::array<long double, MAXPAR> vorpar_{};
};

// Catalogue entry of type t (1..22).
const Twahl_typ& Katalogtyp(int t);
// True for a valid block type number 1..22.
inline bool GueltigerTyp(int t) {
  return t >= 1 && t <= TYPANZAHL;
}

// Hint line `zeile` (1..6) of type t; a blank line is 55 blanks, so drawn
// opaquely it erases the line that stood there before.
const std::string& Hinweiszeile(int zeile, int t);

// The types of group g (1..3) in the order the entry window offers them.
// Group 1 is {1, 7, 17, 18}; groups 2 and 3 are empty.
const std::vector<int>& Typgruppe(int g);

// ---- Parameter rules -------------------------------------------------------
// A check returns 0 when the value passes, else the code that selects its
// message: 1, 2, 3 (single values) or 11, 12, 13, 14 (whole block).

// Single-value check of parameter j of a block of type t (key t*100 + j).
// "Zero" is |x| < 1E-6 here.
int PruefeEinzelwert(int t, int j, long double x);
inline int PruefeEinzelwert(int schluessel, long double x) {
  return PruefeEinzelwert(schluessel / 100, schluessel % 100, x);
}

// Block check of a finished block (its typnr and par). "Zero" is |x| <= 1E-6.
// `letzterParameter` is the last parameter entered (0 = none): a GRAD 6 block
// reports the half it belongs to first, then looks at the other half too, so
// an all-zero numerator or denominator is refused whatever was entered last.
int PruefeBlock(const TTeilfunktion& block, int letzterParameter = 0);

// A value x for the variable parameter j of `block`: the single-value rule of
// j, then the block rule with x in place of parameter j. The block rules alone
// guard fixed values; without this a variable value could empty a whole block
// (GRAD 2 alpha with beta 0, PI b Kp with Ki 0, GRAD 6 b0 with b1..b6 0).
int PruefeVariablenwert(const TTeilfunktion& block, int j, long double x);

// The message line of a failed check for a block of type t; the parameter
// names of codes 11 and 12 are those of type t.
std::string PruefMeldungszeile(int code, int t);
// The text of the error box: an empty line, the message line, an empty line.
std::string PruefMeldung(int code, int t);

// 1E-6 as the messages write it: " 1.00000E-0006" (14 characters).
std::string EpsilonText();

}  // namespace korvane
