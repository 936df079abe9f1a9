#pragma once
// The base of every fixed-size window of the program: a client area of fixed size with the
// canvas (Leinwand) painted underneath the controls, the title line (with the clock where the
// window shows one) and a report when the window closes.
//
// The canvas is painted at (0, LeinwandOben()), below a menu bar where the window has one; the
// controls are placed over it at their fixed pixel positions. A window draws into leinwand() and
// calls BildZeigen(). Closing by the title bar first asks SchliessenErlaubt(); when the window
// closes, Geschlossen() is emitted.

#include <QWidget>
#include <functional>

#include "bilder/leinwand/leinwand.h"
#include "core/plattform/uhr.h"

class QPainter;
class QTimer;

namespace korvane {

// Title line of every window; the main window appends date and time.
extern const char* const TITELZEILE;

class Festfenster : public QWidget {
  Q_OBJECT

 public:
  explicit Festfenster(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
  ~Festfenster() override;

  Leinwand& leinwand() { return leinwand_; }
  const Leinwand& leinwand() const { return leinwand_; }

  // Shows what was drawn into the canvas.
  void BildZeigen();

  // Shows the window in front of all others and gives it the keyboard. A window opened from
  // another window of the program is tied to it (its transient parent): the window manager keeps
  // it over its owner, so a modal window can never end up hidden behind the window it blocks.
  void Vorzeigen();

  // Drawn over the canvas at every paint, in canvas coordinates, without touching the canvas
  // itself (the cursor marks): taking it away again needs no saved pixels.
  void SetzeUeberlagerung(std::function<void(QPainter&)> f) { ueberlagerung_ = std::move(f); }

  // The title line with the clock: title line, date "dd.mm.yy", time and " UHR".
  static QString TitelMitUhr(const Zeitpunkt& z);

 signals:
  // The window has closed (by its own button or by the title bar).
  void Geschlossen();

 protected:
  // Starts the 100 ms title clock from `uhr`.
  void StarteTiteluhr(const Uhr& uhr);
  void StoppeTiteluhr();
  // The canvas starts this many pixels below the top of the window (the menu bar's height).
  void SetzeLeinwandOben(int oben) { leinwandOben_ = oben; }
  int LeinwandOben() const { return leinwandOben_; }
  // False keeps the window open when the title bar closes it (the window has said why).
  virtual bool SchliessenErlaubt() { return true; }

  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Titeluhr();

  Leinwand leinwand_;
  int leinwandOben_ = 0;
  const Uhr* uhr_ = nullptr;
  QTimer* titeluhr_ = nullptr;
  std::function<void(QPainter&)> ueberlagerung_;
};

}  // namespace korvane
