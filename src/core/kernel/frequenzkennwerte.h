#pragma once
// Frequency characteristics of a transfer function F = Z/N on the imaginary axis, exact from
// the polynomials: with x = ω², |F(jω)|² = P(x)/Q(x), P = |Z(jω)|², Q = |N(jω)|². The extremes
// of |F| are the positive real roots of P'Q − PQ', the crossings of a level c the positive real
// roots of P − c·Q; all are formed in the 72-digit numbers and solved by the program's own root
// finder, so nothing depends on a frequency grid.
//
//   resonance peak  M_r, ω_r: the largest interior maximum of |F|, when it rises above both ends
//                   (ω → 0 and ω → ∞); otherwise there is none.
//   bandwidth       ω_b: the smallest ω with |F(jω)| = |F(0)|/√2 (3 dB below); none when F(0)
//                   is 0 or infinite, or |F| never falls that far.
//   peak of |S|     M_s and its ω for S = N/(N + Z) of the loop: the largest value of |S| over
//                   0 ≤ ω ≤ ∞ (at ω = ∞ when |S| only approaches it).

#include <string>

#include "core/kernel/polynom.h"

namespace korvane {

class Meldungen;
class Zufall;

struct TSpitze {
  bool vorhanden = false;
  long double betrag = 0.0L;  // |F| at the peak (a factor)
  long double dezibel = 0.0L;
  long double omega = 0.0L;
  bool beiUnendlich = false;  // the largest value is the limit at ω → ∞
};

struct TFrequenzkennwerte {
  bool ok = false;  // false: a root search failed or a degree bound was exceeded (reported)
  TSpitze resonanz;
  bool bandbreiteVorhanden = false;
  long double bandbreite = 0.0L;
  TSpitze empfindlichkeit;  // M_s of the loop's sensitivity S; only with `mitS`
  bool mitS = false;
};

// Highest degree of P'Q − PQ' that the root finder takes: deg Z + deg N ≤ 22.
inline constexpr int FK_MAX_GRAD = 22;

// The message when Z and N are too large for the exact method.
std::string FrequenzkennwerteMeldungGrad();

// |F(jω)|² as P(ω²)/Q(ω²).
TPolynom BetragsquadratPolynom(const TPolynom& p);

// Resonance peak and bandwidth of F = f.Z/f.N; with `s` (the loop's S = N/(N + Z) as Z/N) also
// its peak M_s (pass nullptr without a loop).
TFrequenzkennwerte Frequenzkennwerte(const TUebertragungsfunktion& f,
                                     const TUebertragungsfunktion* s, Zufall& zufall,
                                     Meldungen& meldungen);

}  // namespace korvane
