#pragma once
// The Nichols diagram: magnitude in dB (upwards) over phase in degrees (to the right), with the
// critical point (−180°, 0 dB) marked. Field, text block and option panel as in the Nyquist plot,
// grid steps as in the Bode diagram.

#include "bilder/plots/bildkontext.h"
#include "bilder/plots/ebenenbild.h"
#include "bilder/plots/frequenzbild.h"
#include "bilder/plots/frequenzraster.h"

namespace korvane {

// Grid of one axis: the range (entered, or computed and widened when at most 0.001 wide), the
// step by the Bode tables, capped at MAX_RASTERLINIEN lines, and the first grid value.
TRaster NicholsBetragsRaster(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme);
TRaster NicholsPhasenRaster(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme);

// Draws curve `kurve` of the store into the Nichols diagram on screen, and the status text.
void NaechsterNicholsverlauf(TBildKontext& k, int kurve);

class Nicholsbild : public Frequenzbild {
 public:
  // Magnitude in dB and phase.
  bool Rechnen(TBildKontext& k) override;
  // The picture with curve 1.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
};

}  // namespace korvane
