#pragma once
// The Bode diagram: magnitude (dB) and phase (degrees) over a logarithmic frequency axis in two
// stacked fields, exact or as the polygon of asymptotes.

#include <string>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/frequenzbild.h"
#include "bilder/plots/frequenzraster.h"
#include "bilder/plots/plotrahmen.h"

namespace korvane {

inline constexpr TPlotRahmen BETRAGSFELD{240, 70, 940, 320};
inline constexpr TPlotRahmen PHASENFELD{240, 350, 940, 570};

// Draws magnitude and phase of curve `kurve` into the existing picture, and the status text.
void NaechsterBodeverlauf(TBildKontext& k, int kurve);

// Option-panel states and captions of the Bode diagram.
void BodeKnoepfe(const Sitzung& s, bool polygonzug, TOptionsfeld& optionen);

// "  Polygonzug" / "Exakter Verlauf": switches the polygon approximation and redraws, when the
// picture has one curve and every root is real; otherwise the matching information box. Returns
// true when the picture was drawn anew.
bool BodePolygonUmschalten(TBildKontext& k);

std::string BodeUeberschrift(bool polygonzug, int punkte);
std::string BodeMonteCarloText(int anzahl, long double toleranzProzent);

// The Bode diagram as a picture.
class Bodebild : public Frequenzbild {
 public:
  // The curves: the frequency pipeline, exact or polygon as `plot.Polygonzug` says.
  bool Rechnen(TBildKontext& k) override;
  // The picture with its first curve, or all curves and envelopes during a Monte-Carlo run.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
};

}  // namespace korvane
