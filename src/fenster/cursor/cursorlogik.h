#pragma once
// The arithmetic of the two cursors, free of widgets: the accelerating point step, the wrap at
// the ends of a curve, the pixel a point is marked at, the shape of a mark and the texts of the
// read-out strip.

#include <QRect>
#include <string>
#include <vector>

#include "bilder/plots/plotzustand.h"
#include "core/ablauf/sitzung.h"

namespace korvane {

// Clicks on a point button at most this far apart are fast and double the step.
inline constexpr long long CURSOR_SCHNELL_MS = 200;
inline constexpr int CURSOR_MAX_SCHRITT = 32;

// The step after a click on "+" (plus) or "-" `vergangenMs` after the cursor's previous click.
int Punktschritt(int schritt, bool plus, long long vergangenMs);

// Point `punkt` moved by `schritt` on a curve of N points: past N it starts again at 1, below 1
// at N.
int PunktWeiter(int punkt, int schritt, int N);

// The next or previous curve of `anzahl` (1..anzahl, wrapping).
int KurveWeiter(int kurve, bool plus, int anzahl);

// The pixel of value pair (x, y) in field r with bounds b. Each coordinate is decided in floating
// point first: inside, it is mapped and rounded; beyond its field it lies 3 pixels outside the
// frame on that side; NaN (or a field without span) counts as below, or left.
struct TMarkenpixel {
  int x = 0;
  int y = 0;
  bool operator==(const TMarkenpixel&) const = default;
};
TMarkenpixel Markenpixel(const TPlotRahmen& r, const TWertebereich& b, long double x,
                         long double y);

// The mark of cursor c (1 or 2) at (x, y): four vertical and four horizontal lines of 13 pixels
// each, both ends included, at the offsets ±1, ±2 (cursor 1) or ±3, ±4 (cursor 2); the centre
// row and column stay free.
std::vector<QRect> Markenrechtecke(int c, int x, int y);

// The values at one cursor: the abscissa and the two values of its curve (time plot: a and
// unused; Bode and Nichols: dB and phase; Nyquist: real and imaginary part).
struct TCursorwert {
  long double x = 0.0L;
  long double w1 = 0.0L;
  long double w2 = 0.0L;
};

struct TAblesetext {
  int x = 0;
  int y = 0;
  std::string text;
  bool operator==(const TAblesetext&) const = default;
};

// The texts of the read-out strip (and of the right part of the heading strip in the frequency
// pictures) for picture `a`, with ω or f by `frequenzAchse`.
std::vector<TAblesetext> Ablesetexte(Ansicht a, int frequenzAchse, const TCursorwert& c1,
                                     const TCursorwert& c2);

// Where the small marks of the labels "C1 :" and "C2 :" stand in picture `a`.
TMarkenpixel Beschriftungsmarke(Ansicht a, int c);

// The pictures with cursors: both time plots, Bode, Nyquist and Nichols.
bool HatCursor(Ansicht a);
bool IstFrequenzbild(Ansicht a);

}  // namespace korvane
