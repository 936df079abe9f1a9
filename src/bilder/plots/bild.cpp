/*
 * Shared behaviour of pictures: the base answer to the three lower option buttons, the order of
 * Erstellen (Zeichnen only after Rechnen succeeds), and the base status-bar step. That step walks
 * through the remaining curves before it makes the cursor button, and the variable-parameter
 * button, usable.
 */
#include "bilder/plots/bild.h"

#include <cstdlib>

namespace korvane {

TAuftrag BildBasisKnopf(TBildKontext& k, int knopf) {
  switch (knopf) {
    case OK_BVARPAR:
      return TAuftrag::Bereichsfenster(k.s.schirm.Ansicht, knopf);
    case OK_BCURSOR:
      return TAuftrag::CursorSchalten();
    case OK_BBLOCKBILD:
      return TAuftrag::ZumBlockbild();
    default:
      return TAuftrag::Nichts();
  }
}

void Bild::Vorbereiten(TBildKontext&, int) {}

bool Bild::Erstellen(TBildKontext& k) {
  if (!Rechnen(k)) return false;
  Zeichnen(k);
  return true;
}

TAuftrag Bild::Knopf(TBildKontext& k, int knopf) {
  return BildBasisKnopf(k, knopf);
}

std::optional<TAuftrag> NaechsteKurveAuftrag(TBildKontext& k) {
  Sitzung& s = k.s;
  // Several compared data sets count negative; their curves are stepped through all the same.
  if (s.schirm.KurvenGezeichnet >= std::abs(s.KurvenAnzahl)) return std::nullopt;
  // The count rises before the order is built, so the order carries the next curve: with 3 curves
  // and 1 drawn it returns curve 2, and after curve 3 it returns nothing.
  s.schirm.KurvenGezeichnet += 1;
  return TAuftrag::NaechsteKurve(s.schirm.Ansicht, s.schirm.KurvenGezeichnet);
}

TAuftrag Bild::Statusleiste(TBildKontext& k) {
  Sitzung& s = k.s;
  if (auto kurve = NaechsteKurveAuftrag(k)) return *kurve;
  if (s.ds.HatVariablenParameter()) k.plot.Optionen.Knopfzustand(OK_BVARPAR) = KZ_FREI;
  k.plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  return TAuftrag::KnoepfeUebernehmen();
}

}  // namespace korvane
