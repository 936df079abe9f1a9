#include "core/ablauf/sitzung.h"

namespace korvane {

void Startwerte(Sitzung& s) {
  // Field by field: the session holds the curve store (megabytes), so no
  // temporary Sitzung is built. The clock and the generator stay as the
  // caller set them; the curve store and the results are overwritten by every
  // calculation before anything reads them.
  Startwerte(s.ds, s.uhr.Jetzt());
  s.einstellungen = Einstellungen{};
  s.schirm = Schirmzustand{};
  s.KurvenAnzahl = 1;
  s.MitEinheiten = true;
  s.FrequenzAchse = 0;
  s.MonteCarloAktiv = false;
  s.HellerGrund = false;
  s.Farbanzeige = true;
  s.dsliste.leeren();
}

void Ruecksetzen(Sitzung& s) {
  // The list goes first: the menu prelude that follows a reset would
  // otherwise reset again.
  s.dsliste.leeren();
  Ruecksetzen(s.ds, s.uhr.Jetzt());
}

}  // namespace korvane
