#pragma once
// The closed loop from the open one, formed on the assembled polynomials in the kernel's
// 72-digit arithmetic: with G = Z/N and unity negative feedback
//
//   T = G / (1 + G) = Z / (N + Z),    S = 1 / (1 + G) = N / (N + Z).
//
// Nothing is cancelled: a root common to Z and N stays a root of N + Z and of the new numerator,
// and the partial fractions deal with it as with any image function. N + Z has the degree of the
// larger of Z and N unless their leading terms cancel, so the kernel's bounds hold as for G.

#include <string>

#include "core/kernel/polynom.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

class Meldungen;
struct TDatensatz;

enum class TKreisBefund {
  OK,
  Nullsumme,  // N + Z vanishes identically: G = −1, the loop has no characteristic polynomial
  NichtRealisierbar  // the leading terms cancel (G(∞) = −1): T and S would be improper
};

// The refusals' texts.
std::string KreisMeldungNullsumme();
std::string KreisMeldungNichtRealisierbar();

// Z/N of the function `k` from the open loop g; the open loop is handed back as it is.
TKreisBefund KreisSchliessen(const TUebertragungsfunktion& g, Kreisverhalten k,
                             TUebertragungsfunktion& f);

// The function under study of a data set: the assembled loop, closed as `k` asks when the data
// set describes a transfer function (an image function A(s) stays as it is). False when the
// closed loop had to be refused; the message is shown.
bool UntersuchteFunktionBilden(const TDatensatz& ds, Kreisverhalten k, TUebertragungsfunktion& f,
                               Meldungen& meldungen);

}  // namespace korvane
