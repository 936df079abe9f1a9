#pragma once
// Everything a time or frequency picture reads and writes while it draws: the session (data set,
// curve store, results, main-window state), the picture state, the canvas, the colour scheme and
// the message boxes. The window, korvane-cli and the tests each put one together.

#include "bilder/leinwand/leinwand.h"
#include "bilder/plots/plotzustand.h"
#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"
#include "core/plattform/meldungen.h"

namespace korvane {

struct TBildKontext {
  Sitzung& s;
  TPlotZustand& plot;
  Leinwand& lw;
  const TFarbschema& farben;
  Meldungen& meldungen;
  // Options of the calculation (Monte-Carlo tolerance choice and nominal values).
  TRechenOptionen optionen = {};
};

}  // namespace korvane
