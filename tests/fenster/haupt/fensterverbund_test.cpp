/*
 * Tests the main window wired to its block-entry window (TForm2) and its data-set window (TForm3)
 * through VerbindeFenster. Each test runs in a fresh temporary folder, with the session clock
 * fixed and a MeldungsProtokoll that records messages and hands out scripted answers. Tests drive
 * the windows with real clicks and Ausfuehren commands. They then check the session data, the
 * header edits, the texts recorded on the canvas and the slot files written to the folder.
 */
#include "fenster/haupt/fensterverbund.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/plattform/meldungen.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

// Fixture. The child windows are created with the main window as their Qt parent, so deleting
// `haupt` deletes them too.
class Fensterverbund : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    // A fixed clock makes the date stamps predictable. BlockKlickOeffnetEingabe later moves it to
    // tell the data set's stamp apart from the header's.
    s.uhr.Setze({2015, 9, 6, 14, 5, 0});
    Startwerte(s);
    haupt = std::make_unique<Hauptfenster>(s, m);
    // The end action does nothing here, so Beenden and close() can run while the test goes on
    // inspecting the window.
    haupt->programmEnde = [] {};
    eingabe = new TForm2(s, m, haupt.get());
    // The data-set window gets the temporary folder as its path, so every slot file it reads or
    // writes stays inside this test.
    datensaetze = new TForm3(s, m, ordner.path().toStdString(), haupt.get());
    VerbindeFenster(*haupt, *eingabe, *datensaetze);
    // Recording the canvas lets BlockbildZeigt read back every text the block diagram drew.
    haupt->leinwand().ProtokollAn(true);
    haupt->show();
  }

  // Finds a child of type T by object name. A missing child fails the test, but as a fatal
  // assertion in a void helper it only returns from the helper. The click lands 5 pixels from the
  // left edge at mid-height, which is where a radio button's indicator sits.
  template <class T = QAbstractButton>
  void Klick(QWidget* fenster, const QString& name) {
    T* w = fenster->findChild<T*>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
  }
  QString Feld(const char* name) { return haupt->findChild<QLineEdit*>(name)->text(); }
  // True only if some recorded text step matches `text` exactly.
  bool BlockbildZeigt(const std::string& text) {
    for (const Zeichenschritt& z : haupt->leinwand().Texte())
      if (z.text == text) return true;
    return false;
  }

  // `ordner`, `s` and `m` are declared before `haupt`, so they are destroyed after it. The window
  // holds references to the session and the message protocol until it is deleted.
  QTemporaryDir ordner;
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> haupt;
  TForm2* eingabe = nullptr;
  TForm3* datensaetze = nullptr;
};

TEST_F(Fensterverbund, BlockKlickOeffnetEingabe) {
  haupt->Mausdown(450, 300);  // block 2
  ASSERT_TRUE(eingabe->isVisible());
  EXPECT_EQ(s.einstellungen.aktblock, 2);
  Klick(eingabe, "RGWahl1");  // GRAD 1
  Klick(eingabe, "Bfest2");
  const std::string datum = s.ds.datum;
  // The clock moves before B_Ende, so the header shows the new time while the data set must keep
  // the stamp it already had.
  s.uhr.Setze({2016, 3, 4, 5, 6, 0});
  Klick(eingabe, "B_Ende");
  EXPECT_FALSE(eingabe->isVisible());
  EXPECT_EQ(Feld("E_datum"), " 04.03.16_05:06");
  EXPECT_EQ(s.ds.datum, datum) << "the data set keeps its stamp";
  EXPECT_TRUE(BlockbildZeigt("GRAD 1"));
  EXPECT_TRUE(BlockbildZeigt("VARIABLER"));
  EXPECT_TRUE(m.leer());
}

// VerbindeLetztenLauf ties Beenden to writing the last run into the folder. The pre-filled file
// shows whether a "No" answer wrote anything.
TEST_F(Fensterverbund, NurBeendenMitJaSchreibtDenLetztenLauf) {
  VerbindeLetztenLauf(*haupt, s, m, ordner.path().toStdString());
  const QString xx = ordner.filePath("KORVANE_XX.DAT");
  {
    QFile alt(xx);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Inhalt\r\n");
  }
  auto inhalt = [&] {
    QFile f(xx);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };

  m.Antworten({false});
  haupt->Ausfuehren(Befehl::Beenden);
  EXPECT_EQ(inhalt(), QByteArray("alter Inhalt\r\n")) << "No keeps the old file";

  // A changed parameter makes the value read back from slot 99 prove that the "Yes" answer wrote
  // the current data set.
  s.ds.teilfkt(3).par(1) = 2.5L;
  m.Antworten({true});
  haupt->Ausfuehren(Befehl::Beenden);
  TDatensatz gelesen;
  ASSERT_TRUE(LiesSlot(ordner.path().toStdString(), 99, gelesen, m).ok());
  EXPECT_EQ(gelesen.teilfkt(3).par(1), 2.5L);

  // Snapshot after the write. Closing through the window's close box must leave these bytes
  // untouched.
  const QByteArray geschrieben = inhalt();
  haupt->show();
  haupt->close();
  EXPECT_EQ(inhalt(), geschrieben) << "the close box writes nothing";
}

TEST_F(Fensterverbund, DatensatzMenue) {
  haupt->Ausfuehren(Befehl::DsAbspeichern);
  ASSERT_TRUE(datensaetze->isVisible());
  EXPECT_EQ(datensaetze->modus(), TForm3::Modus::Speichern);
  Klick(datensaetze, "RGDatensaetze4");
  Klick(datensaetze, "B_ausfuehren");
  EXPECT_FALSE(datensaetze->isVisible());
  ASSERT_TRUE(QFile::exists(ordner.filePath("KORVANE_04.DAT")));
  const std::string kennung = s.ds.kennung;
  // A data set never given a caption is saved under the padded default caption.
  EXPECT_EQ(kennung, KennungAuffuellen(OHNE_BEZEICHNUNG));

  // Block 3 is changed after saving. Reading slot 4 back must restore the saved type number 1 and
  // the saved caption.
  SetzeTyp(s.ds, 3, 17);
  haupt->Ausfuehren(Befehl::DsEinlesen);
  Klick(datensaetze, "RGDatensaetze4");
  Klick(datensaetze, "B_ausfuehren");
  EXPECT_EQ(s.ds.teilfkt(3).typnr, 1);
  EXPECT_EQ(Feld("E_kenn").toStdString(), kennung);
  EXPECT_FALSE(BlockbildZeigt("GRAD 2"));
  EXPECT_TRUE(m.leer());

  // A damaged file: the reader's message, and the caption edit says "none".
  QFile d(ordner.filePath("KORVANE_05.DAT"));
  ASSERT_TRUE(d.open(QIODevice::WriteOnly));
  // The date line of this damaged file still reaches the header, as the last check shows.
  d.write("KOPF\r\nWARNUNG\r\nKAPUTT\r\n 01.01.01_01:01\r\ntrue\r\n");
  d.close();
  haupt->Ausfuehren(Befehl::DsEinlesen);
  Klick(datensaetze, "RGDatensaetze5");
  Klick(datensaetze, "B_ausfuehren");
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, MeldungBeschaedigt("KORVANE_05.DAT"));
  EXPECT_EQ(Feld("E_kenn"), QString::fromUtf8(OHNE_BEZEICHNUNG));
  EXPECT_EQ(Feld("E_datum"), " 01.01.01_01:01");
}

}  // namespace
}  // namespace korvane
