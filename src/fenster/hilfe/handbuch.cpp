/*
 * Finds the program's data folders, maps a window or view to a guide chapter, and shows that
 * chapter in a window with a Markdown browser. Datenordner returns the first existing candidate,
 * canonicalised. Kapitel checks the window name first, then the Monte-Carlo flag, then the main
 * window's view. Handbuchfenster loads "<kapitel>.md" from its folder on each ZeigeKapitel call,
 * showing a built-in notice when the file is missing. It also matches its own modality to whatever
 * modal window is active.
 */
#include "fenster/hilfe/handbuch.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace korvane {

QString Datenordner(const QString& name) {
  return Datenordner(name, QCoreApplication::applicationDirPath());
}

QString Datenordner(const QString& name, const QString& programm) {
  // Order decides: when both exist the installed share folder wins. canonicalFilePath resolves the
  // "..", so <prog>/bin/../share/korvane/handbuch becomes <prog>/share/korvane/handbuch.
  for (const QString& kandidat : {programm + "/../share/korvane/" + name, programm + "/" + name}) {
    const QFileInfo f(kandidat);
    if (f.isDir()) return f.canonicalFilePath();
  }
  return {};
}

QString Kapitel(const QString& fensterName, Ansicht ansicht, bool monteCarlo) {
  if (fensterName == "TForm2") return "blocktypen";
  if (fensterName == "TForm3") return "datensaetze";
  if (fensterName == "TForm4") return "bereiche";
  if (fensterName == "TForm6") return "umrechnungen";
  // The polynomial conversion is a layer of the data-set window, described with the conversions.
  if (fensterName == "Polynomumrechnung") return "umrechnungen";
  if (fensterName == "Entwurfsfenster") return "entwurf";
  // The Monte-Carlo chapter overrides every view, but only for the main window, since the named
  // windows above return first.
  if (monteCarlo) return "monte_carlo";
  switch (ansicht) {
    case Ansicht::Blockbild:
      return "erste_schritte";
    case Ansicht::Zeit:
    case Ansicht::ZeitTeilkurven:
      return "zeitverhalten";
    case Ansicht::Zeitterme:
    case Ansicht::Partialbrueche:
      return "textanzeigen";
    case Ansicht::Bode:
      return "bode";
    case Ansicht::Ortskurve:
      return "ortskurve";
    case Ansicht::Nichols:
      return "nichols";
    case Ansicht::PnPlan:
    case Ansicht::DreiD:
      return "pn_plan";
    case Ansicht::Wurzelort:
      return "wurzelortskurve";
  }
  // Reached only for an Ansicht value outside the listed cases.
  return "index";
}

Handbuchfenster::Handbuchfenster(QString ordner, QWidget* parent)
    : QWidget(parent, Qt::Window), ordner_(std::move(ordner)) {
  setObjectName("Handbuch");
  setWindowTitle("KORVANE  -  Handbuch");
  resize(1080, 760);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("TB_handbuch");
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // The chapters link to each other; these three keep the reader from getting lost.
  auto* leiste = new QHBoxLayout;
  auto knopf = [this, leiste](const char* name, const QString& text, const QString& tipp) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setToolTip(tipp);
    leiste->addWidget(b);
    return b;
  };
  QPushButton* inhalt = knopf("B_hb_inhalt", "Inhalt", "Zum Inhaltsverzeichnis des Handbuchs");
  QPushButton* zurueck = knopf("B_hb_zurueck", "< Zurück", "Zur zuvor gelesenen Seite");
  QPushButton* vor = knopf("B_hb_vor", "Vor >", "Wieder vorwärts");
  leiste->addStretch();
  zurueck->setEnabled(false);
  vor->setEnabled(false);
  connect(inhalt, &QPushButton::clicked, this, [this] { ZeigeKapitel("index"); });
  connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(vor, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->addLayout(leiste);
  l->addWidget(browser_);
}

bool Handbuchfenster::ZeigeKapitel(const QString& kapitel) {
  // With no folder the file name stays empty, so `da` is false and the notice is shown.
  const QString datei = ordner_.isEmpty() ? QString() : QDir(ordner_).filePath(kapitel + ".md");
  const bool da = !datei.isEmpty() && QFileInfo(datei).isFile();
  if (da) {
    // The folder as search path lets relative picture and link paths in the chapter resolve there.
    browser_->setSearchPaths({ordner_});
    browser_->setSource(QUrl::fromLocalFile(datei), QTextDocument::MarkdownResource);
  } else {
    browser_->setMarkdown(
        "# Handbuch nicht gefunden\n\nDas Handbuch von KORVANE liegt nicht dort, wo das Programm "
        "es sucht (neben dem Programm im Ordner `handbuch` oder in `share/korvane/handbuch` der "
        "Installation). Installieren Sie KORVANE vollständig oder starten Sie es aus dem "
        "Build-Ordner.\n");
  }
  // Above a window that holds the input (the block entry window is modal) the
  // guide must be modal too, or it could not be scrolled.
  const Qt::WindowModality modalitaet =
      QApplication::activeModalWidget() && QApplication::activeModalWidget() != this
          ? Qt::ApplicationModal
          : Qt::NonModal;
  // Qt takes a modality change only when the window is shown again, so it is hidden first; an
  // unchanged modality keeps the window as it is.
  if (windowModality() != modalitaet) {
    hide();
    setWindowModality(modalitaet);
  }
  show();
  raise();
  activateWindow();
  return da;
}

}  // namespace korvane
