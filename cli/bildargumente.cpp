// Arguments shared by the curve pictures of korvane-cli render.
#include "bildargumente.h"

#include "core/datei/datensatzdatei.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

// Builds the colour scheme from the session's background and colour flags first: `farben` is
// declared before `kontext`, and members initialise in declaration order, so `kontext` is set up
// from a finished scheme.
Tafelbild::Tafelbild(BildKontext& k, TPlotZustand& plot)
    : farben(Farbschema(k.sitzung.HellerGrund, k.sitzung.Farbanzeige)),
      kontext{k.sitzung, plot, k.leinwand, farben, k.meldungen} {}

int Tafelbild::Zeichne(Ansicht a, int kurven) {
  // Success of the table gives status 0, and any failure gives 3.
  return tafel.Erstellen(kontext, a, kurven) ? 0 : 3;
}

int Tafelbild::Zeichne(Anzeige z) {
  return tafel.Erstellen(kontext, z) ? 0 : 3;
}

bool LiesBildDatensatz(const std::string& datei, Sitzung& s, Meldungen& m) {
  return LiesDatensatzDatei(datei, datei, s.ds, m).ok();
}

bool KurvenZahl(const std::string& text, int& kurven) {
  const GanzzahlErgebnis g = TextZuGanzzahl(text);
  // Only 1 to 1000 pass. "0", "1001" or text that does not convert give false and leave `kurven`
  // untouched.
  if (!g.ok || g.wert < 1 || g.wert > 1000) return false;
  kurven = static_cast<int>(g.wert);
  return true;
}

}  // namespace korvane::cli
