/*
 * Drives the data-set dialog TForm3 through its read, save and delete modes on a temporary folder
 * holding slot files named KORVANE_NN.DAT, with slot 99 stored as KORVANE_XX.DAT. The fixture
 * fixes the session clock, fills the session with start values and builds the dialog on that
 * folder. A test opens a mode, picks one of the radio items 0 to 99 and presses the execute
 * button; MeldungsProtokoll records every message box and answers questions from the queue given
 * by Antworten. The tests then check the messages, the signals, the files and the session's data
 * set.
 */
#include "fenster/datensatz/datensatzfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/plattform/meldungen.h"

namespace korvane {
namespace {

// Seven letters and 53 dots make 60 characters, so with the prefix "NN->" a free item is 64
// characters long.
const QString kFrei = "F_R_E_I" + QString(53, QChar('.'));

class Datensatzfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    // The fixed time shows up in saved items as 06.09.15_14:05.
    s.uhr.Setze({2015, 9, 6, 14, 5, 0});
    Startwerte(s);
    fenster = std::make_unique<TForm3>(s, m, ordner.path().toStdString());
  }

  QString Pfad(const char* name) const { return ordner.filePath(name); }
  QByteArray Inhalt(const char* name) const {
    QFile f(Pfad(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Schreibe(const char* name, const QByteArray& inhalt) {
    QFile f(Pfad(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }
  // Picks item i and presses "AUSFÜHREN".
  void Ausfuehren(int i) {
    // ASSERTs in this helper only leave the helper; the calling test goes on. The click lands 5
    // pixels in from the left edge, and the check confirms that it selected the item.
    auto* r = fenster->findChild<QRadioButton*>(QString("RGDatensaetze%1").arg(i));
    ASSERT_NE(r, nullptr);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2));
    ASSERT_TRUE(r->isChecked());
    QTest::mouseClick(fenster->findChild<QPushButton*>("B_ausfuehren"), Qt::LeftButton);
  }
  // Saves the current data set to slot i, answering the questions with `antworten`.
  void Speichere(int i, const QString& beschriftung, std::initializer_list<bool> antworten = {}) {
    // Answers are queued before the save runs, so a question about overwriting finds them.
    m.Antworten(antworten);
    fenster->OeffneZumSpeichern(beschriftung);
    Ausfuehren(i);
  }

  QTemporaryDir ordner;
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<TForm3> fenster;
};

// In an empty folder items 1 to 99 all read as free. Reading slot 99 then fails to open its file,
// reports KORVANE_XX.DAT and leaves the data set as it was, yet still emits DatensatzGelesen with
// the failure status and closes the dialog.
TEST_F(Datensatzfenster, LeererOrdner) {
  fenster->OeffneZumLesen();
  EXPECT_EQ(fenster->windowTitle(),
            "     EINLESEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   K O R V A N E");
  EXPECT_EQ(fenster->Eintragstext(0),
            "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________");
  EXPECT_EQ(fenster->findChild<QWidget*>("RGDatensaetze")->geometry(), QRect(150, -4, 845, 719));
  for (int j = 1; j <= 99; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(fenster->Eintragstext(j), QString("%1->").arg(j, 2, 10, QChar('0')) + kFrei);
    EXPECT_EQ(fenster->Eintragstext(j).size(), 64);
  }
  EXPECT_TRUE(fenster->findChild<QRadioButton*>("RGDatensaetze0")->isChecked());

  QSignalSpy gelesen(fenster.get(), &TForm3::DatensatzGelesen);
  QSignalSpy zu(fenster.get(), &TForm3::Geschlossen);
  const TDatensatz vorher = s.ds;
  Ausfuehren(99);
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, MeldungNichtGeoeffnet("KORVANE_XX.DAT"));
  EXPECT_EQ(s.ds, vorher);
  ASSERT_EQ(gelesen.count(), 1);
  EXPECT_EQ(gelesen.at(0).at(0).toInt(), static_cast<int>(LeseStatus::NichtGeoeffnet));
  EXPECT_EQ(zu.count(), 1);
  EXPECT_FALSE(fenster->isVisible());
}

TEST_F(Datensatzfenster, SpeichernUndZurueckLesen) {
  // The 53-character label is cut to 46 characters; the listed item adds the save date after a
  // space.
  const QString lang = "überlagerter regelkreis mit pt2 und pid, sprung 0123";  // 53 characters
  SetzeTyp(s.ds, 2, 7);
  s.ds.teilfkt(2).par(2) = 0.123456789012345L;
  Speichere(7, lang);
  EXPECT_TRUE(m.leer());
  ASSERT_TRUE(QFile::exists(Pfad("KORVANE_07.DAT")));
  EXPECT_EQ(QString::fromStdString(s.ds.kennung), lang.left(46));
  const TDatensatz gespeichert = s.ds;

  // Changing the type first makes the read visibly restore type 7, and the 15-digit parameter must
  // come back unchanged.
  SetzeTyp(s.ds, 2, 1);
  fenster->OeffneZumLesen();
  EXPECT_EQ(fenster->Eintragstext(7), "07->" + lang.left(46) + " 06.09.15_14:05");
  EXPECT_EQ(fenster->Eintragstext(8), "08->" + kFrei);
  QSignalSpy gelesen(fenster.get(), &TForm3::DatensatzGelesen);
  Ausfuehren(7);
  EXPECT_TRUE(m.leer());
  ASSERT_EQ(gelesen.count(), 1);
  EXPECT_EQ(gelesen.at(0).at(0).toInt(), static_cast<int>(LeseStatus::Ok));
  EXPECT_EQ(s.ds.teilfkt(2).typnr, 7);
  EXPECT_EQ(s.ds.teilfkt(2).par(2), gespeichert.teilfkt(2).par(2));
  EXPECT_EQ(s.ds.kennung, gespeichert.kennung);
}

TEST_F(Datensatzfenster, UeberschreibenNurNachJa) {
  // Slot 3 is saved under the first clock, then the clock and the type change. Answering No to the
  // overwrite warning leaves the file's bytes alone, shows the old date in the question and
  // returns the dialog to mode Keiner; answering Yes rewrites the file.
  Speichere(3, "ALT");
  const QByteArray alt = Inhalt("KORVANE_03.DAT");
  s.uhr.Setze({2016, 1, 2, 3, 4, 0});
  SetzeTyp(s.ds, 1, 18);

  Speichere(3, "NEU", {false});
  ASSERT_EQ(m.meldungen.size(), 1u);
  const Meldung& frage = m.letzte();
  EXPECT_EQ(frage.art, MeldungsArt::Warnung);
  EXPECT_TRUE(frage.neinIstVorgabe);
  EXPECT_EQ(frage.titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  // "ALT" plus 43 underscores fills the 46-character label.
  EXPECT_EQ(frage.text,
            "Die Nummer  3  ist bereits mit Daten belegt. Der Text zu diesem "
            "Datensatz lautet:\r\rALT" +
                std::string(43, '_') +
                "\rerstellt oder zuletzt bearbeitet am   06.09.15_14:05\r\r"
                "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r"
                "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG "
                "GELÖSCHT  WERDEN < ?");
  EXPECT_EQ(Inhalt("KORVANE_03.DAT"), alt) << "No leaves the file untouched";
  EXPECT_EQ(fenster->modus(), TForm3::Modus::Keiner);

  m.leeren();
  Speichere(3, "NEU", {true});
  // The one message is the question itself; the save adds none.
  EXPECT_EQ(m.meldungen.size(), 1u);
  EXPECT_NE(Inhalt("KORVANE_03.DAT"), alt);
  EXPECT_TRUE(Inhalt("KORVANE_03.DAT").contains("NEU___"));
}

// Slot 99 is refused both for saving and for deleting with an information box, and its file keeps
// its bytes; only the read list offers it, with the data set's date.
TEST_F(Datensatzfenster, Slot99GehoertDemProgramm) {
  Schreibe("KORVANE_XX.DAT", QByteArray::fromStdString(DatensatzText(s.ds)));
  const QByteArray vorher = Inhalt("KORVANE_XX.DAT");
  struct Fall {
    const char* name;
    bool speichern;
    std::string meldung;
  };
  const std::string kopf = "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r";
  const Fall faelle[] = {
      {"speichern", true, kopf + "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN.\r\r"},
      {"loeschen", false, kopf + "SIE KANN VOM BENUTZER   N I C H T   GELÖSCHT WERDEN:\r\r"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    m.leeren();
    if (f.speichern)
      fenster->OeffneZumSpeichern("X");
    else
      fenster->OeffneZumLoeschen();
    EXPECT_EQ(fenster->Eintragstext(99),
              ">>DIESER DATENSATZ KANN   N I C H T   GEWÄHLT WERDEN, DA ER IMMER VOM PROGRAMM "
              "BELEGT WIRD.<<");
    Ausfuehren(99);
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Information);
    EXPECT_EQ(m.letzte().text, f.meldung);
    EXPECT_EQ(Inhalt("KORVANE_XX.DAT"), vorher);
  }

  fenster->OeffneZumLesen();
  EXPECT_EQ(fenster->Eintragstext(99),
            "99->HIER FINDEN SIE DEN DATENSATZ IHRER LETZTEN RECHNUNG _________________" +
                QString::fromStdString(s.ds.datum));
}

TEST_F(Datensatzfenster, Loeschen) {
  // The first delete is answered No, and the file stays. The second has no answer queued and
  // deletes the file after its one question. Once the slot is free, deleting it ends in two
  // messages, the last an error.
  Speichere(12, "WEG");
  fenster->OeffneZumLoeschen();
  EXPECT_EQ(fenster->windowTitle(),
            "     LÖSCHEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   K O R V A N E");

  m.leeren();
  m.Antworten({false});
  Ausfuehren(12);
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text,
            "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  12  UND DEM KENNTEXT\r\r"
            "WEG" +
                std::string(43, '_') + " 06.09.15_14:05\r\r   > ENDGÜLTIG   L Ö S C H E N <  ?");
  EXPECT_TRUE(m.letzte().neinIstVorgabe);
  EXPECT_TRUE(QFile::exists(Pfad("KORVANE_12.DAT")));

  m.leeren();
  fenster->OeffneZumLoeschen();
  Ausfuehren(12);
  EXPECT_EQ(m.meldungen.size(), 1u);
  EXPECT_FALSE(QFile::exists(Pfad("KORVANE_12.DAT")));

  // A free slot cannot be deleted.
  m.leeren();
  fenster->OeffneZumLoeschen();
  Ausfuehren(12);
  ASSERT_EQ(m.meldungen.size(), 2u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
  EXPECT_EQ(m.letzte().text,
            ">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<\r\r"
            "Fehler beim Löschen der Datei  KORVANE_12.DAT");
}

// Item 0 is the way back: in read and delete mode it closes the dialog without a message, writes
// no file and keeps the data set.
TEST_F(Datensatzfenster, ZurueckOhneAktion) {
  struct Fall {
    const char* name;
    void (TForm3::*oeffne)();
  };
  Speichere(5, "BLEIBT");
  const QByteArray vorher = Inhalt("KORVANE_05.DAT");
  const TDatensatz ds = s.ds;
  for (const Fall& f :
       {Fall{"lesen", &TForm3::OeffneZumLesen}, Fall{"loeschen", &TForm3::OeffneZumLoeschen}}) {
    SCOPED_TRACE(f.name);
    m.leeren();
    QSignalSpy zu(fenster.get(), &TForm3::Geschlossen);
    (fenster.get()->*f.oeffne)();
    Ausfuehren(0);
    EXPECT_TRUE(m.leer());
    EXPECT_EQ(zu.count(), 1);
    EXPECT_FALSE(fenster->isVisible());
  }
  EXPECT_EQ(Inhalt("KORVANE_05.DAT"), vorher);
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(s.ds, ds);
}

// Foreign or damaged slot files are listed with what their first lines hold.
TEST(SlotEintrag, FremdeDateien) {
  QTemporaryDir ordner;
  struct Fall {
    const char* name;
    QByteArray inhalt;
    QString kennung, datum;
  };
  const Fall faelle[] = {
      {"nur zwei Zeilen", "KOPF\r\nWARNUNG\r\n", "", ""},
      {"kurze Kennung, lange Datumszeile", "a\r\nb\r\nKURZ\r\n 01.02.03_04:05 und mehr\r\n", "KURZ",
       " 01.02.03_04:05"},
      {"ANSI-Umlaut", "a\nb\n\xC4rger\n x\n", "Ärger", " x"},
      {"binaer", QByteArray("\0\1\2\n\xff\xfe\n\0\0\n", 10) + QByteArray(100000, '\x80'),
       QString(2, QChar(0)), QString(15, QChar(0x20AC))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString pfad = ordner.filePath("KORVANE_01.DAT");
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    d.write(f.inhalt);
    d.close();
    const TSlotEintrag e = LiesSlotEintrag(pfad.toStdString());
    EXPECT_TRUE(e.belegt);
    EXPECT_EQ(e.kennung, f.kennung);
    EXPECT_EQ(e.datum, f.datum);
  }
  EXPECT_FALSE(LiesSlotEintrag(ordner.filePath("KORVANE_02.DAT").toStdString()).belegt);
}

// Every item shows all its characters inside its column and the group, in all three modes;
// slot 99 of the read list is the longest item with a date, the refusal of save and delete the
// longest of all.
TEST_F(Datensatzfenster, JederEintragPasstGanzInSeineSpalte) {
  // Slots 99 and 50 carry the widest label, 46 W's. Each of the 100 items must fit its text space
  // and the group, keep a font of at least 9 pixels and average at least 4.25 pixels a character.
  // The time {2016, 1, 2, 3, 4, 5} is listed as 02.01.16_03:04, without the seconds.
  TDatensatz ds = s.ds;
  ds.kennung = KennungAuffuellen("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  ASSERT_TRUE(SchreibeSlot(ordner.path().toStdString(), 99, ds, {2016, 1, 2, 3, 4, 5}, m));
  ASSERT_TRUE(SchreibeSlot(ordner.path().toStdString(), 50, ds, {2016, 1, 2, 3, 4, 5}, m));
  for (int modus : {0, 1, 2}) {
    SCOPED_TRACE(modus);
    if (modus == 0) fenster->OeffneZumLesen();
    if (modus == 1) fenster->OeffneZumSpeichern("KREIS");
    if (modus == 2) fenster->OeffneZumLoeschen();
    auto* gruppe = fenster->findChild<QWidget*>("RGDatensaetze");
    for (int i = 0; i <= 99; ++i) {
      auto* r = fenster->findChild<QRadioButton*>(QString("RGDatensaetze%1").arg(i));
      const int breite = QFontMetrics(r->font()).horizontalAdvance(r->text());
      EXPECT_LE(breite, TextPlatz(r)) << r->text().toStdString();
      EXPECT_TRUE(gruppe->rect().contains(r->geometry())) << i;
      EXPECT_GE(r->font().pixelSize(), 9) << i;
      EXPECT_GE(breite, 4.25 * r->text().size()) << i;  // letters still apart
    }
  }
  fenster->OeffneZumLesen();
  EXPECT_TRUE(
      fenster->findChild<QRadioButton*>("RGDatensaetze99")->text().endsWith(" 02.01.16_03:04"));
}

}  // namespace
}  // namespace korvane
