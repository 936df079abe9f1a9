#pragma once
// The closed loop in the block diagram: the summing point before the four blocks, the feedback
// path from the output back to it, and a heading that names the function the pictures show.

#include <string>

#include "bilder/leinwand/leinwand.h"
#include "core/model/farbschema.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

// The heading above the diagram and in the heading edit while the loop is closed.
std::string KreisBlockbildUeberschrift(Kreisverhalten k);

// Draws summing point, feedback path and heading over a block diagram of G(s); nothing for the
// open loop. Pen and font as the diagram left them.
void ZeichneRueckfuehrung(Leinwand& lw, Kreisverhalten k, const TFarbschema& schema);

}  // namespace korvane
