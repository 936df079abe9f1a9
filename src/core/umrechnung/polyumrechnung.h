#pragma once
// One real polynomial of degree <= 20 in sum form A[0] + A[1]·s + ... + A[20]·s^20 or in product
// form Q·Π (s - so[i])^VIELFACH[i], a root with IM <> 0 standing for the pair RE ± j·IM; and the
// conversion between the two.

#include <array>
#include <cstdint>
#include <string>

#include "core/kernel/nullstelle.h"
#include "core/umrechnung/koeffpolynom.h"

namespace korvane {

class Meldungen;
class Zufall;

inline constexpr int POLY_WURZELN = 20;  // root entries 1..20 of the product form

struct TPolyZustand {
  TKoeffPolynom SumForm = Konstante(1);  // A[0..20]; 21 and 22 stay 0
  long double Q = 1;
  TWurzelFeld WurzelRe{};  // entries 1..20
  TWurzelFeld WurzelIm{};
  std::array<std::uint8_t, MAX_NULLSTELLEN + 1> Vielfach{};  // 0..5; 0 = entry ignored
};

// Degree of the product form: VIELFACH per real root, 2·VIELFACH per pair.
int PolyProduktGrad(const TPolyZustand& p);

// Degree shown under the sum form (PolyGrad of A, so the display and the conversion agree).
int PolySummenGrad(const TPolyZustand& p);

// Sum form -> product form by the root finder. An all-zero sum form is taken as 1. Q becomes
// the leading coefficient and the distinct roots are listed in the root finder's order, each
// pair once with its positive imaginary part. On failure the box is shown and the product form
// is left at Q = 1 without roots; the result is false.
bool PolySummeZuProdukt(TPolyZustand& p, Zufall& zufall, Meldungen& meldungen);

// Product form -> sum form. A total degree above 20 is refused with an error box and leaves the
// sum form unchanged (false).
bool PolyProduktZuSumme(TPolyZustand& p, Meldungen& meldungen);

// The refusal of a product form above degree 20.
std::string PolyGradZuGrossMeldung(int grad);

// Texts of the polynomial grids.
std::string SummenzellePoly(long double a);   // " +1.5000000000000E+000", "  0.000000000000"
std::string ProduktzellePoly(long double x);  // " -2.0000000E+000", "  0.000000"
std::string ImagzellePoly(long double im);    // " 2.0000000E+000" of |im|, " 0.000000"
// " POLYNOMGRAD N =  2" style line under the grids.
std::string PolynomgradText(int n);

}  // namespace korvane
