#pragma once
// What the Nyquist plot and the Nichols diagram share: the square field, the range of an axis,
// the text block on the left, the axis titles with their arrows, the option panel, the computing
// half and the start of the drawing half, and one curve drawn from two rows of the store.

#include <string>

#include "bilder/plots/bildkontext.h"
#include "bilder/plots/plotrahmen.h"

namespace korvane {

inline constexpr TPlotRahmen EBENENFELD{490, 90, 940, 540};

// Range of one axis: the entered one when its flag is set, else the computed extremes, where a
// span of at most 0.001 is widened by 1 on each side. An entered range that is empty or not
// finite is widened the same way, so that the mapping stays defined.
struct TAchsenbereich {
  long double min = 0.0L, max = 1.0L;
};
TAchsenbereich Achsenbereich(const TBereichsvorgabe& vorgabe, long double min, long double max);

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

}  // namespace korvane
