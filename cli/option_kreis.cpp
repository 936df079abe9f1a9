// Render option that chooses the function a picture of G(s) shows: the open loop or the loop
// closed by unity negative feedback (reference or disturbance behaviour).
#include "bild.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

std::string Kreis(Sitzung& s, const std::string& wert) {
  return LiesKreis(wert, s.einstellungen.kreis);
}

BildOption regLoop("--loop", "open|closed|sensitivity",
                   "offener Kreis G(s) (Vorgabe), Fuehrungsverhalten T(s) = G/(1+G) oder "
                   "Stoerverhalten S(s) = 1/(1+G); nur mit G(s), jedes Bild",
                   &Kreis);
BildOption regKreis("--kreis", "offen|geschlossen|stoerung", "wie --loop", &Kreis);

}  // namespace

}  // namespace korvane::cli
