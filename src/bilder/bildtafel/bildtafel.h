#pragma once
// The table of pictures: which picture draws each `Ansicht` and each text display, and the one
// status-bar protocol. A new picture is one file of its own and one row in Bildtafel's
// constructor.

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
