// Arguments shared by the curve pictures of korvane-cli render.
#include "bildargumente.h"

#include "core/datei/datensatzdatei.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

bool LiesBildDatensatz(const std::string& datei, Sitzung& s, Meldungen& m) {
  return LiesDatensatzDatei(datei, datei, s.ds, m).ok();
}

bool KurvenZahl(const std::string& text, int& kurven) {
  const GanzzahlErgebnis g = TextZuGanzzahl(text);
  if (!g.ok || g.wert < 1 || g.wert > 1000) return false;
  kurven = static_cast<int>(g.wert);
  return true;
}

}  // namespace korvane::cli
