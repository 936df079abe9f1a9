#pragma once
// The table of pictures: which picture draws each `Ansicht` and each text display, the one door
// to draw a picture whole, and the one status-bar protocol. A new picture is one file of its own
// and one row in Bildtafel's constructor.

#include <array>
#include <utility>

#include "bilder/plots/bild.h"

namespace korvane {

class Bildtafel {
 public:
  // The program's pictures.
  Bildtafel();

  // The picture of `Ansicht` a, or nullptr where there is none (the block diagram).
  Bild* Fuer(Ansicht a) const;
  Bild* Fuer(Anzeige z) const;
  // Puts picture b in the row of a (tests put recording pictures there).
  void Setze(Ansicht a, Bild* b);
  void Setze(Anzeige z, Bild* b);

  // Computes and draws picture `a` whole, as a menu command does after its preparation (which is
  // the caller's), and then its curves 2..`bisKurve` (0: all) as clicks on the status bar step
  // through them; a Monte-Carlo picture has all its curves at once. False when the calculation
  // failed: nothing is drawn. korvane-cli draws every picture of the table through here.
  bool Erstellen(TBildKontext& k, Ansicht a, int bisKurve = 1) const;
  // A text display whole.
  bool Erstellen(TBildKontext& k, Anzeige z) const;
  // Curves 2..`bisKurve` (0: all) of the picture on screen.
  void WeitereKurven(TBildKontext& k, int bisKurve) const;

  // A click on the status bar. Switches the cursors off; from the display of the current blocks
  // back to the block diagram; nothing while a Monte-Carlo picture is shown (it has all its
  // curves); after a text display shown over a picture, that picture anew; otherwise what the
  // picture on screen answers (the next curve while curves remain, and so on).
  TAuftrag Sbar_klick(TBildKontext& k) const;

  // A click on option button `knopf` of the picture on screen.
  TAuftrag Optionsknopf(TBildKontext& k, int knopf) const;

 private:
  static constexpr int ANSICHTEN = 11;
  static constexpr int ANZEIGEN = 4;
  std::array<std::pair<Ansicht, Bild*>, ANSICHTEN> bilder_{};
  std::array<std::pair<Anzeige, Bild*>, ANZEIGEN> anzeigen_{};
};

}  // namespace korvane
