// A seeded monkey test of the main window with its block entry and slot windows, offscreen:
// random clicks on the block diagram, the option buttons, the status bar, the G/A switch and the
// menu commands, random texts in the edits, every message answered by the recording Meldungen.
// After every step the program is still there and its data set within its bounds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/befehlstabelle.h"
#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The first bound the data set breaks, empty when it keeps all.
std::string Grenzverletzung(const Sitzung& s) {
  const TDatensatz& ds = s.ds;
  for (int n = 1; n <= KREISBLOECKE; ++n) {
    const TTeilfunktion& b = ds.teilfkt(n);
    if (!GueltigerTyp(b.typnr) || b.anzahl != Katalogtyp(b.typnr).anzpar)
      return "Block " + std::to_string(n);
  }
  if (ds.nzeit < MIN_PUNKTE || ds.nzeit > MAX_PUNKTE || ds.nfreq < MIN_PUNKTE ||
      ds.nfreq > MAX_PUNKTE)
    return "Punktzahl";
  if (!(ds.tmin < ds.tmax) || !(ds.omin < ds.omax) || ds.dekaden != ds.omax_exp - ds.omin_exp)
    return "Bereich";
  const bool ohne = ds.varblock == 0 && ds.varpar == 0;
  if (!ohne && (ds.varblock < 1 || ds.varblock > KREISBLOECKE || ds.varpar < 1 ||
                ds.varpar > ds.teilfkt(ds.varblock).anzahl))
    return "variabler Parameter";
  if (s.dsliste.anzahl < 0 || s.dsliste.anzahl > TDsListe::MAX) return "Liste";
  return {};
}

class Zufallsklicks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string vorlage = (fs::temp_directory_path() / "korvane_affe_XXXXXX").string();
    ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
    ordner = vorlage;
    s.uhr.Setze({2015, 9, 6, 14, 5, 30});
    Startwerte(s);
    s.slotLeser = SlotLeser(ordner);
    // Slots to read and compare: a PT1, a PT2 and one with a variable parameter.
    for (int nr : {1, 2, 3}) {
      TDatensatz ds;
      Startwerte(ds, {});
      SetzeTyp(ds, 1, nr == 2 ? 15 : 13);
      ds.nzeit = ds.nfreq = 101;
      if (nr == 3) UmschaltenVariabel(ds, 1, 2);
      ASSERT_TRUE(SchreibeSlot(ordner, nr, ds, {2016, 1, 1, 0, 0, 0}, m));
    }
    f = std::make_unique<Hauptfenster>(s, m);
    f->programmEnde = [] {};
    eingabe = new TForm2(s, m, f.get());
    slotfenster = new TForm3(s, m, ordner, f.get());
    VerbindeFenster(*f, *eingabe, *slotfenster);
    VerbindeLetztenLauf(*f, s, m, ordner);
    f->show();
  }
  void TearDown() override {
    f.reset();
    fs::remove_all(ordner);
  }

  std::size_t Zahl(std::size_t n) { return n == 0 ? 0 : zufall() % n; }
  template <class T>
  T* Eines(const QList<T*>& liste) {
    QList<T*> bereit;
    for (T* w : liste)
      if (w->isVisible() && w->isEnabled()) bereit.push_back(w);
    return bereit.isEmpty() ? nullptr : bereit[static_cast<int>(Zahl(bereit.size()))];
  }
  QString Zufallstext() {
    static const char* const stuecke[] = {"1 2",  "1 2 3", "2 1", "3",  "x",   "1,5", "-2E3",
                                          "1e99", "",      "0",   "  ", "ÄÖÜ", "99",  "1 2 "};
    return QString::fromUtf8(stuecke[Zahl(std::size(stuecke))]);
  }

  // One step in whichever window is in front.
  void Schritt() {
    m.Antworten({Zahl(2) == 0, Zahl(2) == 0});
    if (eingabe->isVisible()) return SchrittIn(eingabe);
    if (slotfenster->isVisible()) return SchrittIn(slotfenster);
    if (!f->isVisible()) f->show();  // "BEENDEN" closed it
    QWidget* flaeche = f->findChild<QWidget*>("Zeichenflaeche");
    switch (Zahl(7)) {
      case 0:
      case 1:
        QTest::mouseClick(flaeche, Qt::LeftButton, {},
                          QPoint(static_cast<int>(Zahl(1024)), static_cast<int>(Zahl(700))));
        break;
      case 2:
        if (QPushButton* b = Eines(f->findChildren<QPushButton*>())) b->click();
        break;
      case 3:
        QTest::mouseClick(f->findChild<QWidget*>("StatusBar1"), Qt::LeftButton, {}, QPoint(5, 5));
        break;
      case 4: {
        const auto& tafel = Befehlstabelle();
        QAction* a = f->Menuepunkt(tafel[Zahl(tafel.size())].befehl);
        if (a->isEnabled()) a->trigger();
        break;
      }
      case 5: {
        QLineEdit* e = f->findChild<QLineEdit*>(Zahl(2) ? "E_ueber" : "E_kenn");
        e->setText(Zufallstext());
        QTest::keyClick(e, Qt::Key_Return);
        break;
      }
      case 6:
        if (QRadioButton* r = Eines(f->findChildren<QRadioButton*>())) r->click();
        break;
    }
  }
  void SchrittIn(QWidget* w) {
    switch (Zahl(4)) {
      case 0:
        if (QLineEdit* e = Eines(w->findChildren<QLineEdit*>())) {
          e->setFocus();
          e->setText(Zufallstext());
          QTest::keyClick(e, Qt::Key_Return);
        }
        break;
      case 1:
        if (Zahl(8) == 0) {
          w->close();
          break;
        }
        [[fallthrough]];
      default:
        if (QAbstractButton* b = Eines(w->findChildren<QAbstractButton*>())) b->click();
        break;
    }
  }

  std::string ordner;
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> f;
  TForm2* eingabe = nullptr;
  TForm3* slotfenster = nullptr;
  std::mt19937 zufall{20261213};
};

TEST_F(Zufallsklicks, TausendeSchritteOhneAbsturzUndInDenGrenzen) {
  // KORVANE_AFFENSAAT and KORVANE_AFFENSCHRITTE try another walk or a longer one.
  const char* saatText = std::getenv("KORVANE_AFFENSAAT");
  const char* schritteText = std::getenv("KORVANE_AFFENSCHRITTE");
  const unsigned saat = saatText ? static_cast<unsigned>(std::stoul(saatText)) : 20261213u;
  const int SCHRITTE = schritteText ? std::stoi(schritteText) : 3000;
  zufall.seed(saat);
  std::set<int> gesehen;
  bool eingabeOffen = false, slotsOffen = false;
  for (int i = 0; i < SCHRITTE; ++i) {
    Schritt();
    const std::string v = Grenzverletzung(s);
    ASSERT_EQ(v, "") << "nach Schritt " << i << " (Saat " << saat << ")";
    gesehen.insert(static_cast<int>(s.schirm.Ansicht));
    eingabeOffen = eingabeOffen || eingabe->isVisible();
    slotsOffen = slotsOffen || slotfenster->isVisible();
  }
  // The walk reached the pictures and both secondary windows, so it tested something.
  EXPECT_TRUE(gesehen.count(static_cast<int>(Ansicht::Zeit)) &&
              gesehen.count(static_cast<int>(Ansicht::Bode)));
  EXPECT_TRUE(eingabeOffen);
  EXPECT_TRUE(slotsOffen);
}

}  // namespace
}  // namespace korvane
