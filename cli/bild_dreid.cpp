// The 3-D magnitude view as a picture of korvane-cli render.
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"

namespace korvane::cli {

namespace {

// --linear and --sichtbar set fields of this picture's own plot state. The first argument not
// starting with "--" is the data-set file. A second file or any other "--" word is refused through
// Falsch.
int DreiD(BildKontext& k) {
  Sitzung& s = k.sitzung;
  TPlotZustand plot;
  std::string datei;
  for (const std::string& a : k.argumente) {
    if (a == "--linear") {
      plot.Betrag_linear = true;
    } else if (a == "--sichtbar") {
      plot.NurSichtbareLinien = true;
    } else if (datei.empty() && a.rfind("--", 0) != 0) {
      datei = a;
    } else {
      return Falsch("render dreid: unbekanntes Argument '" + a + "'");
    }
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  // The picture's status is that of Tafelbild drawing the 3-D view.
  return Tafelbild(k, plot).Zeichne(Ansicht::DreiD);
}

RenderBild reg(
    "dreid",
    "  dreid [DATEI] [--linear] [--sichtbar]\n"
    "                   3-D-Bild von |G(s)| des Datensatzes DATEI (sonst des Start-Datensatzes);\n"
    "                   lineare Betragsskala, nur sichtbare Linien",
    &DreiD);

}  // namespace

}  // namespace korvane::cli
