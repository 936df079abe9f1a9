/*
 * Builds the parts shared by the time-term and partial-fraction displays: the status text that
 * leads back to the plot, the term and pole colours, the fixed-pitch font switch, and the frame
 * around the terms. A display calls ZeitanzeigeBeginnen first, which sets the view in the session,
 * sets the buttons and clears the canvas and heading strip. It then writes its terms and ends with
 * ZeitanzeigeAbschliessen, which draws frames over the strips but keeps the heading.
 */
#include "bilder/anzeigen/anzeigerahmen.h"

#include <algorithm>

#include "bilder/plots/plotrahmen.h"

namespace korvane {

std::string ZurueckZurGrafik(const std::string& farbwort) {
  return "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
         farbwort + " RECHTECK";
}

Farbe Termfarbe(const TFarbschema& farben, int j) {
  // Term j takes curve colour j + 1, so j = 1 gives curve colour 2 and leaves colour 1 to "A ( s )
  // = ".
  return farben.Kurvenfarbe(j + 1);
}

Farbe Polfarben::Fuer(int pol) {
  auto it = std::find(pole_.begin(), pole_.end(), pol);
  // A pole not seen before is appended, so its colour follows the order of the first request:
  // Fuer(7), Fuer(3), Fuer(7) give term colours 1, 2, 1.
  if (it == pole_.end()) it = pole_.insert(pole_.end(), pol);
  return Termfarbe(farben_, static_cast<int>(it - pole_.begin()) + 1);
}

void FesteTeilung(Leinwand& lw, bool an) {
  lw.schrift.name = an ? "Letter Gothic" : "Arial";
  lw.schrift.festeTeilung = an;
}

void ZeitanzeigeKnoepfe(const Sitzung& s, TOptionsfeld& o) {
  o.Zeile({4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 4});
  o.Beschriftung(OK_BFKT1) = "Teil- Verläufe";
  o.Beschriftung(OK_BFKT2) = "Teil- Funktionen";
  o.Beschriftung(OK_BFKT3) = "Part.-Bruch-Zerleg.";
  o.Beschriftung(OK_BFKT4) = "";
  o.Beschriftung(OK_BFKT5) = "";
  o.Beschriftung(OK_BYACHSE2) = "";
  o.Beschriftung(OK_BYACHSE1) = "";
  o.Beschriftung(OK_BXACHSE) = "";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

void ZeitanzeigeBeginnen(TBildKontext& k, Ansicht a, const std::string& ueberschrift) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  s.schirm.Ansicht = a;
  s.schirm.CursorAn = false;
  s.schirm.KurvenGezeichnet = 1;
  ZeitanzeigeKnoepfe(s, k.plot.Optionen);
  k.plot.Statustext = ZurueckZurGrafik(Farbwort(k.farben));

  lw.KeinClip();
  Grundzustand(lw, k.farben);
  LoescheZeichenflaeche(lw, k.farben);
  lw.pinsel = LPinsel{k.farben.hintergrund, PinselStil::Voll};
  // The heading strip, rows 586..601, is filled with the background before the heading is written
  // into it.
  lw.FillRect(1, 586, 1019, 601);
  lw.pinsel.stil = PinselStil::Leer;
  lw.TextOut(155, 586, ueberschrift);
}

void ZeitanzeigeAbschliessen(TBildKontext& k) {
  Leinwand& lw = k.lw;
  Grundzustand(lw, k.farben);
  lw.MoveTo(0, 584);
  lw.LineTo(1018, 584);
  // Frames only: the heading written into the strip stays.
  lw.pinsel.stil = PinselStil::Leer;
  lw.Rectangle(0, 585, 1018, 602);
  lw.Rectangle(0, 601, 1018, 618);
  ZeigeVariationslegende(lw, k.farben, k.s, true);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);
}

}  // namespace korvane
