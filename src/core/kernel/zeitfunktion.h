#pragma once
// The inverse transform of a partial fraction decomposition,
//
//   a(t) = Σ_k Σ_{l=1..m_k} Re[c_{k,l} e^{p_k t}] · t^(l−1)/(l−1)!
//
// (both members of a conjugate pair are in the pole list), evaluated on the time grid into the
// curve store, and its terms K·t^N·e^(αt)·sin(βt + φ) one by one.
//
// Overflow: an unstable loop over a long time range leaves the extended range (α·t > 11356).
// Every value stored here is finite: magnitudes beyond SAETTIGUNG are held at ±SAETTIGUNG, which
// the plots treat as far outside any field.

#include <array>

#include "core/kernel/kurvenspeicher.h"
#include "core/kernel/partialbruch.h"

namespace korvane {

// Values beyond this magnitude are stored as ±SAETTIGUNG.
inline constexpr long double SAETTIGUNG = 1e4000L;

// The limited exponential of the term displays: e^x for |x| < 16.09, else the value at the
// limit. (The curves themselves use the exact exponential.)
long double ex(long double x);

// One term of a time function: K · t^N · e^(alpha·t) · (sin(beta·t + phi) + sigma).
// A complex pair gives one term with K = 2|c| and its phase, sigma = 0; a real pole gives
// K = |c|, phi = 0 and sigma = the sign of its coefficient (+1, −1, or 0 for a zero coefficient).
struct TZeitterm {
  long double K = 0;      // amplitude, >= 0
  int N = 0;              // power of t, 0..21
  long double alpha = 0;  // real part of the pole, 1/sec
  long double beta = 0;   // |imaginary part| of the pole, >= 0
  long double phi = 0;    // phase, radians
  int sigma = 0;          // real pole: sign of the coefficient; complex pole: 0
  int pol = 0;            // distinct pole k of the decomposition
  int potenz = 0;         // power l of 1/(s − p)^l (N = l − 1)

  // Value at t, with e^(alpha·t) exact and the result saturated.
  long double Wert(long double t) const;
};

// The terms of a decomposition in display order: real poles of multiplicity 1, real poles of
// higher multiplicity, then poles with beta > 0 (one term per power, l from m down to 1; the lower
// member of a conjugate pair adds nothing of its own).
struct TZeitfunktion {
  int anzahl = 0;
  std::array<TZeitterm, PB_MAXWURZELN + 1> term_{};
  // Term j (1..anzahl).
  TZeitterm& term(int j) { return term_[j]; }
  const TZeitterm& term(int j) const { return term_[j]; }
};

TZeitfunktion Zeitterme(const TPartialbruchzerlegung& pbz);

// The time grid: n points from tmin to tmax (n >= 2; the data set keeps 51..701).
struct TZeitgitter {
  int n = 701;
  long double tmin = 0.0L;
  long double tmax = 50.0L;

  long double dt() const { return (tmax - tmin) / static_cast<long double>(n - 1); }
  long double t(int i) const { return tmin + static_cast<long double>(i - 1) * dt(); }
};

// Writes the grid into row 1 and a(t_i) into the row of time curve k, by recursive phasors (one
// complex multiplication per pole and step, exp/sin/cos twice per pole). A value below 1E−15
// times the summed magnitudes of its terms is cancellation noise and becomes exactly 0. Takes the
// values into the extremes `speicher.Zeitwerte`.
void ZeitverlaufBerechnen(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter, int k,
                          TKurvenSpeicher& speicher);

// The same for the hundreds of curves of a Monte-Carlo run, within 2E−13 of the curve's peak
// instead of to the last extended bit: in double precision, one phasor per conjugate pair, each
// point the phasor of its block of 64 points (from an extended recurrence) times a table of the
// powers of one step's factor (also from extended values), as long as the terms stay well
// inside the double range and their summed magnitudes are small enough next to the curve's peak
// that the rounding error stays below 2E−13 of it; otherwise, e.g. for clustered poles whose
// large terms cancel, the curve comes from ZeitverlaufBerechnen.
void ZeitverlaufSchnell(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter, int k,
                        TKurvenSpeicher& speicher);

// Writes every term of the decomposition as curves 2, 3, … (curve 1, the whole signal, is
// already in the store) and returns the number of curves (1 + number of terms). Takes the values
// into the extremes.
int TeilverlaeufeBerechnen(const TPartialbruchzerlegung& pbz, const TZeitgitter& gitter,
                           TKurvenSpeicher& speicher);

}  // namespace korvane
