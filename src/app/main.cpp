// Program entry: the program state, the message boxes and the main window.
#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "app/fensterverbund.h"
#include "app/hauptfenster.h"
#include "entry/eingabefenster.h"
#include "model/sitzung.h"
#include "platform/meldungen_gui.h"
#include "plots/kurvenbildfenster.h"
#include "plots/plotzustand.h"
#include "storage/datensatzfenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt has set the process locale from the environment; numbers are read and
  // written with a decimal point whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create("Fusion"));

  korvane::Sitzung sitzung;
  korvane::Startwerte(sitzung);

  korvane::MeldungenFenster meldungen;
  // Picture state of the time plot and the Bode diagram; it outlives the window.
  korvane::TPlotZustand plot;
  korvane::Hauptfenster fenster(sitzung, meldungen);
  meldungen.SetzeEltern(&fenster);

  // Block entry and data-set windows: created once, owned by the main window,
  // shown when a block is clicked or a data-set menu item is chosen.
  auto* eingabe = new korvane::TForm2(sitzung, meldungen, &fenster);
  auto* datensaetze = new korvane::TForm3(sitzung, meldungen, {}, &fenster);
  korvane::VerbindeFenster(fenster, *eingabe, *datensaetze);
  korvane::VerbindeKurvenbilder(fenster, plot);
  korvane::VerbindeLetztenLauf(fenster, sitzung, meldungen);

  fenster.show();
  return app.exec();
}
