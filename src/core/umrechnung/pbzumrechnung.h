#pragma once
// F(s) entered as a sum of up to 20 partial fractions, one per row, each of three types:
//   type 1: K / (s - alpha)^N
//   type 2: (K_real + j K_imag) / (s - alpha - j beta)^N + conjugate
//   type 3: (b1·s + b0) / (a2·s^2 + a1·s + a0)
// PbzUmrechnen adds them into one quotient Z/N and completes the other forms.

#include <array>

#include "core/umrechnung/bildfunktion.h"

namespace korvane {

inline constexpr int PBZ_ZEILEN = 20;

struct TPbzTabelle {
  // Wert[r][c]: KENNWERT c (1..5) of row r (1..20); index 0 unused.
  std::array<std::array<long double, 6>, PBZ_ZEILEN + 1> Wert{};
  // 0 = no type, 1..3.
  std::array<int, PBZ_ZEILEN + 1> Typ{};
};

// Columns a type uses (3, 5, 5; 0 for no type).
int PbzSpalten(int typ);

// Choosing a row's type: the cells show zeros, and the stored values follow them so that no
// hidden old value takes part in a conversion.
void PbzTypWaehlen(TPbzTabelle& t, int zeile, int typ);

// What the refresh of the grid does to the stores: type 1 clears columns 4 and 5; a type-2 row
// with beta < 0 becomes the same fraction with |beta| and the negated K_imag.
void PbzZeilenNormieren(TPbzTabelle& t);

// "UMRECHNEN UND ANZEIGEN". Questions answered Yes end with the cursor on the named cell, No
// ignores the row; errors end likewise. On success the table holds the rewritten rows (type 3
// split, merged, in pole order) and `f` all three forms. An empty table or a sum that cancels
// to 0 is refused with the numerator message.
TUmrechnungsErgebnis PbzUmrechnen(TPbzTabelle& t, TBildfunktion& f, Zufall& zufall,
                                  Meldungen& meldungen);

// Numerator and denominator of one type-1 or type-2 row.
void PbzZeilenbruch(const std::array<long double, 6>& w, int typ, TKoeffPolynom& ZR,
                    TKoeffPolynom& NR);

}  // namespace korvane
