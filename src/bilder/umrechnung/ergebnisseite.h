#pragma once
// The result page of the conversion window: F(s) in sum form, product form and partial
// fractions, and the summands of f(t), in four boxes drawn once on the window's canvas.

#include "bilder/leinwand/leinwand.h"
#include "core/model/farbschema.h"
#include "core/umrechnung/bildfunktion.h"

namespace korvane {

// Draws the page onto `lw` (already cleared in the window colour). After a failed root search
// (f.ProduktOK false) only the sum form is filled in; the other boxes stay empty.
void ZeigeErgebnis(Leinwand& lw, const TBildfunktion& f, const TFarbschema& schema);

}  // namespace korvane
