#pragma once
// The poles and residues of an image function that was entered as partial fractions or as a
// time function. Such an entry names every pole and the coefficient of every power itself, so
// the product form's poles and the partial fractions are taken from it as they stand: found
// again from the rounded sum form, a multiple pole would fall apart into a cluster of simple
// poles with huge, meaningless residues.

#include <array>
#include <complex>
#include <vector>

#include "core/umrechnung/bildfunktion.h"

namespace korvane {

inline constexpr int POL_MAXPOTENZ = 5;  // the highest power an entry row can name

struct TPolEintrag {
  long double Re = 0, Im = 0;  // Im > 0 stands for the pair Re ± j·Im
  // R[n], n = 1..5: the coefficient of 1/(s - p)^n at p = Re + j·Im (the conjugate pole has the
  // conjugate coefficient).
  std::array<std::complex<long double>, POL_MAXPOTENZ + 1> R{};
  // Sum of the magnitudes of everything added into R[n]: the scale of its rounding noise.
  std::array<long double, POL_MAXPOTENZ + 1> Betrag{};
  int Vielfachheit = 0;  // highest n with R[n] <> 0, set by PoltabelleBereinigen
};

struct TPoltabelle {
  std::vector<TPolEintrag> Pole;
};

// Adds R / (s - p)^n (and, for Im p <> 0, its conjugate). A pole equal to one already in the
// table up to the rounding of its entry joins it; p with Im < 0 is stored as its conjugate.
void PolHinzufuegen(TPoltabelle& t, std::complex<long double> p, int n,
                    std::complex<long double> R);

// Coefficients that are only the rounding left over from a cancellation become exact zeros;
// multiplicities follow; poles without any coefficient leave the table.
void PoltabelleBereinigen(TPoltabelle& t);

// Denominator degree: the multiplicity per real pole, twice it per pair.
int PoltabelleGrad(const TPoltabelle& t);

// The image function from the table: sum form (N monic), the poles as entered, the zeros of Z
// by the root finder, and the partial fractions straight from the table. A failed zero search
// shows its messages and leaves ProduktOK false with the sum form alone.
void BildfunktionAusPolen(const TPoltabelle& t, TBildfunktion& f, Zufall& zufall,
                          Meldungen& meldungen);

}  // namespace korvane
