// The displays "Stabilitäts-Tests", "Frequenz- Kennwerte" and "Kennwerte" as pictures of
// korvane-cli render, and with --bild the Bode diagram or the step response (with their marks).
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "core/ablauf/rechnung.h"

namespace korvane::cli {

namespace {

// Chooses the display to draw. Stabilitaet and Frequenz are shown over the Bode view, and
// Kennwerte over the time view.
enum class Art { Stabilitaet, Frequenz, Kennwerte };

// "--bild" may appear anywhere among the arguments. The first argument not starting with "--" is
// taken as the data-set file. A second such word, or any other "--" word, is refused through
// Falsch before anything is read or drawn.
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
  // A data-set file that cannot be read ends the picture with status 2, so no file is written.
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;

  TPlotZustand plot;
  Tafelbild b(k, plot);
  // The display is shown over its picture, as the picture's button shows it.
  const Ansicht unter = bode ? Ansicht::Bode : Ansicht::Zeit;
  // Only the time view is prepared here, and with the step input, because the Kennwerte display
  // belongs to the step response. The Bode view gets no preparation.
  if (!bode) b.tafel.Fuer(unter)->Vorbereiten(b.kontext, static_cast<int>(Signalart::Sprung));
  // The session's view is set before the display is drawn, so the display is drawn over that view,
  // as the picture's button shows it.
  s.schirm.Ansicht = unter;
  const Anzeige anzeige = art == Art::Stabilitaet ? Anzeige::Stabilitaet
                          : art == Art::Frequenz  ? Anzeige::Frequenzkennwerte
                                                  : Anzeige::Kennwerte;
  // A nonzero status from the display ends the command before the picture under it is drawn.
  if (int status = b.Zeichne(anzeige)) return status;
  if (!bild) return 0;
  s.schirm.Neuzeichnen_nach_Anzeige = false;
  // With --bild the picture is drawn after the display, and its status becomes the result.
  return b.Zeichne(unter);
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

RenderBild regStabilitaet(
    "stabilitaet",
    "  stabilitaet [DATEI] [--bild]\n"
    "                   Anzeige der Stabilitaets-Tests; --bild: das Bode-Diagramm\n"
    "                   mit den Durchtritten",
    &Stabilitaet);
RenderBild regFrequenzkennwerte(
    "frequenzkennwerte",
    "  frequenzkennwerte [DATEI] [--bild]\n"
    "                   Anzeige der Frequenz-Kennwerte (M r, OMEGA b, M s);\n"
    "                   --bild: das Bode-Diagramm",
    &Frequenzkennwerte);
RenderBild regKennwerte("kennwerte",
                        "  kennwerte [DATEI] [--bild]\n"
                        "                   Anzeige der Kennwerte der Sprungantwort; --bild: die\n"
                        "                   Sprungantwort mit ihren Marken",
                        &Kennwerte);

}  // namespace

}  // namespace korvane::cli
