/*
 * Starts the frequency pictures without the polygon option and without margin marks, and answers
 * their shared option buttons: the transfer-function display, the stability panel and the three
 * axis range windows; any other button goes to the base picture's handler.
 */
#include "bilder/plots/frequenzbild.h"

#include "core/ablauf/stabilitaetstest.h"

namespace korvane {

void Frequenzbild::Vorbereiten(TBildKontext& k, int) {
  k.plot.Polygonzug = false;
  k.plot.Reservenmarken = false;
}

TAuftrag Frequenzbild::Knopf(TBildKontext& k, int knopf) {
  return FrequenzfamilieKnopf(k, knopf);
}

TAuftrag FrequenzfamilieKnopf(TBildKontext& k, int knopf) {
  Sitzung& s = k.s;
  switch (knopf) {
    case OK_BFKT1:
      if (s.ds.varpar != 0) return TAuftrag::Variationsverbot();
      return TAuftrag::Zeige(Anzeige::Uebertragungsfunktion);
    case OK_BFKT2:
      // The margins belong to one loop G(s).
      if (s.ds.HatVariablenParameter() || s.KurvenAnzahl != 1) {
        k.meldungen.Information(StabilitaetsVerbotVariation());
        return TAuftrag::Nichts();
      }
      // This test runs after the variation test, so when both fail, only the variation message is
      // shown.
      if (!s.ds.uefkt) {
        k.meldungen.Information(StabilitaetsVerbotAs());
        return TAuftrag::Nichts();
      }
      return TAuftrag::Zeige(Anzeige::Stabilitaet);
    case OK_BXACHSE:
    case OK_BYACHSE1:
    case OK_BYACHSE2:
      // Sets KurvenGezeichnet to 1, then hands the current view and the pressed button to the
      // range window.
      s.schirm.KurvenGezeichnet = 1;
      return TAuftrag::Bereichsfenster(s.schirm.Ansicht, knopf);
    default:
      return BildBasisKnopf(k, knopf);
  }
}

}  // namespace korvane
