#pragma once
// Characteristic values of a step response y(t), found on the analytic time function (the terms
// K·t^N/N!·e^(αt)·(sin(βt + φ) + σ) of the decomposition) rather than on a sampled curve:
//
//   - rise time: from the first time y reaches 10 % of the final value to the first time it
//     reaches 90 %;
//   - peak: the largest value of y/y∞ with its time, and the overshoot above the final value;
//   - settling time: the last time y leaves the band of ±2 % around the final value;
//   - undershoot: the deepest value of y/y∞ below 0 (a loop with a zero right of the axis starts
//     the wrong way).
//
// Every level crossing and every extremum is bracketed on a scan of step 1/(20·|p|) for the
// fastest pole p and refined by bisection to KENNWERT_GENAUIGKEIT relative in t. The scan ends
// where the summed envelopes of all decaying terms fall below a thousandth of the band, so no
// later excursion can be missed. A crossing and its return inside one scan step (a twentieth of
// the fastest time constant) is not seen.

#include <string>

#include "core/kernel/zeitfunktion.h"

namespace korvane {

inline constexpr long double KENNWERT_GENAUIGKEIT = 1e-12L;
inline constexpr long double EINSCHWINGBAND = 0.02L;
// At most this many scan points; a very stiff loop gets a coarser scan.
inline constexpr int KENNWERT_MAX_PUNKTE = 400000;

struct TSprungKennwerte {
  bool gueltig = false;
  std::string grund;  // why there are no values (German), when !gueltig
  long double endwert = 0.0L;
  long double t10 = 0.0L, t90 = 0.0L, anstiegszeit = 0.0L;
  bool ueberschwingen = false;  // y/y∞ exceeds 1 somewhere
  long double spitzenzeit = 0.0L, spitzenwert = 0.0L, ueberschwingenProzent = 0.0L;
  long double einschwingzeit = 0.0L;
  bool unterschwingen = false;  // y/y∞ drops below 0 somewhere
  long double unterschwingzeit = 0.0L, unterschwingwert = 0.0L, unterschwingenProzent = 0.0L;
};

// Value and time derivative of the whole time function at t.
long double ZeitfunktionWert(const TZeitfunktion& y, long double t);
long double ZeitfunktionAbleitung(const TZeitfunktion& y, long double t);

// The values of step response y with final value `endwert` (not 0). Every term other than the
// constant must decay (α < 0); otherwise the result is not valid.
TSprungKennwerte SprungKennwerte(const TZeitfunktion& y, long double endwert);

}  // namespace korvane
