#pragma once
// The display of the partial-fraction decomposition of A(s): the constant term, then cells of
// coefficient over (s − p)^n, five to a row, for the simple real poles, the multiple real poles
// and the complex pairs (two conjugate fractions side by side), each in the colour of its
// partial curve. Reached from the time plot ("Part.-Bruch-Zerleg."); a status-bar click goes
// back to it.

#include <string>

#include "bilder/plots/zeitverlauf.h"

namespace korvane {

// Denominator text of a real pole a: "( s -" a " )", "( s +" |a| " )" or "(       s       )".
std::string ReellerNenner(long double a);

// Draws the display from the decomposition in `s.ergebnis` (`Ansicht` Partialbrueche).
void ZeigePartialbrueche(TBildKontext& k);

class Partialbruchbild : public Zeitanzeige {
 public:
  // Computes the time response of the time plot again; false when the calculation fails.
  bool Rechnen(TBildKontext& k) override;
  // Shows its decomposition (ZeigePartialbrueche).
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
};

}  // namespace korvane
