#pragma once
// The two cursors of the curve pictures (both time plots, Bode, Nyquist, Nichols): switched on
// and off by "Cursor einschalten", moved point by point (with an accelerating step) or from
// curve to curve by the buttons of the panels Pcursor1 and Pcursor2, with the values of both and
// their differences in the read-out strip.
//
// The marks are not part of the canvas: the window draws them over it at every paint, so moving
// or removing a mark needs no saved pixels and two marks close together cannot leave traces of
// each other. The read-out strip is written into the canvas like every other strip.
//
// The fields a point is mapped into come from the picture state: `Feld`/`Bereich` (time plot:
// t and a; Bode: log10 of the abscissa and dB; Nichols: phase and dB; Nyquist: real and
// imaginary part) and, in the Bode diagram, `Phasenfeld`/`Phasenbereich`; N is `Punkte`.

#include <QObject>
#include <array>
#include <functional>

#include "fenster/basis/festfenster.h"
#include "fenster/cursor/cursorlogik.h"

class QFrame;
class QLabel;
class QPainter;
class QPushButton;

namespace korvane {

struct TFarbschema;

// What the cursors use of the main window.
struct TCursorteile {
  Sitzung& s;
  TPlotZustand& plot;
  Festfenster& fenster;
  std::function<const TFarbschema&()> schema;
  QFrame* pcursor1 = nullptr;
  QFrame* pcursor2 = nullptr;
  // The option buttons the cursors hide and show again, and their own.
  QPushButton* bCursor = nullptr;
  QPushButton* bYachse1 = nullptr;
  QPushButton* bYachse2 = nullptr;
  QPushButton* bXachse = nullptr;
  QPushButton* bVarpar = nullptr;
};

struct TCursor {
  int kurve = 1;
  int punkt = 1;
  int schritt = 1;
  long long letzterKlick = 0;  // ms of the monotonic clock
};

class Cursoranzeige : public QObject {
  Q_OBJECT

 public:
  Cursoranzeige(TCursorteile teile, QObject* parent = nullptr);

  // "Cursor einschalten" / "Cursor ausschalten"; ignored in pictures without cursors.
  void CursorSchalten();
  // The point buttons ("+" or "-") and the curve buttons of cursor c.
  void Punktknopf(int c, bool plus);
  void Kurvenknopf(int c, bool plus);

  const TCursor& Cursor(int c) const { return cursor_[c - 1]; }
  // Where the marks of cursor c stand (one per field: two in the Bode diagram).
  std::vector<TMarkenpixel> Orte(int c) const;
  // Draws both marks (nothing while the cursors are off).
  void Ueberlagern(QPainter& p) const;

  // Milliseconds of a monotonic clock; tests put their own clock here.
  std::function<long long()> uhrMs;

 private:
  void BaueTafel(QFrame* tafel, int c);
  void Einschalten();
  void Ausschalten();
  void Bewegen();
  void AblesezeileLoeschen();
  void AblesezeileSchreiben();
  TCursorwert Wert(int c) const;
  int Punkte() const;
  int Kurven() const;

  TCursorteile t_;
  std::array<TCursor, 2> cursor_{};
  std::array<QLabel*, 2> unten_{};
  std::array<std::array<QWidget*, 3>, 2> kurvenTeile_{};
};

}  // namespace korvane
