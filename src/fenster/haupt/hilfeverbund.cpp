/*
 * Wires help into the main window. VerbindeHilfe creates the guide window and adds a "HILFE" menu
 * whose F1 item opens a chapter. It also gives each listed window its own F1 shortcut, where the
 * chapter comes from Kapitel using the window name and the session's current view. It then sets
 * status tips on three menus and installs the tooltip filter on the whole application.
 * BeispieleEinhaengen puts one action per found example into the data-set menu.
 */
#include "fenster/haupt/hilfeverbund.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "core/datei/beispiele.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/hilfe/handbuch.h"
#include "fenster/hilfe/kurzhilfe.h"

namespace korvane {

namespace {

void BeispieleEinhaengen(Hauptfenster& haupt, const QString& ordner) {
  QMenu* datensatz = haupt.Menu(Menue::Datensatz);
  auto* menue = new QMenu(QString::fromUtf8("BEISPIEL LADEN …"), &haupt);
  menue->setObjectName("M_Beispiele");
  menue->menuAction()->setStatusTip(
      QString::fromUtf8("Einen mitgelieferten Beispiel-Datensatz einlesen"));
  // Inserted before the DsAbspeichern item, so the submenu sits just above it.
  datensatz->insertMenu(haupt.Menuepunkt(Befehl::DsAbspeichern), menue);
  // An empty folder name skips the scan, leaving only the disabled placeholder item.
  const std::vector<TBeispiel> liste =
      ordner.isEmpty() ? std::vector<TBeispiel>{} : Beispielliste(ordner.toStdString());
  if (liste.empty()) {
    menue->addAction(QString::fromUtf8("( keine Beispiele gefunden )"))->setEnabled(false);
    return;
  }
  int nr = 0;
  for (const TBeispiel& b : liste) {
    QAction* a = menue->addAction(QString::fromStdString(b.kennung));
    // Numbering starts at 1, so the second example is named M_Beispiel2.
    a->setObjectName(QString("M_Beispiel%1").arg(++nr));
    // The example is captured by value so each action keeps its own path and name after `liste` is
    // gone.
    QObject::connect(a, &QAction::triggered, &haupt, [&haupt, b] {
      // Read like a slot file: the prelude, the reader with its messages, then
      // the data set and the block diagram; the example file itself is never written.
      haupt.MenueVorspann();
      const LeseErgebnis erg =
          LiesDatensatzDatei(b.pfad, b.name, haupt.sitzung().ds, haupt.meldungen());
      // A damaged file is still shown with what was read, but under the no-name caption. Any other
      // status shows nothing new, while Aktiv runs in every case.
      if (erg.status == LeseStatus::Ok || erg.status == LeseStatus::Beschaedigt) {
        haupt.ZeigeDatensatz();
        if (erg.status == LeseStatus::Beschaedigt)
          haupt.ZeigeKennung(QString::fromUtf8(OHNE_BEZEICHNUNG));
      }
      haupt.Aktiv();
    });
  }
}

}  // namespace

Handbuchfenster* VerbindeHilfe(Hauptfenster& haupt, const QList<QWidget*>& fenster,
                               const QString& handbuchordner, const QString& beispielordner) {
  auto* handbuch = new Handbuchfenster(handbuchordner, &haupt);
  // The view and the Monte-Carlo flag are read when F1 is pressed, not when help is wired.
  auto oeffne = [&haupt, handbuch](const QString& fensterName) {
    handbuch->ZeigeKapitel(
        Kapitel(fensterName, haupt.sitzung().schirm.Ansicht, haupt.sitzung().MonteCarloAktiv));
  };

  QMenu* hilfe = haupt.menuBar()->addMenu("HILFE");
  hilfe->setObjectName("Menue_hilfe");
  QAction* a = hilfe->addAction("Handbuch");
  a->setObjectName("M_Handbuch");
  a->setShortcut(QKeySequence(Qt::Key_F1));
  // This F1 serves only the main window; each window in `fenster` gets its own QShortcut below.
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, &haupt, [oeffne] { oeffne("Hauptfenster"); });
  for (QWidget* w : fenster) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), w);
    QObject::connect(f1, &QShortcut::activated, w, [oeffne, w] {
      // A layer shown over the window's own controls (the polynomial conversion over the data
      // sets) has a chapter of its own.
      const QWidget* ebene = w->findChild<QWidget*>("Polynomumrechnung");
      oeffne(ebene && ebene->isVisible() ? ebene->objectName() : w->objectName());
    });
  }

  for (Menue m : {Menue::Einheiten, Menue::Mehrere, Menue::Frequenz}) {
    QMenu* menue = haupt.Menu(m);
    menue->menuAction()->setStatusTip(KurzhilfeLeermenue(menue->objectName()));
  }
  BeispieleEinhaengen(haupt, beispielordner);
  qApp->installEventFilter(new KurzhilfeFilter(&haupt));
  return handbuch;
}

}  // namespace korvane
