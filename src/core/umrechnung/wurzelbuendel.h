#pragma once
// Distinct roots with multiplicities from the roots the root finder hands back. Rounded
// coefficients split an m-fold root into a cluster about eps^(1/m) wide; the cluster's mean is
// right to the rounding itself. A cluster counts as one m-fold root when the polynomial's first
// m Taylor coefficients at its mean vanish to within the rounding of its coefficients (the
// bound polynomial), so the tolerance follows eps^(1/m) without a fixed radius. A cluster that
// takes in both members of a pair is a real root: a root never merges with its own conjugate.

#include <complex>

#include "core/kernel/nullstelle.h"
#include "core/umrechnung/bildfunktion.h"

namespace korvane {

// Roots 1..n of the real polynomial p (both members of every pair, as found). `schranke` holds
// for each coefficient a bound of its magnitude and of the magnitudes it was formed from (|p|
// for entered coefficients). Result: one entry per real root and per pair (IM > 0), in the order
// of the first member found.
TWurzeltabelle WurzelnBuendeln(const TWurzelFeld& Re, const TWurzelFeld& Im, int n,
                               const TKoeffPolynom& p, const TKoeffPolynom& schranke);

// Whether c is an m-fold root of p within the rounding `schranke` bounds (exposed for tests).
bool IstMehrfacheWurzel(const TKoeffPolynom& p, const TKoeffPolynom& schranke,
                        std::complex<long double> c, int m);

}  // namespace korvane
