#pragma once
// Everything a time or frequency picture reads and writes while it draws: the session (data set,
// curve store, results, main-window state), the picture state, the canvas, the colour scheme and
// the message boxes. The window, korvane-cli and the tests each put one together.

#include "kernel/rechnung.h"
#include "model/farbschema.h"
#include "model/sitzung.h"
#include "platform/leinwand.h"
#include "platform/meldungen.h"
#include "plots/plotzustand.h"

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
