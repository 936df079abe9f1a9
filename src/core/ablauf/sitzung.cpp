#include "core/ablauf/sitzung.h"

namespace korvane {

void Startwerte(Sitzung& s) {
  // Field by field: the session holds the curve store (megabytes), so no
  // temporary Sitzung is built. The clock and the generator stay as the
  // caller set them; the curve store and the results are overwritten by every
  // calculation before anything reads them.
  Startwerte(s.ds, s.uhr.Jetzt());
  s.einstellungen = Einstellungen{};
  s.Ansicht = Ansicht::Blockbild;
  s.KurvenAnzahl = 1;
  s.KurvenGezeichnet = 1;
  s.BlockbildAngezeigt = false;
  s.TeilfunktionenAngezeigt = false;
  s.CursorAn = false;
  s.MitEinheiten = true;
  s.FrequenzAchse = 0;
  s.MonteCarloAktiv = false;
  s.Teilverlaeufe = false;
  s.Neuzeichnen_nach_Anzeige = false;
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
