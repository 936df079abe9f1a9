// The displays "Stabilitäts-Tests", "Frequenz- Kennwerte" and "Kennwerte" as pictures of
// korvane-cli render, and with --bild the Bode diagram or the step response (with their marks).
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "bilder/plots/analyseanzeige.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/zeitverlauf.h"
#include "core/ablauf/rechnung.h"

namespace korvane::cli {

namespace {

enum class Art { Stabilitaet, Frequenz, Kennwerte };

int Analyse(BildKontext& k, const std::string& name, Art art) {
  const bool bode = art != Art::Kennwerte;
  Sitzung& s = k.sitzung;
  std::string datei;
  bool bild = false;
  for (const std::string& a : k.argumente) {
    if (a == "--bild")
      bild = true;
    else if (datei.empty() && a.rfind("--", 0) != 0)
      datei = a;
    else
      return Falsch("render " + name + ": unbekanntes Argument '" + a + "'");
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;

  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  TPlotZustand plot;
  TBildKontext b{s, plot, k.leinwand, farben, k.meldungen};
  Zeitbild zeit;
  if (bode) {
    s.schirm.Ansicht = Ansicht::Bode;
  } else {
    zeit.Vorbereiten(b, static_cast<int>(Signalart::Sprung));
    s.schirm.Ansicht = Ansicht::Zeit;
  }
  Stabilitaetsanzeige reserven;
  Frequenzkennwertanzeige frequenz;
  Kennwertanzeige kennwerte;
  korvane::Bild& anzeige = art == Art::Stabilitaet ? static_cast<korvane::Bild&>(reserven)
                           : art == Art::Frequenz  ? static_cast<korvane::Bild&>(frequenz)
                                                   : kennwerte;
  if (!anzeige.Zeichnen(b)) return 3;
  if (!bild) return 0;
  s.schirm.Neuzeichnen_nach_Anzeige = false;
  return (bode ? ZeichneBode(b) : zeit.Zeichnen(b)) ? 0 : 3;
}

int Stabilitaet(BildKontext& k) {
  return Analyse(k, "stabilitaet", Art::Stabilitaet);
}

int Frequenzkennwerte(BildKontext& k) {
  return Analyse(k, "frequenzkennwerte", Art::Frequenz);
}

int Kennwerte(BildKontext& k) {
  return Analyse(k, "kennwerte", Art::Kennwerte);
}

Bild regStabilitaet("stabilitaet",
                    "  stabilitaet [DATEI] [--bild]\n"
                    "                   Anzeige der Stabilitaets-Tests; --bild: das Bode-Diagramm\n"
                    "                   mit den Durchtritten",
                    &Stabilitaet);
Bild regFrequenzkennwerte("frequenzkennwerte",
                          "  frequenzkennwerte [DATEI] [--bild]\n"
                          "                   Anzeige der Frequenz-Kennwerte (M r, OMEGA b, M s);\n"
                          "                   --bild: das Bode-Diagramm",
                          &Frequenzkennwerte);
Bild regKennwerte("kennwerte",
                  "  kennwerte [DATEI] [--bild]\n"
                  "                   Anzeige der Kennwerte der Sprungantwort; --bild: die\n"
                  "                   Sprungantwort mit ihren Marken",
                  &Kennwerte);

}  // namespace

}  // namespace korvane::cli
