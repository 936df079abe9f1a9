#pragma once
// Polynomials with multi-precision coefficients and the assembly of the loop's
// numerator Z(s) and denominator N(s) from the four blocks of a data set.
//
// A working polynomial holds degree 26, not only the root finder's 22: four
// GRAD 6 blocks give degree 24 and an input signal adds up to 2 more. Such a
// product is formed correctly; the root finder then refuses it with a message.

#include <array>

#include "core/kernel/mpzahl.h"

namespace korvane {

class Meldungen;
struct TDatensatz;
struct TTeilfunktion;

inline constexpr int MP_POLY_GRAD = 26;  // highest degree a TPolynom can hold
inline constexpr int BLOCK_GRAD = 6;     // highest degree of one block's polynomial

// Coefficients k[0..26] of a polynomial, k[i] belongs to s^i.
struct TPolynom {
  std::array<TMPZahl, MP_POLY_GRAD + 1> k{};

  TMPZahl& operator[](int i) { return k[i]; }
  const TMPZahl& operator[](int i) const { return k[i]; }
  bool operator==(const TPolynom&) const = default;
};

// Numerator or denominator of one block, coefficients of s^0..s^6.
using TBlockPolynom = std::array<TMPZahl, BLOCK_GRAD + 1>;

// Numerators and denominators of blocks 1..4.
struct TBlockPolynome {
  std::array<TBlockPolynom, 4> zaehler_{};
  std::array<TBlockPolynom, 4> nenner_{};

  // Numerator of block b (1..4).
  TBlockPolynom& Zaehler(int b) { return zaehler_[b - 1]; }
  const TBlockPolynom& Zaehler(int b) const { return zaehler_[b - 1]; }
  // Denominator of block b (1..4).
  TBlockPolynom& Nenner(int b) { return nenner_[b - 1]; }
  const TBlockPolynom& Nenner(int b) const { return nenner_[b - 1]; }
};

// Z(s) and N(s) of the loop (or of A(s)).
struct TUebertragungsfunktion {
  TPolynom Z;
  TPolynom N;
};

// Degree: the highest i with |p[i]| > 10^-1000, 0 if there is none.
int MP_GRAD(const TPolynom& p);
// True when every coefficient is exactly zero (MP_GRAD cannot tell this from a constant).
bool MP_IST_NULL(const TPolynom& p);
// Copies a block polynomial into the low coefficients of a polynomial.
TPolynom AlsPolynom(const TBlockPolynom& b);
// kA * kB * A * B; products up to degree 26 are formed, higher terms are dropped.
TPolynom MP_POLYPRODUKT(const TMPZahl& kB, const TPolynom& B, const TMPZahl& kA, const TPolynom& A);

// The same, a product or sum beyond the kernel's range reported through `meldungen`.
TPolynom MP_POLYPRODUKT(const TMPZahl& kB, const TPolynom& B, const TMPZahl& kA, const TPolynom& A,
                        Meldungen& meldungen);

// Numerator and denominator of one block from its type number and parameters
// (unknown type numbers give 0/0 and are left to the zero-polynomial guard).
void BlockPolynomBilden(const TTeilfunktion& block, TBlockPolynom& zaehler, TBlockPolynom& nenner,
                        Meldungen& meldungen);
// The polynomials of blocks 1..4 of the data set.
TBlockPolynome BlockPolynomeBilden(const TDatensatz& ds, Meldungen& meldungen);
// Z = product of the four numerators, N = product of the four denominators.
TUebertragungsfunktion GesamtPolynomeBilden(const TBlockPolynome& bloecke);
// The same, a product or sum beyond the kernel's range reported through `meldungen`.
TUebertragungsfunktion GesamtPolynomeBilden(const TBlockPolynome& bloecke, Meldungen& meldungen);
// BlockPolynomeBilden followed by GesamtPolynomeBilden. Any message of the
// kernel on the way (a parameter or product beyond the range, a reciprocal of
// 0) makes both polynomials 0, which every calculation refuses.
TUebertragungsfunktion UebertragungsfunktionBilden(const TDatensatz& ds, Meldungen& meldungen);

}  // namespace korvane
