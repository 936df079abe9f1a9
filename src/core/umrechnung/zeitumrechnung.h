#pragma once
// A time function f(t) entered as up to 20 summands, one per row:
//   type 1: KONST · t^N · e^(ALPHA·t) · sin(BETA·t + PHI°)
//   type 2: KONST · t^N · e^(ALPHA·t)
//   type 3: KONST · t^N
//   type 4: KONST
// ZeitUmrechnen transforms them into F(s) = Z/N (t^N·e^(a·t) -> N!/(s - a)^(N+1)) and completes
// the other forms.

#include <array>

#include "core/umrechnung/bildfunktion.h"

namespace korvane {

inline constexpr int ZEIT_ZEILEN = 20;

struct TZeitzeile {
  long double Konst = 0;
  int N = 0;  // 0..4
  long double Alpha = 0;
  long double Beta = 0;  // signed: sin(-b·t + phi) is as valid a summand as any
  long double Phi = 90;  // degrees
  int Typ = 0;           // 0 = no type, 1..4
};

struct TZeitTabelle {
  std::array<TZeitzeile, ZEIT_ZEILEN + 1> Zeile{};  // rows 1..20
};

// Columns a type uses (5, 3, 2, 1; 0 for no type).
int ZeitSpalten(int typ);

// Choosing a row's type: the cells show 0, 0, 0, 0, 90 and the stored values follow them.
void ZeitTypWaehlen(TZeitTabelle& t, int zeile, int typ);

// The normalisation by type done on every refresh of the grid (type 4: N, ALPHA, BETA := 0,
// PHI := 90; type 3: ALPHA, BETA := 0, PHI := 90; type 2: BETA := 0, PHI := 90).
void ZeitZeilenNormieren(TZeitTabelle& t);

// Image function of one summand of type 1, 2 or 3.
void ZeitSummandBild(const TZeitzeile& z, TKoeffPolynom& ZR, TKoeffPolynom& NR);

// "UMRECHNEN UND ANZEIGEN". A typed row with KONST = 0 asks whether to change it (Yes ends with
// the cursor on its KONST cell, No ignores it). On success the table holds the merged rows and
// `f` all three forms. An empty table or constants that cancel to 0 are refused with the
// numerator message.
TUmrechnungsErgebnis ZeitUmrechnen(TZeitTabelle& t, TBildfunktion& f, Zufall& zufall,
                                   Meldungen& meldungen);

}  // namespace korvane
