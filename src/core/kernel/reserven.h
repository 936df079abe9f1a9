#pragma once
// Stability margins of an open loop G(s) = K_Z·Π(s − z_i) / (K_N·Π(s − p_k)), taken from its
// roots rather than from a plotted curve:
//
//   - gain crossovers, |G(jω)| = 1, each with its phase margin 180° + arg G(jω) (into −180..180);
//     when |G| = 1 at every ω (an all-pass alone) only the points where G = −1;
//   - phase crossovers, arg G(jω) = −180° − k·360° for any integer k, each with its gain margin
//     −20·log10|G(jω)| in dB;
//   - the delay margin, the smallest dead time that would shift a gain crossover onto −180°.
//
// The phase is unwrapped: the continuous sum of the root angles (a root right of the axis turns
// through π without a jump), so −200° stays −200° and is not read as +160°. Crossovers are
// bracketed on a logarithmic scan of SCAN_PRO_DEKADE points per decade over the decades of the
// roots (plus three on each side and the asymptotic crossings), with extra points beside every
// lightly damped root, and refined by bisection to RESERVE_GENAUIGKEIT relative in ω.
//
// Limits: two crossovers closer than the scan step (about 1.2 % in ω) away from any root are seen
// as none; a phase that only touches −180° without crossing it is no crossover (the margin stays
// infinite); a root on the imaginary axis makes the phase jump by 180°, which is not a crossover.

#include <vector>

#include "core/kernel/frequenzgang.h"

namespace korvane {

inline constexpr int SCAN_PRO_DEKADE = 200;
inline constexpr long double RESERVE_GENAUIGKEIT = 1e-12L;
// |log10 |G|| at every scan point up to this: |G| = 1 at every ω (an all-pass alone).
inline constexpr long double KONSTANT_EINS_LOG10 = 1e-12L;
// A phase margin up to this many degrees is rounding of a crossover on −180° and counts as 0.
inline constexpr long double PHASENRESERVE_RUNDUNG = 1e-9L;
// Likewise a gain margin up to this many dB at a phase crossover on |G| = 1.
inline constexpr long double AMPLITUDENRESERVE_RUNDUNG = 1e-9L;

// |G(jω)| as log10 and the unwrapped phase in degrees.
struct TLogFrequenzgang {
  long double log10Betrag = 0.0L;
  long double phaseGrad = 0.0L;
};
TLogFrequenzgang FrequenzgangUnwrapped(const TWurzelform& g, long double omega);

struct TDurchtritt {
  long double omega = 0.0L;
  long double betragDb = 0.0L;   // 20·log10|G(jω)|
  long double phaseGrad = 0.0L;  // phase on the branch of the Bode and Nichols pictures
  long double reserve = 0.0L;    // phase margin in degrees, or gain margin in dB
};

struct TReserven {
  std::vector<TDurchtritt> amplitudendurchtritte;  // |G| = 1, reserve = phase margin
  // |G| = 1 at every ω: the gain crossovers are only the points where G = −1.
  bool betragKonstantEins = false;
  std::vector<TDurchtritt> phasendurchtritte;  // phase = −180° mod 360°, reserve = gain margin
  // The margins that matter: the smallest phase margin, the gain margin of smallest magnitude,
  // the smallest delay margin. Valid only where the flags say so; otherwise infinite.
  bool phasenreserveEndlich = false;
  long double phasenreserve = 0.0L;
  long double omegaPhasenreserve = 0.0L;
  bool amplitudenreserveEndlich = false;
  long double amplitudenreserveDb = 0.0L;
  long double omegaAmplitudenreserve = 0.0L;
  bool totzeitreserveEndlich = false;
  long double totzeitreserve = 0.0L;
  // The scanned ω range.
  long double omegaMin = 0.0L;
  long double omegaMax = 0.0L;
};

// Every crossover of g in increasing ω, with the summary margins.
TReserven StabilitaetsReserven(const TWurzelform& g);

// A phase margin with the rounding of a crossover on −180° taken to 0.
long double PhasenreserveGerundet(long double grad);

// A gain margin in dB as the factor by which the gain may grow.
long double Faktor(long double db);

// A phase in degrees folded into (−180, 180].
long double WinkelNormiert(long double grad);

}  // namespace korvane
