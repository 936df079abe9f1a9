#pragma once
// The Nyquist plot: G(jω) as a curve in the complex plane, real part to the right, imaginary part
// upwards, the start of each curve (ω_min) marked. What it shares with the Nichols diagram is in
// ebenenbild.h.

#include <string>
#include <vector>

#include "bilder/plots/bildkontext.h"
#include "bilder/plots/ebenenbild.h"
#include "bilder/plots/frequenzbild.h"

namespace korvane {

// Grid step of the Nyquist plot in pixels: a tenth of the field.
inline constexpr int ORTS_RASTER_PIXEL = 45;

// The computed extremes of the Nyquist plot, widened to contain the origin.
TAchsenbereich MitUrsprung(const TExtremwerte& extreme);

// Pixel positions of the grid lines k·45 pixels from the axis at `achse` (which may lie far
// outside, also unrounded) that fall into lo..hi; the axis itself is not among them. The index
// range is computed directly, so an axis 1e11 pixels away costs nothing.
std::vector<int> Rasterpositionen(long double achse, int lo, int hi);

// Draws curve `kurve` of the store into the Nyquist plot on screen, and the status text.
void NaechsteOrtskurve(TBildKontext& k, int kurve);

class Ortskurvenbild : public Frequenzbild {
 public:
  // The real and imaginary parts.
  bool Rechnen(TBildKontext& k) override;
  // The picture with curve 1.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
};

}  // namespace korvane
