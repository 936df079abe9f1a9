#pragma once
// The stability test of the loop G(s) of a data set: the margins of the open loop from its exact
// roots (kernel/reserven.h) and the verdict on the closed loop from the roots of N(s) + Z(s),
// found by the program's own root finder.

#include <string>

#include "core/kernel/nullstelle.h"
#include "core/kernel/reserven.h"

namespace korvane {

class Meldungen;
class Zufall;
struct TDatensatz;

// Why the test refuses a data set (the texts of the information box).
std::string StabilitaetsVerbotAs();
std::string StabilitaetsVerbotVariation();

struct TStabilitaetsTest {
  bool ok = false;  // false: refused or a root search failed (already reported)
  TWurzelform offen;
  TReserven reserven;
  // Closed loop: roots of N + Z (1 + G = 0).
  TNullstellenErgebnis geschlossen;
  int rechtePole = 0;   // roots with Re > 0
  int achsenPole = 0;   // roots on the imaginary axis (|Re| ≤ 1e-12·max(1, |s|))
  bool stabil = false;  // every root strictly left of the axis
  // Open loop: poles with Re > 0 (P of the Nyquist criterion). With P > 0 the sign of a margin
  // says nothing about stability.
  int offeneRechtePole = 0;
  // Counterclockwise turns of G(jω), −∞ < ω < ∞, around −1: P − Z by the Nyquist criterion
  // (Z = `rechtePole`); valid only without closed-loop poles on the axis.
  int nyquistUmlaeufe = 0;
  // Why there is no delay margin (unstable closed loop) or why it is 0 (closed loop on the
  // boundary); empty otherwise.
  std::string totzeitGrund;
};

// A root counts as on the imaginary axis within this relative distance.
inline constexpr long double ACHSEN_TOLERANZ = 1e-12L;

// Runs the test for the data set as it stands. Refuses an image function A(s) and a variable
// parameter with an information box.
TStabilitaetsTest StabilitaetsTest(const TDatensatz& ds, Zufall& zufall, Meldungen& meldungen);

}  // namespace korvane
