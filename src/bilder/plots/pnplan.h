#pragma once
// The plan of poles and zeros: the roots of G(s) in the s-plane (s = sigma + j omega) on a square
// field with a uniform grid, rays of constant damping and circles around the origin, one plan per
// value of the variable parameter.

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/plotrahmen.h"

namespace korvane {

inline constexpr TPlotRahmen PNFELD{475, 105, 895, 525};
// One grid step of the plan in pixels: a twelfth of the field.
inline constexpr int PN_RASTER_PIXEL = 35;

// The section of the s-plane a picture shows and its grid spacing.
struct TPnAusschnitt {
  long double sigmaMin = 0.0L, sigmaMax = 0.0L;
  long double omegaMin = 0.0L, omegaMax = 0.0L;
  long double raster = 0.0L;    // spacing of the grid lines, in 1/s
  long double programm = 0.0L;  // the program's spacing for a filled picture
  bool vorgegeben = false;      // the entered spacing was used
};

// The section for the roots of all plans: square, symmetric about the real axis, the imaginary
// axis always inside, twelve grid steps wide. With `vorgegeben` the section is scaled to the
// entered spacing; a spacing that is not a positive number, or one that would make the section
// collapse or overflow, is not taken (the program's spacing is used instead).
TPnAusschnitt PnAusschnitt(const TPnPlanDaten& daten, bool vorgegeben, long double raster);

// The symbols of a zero (nested squares) and a pole (crossed lines) of multiplicity 1..5 at
// (x, y) in the current pen. Higher multiplicities get the 5-fold symbol; the caller writes the
// number beside it.
void Nullstellenmarke(Leinwand& lw, int x, int y, int vielfachheit);
void Polstellenmarke(Leinwand& lw, int x, int y, int vielfachheit);

// The s-plane on PNFELD for the section in the context's `plot.Bereich`: the frame, the note on
// the grid spacing `raster`, the axes, the grid, the damping rays and circles with their labels.
// The root locus draws on the same plane.
void ZeichneSEbene(TBildKontext& k, long double raster);

// Draws the roots and texts of plan `kurve` into the picture on screen, with its status text.
void NaechsterPNPlan(TBildKontext& k, int kurve);

// Option panel of the plan: set directly by the number of plans.
void PnKnoepfe(const Sitzung& s, TOptionsfeld& optionen);

class PnPlanbild : public Bild {
 public:
  // The roots of every plan.
  bool Rechnen(TBildKontext& k) override;
  // The section for all plans and the picture with plan 1.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
  // After the last plan only "Var. Parameter " becomes usable; the plan has no cursors.
  TAuftrag Statusleiste(TBildKontext& k) override;
};

}  // namespace korvane
