#include "bilder/plots/frequenzraster.h"

#include <algorithm>
#include <cmath>

namespace korvane {

// ---- grid steps --------------------------------------------------------------

long double BetragsRasterschritt(long double spanne) {
  if (spanne <= 3.0L) return 1.0L;
  if (spanne <= 50.0L) return 5.0L;
  if (spanne <= 100.0L) return 10.0L;
  if (spanne <= 200.0L) return 20.0L;
  if (spanne <= 400.0L) return 40.0L;
  return 50.0L;
}

long double PhasenRasterschritt(long double spanne) {
  if (spanne <= 3.0L) return 1.0L;
  if (spanne < 50.0L) return 5.0L;
  if (spanne < 100.0L) return 10.0L;
  if (spanne < 180.0L) return 20.0L;
  if (spanne < 450.0L) return 45.0L;
  if (spanne < 900.0L) return 90.0L;
  return 180.0L;
}

long double ErsterRasterwert(long double schritt, long double min) {
  return schritt * std::trunc(min / schritt - 1.0L);
}

long double Rasterlinien(long double schritt, long double min, long double max) {
  const long double erster = ErsterRasterwert(schritt, min);
  if (max < erster) return 0.0L;
  return std::floor((max - erster) / schritt) + 1.0L;
}

long double BegrenzterRasterschritt(long double tabellenschritt, long double min, long double max) {
  if (Rasterlinien(tabellenschritt, min, max) <= MAX_RASTERLINIEN) return tabellenschritt;
  // Walk 1, 2, 5 × 10^e upwards from the decade of the table's step. Ranges are finite, so a
  // step of the order of the span ends the walk within a few dozen tries.
  long double dekade = std::pow(10.0L, std::floor(std::log10(tabellenschritt)));
  for (int versuch = 0; versuch < 4000; ++versuch) {
    for (long double faktor : {1.0L, 2.0L, 5.0L}) {
      const long double schritt = faktor * dekade;
      if (schritt < tabellenschritt) continue;
      if (Rasterlinien(schritt, min, max) <= MAX_RASTERLINIEN) return schritt;
    }
    dekade *= 10.0L;
  }
  return std::max(tabellenschritt, max - min);
}

namespace {

// Both ranges are widened by 1 on each side when narrower than 1.
TRaster Raster(long double min, long double max, long double (*tabelle)(long double)) {
  if (max - min < 1.0L) {
    min -= 1.0L;
    max += 1.0L;
  }
  TRaster r;
  r.min = min;
  r.max = max;
  r.schritt = BegrenzterRasterschritt(tabelle(max - min), min, max);
  r.erster = ErsterRasterwert(r.schritt, min);
  return r;
}

}  // namespace

TRaster BetragsRaster(long double min, long double max) {
  return Raster(min, max, &BetragsRasterschritt);
}
TRaster PhasenRaster(long double min, long double max) {
  return Raster(min, max, &PhasenRasterschritt);
}

}  // namespace korvane
