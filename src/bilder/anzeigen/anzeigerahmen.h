#pragma once
// What the three text displays share: the status text that leads back, the colour of a term,
// the frame of the two displays reached from the time plot, and the cut-off mark for terms that
// do not fit the drawing area.

#include <string>
#include <vector>

#include "bilder/plots/bildkontext.h"

namespace korvane {

// Lowest pixel row a display may write into: the separator line lies at 584.
inline constexpr int ANZEIGE_UNTEN = 583;
// Height of one text row of the displays.
inline constexpr int ANZEIGE_ZEILE = 16;
// The text that ends a display whose terms do not all fit.
inline constexpr const char* ABGESCHNITTEN = "+ …";

// "... ZURÜCK ZUR LETZTEN GRAFIK : ..." with the colour word of the scheme.
std::string ZurueckZurGrafik(const std::string& farbwort);

// The j-th term colour (1..): curve colour j + 1, the first being that of "A ( s ) = ". The
// partial curve of time term j is drawn in it. Beyond the fifth curve colour the cycle goes on.
Farbe Termfarbe(const TFarbschema& farben, int j);

// The colours of the poles in a display: one colour per pole, shared by all powers of a multiple
// pole; each pole takes the next term colour in the order the display first shows it.
class Polfarben {
 public:
  explicit Polfarben(const TFarbschema& farben) : farben_(farben) {}
  Farbe Fuer(int pol);

 private:
  const TFarbschema& farben_;
  std::vector<int> pole_;
};

// Steps shared by the time-term and the partial-fraction display before their terms: `Ansicht`,
// the option buttons of the time-plot family, the cleared drawing area and heading strip and
// the heading at (155, 586).
void ZeitanzeigeBeginnen(TBildKontext& k, Ansicht a, const std::string& ueberschrift);

// After the terms: separator line, the frames of the heading and second strip, the legend, the
// bottom strip and the status text.
void ZeitanzeigeAbschliessen(TBildKontext& k);

// Switches the canvas font to fixed pitch and back. The displays align their columns by
// character cells (a sign in the cell before a number), which a proportional face would break,
// so fixed pitch takes the fixed-pitch face of the canvas.
void FesteTeilung(Leinwand& lw, bool an);

// The button states and captions of the two time displays.
void ZeitanzeigeKnoepfe(const Sitzung& s, TOptionsfeld& o);

}  // namespace korvane
