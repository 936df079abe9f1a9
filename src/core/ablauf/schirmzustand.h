#pragma once
// What the main window shows and how far its picture has got. The picture control and the
// pictures write it (korvane-cli's picture commands stand in for the picture control); the core
// only reads it, to know whose curves an export means. Every reset is written here, so the
// order of a menu command, a new picture and the block diagram is read in one place.

namespace korvane {

// The picture shown (`Ansicht`), with the codes the original gave them: the text displays of the
// time plot count up from it in tens.
enum class Ansicht : int {
  Blockbild = 0,
  Zeit = 1,
  ZeitTeilkurven = 11,
  Zeitterme = 21,
  Partialbrueche = 31,
  Bode = 2,
  Ortskurve = 3,
  Nichols = 4,
  PnPlan = 5,
  DreiD = 6,
  Wurzelort = 7,
};

struct Schirmzustand {
  korvane::Ansicht Ansicht = korvane::Ansicht::Blockbild;
  int KurvenGezeichnet = 1;  // curves of the current picture drawn so far
  bool BlockbildAngezeigt = false;
  bool TeilfunktionenAngezeigt = false;
  bool CursorAn = false;
  bool Teilverlaeufe = false;  // the time plot shows its partial curves
  // A display stands over the picture: a status-bar click draws the picture again.
  bool Neuzeichnen_nach_Anzeige = false;

  // A menu command clears the screen back to the start values. The time plot's choice of
  // partial curves outlasts it: the next time plot takes it up. A redraw owed to the picture
  // under a display does not: the command puts a new picture there, whose first status-bar
  // click draws its next curve and whose values are the ones an export writes.
  void Vorspann() { *this = Schirmzustand{.Teilverlaeufe = Teilverlaeufe}; }
  // A picture or a display is on screen (the picture set `Ansicht` and its curve count).
  void BildGezeigt() {
    BlockbildAngezeigt = false;
    TeilfunktionenAngezeigt = false;
    CursorAn = false;
  }
  // The block diagram is on screen; `Ansicht` keeps the picture it covers.
  void BlockbildGezeigt() {
    BlockbildAngezeigt = true;
    CursorAn = false;
  }
  void TeilfunktionenGezeigt() {
    TeilfunktionenAngezeigt = true;
    BlockbildAngezeigt = false;
  }
};

}  // namespace korvane
