#pragma once
// Partial fraction decomposition of an image function A(s) = K_Z·Z(s) / (K_N·N(s)) from the
// roots of its numerator and denominator:
//
//   A(s) = Σ_k Σ_{l=1..m_k} c_{k,l} / (s − p_k)^l
//
// Only the part with poles is decomposed; a constant or polynomial part (numerator degree at
// least the denominator degree) is the caller's business. Everything here is extended arithmetic.
//
// Calling order: roots of numerator and denominator, grouping of the poles, PolNullKuerzen,
// Partialbruchzerlegung.

#include <array>
#include <complex>

namespace korvane {

// Largest root count and multiplicity: roots 1..22. A pole at s = 0 is split off by the root
// finder without a multiplicity limit, so the coefficient table takes powers 1..22 as well.
inline constexpr int PB_MAXWURZELN = 22;

// A flat list of roots (as the root finder returns them), roots at 1..n, index 0 unused.
struct TWurzelliste {
  int n = 0;
  std::array<long double, PB_MAXWURZELN + 1> Re_{}, Im_{};

  long double& Re(int i) { return Re_[i]; }
  long double Re(int i) const { return Re_[i]; }
  long double& Im(int i) { return Im_[i]; }
  long double Im(int i) const { return Im_[i]; }
};

// Distinct poles 1..d with their multiplicities and the coefficients of the powers 1..m of each.
struct TPartialbruchzerlegung {
  int d = 0;
  std::array<long double, PB_MAXWURZELN + 1> Re_{}, Im_{};
  std::array<int, PB_MAXWURZELN + 1> Vielfachheit_{};
  // [k][l]: pole k, power l (the term c / (s − p_k)^l).
  std::array<std::array<long double, PB_MAXWURZELN + 1>, PB_MAXWURZELN + 1> KoeffRe_{}, KoeffIm_{};

  long double& Re(int k) { return Re_[k]; }
  long double Re(int k) const { return Re_[k]; }
  long double& Im(int k) { return Im_[k]; }
  long double Im(int k) const { return Im_[k]; }
  int& Vielfachheit(int k) { return Vielfachheit_[k]; }
  int Vielfachheit(int k) const { return Vielfachheit_[k]; }
  long double& KoeffRe(int k, int l) { return KoeffRe_[k][l]; }
  long double KoeffRe(int k, int l) const { return KoeffRe_[k][l]; }
  long double& KoeffIm(int k, int l) { return KoeffIm_[k][l]; }
  long double KoeffIm(int k, int l) const { return KoeffIm_[k][l]; }
  std::complex<long double> Pol(int k) const { return {Re_[k], Im_[k]}; }
  std::complex<long double> Koeff(int k, int l) const { return {KoeffRe_[k][l], KoeffIm_[k][l]}; }
  // Sum of the multiplicities (the denominator degree after cancellation).
  int Polzahl() const;
};

// Whether zero a counts as equal to pole b. Above magnitude 1 this is the classic test
// |a − b|² / (|b|² + 1) < 1E−12; below it the test becomes relative to the larger magnitude
// (|a − b|² < 1E−12·max(|a|², |b|²)), so that two distinct roots of a slow system, say −1E−7 and
// −2E−7, are never taken for one. Exactly equal values are always equal (also at 0).
bool WurzelnGleich(long double aRe, long double aIm, long double bRe, long double bIm);

// Cancels each zero against the first still unpaired equal pole occurrence, removes the pairs
// and regroups what remains of the poles (the poles' Re/Im/Vielfachheit/d of `pbz`; the
// coefficients are not touched). Zeros keep their order.
void PolNullKuerzen(TWurzelliste& nullstellen, TPartialbruchzerlegung& pole);

// Fills the coefficients for k = 1..d, l = 1..m_k from the zeros (after cancellation), the grouped
// poles and the leading coefficients K_Z, K_N, by the Taylor recursion of ln((s − p)^m·A(s)).
// Afterwards every real or imaginary part below 1E−15 times the largest coefficient magnitude
// of this decomposition is set to exactly 0, so exact zeros (the real parts of 1/(s² + 1))
// come out exact, while a slow, low-gain system keeps its small coefficients.
void Partialbruchzerlegung(const TWurzelliste& nullstellen, long double K_Z, long double K_N,
                           TPartialbruchzerlegung& pbz);

}  // namespace korvane
