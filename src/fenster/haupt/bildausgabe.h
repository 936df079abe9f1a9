#pragma once
// Getting the picture on screen out of the program: "Bild speichern …" (PNG at the canvas size,
// SVG or PDF as vectors), "Drucken …" (the print dialog; the picture fitted to the page, black on
// white when the printer is set to grey scale) and "Werte speichern …" (the values as CSV). The
// three are the context menu of the drawing area; Ctrl+S and Ctrl+P reach the first two from
// anywhere in the window. The file dialogs start in the working folder, later in the
// folder used last in this run.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QPrinter;
class QWidget;

namespace korvane {

class Leinwand;
class Meldungen;
struct Sitzung;

class Bildausgabe : public QObject {
  Q_OBJECT

 public:
  Bildausgabe(QWidget* fenster, QWidget* flaeche, const Leinwand& lw, Sitzung& s, Meldungen& m);

  // The file dialog: (caption, suggested path, filter) → the chosen path, empty when cancelled.
  // Tests put a function here that answers without a dialog.
  std::function<QString(const QString&, const QString&, const QString&)> dateiWahl;
  // The print dialog on `drucker`; true when the user chose to print.
  std::function<bool(QPrinter& drucker)> druckDialog;

  void BildSpeichern();
  void Drucken();
  void WerteSpeichern();

  // The folder the next dialog starts in.
  QString Ordner() const { return ordner_; }

 private:
  QString Waehle(const QString& titel, const QString& name, const QString& filter);

  QWidget* fenster_;
  const Leinwand& lw_;
  Sitzung& s_;
  Meldungen& m_;
  QString ordner_;
};

}  // namespace korvane
