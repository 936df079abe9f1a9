#pragma once
// The Bode diagram: magnitude (dB) and phase (degrees) over a logarithmic frequency axis in two
// stacked fields, exact or as the polygon of asymptotes.

#include <string>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/plotrahmen.h"

namespace korvane {

inline constexpr TPlotRahmen BETRAGSFELD{240, 70, 940, 320};
inline constexpr TPlotRahmen PHASENFELD{240, 350, 940, 570};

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
class Bodebild : public Bild {
 public:
  // A menu command starts with the exact curves.
  void Vorbereiten(TBildKontext& k, int signal) override;
  // The curves: the frequency pipeline, exact or polygon as `plot.Polygonzug` says.
  bool Rechnen(TBildKontext& k) override;
  // The picture with its first curve, or all curves and envelopes during a Monte-Carlo run.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
};

// The base of the Nyquist plot and the Nichols diagram: a menu command starts them with the exact
// curves, and their option buttons are the ones all frequency pictures share.
class Frequenzbild : public Bild {
 public:
  void Vorbereiten(TBildKontext& k, int signal) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
};

// The option buttons the frequency pictures (Bode, Nyquist, Nichols) share: the display of the
// transfer function and the range windows of their three axes.
TAuftrag FrequenzfamilieKnopf(TBildKontext& k, int knopf);

}  // namespace korvane
