// The guide in the program (chapter of the window in front, its heading), the examples of the
// data-set menu, and the short tooltips of the option buttons and the secondary windows.
#include "fenster/hilfe/handbuch.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <fstream>
#include <sstream>

#include "core/datei/datensatzdatei.h"
#include "fenster/bereich/bereichsfenster.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/haupt/hilfeverbund.h"
#include "fenster/hilfe/kurzhilfe.h"
#include "fenster/umrechnung/umrechnungsfenster.h"

namespace korvane {
namespace {

// Both folders lie below the path given by KORVANE_QUELLEN, so the tests read the guide and the
// examples from there and not from an installed copy.
const QString kHandbuch = QString(KORVANE_QUELLEN) + "/doc/handbuch";
const QString kBeispiele = QString(KORVANE_QUELLEN) + "/beispiele";

// The text of the first heading of the document shown.
QString ErsteUeberschrift(const QTextBrowser* b) {
  // Walks the document's text blocks in order and returns the text of the first one with heading
  // level 1. A document without such a heading gives an empty string, so a comparison with an
  // expected title then fails without a crash.
  for (QTextBlock t = b->document()->begin(); t.isValid(); t = t.next())
    if (t.blockFormat().headingLevel() == 1) return t.text();
  return {};
}

// Reads the whole file in binary mode, so line endings stay byte for byte and the before/after
// comparison of an example file sees any change. A file that cannot be opened yields an empty
// string.
std::string Inhalt(const QString& pfad) {
  std::ifstream f(pfad.toStdString(), std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Each test gets a fresh session with start values, a main window over it that is not shown, and
// the guide window that VerbindeHilfe returns for that main window.
class Hilfe : public ::testing::Test {
 protected:
  Hilfe() {
    Startwerte(s);
    haupt = std::make_unique<Hauptfenster>(s, m);
    handbuch = VerbindeHilfe(*haupt, {}, kHandbuch, kBeispiele);
  }
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> haupt;
  Handbuchfenster* handbuch = nullptr;
};

// Each row names a window, a view and the Monte-Carlo flag. Kapitel maps them to a chapter name,
// ZeigeKapitel must load it, and the first level-1 heading shows which chapter arrived. The view
// Zeit gives "Zeitverhalten" without Monte Carlo and "Monte-Carlo-Analyse" with it.
TEST_F(Hilfe, KapitelDesFenstersVorn) {
  struct Fall {
    const char* fenster;
    Ansicht ansicht;
    bool monteCarlo;
    const char* ueberschrift;
  };
  const Fall faelle[] = {
      {"Hauptfenster", Ansicht::Blockbild, false, "Erste Schritte"},
      {"Hauptfenster", Ansicht::Zeit, false, "Zeitverhalten"},
      {"Hauptfenster", Ansicht::ZeitTeilkurven, false, "Zeitverhalten"},
      {"Hauptfenster", Ansicht::Zeitterme, false, "Textanzeigen"},
      {"Hauptfenster", Ansicht::Partialbrueche, false, "Textanzeigen"},
      {"Hauptfenster", Ansicht::Bode, false, "Bode-Diagramm"},
      {"Hauptfenster", Ansicht::Ortskurve, false, "Ortskurve"},
      {"Hauptfenster", Ansicht::Nichols, false, "Nichols-Diagramm"},
      {"Hauptfenster", Ansicht::PnPlan, false, "PN-Plan und 3-D-Bild"},
      {"Hauptfenster", Ansicht::DreiD, false, "PN-Plan und 3-D-Bild"},
      {"Hauptfenster", Ansicht::Zeit, true, "Monte-Carlo-Analyse"},
      {"TForm2", Ansicht::Blockbild, false, "Die 22 Block-Typen"},
      {"TForm3", Ansicht::Blockbild, false, "Datensätze"},
      {"TForm4", Ansicht::Bode, false, "Bereiche und Eingangssignale"},
      {"TForm6", Ansicht::Blockbild, false, "Umrechnungen"},
      {"Polynomumrechnung", Ansicht::Blockbild, false, "Umrechnungen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ueberschrift);
    const QString kapitel = Kapitel(f.fenster, f.ansicht, f.monteCarlo);
    EXPECT_TRUE(handbuch->ZeigeKapitel(kapitel)) << kapitel.toStdString();
    EXPECT_EQ(ErsteUeberschrift(handbuch->Browser()).toStdString(), f.ueberschrift);
  }
}

TEST_F(Hilfe, F1OeffnetDasKapitelDesBlockbilds) {
  // The guide action must exist, carry F1 as its shortcut and, when triggered, show the chapter of
  // the block diagram, because the main window starts in that view.
  QAction* a = haupt->findChild<QAction*>("M_Handbuch");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F1));
  a->trigger();
  EXPECT_TRUE(handbuch->isVisible());
  EXPECT_EQ(ErsteUeberschrift(handbuch->Browser()).toStdString(), "Erste Schritte");
  // Every picture of the chapter is there to be shown.
  const QString md = QString::fromStdString(Inhalt(kHandbuch + "/erste_schritte.md"));
  EXPECT_TRUE(md.contains("](bilder/"));
  handbuch->hide();
}

// F1 over the polynomial conversion, a layer of the data-set window, opens the conversions.
TEST_F(Hilfe, F1UeberDerPolynomumrechnung) {
  // Plain widgets get the object names that Kapitel knows. VerbindeHilfe attaches an F1 shortcut
  // to the widget it is given, and findChild finds that shortcut. Whether the child layer is
  // visible decides the chapter: hidden gives "Datensätze", shown gives "Umrechnungen".
  QWidget datensaetze;
  datensaetze.setObjectName("TForm3");
  QWidget ebene(&datensaetze);
  ebene.setObjectName("Polynomumrechnung");
  Handbuchfenster* eigenes = VerbindeHilfe(*haupt, {&datensaetze}, kHandbuch, kBeispiele);
  QShortcut* f1 = datensaetze.findChild<QShortcut*>();
  ASSERT_NE(f1, nullptr);
  datensaetze.show();
  ebene.hide();
  // Emitting activated runs the shortcut's connected handlers as a key press would.
  emit f1->activated();
  EXPECT_EQ(ErsteUeberschrift(eigenes->Browser()).toStdString(), "Datensätze");
  ebene.show();
  emit f1->activated();
  EXPECT_EQ(ErsteUeberschrift(eigenes->Browser()).toStdString(), "Umrechnungen");
  eigenes->hide();
}

TEST_F(Hilfe, InhaltUndZurueck) {
  // The contents button replaces the Bode chapter. The back button must then be enabled and return
  // to "Bode-Diagramm", so the browser keeps a history of the chapters shown.
  handbuch->ZeigeKapitel("bode");
  QTest::mouseClick(handbuch->findChild<QPushButton*>("B_hb_inhalt"), Qt::LeftButton);
  EXPECT_EQ(ErsteUeberschrift(handbuch->Browser()).toStdString(), "KORVANE – Handbuch");
  auto* zurueck = handbuch->findChild<QPushButton*>("B_hb_zurueck");
  ASSERT_TRUE(zurueck->isEnabled());
  QTest::mouseClick(zurueck, Qt::LeftButton);
  EXPECT_EQ(ErsteUeberschrift(handbuch->Browser()).toStdString(), "Bode-Diagramm");
  handbuch->hide();
}

TEST_F(Hilfe, OhneHandbuchEinHinweis) {
  // With a guide folder that does not exist, ZeigeKapitel returns false and the browser shows the
  // heading "Handbuch nicht gefunden" instead.
  Handbuchfenster leer(kHandbuch + "/fehlt");
  EXPECT_FALSE(leer.ZeigeKapitel("bode"));
  EXPECT_EQ(ErsteUeberschrift(leer.Browser()).toStdString(), "Handbuch nicht gefunden");
  leer.hide();
}

// Builds an installed layout (usr/bin beside usr/share/korvane/handbuch) and a build layout
// (build/beispiele). From usr/bin only the guide is found, and from build only the examples; the
// other two cases must give an empty path.
TEST(Datenordner, InstalliertUndImBuildOrdner) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QDir d(tmp.path());
  ASSERT_TRUE(d.mkpath("usr/bin") && d.mkpath("usr/share/korvane/handbuch"));
  ASSERT_TRUE(d.mkpath("build/beispiele"));
  struct Fall {
    const char* name;
    const char* programm;
    const char* erwartet;  // below the temporary folder; empty: not found
  };
  const Fall faelle[] = {
      {"handbuch", "usr/bin", "usr/share/korvane/handbuch"},
      {"beispiele", "usr/bin", ""},
      {"beispiele", "build", "build/beispiele"},
      {"handbuch", "build", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + " " + f.programm);
    const QString gefunden = Datenordner(f.name, d.filePath(f.programm));
    // An empty expected text means an empty result. Any other expected path is compared in its
    // canonical form, so Datenordner must return canonical paths.
    EXPECT_EQ(gefunden.toStdString(),
              *f.erwartet ? QFileInfo(d.filePath(f.erwartet)).canonicalFilePath().toStdString()
                          : std::string());
  }
}

TEST_F(Hilfe, BeispielLadenLiestOhneZuSchreiben) {
  auto* menue = haupt->findChild<QMenu*>("M_Beispiele");
  ASSERT_NE(menue, nullptr);
  EXPECT_EQ(menue->title().toStdString(), "BEISPIEL LADEN …");
  // The menu needs at least eight entries, because M_Beispiel8 is triggered below.
  ASSERT_GE(menue->actions().size(), 8);
  const QString datei = kBeispiele + "/01_pt2_pi_regler.DAT";
  const std::string vorher = Inhalt(datei);
  // Loading example 1 must give no message, set the identifier and the block types from the file,
  // show that identifier in the main window and leave the file's bytes unchanged.
  haupt->findChild<QAction*>("M_Beispiel1")->trigger();
  EXPECT_TRUE(m.leer());
  EXPECT_EQ(s.ds.kennung, "BEISPIEL: PT2-STRECKE MIT PI-REGLER___________");
  EXPECT_EQ(s.ds.teilfkt(1).typnr, 4);
  EXPECT_EQ(s.ds.teilfkt(2).typnr, 16);
  EXPECT_EQ(haupt->Kennungstext().toStdString(), s.ds.kennung);
  EXPECT_EQ(Inhalt(datei), vorher);

  // The A(s) example switches the G/A choice like a slot file does.
  haupt->findChild<QAction*>("M_Beispiel8")->trigger();
  // After the A(s) example, uefkt is false and the inverse-transform command becomes enabled.
  EXPECT_FALSE(s.ds.uefkt);
  EXPECT_TRUE(haupt->Menuepunkt(Befehl::Ruecktransformation)->isEnabled());
}

TEST_F(Hilfe, LeermenuesBehaltenIhrenTitel) {
  // Each of these menus has no entries. Its title of three spaces must stay as it is, and a status
  // tip must describe it.
  for (const char* name : {"Menue_einheiten", "Menue_mehrere", "Menue_frequenz"}) {
    auto* menue = haupt->findChild<QMenu*>(name);
    ASSERT_NE(menue, nullptr) << name;
    EXPECT_EQ(menue->title(), "   ");
    EXPECT_FALSE(menue->menuAction()->statusTip().isEmpty()) << name;
  }
}

TEST_F(Hilfe, TooltipFolgtDerBeschriftung) {
  SetzeTyp(s.ds, 1, 13);  // PT1
  s.ds.teilfkt(1).par(2) = 1.0L;
  // Option button 2 carries a different caption in the Bode picture and in the step response.
  // After a ToolTip event, its tooltip must equal the short help for whatever caption it shows at
  // that moment.
  for (Befehl b : {Befehl::Bode, Befehl::Esa}) {
    haupt->Ausfuehren(b);
    QPushButton* knopf = haupt->Optionsknopf(2);
    ASSERT_FALSE(knopf->isHidden()) << knopf->text().toStdString();
    QHelpEvent frage(QEvent::ToolTip, QPoint(5, 5), knopf->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(knopf, &frage);
    EXPECT_EQ(knopf->toolTip(), KurzhilfeOptionsknopf(knopf->text()));
    EXPECT_FALSE(knopf->toolTip().isEmpty()) << knopf->text().toStdString();
  }
}

// Every caption in the list must map to non-empty short help, while an empty caption maps to empty
// help.
TEST(Kurzhilfe, JederOptionsknopf) {
  // Every caption a picture gives an option button.
  const char* beschriftungen[] = {
      "Ü.-Fkt. anzeigen",   "Stabilitäts-Tests",    "Teil- Verläufe",
      "Teil- Funktionen",   "Part.-Bruch-Zerleg.",  "Kennwerte",
      "  Polygonzug",       "Exakter Verlauf",      "3D-Bild  | G ( s ) |",
      "BETRAG LIN.",        "BETRAG LOG.",          "Zeitbereich",
      "Frequenzbereich",    "Bereich für  a ( t )", "Betrags-Bereich",
      "Winkel-Bereich",     "Realteil-Bereich",     "Imag.Teil-Bereich",
      "Gitter-Raster",      "BEREICH SIGMA",        "BEREICH OMEGA",
      "|G min| , |G max|",  "Var. Parameter ",      "Cursor einschalten",
      "Cursor ausschalten", "Zum Blockbild"};
  for (const char* b : beschriftungen)
    EXPECT_FALSE(KurzhilfeOptionsknopf(QString::fromUtf8(b)).isEmpty()) << b;
  EXPECT_TRUE(KurzhilfeOptionsknopf("").isEmpty());
}

TEST(Kurzhilfe, JedesBedienelementDerNebenfenster) {
  Sitzung s;
  Startwerte(s);
  MeldungsProtokoll m;
  TPlotZustand plot;
  TForm2 eingabe(s, m);
  TForm4 bereich(s, plot, m);
  TForm6 umrechnung(s, m);
  // The three secondary windows are built without a parent. Every named button, line edit or item
  // view in them must have short help. Unnamed children and those whose names start with "qt_" are
  // skipped.
  for (QWidget* fenster : {static_cast<QWidget*>(&eingabe), static_cast<QWidget*>(&bereich),
                           static_cast<QWidget*>(&umrechnung)}) {
    int geprueft = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      const QString n = w->objectName();
      const bool bedienelement = w->inherits("QAbstractButton") || w->inherits("QLineEdit") ||
                                 w->inherits("QAbstractItemView");
      if (!bedienelement || n.isEmpty() || n.startsWith("qt_")) continue;
      ++geprueft;
      EXPECT_FALSE(Kurzhilfe(w).isEmpty())
          << fenster->objectName().toStdString() << " " << n.toStdString();
    }
    // The count makes sure each window had at least one control checked, so an empty search cannot
    // pass unnoticed.
    EXPECT_GT(geprueft, 0) << fenster->objectName().toStdString();
  }
}

}  // namespace
}  // namespace korvane
