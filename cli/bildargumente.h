#pragma once
// Arguments shared by the curve pictures of korvane-cli render, and the one way they draw.

#include <string>

#include "bild.h"
#include "bilder/bildtafel/bildtafel.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane::cli {

// A picture of the table of pictures drawn on the render canvas, in the session's colour scheme
// with the picture state `plot` the arguments set. The pictures draw through the table as the
// window's do, so a picture file shows what the window shows.
struct Tafelbild {
  Tafelbild(BildKontext& k, TPlotZustand& plot);

  // Picture `a` with curves 1..`kurven` (0: all): 0, or 3 when the calculation failed.
  int Zeichne(Ansicht a, int kurven = 1);
  // A text display: 0, or 3 when the calculation failed.
  int Zeichne(Anzeige z);

  const TFarbschema farben;
  TBildKontext kontext;
  Bildtafel tafel;
};

// Reads the data-set file `datei` into the session; false after the reader's message.
bool LiesBildDatensatz(const std::string& datei, Sitzung& s, Meldungen& m);

// "--kurve K": a curve count from 1 up.
bool KurvenZahl(const std::string& text, int& kurven);

}  // namespace korvane::cli
