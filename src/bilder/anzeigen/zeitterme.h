#pragma once
// The display of the time function a(t) as a sum of its terms K·t^N·e^(αt)·sin(βt + φ), one row
// per term in the order and colours of the partial curves, with a Dirac term for an A(s) whose
// numerator and denominator have the same degree. Reached from the time plot ("Teil-
// Funktionen"); a status-bar click goes back to it.

#include <string>

#include "bilder/plots/zeitverlauf.h"

namespace korvane {

// The two texts of one term row (at x 295 after the sign, and at x 421), the sign and whether
// the row is shown at all. `m` is the multiplicity of the term's pole. The amplitude is shown as
// K/N!, the factor the time function is evaluated with.
struct TTermzeile {
  bool sichtbar = true;
  std::string vorzeichen;
  std::string links;
  std::string rechts;
};
TTermzeile Termzeile(const TZeitterm& t, int m, const TPartialbruchzerlegung& pbz);

// Draws the display from the decomposition in `s.ergebnis` (`Ansicht` Zeitterme).
void ZeigeZeitterme(TBildKontext& k);

class Zeittermbild : public Zeitanzeige {
 public:
  // Computes the time response of the time plot again (same input, same result); false when the
  // calculation fails.
  bool Rechnen(TBildKontext& k) override;
  // Shows its terms (ZeigeZeitterme).
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
};

// The time calculation of the time plot the displays belong to (the input of
// `plot.Zeitverlauf_Art`).
bool ZeitanzeigeRechnen(TBildKontext& k);

}  // namespace korvane
