#pragma once
// Frequency response G(jω) from the zeros, poles and leading coefficients of G(s), exact or as
// the polygon of asymptotes, and a whole frequency curve into the curve store.

#include <vector>

#include "core/kernel/kurvenspeicher.h"
#include "core/kernel/partialbruch.h"

namespace korvane {

// G(s) = K_Z·Π(s − z_i) / (K_N·Π(s − p_k)), roots as found (not grouped).
struct TWurzelform {
  TWurzelliste nullstellen;
  TWurzelliste pole;
  long double K_Z = 1.0L;
  long double K_N = 1.0L;
};

// Magnitude in dB and phase in degrees.
struct TBetragPhase {
  long double M = 0.0L;
  long double phi = 0.0L;
};

// Magnitude bounds of the exact form: ±5000 dB (|G| = 10^±250).
inline constexpr long double MAX_DB = 5000.0L;

// Exact |G(jω)| and arg G(jω). The magnitude is a sum of logarithms, so no gain is clamped and
// the signs of K_Z and K_N always reach the phase. A root with |Re| < 1E−6 is moved to
// Re = ±1E−6 for the arctangent (keeping its side of the axis; −1E−6 for Re = 0), a root at the
// origin adds ±90°.
TBetragPhase FrequenzgangExakt(const TWurzelform& g, long double omega);

// The same evaluation prepared once for many frequencies, as a curve needs it: the gains and
// the root shifts are taken once, and per point there is one logarithm and one arctangent in
// double precision instead of one extended arctangent per root. Agrees with FrequenzgangExakt
// within 1E−12 dB and 1E−10 degrees (the phase is the same sum of per-root terms, not reduced
// modulo 360°).
class TFrequenzgangRechner {
 public:
  explicit TFrequenzgangRechner(const TWurzelform& g);
  TBetragPhase Exakt(long double omega) const;

  // The same for the ascending frequencies omega[0..n−1], which lie within [omegaMin, omegaMax]:
  // the roots off the imaginary axis are multiplied up as complex numbers in double precision,
  // unnormalised, so that one product gives the magnitude and the phase of all of them (each
  // factor still has a positive real part, so the turns are counted as in Exakt). Where the
  // bounds of the roots do not keep every partial product well inside the double range, the
  // points go through Exakt. Agrees with Exakt within 1E−13 dB and 1E−11 degrees.
  void Kurve(const long double* omega, int n, long double omegaMin, long double omegaMax,
             long double* betrag, long double* phase) const;

 private:
  struct Wurzel {
    long double re2;  // Re², for the magnitude
    long double im;
    long double kehrwert;  // ±1/|Re| after the shift, for the phase term
    bool winkel;           // false for a root at the origin (constant ±90°)
  };
  // A root with |Re| ≥ 1E−6 for the double product: the factor (a, v·(ω − im)), im split into
  // two doubles so that ω − im keeps its relative precision next to a resonance. A root at the
  // origin (`nurBetrag`) only gives its squared magnitude (ω − im)².
  struct Faktor {
    double a;
    double imHoch, imTief;
    double v;
    bool pol;
    bool nurBetrag;
  };
  std::vector<Wurzel> nullstellen_, pole_;
  std::vector<Faktor> faktoren_;
  std::vector<Wurzel> sonderNullstellen_, sonderPole_;  // moved for the phase
  long double betrag0_ = 0.0L;                          // dB of the gains
  long double phase0_ = 0.0L;                           // radians: roots at the origin and the sign
};

// Asymptotic approximation, meant for real roots: corner frequencies |Re|, ±20 dB per decade
// above them, phase ramps of ±90° over two decades around them.
TBetragPhase FrequenzgangPolygon(const TWurzelform& g, long double omega);

// The frequency grid: `anzahl` points from `omin` over `dekaden` decades, each the previous times
// h = 10^(dekaden/(anzahl − 1)). With `inHertz` the grid values are frequencies f and the
// evaluation uses ω = 2πf.
struct TFrequenzgitter {
  int anzahl = 701;
  long double omin = 1e-3L;
  int dekaden = 6;
  bool inHertz = false;
};

// Evaluates curve k on the grid: row 1 the grid values, rows 2k and 2k+1 magnitude (dB) and phase
// (degrees), or with !inDezibel the real and imaginary part. Takes the values into the extremes
// `Betrag` (rows 2k) and `Phase` (rows 2k+1).
void FrequenzgangKurve(const TWurzelform& g, const TFrequenzgitter& gitter, int k, bool inDezibel,
                       bool polygonzug, TKurvenSpeicher& speicher);

// The same with the extremes kept by the caller and row 1 written only `mitAbszisse`, so that
// several curves can be evaluated side by side into their own rows.
void FrequenzgangKurve(const TWurzelform& g, const TFrequenzgitter& gitter, int k, bool inDezibel,
                       bool polygonzug, TKurvenSpeicher& speicher, TExtremwerte& betrag,
                       TExtremwerte& phase, bool mitAbszisse);

}  // namespace korvane
