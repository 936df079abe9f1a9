#pragma once
// The characteristic values of the step response of the loop G(s) of a data set: the final value
// G(0) from the polynomials, the rest on the analytic time function of G(s)/s
// (kernel/kennwerte.h). The time grid of the data set plays no part.

#include <string>

#include "core/kernel/kennwerte.h"
#include "core/kernel/partialbruch.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

class Meldungen;
class Zufall;
struct TDatensatz;

std::string KennwerteVerbotAs();
std::string KennwerteVerbotVariation();

struct TKennwertRechnung {
  bool ok = false;  // false: refused or a root search failed (already reported)
  // The loop has a final value: every pole of G strictly left of the imaginary axis. Otherwise
  // `grund` says why not (unstable, integrating).
  bool endwertVorhanden = false;
  std::string grund;
  TSprungKennwerte werte;                        // valid only with a final value other than 0
  Kreisverhalten kreis = Kreisverhalten::Offen;  // whose step: G, T or S
};

// `kreis`: the step of the open loop G(s) or of the loop closed as chosen. With `zerlegung` the
// decomposition of G(s)/s the values were found on is handed back too (when there is a final
// value or not, as long as the loop could be decomposed), so that a caller can draw the step it
// describes without decomposing it again.
TKennwertRechnung SprungKennwerteRechnung(const TDatensatz& ds, Zufall& zufall,
                                          Meldungen& meldungen,
                                          Kreisverhalten kreis = Kreisverhalten::Offen,
                                          TPartialbruchzerlegung* zerlegung = nullptr);

}  // namespace korvane
