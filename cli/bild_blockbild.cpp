// The block diagram and the listing of the current blocks as pictures of
// korvane-cli render.
#include "bild.h"

#include "bilder/blockbild/blockbild.h"

namespace {

int Blockbild(korvane::cli::BildKontext& k) {
  if (int s = korvane::cli::KeineArgumente(k)) return s;
  korvane::BlockbildZeigen(k.leinwand, k.sitzung);
  return 0;
}

int Teilfunktionen(korvane::cli::BildKontext& k) {
  if (int s = korvane::cli::KeineArgumente(k)) return s;
  korvane::TeilfunktionenZeigen(k.leinwand, k.sitzung);
  return 0;
}

korvane::cli::RenderBild regBlockbild("blockbild",
                                      "  blockbild        das Blockbild des Regelkreises",
                                      &Blockbild);
korvane::cli::RenderBild regTeilfunktionen(
    "teilfunktionen", "  teilfunktionen   die Anzeige der aktuellen Teilfunktionen",
    &Teilfunktionen);

}  // namespace
