#pragma once
// The Nyquist plot: G(jω) as a curve in the complex plane, real part to the right, imaginary part
// upwards, the start of each curve (ω_min) marked. Also the parts the Nichols diagram shares with
// it: the field, the text block on the left, the axis arrows and the option panel.

#include <string>
#include <vector>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/plotrahmen.h"

namespace korvane {

inline constexpr TPlotRahmen EBENENFELD{490, 90, 940, 540};
// Grid step of the Nyquist plot in pixels: a tenth of the field.
inline constexpr int ORTS_RASTER_PIXEL = 45;

// Range of one axis: the entered one when its flag is set, else the computed extremes, where a
// span of at most 0.001 is widened by 1 on each side. An entered range that is empty or not
// finite is widened the same way, so that the mapping stays defined.
struct TAchsenbereich {
  long double min = 0.0L, max = 1.0L;
};
TAchsenbereich Achsenbereich(const TBereichsvorgabe& vorgabe, long double min, long double max);

// The computed extremes of the Nyquist plot, widened to contain the origin.
TAchsenbereich MitUrsprung(const TExtremwerte& extreme);

// Pixel positions of the grid lines k·45 pixels from the axis at `achse` (which may lie far
// outside, also unrounded) that fall into lo..hi; the axis itself is not among them. The index
// range is computed directly, so an axis 1e11 pixels away costs nothing.
std::vector<int> Rasterpositionen(long double achse, int lo, int hi);

// The text block on the left shared with the Nichols diagram: start-marker note with its sample
// markers, the two grid-spacing lines (texts at y 290, 310, 350, 370) and the frequency range.
void ZeichneFrequenzTextblock(TBildKontext& k, const std::string& abstand1,
                              const std::string& wert1, const std::string& abstand2,
                              const std::string& wert2);

// Ordinate title at (x, 189) with the upward arrow at x 430; abscissa title at (L + dx, B + 15)
// with the right arrow at y B + 20.
void ZeichneEbenenTitel(Leinwand& lw, const std::string& ordinate, int xOrdinate,
                        const std::string& abszisse, int dxAbszisse);

// Option panel of the Nyquist plot and the Nichols diagram (the captions of the two range
// buttons are the picture's).
void EbenenKnoepfe(const Sitzung& s, const char* yachse2, const char* yachse1,
                   TOptionsfeld& optionen);

// The common start of the Nyquist plot and the Nichols diagram: the view, its option panel, the
// cleared field with the second bar. Returns the number of frequency points to draw.
int EbenenbildBeginnen(TBildKontext& k, Ansicht ansicht, const char* yachse2, const char* yachse1);

// The computing half of the Nyquist plot and the Nichols diagram: the frequency response for the
// view (magnitude in dB or real parts). False when the calculation failed.
bool EbenenbildRechnen(TBildKontext& k, Ansicht ansicht, bool inDezibel);

// Draws curve `kurve` of the store as (x row, y row) pairs into the field with its start marker,
// and the status text.
void ZeichneEbenenKurve(TBildKontext& k, int kurve, int xZeile, int yZeile);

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
