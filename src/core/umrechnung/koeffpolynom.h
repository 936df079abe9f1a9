#pragma once
// Real polynomials with extended coefficients, the working type of every conversion in the
// conversion tools. Only degrees 0..20 are entered or shown; 21 and 22 are headroom for the
// intermediate products, and nothing here ever writes past index 22.

#include <array>

#include "core/kernel/polynom.h"

namespace korvane {

inline constexpr int KOEFF_MAX = 22;        // highest index of a TKoeffPolynom
inline constexpr int UMRECHNUNG_GRAD = 20;  // highest degree a user may enter or obtain

// Coefficient i belongs to s^i.
using TKoeffPolynom = std::array<long double, KOEFF_MAX + 1>;

inline constexpr TKoeffPolynom NullPolynom{};

// A coefficient not above this magnitude counts as zero for the degree; also the lower bound of
// |Q| in the product form.
inline constexpr long double EPS_KOEFF = 1e-100L;

// A sum that comes out below this fraction of the magnitudes it was formed from is only the
// rounding of its terms (80-bit numbers carry about 19 digits, the entries 18) and counts as 0.
inline constexpr long double AUSLOESCHUNG = 1e-16L;

// The constant polynomial c.
TKoeffPolynom Konstante(long double c);

// Highest i with |P[i]| > EPS_KOEFF; 0 when there is none.
int PolyGrad(const TKoeffPolynom& P);

// True when no coefficient exceeds EPS_KOEFF (the zero polynomial for every purpose here).
bool PolyIstNull(const TKoeffPolynom& P);

// P·Q. Callers keep PolyGrad(P) + PolyGrad(Q) <= 22; a term beyond index 22 would be a caller's
// fault and is dropped rather than written out of bounds (checked by assert in debug builds).
TKoeffPolynom PolyProdukt(const TKoeffPolynom& P, const TKoeffPolynom& Q);

// P + Q.
TKoeffPolynom PolySumme(const TKoeffPolynom& P, const TKoeffPolynom& Q);

// P^n, n >= 0 (P^0 = 1), under the same degree rule as PolyProdukt.
TKoeffPolynom PolyPotenz(const TKoeffPolynom& P, int n);

// s - a.
TKoeffPolynom Linearfaktor(long double a);
// (s - re)^2 + im^2 = s^2 - 2·re·s + re^2 + im^2, the factor of the pair re ± j·im.
TKoeffPolynom Quadratfaktor(long double re, long double im);

// Multi-precision copy of coefficients 0..22 for the root finder (MP_AUS_EXTENDED of each).
TPolynom AlsMPPolynom(const TKoeffPolynom& P);

}  // namespace korvane
