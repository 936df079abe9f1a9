// The text displays of results as pictures of korvane-cli render.
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "bilder/anzeigen/partialbrueche.h"
#include "bilder/anzeigen/uebertragungsfunktion.h"
#include "bilder/anzeigen/zeitterme.h"

namespace korvane::cli {

namespace {

// [DATEI] and, for the time displays, the input: impuls, sprung (default) or rampe.
int Anzeigen(BildKontext& k, const char* name, korvane::Bild& bild, bool zeit) {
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
  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  TBildKontext kontext{s, plot, k.leinwand, farben, k.meldungen};
  return bild.Erstellen(kontext) ? 0 : 3;
}

int Zeitterme(BildKontext& k) {
  Zeittermbild b;
  return Anzeigen(k, "zeitterme", b, true);
}
int Partialbrueche(BildKontext& k) {
  Partialbruchbild b;
  return Anzeigen(k, "partialbrueche", b, true);
}
int Uebertragung(BildKontext& k) {
  Uebertragungsbild b;
  return Anzeigen(k, "uefkt", b, false);
}

Bild reg1("zeitterme",
          "  zeitterme [DATEI] [impuls|sprung|rampe]\n"
          "                   Bestandteile der Zeitfunktion (Vorgabe: Sprungantwort)",
          &Zeitterme);
Bild reg2("partialbrueche",
          "  partialbrueche [DATEI] [impuls|sprung|rampe]\n"
          "                   Partialbruchzerlegung der Bildfunktion (Vorgabe: Sprungantwort)",
          &Partialbrueche);
Bild reg3("uefkt", "  uefkt [DATEI]    G(s) bzw. A(s) in Summen- und Produktform", &Uebertragung);

}  // namespace

}  // namespace korvane::cli
