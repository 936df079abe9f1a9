#pragma once
// Characteristic values of a step response y(t), found on the analytic time function (the terms
// K·t^N/N!·e^(αt)·(sin(βt + φ) + σ) of the decomposition) rather than on a sampled curve:
//
//   - rise time: from the first time y reaches 10 % of the final value to the first time it
//     reaches 90 %;
//   - peak: the largest value of y/y∞ with its time, and the overshoot above the final value;
//   - settling time: the last time y leaves the band of ±2 % around the final value;
//   - undershoot: a response that starts the wrong way (a zero right of the axis) dips below 0
//     before it rises; its deepest value;
//   - a dip below 0 after a start the right way (a large overshoot swinging back).
//
// None of them rests on a sampling step. The decaying terms give analytic bounds: their summed
// envelopes bound |y/y∞ − 1| from any time on, and a bound of the slope settles every interval
// between two evaluations (nothing can happen inside it, or it is halved). The settling search
// starts where the envelopes have entered the band for good and walks back to the last
// excursion; crossings and extrema are refined by bisection to KENNWERT_GENAUIGKEIT relative in t.

#include <string>

#include "core/kernel/zeitfunktion.h"

namespace korvane {

inline constexpr long double KENNWERT_GENAUIGKEIT = 1e-12L;
inline constexpr long double EINSCHWINGBAND = 0.02L;

struct TSprungKennwerte {
  bool gueltig = false;
  std::string grund;  // why there are no values (German), when !gueltig
  long double endwert = 0.0L;
  long double t10 = 0.0L, t90 = 0.0L, anstiegszeit = 0.0L;
  bool ueberschwingen = false;  // y/y∞ exceeds 1 somewhere
  long double spitzenzeit = 0.0L, spitzenwert = 0.0L, ueberschwingenProzent = 0.0L;
  long double einschwingzeit = 0.0L;
  bool unterschwingen = false;  // the response starts the wrong way and dips below 0
  long double unterschwingzeit = 0.0L, unterschwingwert = 0.0L, unterschwingenProzent = 0.0L;
  bool unterNull = false;  // having started the right way, the response swings below 0
  long double unterNullZeit = 0.0L, unterNullWert = 0.0L, unterNullProzent = 0.0L;
};

// sin x and cos x in the extended format, to a few units of the last place for |x| below about
// 2.6e7 (beyond, the library's). The searches evaluate the sines of a long, lightly damped
// response at arguments βt + φ of thousands of radians: the library reduces every argument
// beyond π/4 with its general method for any magnitude, which alone took a quarter of the time.
// Here x is reduced by the nearest multiple n of π/2, taken in three parts (Cody and Waite: the
// first two carry 40 bits, so n times each is exact for |n| < 2^24, the third the remaining 64),
// and the reduced argument goes into the Taylor series.
void SinCosErweitert(long double x, long double& sn, long double& cs);

// e^x in the extended format, to a few units of the last place (beyond |x| = 11300 the
// library's): x is reduced by the nearest multiple k of ln 2 / 32, again in two parts, e^r goes
// into its series and 2^(k/32) comes from a table and the exponent. The library's routine took as long as everything else of the walk together.
long double ExpErweitert(long double x);

// Value and time derivative of the whole time function at t.
long double ZeitfunktionWert(const TZeitfunktion& y, long double t);
long double ZeitfunktionAbleitung(const TZeitfunktion& y, long double t);

// The values of step response y with final value `endwert` (not 0). Every term other than the
// constant must decay (α < 0); otherwise the result is not valid. `anfangsrichtung` is the sign
// with which the response leaves 0 (that of the high-frequency gain, the ratio of the leading
// coefficients; 0: unknown): opposite to the final value it starts the wrong way.
TSprungKennwerte SprungKennwerte(const TZeitfunktion& y, long double endwert,
                                 int anfangsrichtung = 0);

}  // namespace korvane
