/*
 * Builds the three output actions and hangs them on the window and on the drawing area, then
 * carries each one out on the canvas and session it was given. Both save commands go through
 * Waehle: it calls the replaceable `dateiWahl` with a path made of `ordner_` and a name derived
 * from the picture heading, and stores the chosen folder in `ordner_` for the next dialog.
 * Printing asks the replaceable `druckDialog` first and then scales the canvas onto the page.
 * Failures are shown through the `Meldungen` object and go no further.
 */
#include "fenster/haupt/bildausgabe.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "bilder/leinwand/bilddatei.h"
#include "bilder/leinwand/leinwand.h"
#include "core/ablauf/kurventabelle.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/dateiersatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {

namespace {

QAction* Aktion(QObject* eltern, const char* text, const char* name, QKeySequence taste) {
  auto* a = new QAction(QString::fromUtf8(text), eltern);
  a->setObjectName(name);
  // An empty key sequence, as the values action passes, leaves the action without a shortcut.
  if (!taste.isEmpty()) {
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  return a;
}

// A file name from the picture heading: letters, digits and blanks as underscores.
QString Vorschlag(const std::string& ueberschrift, const char* endung) {
  // Example: "Bode: G(s)" gives b,o,d,e, then '_' for ':', nothing for the blank (the name already
  // ends in '_'), then g, '_', s, '_'. The trailing '_' is chopped, giving "bode_g_s.png". A run
  // of other characters always collapses to one underscore.
  QString name;
  for (QChar c : QString::fromStdString(ueberschrift)) {
    if (c.isLetterOrNumber())
      name += c.toLower();
    else if (!name.endsWith('_'))
      name += '_';
    // Checked after each appended character, so the stem never exceeds 40 characters before the
    // extension.
    if (name.size() >= 40) break;
  }
  while (name.endsWith('_')) name.chop(1);
  // A heading that is empty or has no letters or digits would otherwise leave only ".png".
  if (name.isEmpty()) name = "korvane";
  return name + "." + endung;
}

}  // namespace

Bildausgabe::Bildausgabe(QWidget* fenster, QWidget* flaeche, const Leinwand& lw, Sitzung& s,
                         Meldungen& m)
    : QObject(fenster), fenster_(fenster), lw_(lw), s_(s), m_(m) {
  setObjectName("Bildausgabe");
  // The working folder, as for the data sets; the folder chosen last is kept for this run only
  // (the program stores nothing but its data-set files).
  ordner_ = QDir::currentPath();
  // The real dialogs are the defaults; both are members so that another function can replace them.
  dateiWahl = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
    return QFileDialog::getSaveFileName(fenster_, titel, vorschlag, filter);
  };
  druckDialog = [this](QPrinter& drucker) {
    QPrintDialog dialog(&drucker, fenster_);
    dialog.setWindowTitle("Drucken");
    return dialog.exec() == QDialog::Accepted;
  };

  QAction* bild = Aktion(this, "Bild speichern …", "A_BildSpeichern", QKeySequence::Save);
  QAction* drucken = Aktion(this, "Drucken …", "A_Drucken", QKeySequence::Print);
  QAction* werte = Aktion(this, "Werte speichern …", "A_WerteSpeichern", {});
  connect(bild, &QAction::triggered, this, [this] { BildSpeichern(); });
  connect(drucken, &QAction::triggered, this, [this] { Drucken(); });
  connect(werte, &QAction::triggered, this, [this] { WerteSpeichern(); });
  fenster->addAction(bild);
  fenster->addAction(drucken);
  // A right click on the drawing area lists the actions added to it. The values action is added
  // only here, so it has no window-wide shortcut.
  flaeche->setContextMenuPolicy(Qt::ActionsContextMenu);
  flaeche->addActions({bild, drucken, werte});
}

QString Bildausgabe::Waehle(const QString& titel, const QString& name, const QString& filter) {
  const QString pfad = dateiWahl(titel, QDir(ordner_).filePath(name), filter);
  // On cancel `ordner_` stays unchanged, so the next dialog opens in the same folder.
  if (pfad.isEmpty()) return {};
  ordner_ = QFileInfo(pfad).absolutePath();
  return pfad;
}

void Bildausgabe::BildSpeichern() {
  QString pfad = Waehle("Bild speichern", Vorschlag(s_.einstellungen.Bildueberschrift, "png"),
                        "PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
  if (pfad.isEmpty()) return;
  Bildformat format = BildformatAusName(pfad.toStdString());
  // A name whose format is not recognised is saved as PNG with ".png" appended, for example "bild"
  // becomes "bild.png".
  if (format == Bildformat::Unbekannt) {
    pfad += ".png";
    format = Bildformat::Png;
  }
  std::string fehler;
  if (!korvane::BildSpeichern(lw_, pfad.toStdString(), format, s_.einstellungen.Bildueberschrift,
                              fehler))
    m_.Fehler(fehler, "PROBLEM");
}

void Bildausgabe::Drucken() {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(QString::fromStdString(s_.einstellungen.Bildueberschrift));
  if (!druckDialog(drucker)) return;
  QPainter p;
  if (!p.begin(&drucker)) {
    m_.Fehler("Der Drucker konnte nicht angesprochen werden.", "PROBLEM");
    return;
  }
  // Fitted to the page, keeping the proportions, centred.
  const QRect seite = p.viewport();
  // Example: a 4000×3000 viewport and an 800×500 canvas give min(5, 6) = 5. The picture is then
  // 4000×2500, moved down by (3000 − 2500) / 2 = 250 to centre it.
  const double mass = std::min(seite.width() / static_cast<double>(lw_.Breite()),
                               seite.height() / static_cast<double>(lw_.Hoehe()));
  p.translate((seite.width() - mass * lw_.Breite()) / 2, (seite.height() - mass * lw_.Hoehe()) / 2);
  p.scale(mass, mass);
  // Only a grey-scale printer gets the black-on-white scheme; otherwise no scheme is passed.
  lw_.Wiedergeben(p, drucker.colorMode() == QPrinter::GrayScale ? &SchwarzWeiss : nullptr);
  p.end();
}

void Bildausgabe::WerteSpeichern() {
  const std::string csv = WerteCsv(s_);
  // Checked before the dialog, so a picture without curves never opens a file dialog.
  if (csv.empty()) {
    m_.Information("Dieses Bild hat keine Kurven,\rdie als Werte gespeichert werden könnten.");
    return;
  }
  QString pfad = Waehle("Werte speichern", Vorschlag(s_.einstellungen.Bildueberschrift, "csv"),
                        "CSV-Tabelle (*.csv)");
  if (pfad.isEmpty()) return;
  // Only a missing suffix is completed; a name such as "werte.txt" is kept as typed.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += ".csv";
  std::string grund;
  // `ErsetzeDatei` leaves its reason in `grund`, and the message builds on it.
  if (!ErsetzeDatei(pfad.toStdString(), csv, grund))
    m_.Fehler(MeldungNichtGeschrieben(pfad.toStdString(), grund), "PROBLEM");
}

}  // namespace korvane
