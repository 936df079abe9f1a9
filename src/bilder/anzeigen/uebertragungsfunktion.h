#pragma once
// The display of G(s) (or A(s)) in sum form (the coefficients of numerator and denominator) and in
// product form (the constants and the zeros and poles, a conjugate pair on one row, poles in the
// stable colour or in red). Shown over the Bode, Nyquist, Nichols and pole-zero pictures without
// changing `Ansicht`: the next status-bar click draws that picture again.

#include <string>

#include "bilder/plots/bild.h"

namespace korvane {

// A coefficient of the sum form: "+" and "%.10e" for a positive value, "%.10e" for a negative one,
// "   0.0000" for 0.
std::string Summenkoeffizient(long double c);

class Uebertragungsbild : public Bild {
 public:
  // The frequency calculation, which finds the roots; false, with the picture on screen left as
  // it was, when it fails.
  bool Rechnen(TBildKontext& k) override;
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
  // The display has no option buttons.
  TAuftrag Knopf(TBildKontext&, int) override { return TAuftrag::Nichts(); }
};

}  // namespace korvane
