// Program entry: the program state, the message boxes and the main window.
#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/basis/meldungen_gui.h"
#include "fenster/basis/umgebung.h"
#include "fenster/bereich/bereichsfenster.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/datensatz/polynomumrechnung.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/entwurf/entwurfsfenster.h"
#include "fenster/haupt/entwurfsverbund.h"
#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/haupt/hilfeverbund.h"
#include "fenster/hilfe/handbuch.h"
#include "fenster/umrechnung/umrechnungsfenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt has set the process locale from the environment; numbers are read and
  // written with a decimal point whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  korvane::LadeQtDeutsch(app);
  const korvane::FluechtigeEinstellungen einstellungen;

  korvane::Sitzung sitzung;
  korvane::Startwerte(sitzung);
  sitzung.slotLeser = korvane::SlotLeser({});

  korvane::MeldungenFenster meldungen;
  korvane::Hauptfenster fenster(sitzung, meldungen);
  meldungen.SetzeEltern(&fenster);

  // Block entry and data-set windows: created once, owned by the main window,
  // shown when a block is clicked or a data-set menu item is chosen.
  auto* eingabe = new korvane::TForm2(sitzung, meldungen, &fenster);
  auto* datensaetze = new korvane::TForm3(sitzung, meldungen, {}, &fenster);
  korvane::VerbindeFenster(fenster, *eingabe, *datensaetze);
  auto* bereich = new korvane::TForm4(sitzung, fenster.steuerung().plot(), meldungen, &fenster);
  korvane::VerbindeBereichsfenster(fenster, *bereich);
  auto* umrechnung = new korvane::TForm6(sitzung, meldungen, &fenster);
  korvane::VerbindeUmrechnung(fenster, *umrechnung);
  auto* polynom = new korvane::TPolyUmrechnung(*datensaetze, sitzung, meldungen);
  korvane::VerbindePolynom(fenster, *polynom);
  auto* entwurf = new korvane::Entwurfsfenster(sitzung, meldungen, &fenster);
  korvane::VerbindeEntwurf(fenster, *entwurf);
  korvane::VerbindeLetztenLauf(fenster, sitzung, meldungen);
  korvane::VerbindeCursor(fenster);
  korvane::VerbindeHilfe(fenster, {eingabe, datensaetze, bereich, umrechnung, entwurf},
                         korvane::Datenordner("handbuch"), korvane::Datenordner("beispiele"));

  fenster.show();
  return app.exec();
}
