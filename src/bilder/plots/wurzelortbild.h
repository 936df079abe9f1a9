#pragma once
// The root locus "WURZELORTSKURVE": on the s-plane of the pole-zero plan the open-loop poles and
// zeros, one branch per closed-loop pole in its own colour with arrows towards growing parameter,
// the asymptotes from their centroid (gain locus), the breakaway points and axis crossings with
// their parameter values, and the closed-loop poles of the loop as entered.

#include <vector>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/pnplan.h"
#include "core/ablauf/ortsablesung.h"

namespace korvane {

// The section of the plane for a locus: every point it must show, laid out as the plan lays out
// its roots.
TPnAusschnitt WurzelortAusschnitt(const TWurzelort& ort);

// Colour of branch i (1..): the curve colours, then further distinct ones; black and white in the
// black-and-white scheme.
Farbe Astfarbe(const TFarbschema& farben, int i);

// The point of the s-plane under pixel (x, y) of the locus's field; false outside the field.
bool WurzelortPunkt(const TPlotZustand& plot, int x, int y, TKomplex& s);

// A cursor read-out on the locus: the branch point marked with a small circle, the point with its
// value, D and ω0 in the cursor strip, all closed-loop poles at that value in the strip above it.
void ZeichneOrtsablesung(Leinwand& lw, const TFarbschema& farben, const TPlotZustand& plot,
                         const TWurzelort& ort, const TOrtsablesung& a);

class Wurzelortbild : public Bild {
 public:
  // The locus of the session (gain, or the chosen parameter).
  bool Rechnen(TBildKontext& k) override;
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
  TAuftrag Statusleiste(TBildKontext& k) override;
};

}  // namespace korvane
