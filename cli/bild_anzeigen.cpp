// The text displays of results as pictures of korvane-cli render.
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"

namespace korvane::cli {

namespace {

// [DATEI] and, for the time displays, the input: impuls, sprung (default) or rampe. A time
// display is drawn as the row of its `Ansicht`, the transfer function as a text display.
template <typename Zeile>
int Anzeigen(BildKontext& k, const char* name, Zeile zeile, bool zeit) {
  Sitzung& s = k.sitzung;
  TPlotZustand plot;
  std::string datei;
  for (const std::string& a : k.argumente) {
    if (zeit && (a == "impuls" || a == "sprung" || a == "rampe")) {
      plot.Zeitverlauf_Art = a == "impuls" ? 1 : a == "sprung" ? 2 : 3;
    } else if (datei.empty() && a.rfind("--", 0) != 0) {
      datei = a;
    } else {
      return Falsch(std::string("render ") + name + ": unbekanntes Argument '" + a + "'");
    }
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  return Tafelbild(k, plot).Zeichne(zeile);
}

int Zeitterme(BildKontext& k) {
  return Anzeigen(k, "zeitterme", Ansicht::Zeitterme, true);
}
int Partialbrueche(BildKontext& k) {
  return Anzeigen(k, "partialbrueche", Ansicht::Partialbrueche, true);
}
int Uebertragung(BildKontext& k) {
  return Anzeigen(k, "uefkt", Anzeige::Uebertragungsfunktion, false);
}

RenderBild reg1("zeitterme",
                "  zeitterme [DATEI] [impuls|sprung|rampe]\n"
                "                   Bestandteile der Zeitfunktion (Vorgabe: Sprungantwort)",
                &Zeitterme);
RenderBild reg2(
    "partialbrueche",
    "  partialbrueche [DATEI] [impuls|sprung|rampe]\n"
    "                   Partialbruchzerlegung der Bildfunktion (Vorgabe: Sprungantwort)",
    &Partialbrueche);
RenderBild reg3("uefkt", "  uefkt [DATEI]    G(s) bzw. A(s) in Summen- und Produktform",
                &Uebertragung);

}  // namespace

}  // namespace korvane::cli
