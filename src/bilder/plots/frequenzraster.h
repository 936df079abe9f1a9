#pragma once
// The grids of magnitude (dB) and phase (degrees) axes, shared by the Bode and the Nichols
// diagram: the step by the span of the range, capped at MAX_RASTERLINIEN lines, and the first
// grid value.

namespace korvane {

// At most this many grid lines per field; an entered range far beyond the computed one would
// otherwise draw hundreds of millions of lines.
inline constexpr int MAX_RASTERLINIEN = 250;

// Grid steps by the span of the range (magnitude in dB, phase in degrees).
long double BetragsRasterschritt(long double spanne);
long double PhasenRasterschritt(long double spanne);
// First grid value s·trunc(min/s − 1), computed in floating point.
long double ErsterRasterwert(long double schritt, long double min);
// Number of grid values g, g+s, ... up to max.
long double Rasterlinien(long double schritt, long double min, long double max);
// The table's step when it gives at most MAX_RASTERLINIEN lines, else the smallest step 1, 2 or
// 5 times a power of ten, not below the table's, that does.
long double BegrenzterRasterschritt(long double tabellenschritt, long double min, long double max);

// One grid of a field, as the picture draws it.
struct TRaster {
  long double min = 0.0L, max = 1.0L;  // range after widening
  long double schritt = 1.0L;
  long double erster = 0.0L;
};
TRaster BetragsRaster(long double min, long double max);
TRaster PhasenRaster(long double min, long double max);

}  // namespace korvane
