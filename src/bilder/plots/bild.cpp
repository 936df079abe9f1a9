#include "bilder/plots/bild.h"

#include <cstdlib>

namespace korvane {

TAuftrag BildBasisKnopf(TBildKontext& k, int knopf) {
  switch (knopf) {
    case OK_BVARPAR:
      return TAuftrag::Bereichsfenster(k.s.Ansicht, knopf);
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
  if (s.KurvenGezeichnet >= std::abs(s.KurvenAnzahl)) return std::nullopt;
  s.KurvenGezeichnet += 1;
  return TAuftrag::NaechsteKurve(s.Ansicht, s.KurvenGezeichnet);
}

TAuftrag Bild::Statusleiste(TBildKontext& k) {
  Sitzung& s = k.s;
  if (auto kurve = NaechsteKurveAuftrag(k)) return *kurve;
  if (s.ds.HatVariablenParameter()) k.plot.Optionen.Knopfzustand(OK_BVARPAR) = KZ_FREI;
  k.plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  return TAuftrag::KnoepfeUebernehmen();
}

}  // namespace korvane
