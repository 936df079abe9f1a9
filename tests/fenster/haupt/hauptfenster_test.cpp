/*
 * Tests the main window on its own. It checks menu texts and visibility, block selection by mouse
 * position, quitting and closing with scripted answers, reset, multi-data-set lists, the variation
 * ban, status-bar stepping through curves, option-button states, conversion signals, header edits,
 * geometry and the title bar. The fixture fixes the clock, loads the start values and replaces the
 * end action and the slot-99 writer with counters. Aufzeichnen swaps the real pictures for
 * recorders that append to one `protokoll` string, so a test can compare the exact sequence of
 * calculations and curves drawn.
 */
#include "fenster/haupt/hauptfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "bilder/blockbild/blockbild.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/zeitverlauf.h"
#include "core/ablauf/kurventabelle.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane {
namespace {

// Fixture. `f` is declared after every picture, recorder and the session, so it is destroyed first
// while everything it points to still exists.
class HauptfensterTest : public ::testing::Test {
 protected:
  HauptfensterTest() {
    s.uhr.Setze({2015, 9, 6, 14, 5, 30});
    Startwerte(s);
    f = std::make_unique<Hauptfenster>(s, m);
    // Counters stand in for ending the program and writing slot 99, so tests can check whether
    // each ran and how often.
    f->programmEnde = [this] { ++beendet; };
    f->schreibeSlot99 = [this] { ++slot99; };
    f->show();
  }

  template <class T>
  T* Kind(const char* name) {
    // A non-fatal check: a missing widget is reported, the helper returns null and the test
    // continues.
    T* w = f->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QWidget* Flaeche() { return f->findChild<QWidget*>("Zeichenflaeche"); }
  // Coordinates are in the drawing surface's own pixels, the same ones Mausdown uses.
  void Klicke(int x, int y) { QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, QPoint(x, y)); }
  void KlickeStatus() {
    // A click on the status bar is how the user steps to the next curve or leaves a display.
    QTest::mouseClick(Kind<QWidget>("StatusBar1"), Qt::LeftButton, {}, QPoint(5, 5));
  }
  std::vector<QMenu*> Hauptmenues() {
    std::vector<QMenu*> v;
    for (QAction* a : f->menuBar()->actions()) v.push_back(a->menu());
    return v;
  }
  // Puts a recording picture in the row of each `Ansicht` and of the transfer-function display;
  // it answers clicks as `vorbild` does (the base picture where there is none).
  void Aufzeichnen() {
    for (Ansicht a :
         {Ansicht::Zeit, Ansicht::ZeitTeilkurven, Ansicht::Zeitterme, Ansicht::Partialbrueche,
          Ansicht::Bode, Ansicht::Ortskurve, Ansicht::Nichols, Ansicht::PnPlan, Ansicht::DreiD})
      f->steuerung().tafel().Setze(a, &aufzeichner[static_cast<int>(a)]);
    for (Ansicht a : {Ansicht::Zeit, Ansicht::ZeitTeilkurven})
      aufzeichner[static_cast<int>(a)].vorbild = &zeitbild;
    for (Ansicht a : {Ansicht::Zeitterme, Ansicht::Partialbrueche})
      aufzeichner[static_cast<int>(a)].vorbild = &termanzeige;
    aufzeichner[static_cast<int>(Ansicht::Bode)].vorbild = &bodebild;
    // Row 40 sits past the view rows and takes the transfer-function display.
    f->steuerung().tafel().Setze(Anzeige::Uebertragungsfunktion, &aufzeichner[40]);
  }
  // Marks one parameter variable, as the block entry window would.
  void MacheVariabel() {
    // Block 1, parameter 1 becomes the varied parameter, which bans the menu points that vary
    // something themselves.
    s.ds.varblock = 1;
    s.ds.varpar = 1;
  }

  // Draws nothing; writes what it was asked to draw into `protokoll`.
  struct Aufzeichner : Bild {
    std::string* protokoll = nullptr;
    Bild* vorbild = nullptr;
    int nr = 0;
    bool Rechnen(TBildKontext&) override {
      *protokoll += "bild " + std::to_string(nr) + ";";
      return true;
    }
    void Zeichnen(TBildKontext&) override {}
    void ZeichneKurve(TBildKontext&, int k) override {
      *protokoll += "kurve " + std::to_string(nr) + "/" + std::to_string(k) + ";";
    }
    TAuftrag Knopf(TBildKontext& k, int knopf) override {
      return vorbild ? vorbild->Knopf(k, knopf) : Bild::Knopf(k, knopf);
    }
    TAuftrag Statusleiste(TBildKontext& k) override {
      return vorbild ? vorbild->Statusleiste(k) : Bild::Statusleiste(k);
    }
  };
  // A time display that computes and draws nothing. It serves as `vorbild` for the term and
  // partial-fraction views.
  struct Termanzeige : Zeitanzeige {
    bool Rechnen(TBildKontext&) override { return true; }
    void Zeichnen(TBildKontext&) override {}
    void ZeichneKurve(TBildKontext&, int) override {}
  };

  Sitzung s;
  MeldungsProtokoll m;
  std::string protokoll;
  Zeitbild zeitbild;
  Bodebild bodebild;
  Termanzeige termanzeige;
  // `protokoll` is declared above this array, so it exists when the initializer takes its address.
  // All 41 recorders append to the same string.
  std::array<Aufzeichner, 41> aufzeichner = [this] {
    std::array<Aufzeichner, 41> a;
    for (int i = 0; i < 41; ++i) {
      a[i].protokoll = &protokoll;
      a[i].nr = i;
    }
    return a;
  }();
  std::unique_ptr<Hauptfenster> f;
  int beendet = 0;
  int slot99 = 0;
};

// The menu bar as text: one line per top entry with its items; a submenu is
// written "TITLE>" followed by its items in brackets, a separator as "-".
std::string Beschreibe(QMenu* menue) {
  std::string t;
  for (QAction* a : menue->actions()) {
    if (!t.empty()) t += "|";
    if (a->isSeparator())
      t += "-";
    else if (a->menu())
      t += a->text().toStdString() + ">[" + Beschreibe(a->menu()) + "]";
    else
      t += a->text().toStdString();
  }
  return t;
}

TEST_F(HauptfensterTest, MenueleisteMitGenauenTexten) {
  struct Fall {
    const char* titel;
    const char* punkte;
  };
  // Texts are compared exactly, spaces included. The last three top entries all carry the blank
  // title "   ".
  const Fall erwartet[] = {
      {"PROGRAMM", "BEENDEN|-|INFO  ZUM PROGRAMM"},
      {"  DATENSATZ    ",
       "EINLESEN|ABSPEICHERN|ENDGÜLTIG  LÖSCHEN|-|ALLE   TEILFUNKTIONEN   RÜCKSETZEN|-|"
       "AKTUELLE   TEILFUNKTIONEN    ANZEIGEN|-"},
      {"  BERECHNUNG WÄHLEN    ",
       "ZEITVERHALTEN>[RÜCKTRANSFORMATION  VON  A(s)|EINHEITS-IMPULS-ANTWORT [ EIA ]|"
       "EINHEITS-SPRUNG-ANTWORT [ ESA ]|EINHEITS-RAMPEN-ANTWORT [ ERA ]|"
       "ANTWORT AUF SINUS- SIGNAL|ANTWORT AUF ALLGEMEINES SIGNAL]|-|"
       "EINGESCHWUNGENER ZUSTAND>[BODE-DIAGRAMM|ORTSKURVE|NICHOLS-DIAGRAMM]|-|"
       "PLAN DER POL- UND NULLSTELLEN  [ PN-PLAN ]|WURZELORTSKURVE|ENTWURF|-|MONTE-CARLO-ANALYSE"},
      {"  UMRECHNUNGEN  ",
       "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]|-|AUS DER FUNKTION IM BILDBEREICH>["
       "IN DER SUMMENFORM|IN DER PRODUKTFORM|ALS PARTIAL-BRUCH-ZERLEGUNG]|-|"
       "AUS DER ZEITFUNKTION"},
      {"   ", "Größen  MIT EINHEITEN  anzeigen|Größen OHNE EINHEITEN  anzeigen"},
      {"   ",
       "BODE-DIAGRAMM ( mehrere Datensätze )|EIA ( mehrere Datensätze )|"
       "ESA ( mehrere Datensätze )|ERA ( mehrere Datensätze )"},
      {"   ", "FREQUENZGÄNGE als Funktion von OMEGA |FREQUENZGÄNGE als Funktion der FREQUENZ"},
  };
  auto menues = Hauptmenues();
  ASSERT_EQ(menues.size(), std::size(erwartet));
  for (std::size_t i = 0; i < menues.size(); ++i) {
    SCOPED_TRACE(erwartet[i].punkte);
    EXPECT_EQ(menues[i]->title().toStdString(), erwartet[i].titel);
    EXPECT_EQ(Beschreibe(menues[i]), erwartet[i].punkte);
  }
}

TEST_F(HauptfensterTest, LeermenuesNurImBlockbild) {
  // Menus 4 to 6 are the three blank-titled ones. They are visible only while the block diagram is
  // on screen.
  auto leer = [&] {
    auto v = Hauptmenues();
    return std::vector<bool>{v[4]->menuAction()->isVisible(), v[5]->menuAction()->isVisible(),
                             v[6]->menuAction()->isVisible()};
  };
  EXPECT_EQ(leer(), std::vector<bool>(3, true));
  f->Menuepunkt(Befehl::Esa)->trigger();
  EXPECT_EQ(leer(), std::vector<bool>(3, false));
  EXPECT_FALSE(Kind<QGroupBox>("RG_uefkt")->isVisible());
  EXPECT_FALSE(s.schirm.BlockbildAngezeigt);
  f->ZeigeBlockbild();
  EXPECT_EQ(leer(), std::vector<bool>(3, true));
  EXPECT_TRUE(Kind<QGroupBox>("RG_uefkt")->isVisible());
}

TEST_F(HauptfensterTest, GASchalterSteuertMenuepunkte) {
  const Befehl gBefehle[] = {Befehl::Eia,         Befehl::Esa,        Befehl::Era,
                             Befehl::Sinus,       Befehl::Allgemein,  Befehl::MonteCarlo,
                             Befehl::BodeMehrere, Befehl::EiaMehrere, Befehl::EsaMehrere,
                             Befehl::EraMehrere,  Befehl::Wurzelort};
  f->leinwand().ProtokollAn(true);
  struct Fall {
    const char* name;
    int index;
  };
  for (const Fall& fall : {Fall{"A(s)", 0}, Fall{"G(s)", 1}}) {
    SCOPED_TRACE(fall.name);
    // Button index 1 selects G(s) and sets `uefkt`. Back-transformation of A(s) is enabled only in
    // A(s) mode, and every command in `gBefehle` only in G(s) mode.
    const bool g = fall.index == 1;
    auto* knopf = Kind<QRadioButton>(fall.index == 0 ? "RG_uefkt_0" : "RG_uefkt_1");
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2));
    EXPECT_EQ(s.ds.uefkt, g);
    EXPECT_TRUE(knopf->isChecked());
    EXPECT_EQ(f->Menuepunkt(Befehl::Ruecktransformation)->isEnabled(), !g);
    for (Befehl b : gBefehle) EXPECT_EQ(f->Menuepunkt(b)->isEnabled(), g);
    EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
    // The block diagram follows the switch: in A(s) mode it has no input box.
    bool eingang = false;
    // The "EINGANGS-" label belongs to the input box, which the redrawn diagram contains only in
    // G(s) mode.
    for (const auto& t : f->leinwand().Texte()) eingang |= t.text == "EINGANGS-";
    EXPECT_EQ(eingang, g);
  }
}

TEST_F(HauptfensterTest, BlockwahlMitDerMaus) {
  struct Fall {
    int x, y;
    int block;  // 0: none
  };
  // Edge pairs pin the block borders. x 385 hits nothing and 386 hits block 2. Row 249 and row 381
  // miss (row 250 still hits). At x 644, 645 and 646 the click gives block 3, nothing and block 4.
  // Every hit emits blockGeklickt once, sets `aktblock` and resets `typgruppe` from 3 to 1.
  const Fall faelle[] = {{385, 300, 0}, {386, 300, 2}, {255, 250, 1}, {775, 380, 4},
                         {776, 300, 0}, {300, 249, 0}, {300, 381, 0}, {645, 300, 0},
                         {646, 300, 4}, {644, 300, 3}, {515, 300, 0}};
  QSignalSpy spy(f.get(), &Hauptfenster::blockGeklickt);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.x) + "," + std::to_string(fall.y));
    spy.clear();
    s.einstellungen.aktblock = 0;
    s.einstellungen.typgruppe = 3;
    Klicke(fall.x, fall.y);
    if (fall.block == 0) {
      EXPECT_EQ(spy.count(), 0);
      EXPECT_EQ(s.einstellungen.aktblock, 0);
    } else {
      ASSERT_EQ(spy.count(), 1);
      EXPECT_EQ(spy.at(0).at(0).toInt(), fall.block);
      EXPECT_EQ(s.einstellungen.aktblock, fall.block);
      EXPECT_EQ(s.einstellungen.typgruppe, 1);
    }
  }
  // Away from the block diagram a click selects nothing.
  f->MenueVorspann();
  spy.clear();
  Klicke(400, 300);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(HauptfensterTest, BeendenFragtUndSchreibtSlot99) {
  const std::string frage = "\rPROGRAMM     KORVANE    BEENDEN ?\r";
  // The scripted "No" leaves everything as it was: one question, no slot-99 write, no end action
  // and the window still shown.
  m.Antworten({false});
  f->Menuepunkt(Befehl::Beenden)->trigger();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Frage);
  EXPECT_EQ(m.letzte().text, frage);
  EXPECT_EQ(slot99, 0);
  EXPECT_EQ(beendet, 0);
  EXPECT_TRUE(f->isVisible());

  // With "Yes", slot 99 is written and the end action runs, once each, and the window is hidden.
  m.Antworten({true});
  f->Menuepunkt(Befehl::Beenden)->trigger();
  EXPECT_EQ(slot99, 1);
  EXPECT_EQ(beendet, 1);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(HauptfensterTest, SchliessfeldBeendetOhneSlot99) {
  // The close box ends the program without asking and without writing slot 99.
  f->close();
  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(slot99, 0);
  EXPECT_TRUE(m.leer());
}

TEST_F(HauptfensterTest, RuecksetzenNachBestaetigung) {
  const std::string frage =
      "\r        SIE MÖCHTEN DIE EINGEGEBENEN DATEN RÜCKSETZEN ?\r\r"
      "A L L E   TEILFUNKTIONEN WERDEN DABEI  >>ENDGÜLTIG<<  GELÖSCHT !\r";
  auto* kenn = Kind<QLineEdit>("E_kenn");
  struct Fall {
    const char* name;
    bool antwort;
  };
  for (const Fall& fall : {Fall{"Nein", false}, Fall{"Ja", true}}) {
    SCOPED_TRACE(fall.name);
    // Before each answer, block 2 gets a non-start type, a varied parameter and a caption. "Yes"
    // must put all three back to their start values, and "No" must keep them.
    SetzeTyp(s.ds, 2, 7);
    MacheVariabel();
    kenn->setText("MEIN KREIS");
    m.leeren();
    m.Antworten({fall.antwort});
    f->Menuepunkt(Befehl::Ruecksetzen)->trigger();
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().text, frage);
    EXPECT_EQ(s.ds.teilfkt(2).typnr, fall.antwort ? 1 : 7);
    EXPECT_EQ(s.ds.varblock, fall.antwort ? 0 : 1);
    EXPECT_EQ(kenn->text().toStdString(), fall.antwort ? OHNE_BEZEICHNUNG : "MEIN KREIS");
  }
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
}

TEST_F(HauptfensterTest, MehrereDatensaetzeAusDerUeberschrift) {
  // A picture that notes the list it finds and reads the listed sets over the current one.
  struct Liste : Bild {
    Sitzung* s = nullptr;
    std::vector<int> gesehen;
    bool Rechnen(TBildKontext&) override {
      // Reads the list the window handed over, then changes block 3 to show that the next command
      // resets the listed data over the current one.
      for (int i = 1; i <= s->dsliste.anzahl; ++i) gesehen.push_back(s->dsliste.nr(i));
      SetzeTyp(s->ds, 3, 7);
      return true;
    }
    void Zeichnen(TBildKontext&) override {}
    void ZeichneKurve(TBildKontext&, int) override {}
  } liste;
  liste.s = &s;
  Aufzeichnen();
  f->steuerung().tafel().Setze(Ansicht::Bode, &liste);
  // Commas and semicolons both separate numbers, so "3,7;12" becomes the list 3, 7, 12 for the
  // multi-Bode command.
  Kind<QLineEdit>("E_ueber")->setText("3,7;12");
  f->Menuepunkt(Befehl::BodeMehrere)->trigger();
  EXPECT_EQ(liste.gesehen, (std::vector<int>{3, 7, 12}));

  // The next command finds the list and resets all four blocks first.
  f->Menuepunkt(Befehl::Esa)->trigger();
  EXPECT_TRUE(s.dsliste.leer());
  for (int n = 1; n <= KREISBLOECKE; ++n) EXPECT_EQ(s.ds.teilfkt(n).typname, "E I N S");

  liste.gesehen.clear();
  // With a space after the comma, the caption yields no data-set numbers, and the picture sees
  // none.
  Kind<QLineEdit>("E_ueber")->setText("3, 7");
  f->Menuepunkt(Befehl::BodeMehrere)->trigger();
  EXPECT_TRUE(liste.gesehen.empty());
}

TEST_F(HauptfensterTest, VariationsverbotBeiVariablemParameter) {
  const std::string verbot =
      "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r"
      "WENN   K E I N   PARAMETER   V A R I I E R T   WIRD.";
  Aufzeichnen();
  MacheVariabel();

  struct Fall {
    const char* name;
    Ansicht ansicht;
    int knopf;  // 0: the Monte-Carlo menu command
  };
  // Function buttons of the time and Bode views, and the Monte-Carlo command, each vary something
  // themselves. With a parameter already varied, each case must give exactly one information
  // message, compute nothing and leave partial curves off.
  const Fall faelle[] = {{"Fkt1 im Zeitplot", Ansicht::Zeit, OK_BFKT1},
                         {"Fkt2 im Zeitplot", Ansicht::Zeit, OK_BFKT2},
                         {"Fkt3 bei Teilkurven", Ansicht::ZeitTeilkurven, OK_BFKT3},
                         {"Fkt1 im Bode-Diagramm", Ansicht::Bode, OK_BFKT1},
                         {"Monte-Carlo", Ansicht::Blockbild, 0}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    m.leeren();
    s.schirm.Ansicht = fall.ansicht;
    if (fall.knopf)
      f->OptionsknopfClick(fall.knopf);
    else
      f->Menuepunkt(Befehl::MonteCarlo)->trigger();
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Information);
    EXPECT_EQ(m.letzte().text, verbot);
    EXPECT_EQ(protokoll, "");
    EXPECT_FALSE(s.schirm.Teilverlaeufe);
  }
}

TEST_F(HauptfensterTest, StatusleisteSchaltetWeiter) {
  Aufzeichnen();
  struct Fall {
    const char* name;
    Ansicht ansicht;
    int anzahl, gezeichnet;
    bool neuzeichnen;
    std::string protokoll;
    Ansicht ansichtDanach;
    int gezeichnetDanach;
  };
  // In "Zeitplot naechste Kurve", 1 of 4 curves is drawn, so the click draws curve 2 on recorder 1
  // and the count becomes 2. A negative count is used by its absolute value: in "Bode mehrere
  // Datensaetze", -3 curves with 1 drawn gives "kurve 2/2;". A finished Teilkurven or term view
  // goes back to Zeit and recomputes. An owed redraw recomputes the whole picture and keeps the
  // count at 1.
  const Fall faelle[] = {
      {"Zeitplot naechste Kurve", Ansicht::Zeit, 4, 1, false, "kurve 1/2;", Ansicht::Zeit, 2},
      {"Zeitplot fertig", Ansicht::Zeit, 4, 4, false, "", Ansicht::Zeit, 4},
      {"Teilkurven fertig", Ansicht::ZeitTeilkurven, 3, 3, false, "bild 1;", Ansicht::Zeit, 1},
      {"Zeitterme zurueck", Ansicht::Zeitterme, 1, 1, false, "bild 1;", Ansicht::Zeit, 1},
      {"Partialbrueche zurueck", Ansicht::Partialbrueche, 1, 1, false, "bild 1;", Ansicht::Zeit, 1},
      {"Bode mehrere Datensaetze", Ansicht::Bode, -3, 1, false, "kurve 2/2;", Ansicht::Bode, 2},
      {"Bode fertig", Ansicht::Bode, 4, 4, false, "", Ansicht::Bode, 4},
      {"Nichols nach Textanzeige", Ansicht::Nichols, 4, 1, true, "bild 4;", Ansicht::Nichols, 1},
      {"3D nach Textanzeige", Ansicht::DreiD, 1, 1, true, "bild 6;", Ansicht::DreiD, 1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    protokoll.clear();
    s.schirm.Ansicht = fall.ansicht;
    s.KurvenAnzahl = fall.anzahl;
    s.schirm.KurvenGezeichnet = fall.gezeichnet;
    s.schirm.Neuzeichnen_nach_Anzeige = fall.neuzeichnen;
    s.schirm.CursorAn = true;
    // The cursor button starts locked. After the click it must be free only when all curves are
    // drawn in a Zeit or Bode view. For example, "Zeitplot fertig" has |4| == 4, so it is freed,
    // while "Bode mehrere Datensaetze" has |-3| != 2, so it stays locked.
    f->steuerung().plot().Optionen.Knopfzustand(OK_BCURSOR) = KZ_GESPERRT;
    KlickeStatus();
    EXPECT_EQ(protokoll, fall.protokoll);
    EXPECT_EQ(s.schirm.Ansicht, fall.ansichtDanach);
    EXPECT_EQ(s.schirm.KurvenGezeichnet, fall.gezeichnetDanach);
    EXPECT_FALSE(s.schirm.CursorAn);
    EXPECT_FALSE(s.schirm.Neuzeichnen_nach_Anzeige);
    const bool fertig = std::abs(fall.anzahl) == fall.gezeichnetDanach &&
                        (fall.ansicht == Ansicht::Zeit || fall.ansicht == Ansicht::Bode);
    EXPECT_EQ(f->Knopfzustand(OK_BCURSOR), fertig ? KZ_FREI : KZ_GESPERRT);
  }
}

TEST_F(HauptfensterTest, BildUebernimmtNurDieKnoepfeDesBildes) {
  // States of an earlier picture that the window still shows must not come back when the next
  // picture (here the last of four plans) takes over the panel.
  Aufzeichnen();
  MacheVariabel();
  // BFKT3 is freed in the window, then the picture's own button states are cleared. The plan must
  // take over only its own states, not this leftover one.
  f->ZeigeOptionen();
  f->Knopfzustand(OK_BFKT3) = KZ_FREI;
  f->WendeKnopfzustaendeAn();
  f->steuerung().plot().Optionen = {};
  s.schirm.Ansicht = Ansicht::PnPlan;
  s.KurvenAnzahl = 4;
  s.schirm.KurvenGezeichnet = 3;
  KlickeStatus();
  // Recorder 5 stands in for the plan, so the click draws the fourth of four plans on it.
  EXPECT_EQ(protokoll, "kurve 5/4;");
  KlickeStatus();
  EXPECT_TRUE(f->Optionsknopf(OK_BVARPAR)->isEnabled());
  EXPECT_TRUE(f->Optionsknopf(OK_BFKT3)->isHidden());
}

TEST_F(HauptfensterTest, BefehleKuenftigerBilderLassenDenBildschirmStehen) {
  // Until a picture exists its menu item does nothing: no prelude, the block diagram stays usable.
  // (every picture exists now; the rule is kept for one taken out of the table).
  f->steuerung().tafel().Setze(Ansicht::Nichols, nullptr);
  for (Befehl b : {Befehl::Nichols}) {
    f->Menuepunkt(b)->trigger();
    EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
    EXPECT_TRUE(Kind<QWidget>("RG_uefkt")->isVisible());
  }
}

TEST_F(HauptfensterTest, OrtskurveNicholsWurzelortUndPnPlanAusDemMenue) {
  // Every menu command must switch the view, hide the block diagram and its mode box, and offer
  // the block-diagram button.
  const std::pair<Befehl, Ansicht> faelle[] = {{Befehl::Ortskurve, Ansicht::Ortskurve},
                                               {Befehl::Nichols, Ansicht::Nichols},
                                               {Befehl::Wurzelort, Ansicht::Wurzelort},
                                               {Befehl::PnPlan, Ansicht::PnPlan}};
  for (const auto& [befehl, ansicht] : faelle) {
    SCOPED_TRACE(static_cast<int>(ansicht));
    f->Menuepunkt(befehl)->trigger();
    EXPECT_EQ(s.schirm.Ansicht, ansicht);
    EXPECT_FALSE(s.schirm.BlockbildAngezeigt);
    EXPECT_FALSE(Kind<QWidget>("RG_uefkt")->isVisible());
    EXPECT_TRUE(f->Optionsknopf(OK_BBLOCKBILD)->isVisible());
  }
  // The button texts checked after the loop belong to the last case, the PN plan.
  EXPECT_EQ(f->Optionsknopf(OK_BXACHSE)->text(), "Gitter-Raster");
  EXPECT_TRUE(f->Optionsknopf(OK_BCURSOR)->isHidden());
}

TEST_F(HauptfensterTest, VierPnPlaeneDurchDieStatusleiste) {
  // A Bode picture of four curves before: its cursor button must not come back in the plan.
  MacheVariabel();
  f->Menuepunkt(Befehl::Bode)->trigger();
  f->Menuepunkt(Befehl::PnPlan)->trigger();
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
  EXPECT_FALSE(f->Optionsknopf(OK_BFKT2)->isEnabled());
  // Clicks on the status bar step through plans 2 to 4. Variation stays locked until the fourth
  // plan is drawn and stays free after one more click.
  for (int k = 2; k <= 4; ++k) {
    EXPECT_FALSE(f->Optionsknopf(OK_BVARPAR)->isEnabled()) << k;
    KlickeStatus();
    EXPECT_EQ(s.schirm.KurvenGezeichnet, k);
  }
  EXPECT_TRUE(f->Optionsknopf(OK_BVARPAR)->isEnabled()) << "with the fourth plan";
  KlickeStatus();
  EXPECT_TRUE(f->Optionsknopf(OK_BVARPAR)->isEnabled());
  EXPECT_TRUE(f->Optionsknopf(OK_BCURSOR)->isHidden());
  EXPECT_TRUE(f->Optionsknopf(OK_BFKT5)->isHidden());
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
}

TEST_F(HauptfensterTest, UmrechnungsbefehleMeldenIhrFenster) {
  QSignalSpy spy(f.get(), &Hauptfenster::umrechnungsBefehl);
  const std::pair<Befehl, int> faelle[] = {{Befehl::Polynom, UMR_POLYNOM},
                                           {Befehl::UmrSumme, UMR_SUMME},
                                           {Befehl::UmrProdukt, UMR_PRODUKT},
                                           {Befehl::UmrPartialbruch, UMR_PBZ},
                                           {Befehl::UmrZeitfunktion, UMR_ZEIT}};
  // `takeFirst` empties the spy, so each command must add exactly one emission carrying its mode.
  for (const auto& [b, modus] : faelle) {
    f->Menuepunkt(b)->trigger();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), modus);
  }
}

TEST_F(HauptfensterTest, NaechstesBildNachTextanzeigeZaehltWeiter) {
  // A display leaves a redraw owed to the picture under it; a menu command starts afresh, so
  // the first status-bar click of the next picture draws its next curve, and its values are
  // what "Werte speichern" writes.
  f->Menuepunkt(Befehl::Esa)->trigger();
  ASSERT_EQ(f->Optionsknopf(OK_BFKT5)->text(), "Kennwerte");
  f->Optionsknopf(OK_BFKT5)->click();
  ASSERT_TRUE(s.schirm.Neuzeichnen_nach_Anzeige);
  MacheVariabel();
  f->Menuepunkt(Befehl::Bode)->trigger();
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  // The value export must already hold the Bode picture's values, whose first line starts with
  // "w,".
  EXPECT_EQ(WerteCsv(s).rfind("w,", 0), 0u);
  KlickeStatus();
  EXPECT_EQ(s.schirm.KurvenGezeichnet, 2);
}

TEST_F(HauptfensterTest, AktuelleTeilfunktionenUndZurueck) {
  f->Menuepunkt(Befehl::TeilfunktionenAnzeigen)->trigger();
  EXPECT_TRUE(s.schirm.TeilfunktionenAngezeigt);
  EXPECT_FALSE(s.schirm.BlockbildAngezeigt);
  // The display of the current sub-functions sets its own heading and status text, and hides the
  // lower panel.
  EXPECT_EQ(Kind<QLineEdit>("E_ueber")->text().toStdString(), TEILFUNKTIONEN_UEBERSCHRIFT);
  EXPECT_EQ(f->Statustext().toStdString(), TeilfunktionenStatustext(f->Schema()));
  EXPECT_FALSE(Kind<QWidget>("Punten")->isVisible());
  KlickeStatus();
  EXPECT_FALSE(s.schirm.TeilfunktionenAngezeigt);
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  EXPECT_EQ(f->Statustext().toStdString(), BLOCKBILD_STATUSTEXT);
}

TEST_F(HauptfensterTest, KennungUndUeberschriftMitEnter) {
  s.uhr.Setze({2015, 9, 6, 16, 42, 0});
  auto* kenn = Kind<QLineEdit>("E_kenn");
  auto* ueber = Kind<QLineEdit>("E_ueber");
  struct Fall {
    const char* name;
    QLineEdit* edit;
    QString eingabe;
    QString ergebnis;
  };
  // A caption is upper-cased except ß and padded with '_' to 46 characters: 10 typed characters
  // plus 36 underscores. 47 characters are cut to 46. The heading is padded to 86: 6 characters
  // plus 80 underscores.
  const Fall faelle[] = {
      {"Kennung gross und gepolstert", kenn, "abcäöüxyzß", "ABCÄÖÜXYZß" + QString(36, '_')},
      {"Kennung mit 47 Zeichen wird auf 46 gekuerzt", kenn, QString(47, 'k'), QString(46, 'K')},
      {"Ueberschrift auf 86 gepolstert", ueber, "3 7 12", "3 7 12" + QString(80, '_')},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.edit->setText(fall.eingabe);
    fall.edit->setFocus();
    QTest::keyClick(fall.edit, Qt::Key_Return);
    EXPECT_EQ(fall.edit->text(), fall.ergebnis);
    EXPECT_NE(f->focusWidget(), fall.edit);  // no caret left blinking in the header
  }
  // Enter also stamps the data set with the clock's 16:42 and shows that stamp in the read-only
  // date edit.
  EXPECT_EQ(s.ds.kennung, std::string(46, 'K'));
  EXPECT_EQ(s.ds.datum, " 06.09.15_16:42");
  EXPECT_EQ(Kind<QLineEdit>("E_datum")->text().toStdString(), s.ds.datum);
  EXPECT_EQ(s.einstellungen.Bildueberschrift, "3 7 12" + std::string(80, '_'));

  // Only characters the data-set file can hold (Windows-1252) get into the caption.
  kenn->clear();
  kenn->setFocus();
  // Characters are sent one at a time. The euro sign exists in Windows-1252 and is kept, while the
  // star does not and is dropped.
  for (QChar c : QString::fromUtf8("a€★b")) {
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(kenn, &taste);
  }
  EXPECT_EQ(kenn->text(), QString::fromUtf8("a€b"));

  // A click selects the whole text, ready to be typed over.
  QTest::mouseClick(ueber, Qt::LeftButton, {}, QPoint(30, 5));
  QCoreApplication::processEvents();
  EXPECT_EQ(ueber->selectedText(), ueber->text());

  // The caption edit accepts 47 characters although only 46 are kept, so the cut case above can be
  // typed.
  EXPECT_EQ(kenn->maxLength(), 47);
  EXPECT_EQ(ueber->maxLength(), 86);
  EXPECT_TRUE(Kind<QLineEdit>("E_datum")->isReadOnly());
  for (QLineEdit* e : {kenn, ueber}) EXPECT_EQ(e->focusPolicy(), Qt::ClickFocus);

  // A picture or the block diagram drawn while an edit has the focus takes it away too.
  ueber->setFocus();
  f->Menuepunkt(Befehl::Esa)->trigger();
  EXPECT_NE(f->focusWidget(), ueber);
  kenn->setFocus();
  f->ZeigeBlockbild();
  EXPECT_NE(f->focusWidget(), kenn);
}

TEST_F(HauptfensterTest, SteuerelementeAnIhrenPlaetzen) {
  struct Fall {
    const char* name;
    QRect geometrie;  // in the parent's pixels
  };
  // Expected geometries in the parent's coordinates. Option buttons sit 40 pixels apart near the
  // bottom (BYachse2 at 270, BYachse1 at 310, BXachse at 350), with a wider gap before BVarpar.
  const Fall faelle[] = {
      {"Pdaten_ueber", {0, 1, 1020, 48}},  {"E_kenn", {440, 2, 330, 20}},
      {"E_datum", {775, 2, 115, 20}},      {"E_ueber", {280, 24, 610, 20}},
      {"Punten", {0, 650, 1020, 25}},      {"B_sw", {840, 2, 6, 23}},
      {"Binvertieren", {848, 2, 170, 23}}, {"StatusBar1", {0, 675, 1020, 19}},
      {"RG_uefkt", {330, 570, 380, 70}},   {"RG_hide", {900, 510, 115, 68}},
      {"Poptionen", {0, 50, 150, 533}},    {"PMonteCarlo", {200, 100, 620, 260}},
      {"Bfkt1", {14, 10, 120, 25}},        {"Bfkt5", {14, 170, 120, 25}},
      {"BYachse2", {14, 270, 120, 25}},    {"BYachse1", {14, 310, 120, 25}},
      {"BXachse", {14, 350, 120, 25}},     {"BVarpar", {14, 410, 120, 25}},
      {"BCursor", {14, 450, 120, 25}},     {"BBlockbild", {14, 490, 120, 25}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QWidget* w = Kind<QWidget>(fall.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), fall.geometrie);
  }
  EXPECT_EQ(Flaeche()->size(), QSize(CLIENT_BREITE, CLIENT_HOEHE));
  EXPECT_EQ(Kind<QPushButton>("BVarpar")->text(), "Var. Parameter ");

  struct Lage {
    QSize bildschirm;
    QPoint ecke;
  };
  // Examples: a 1920×1080 screen puts the window corner at (448,156), and a 1280×1024 screen at
  // (128,128).
  for (const Lage& l : {Lage{{1920, 1080}, {448, 156}}, Lage{{1280, 1024}, {128, 128}}})
    EXPECT_EQ(Hauptfenster::FensterPosition(l.bildschirm), l.ecke);
}

TEST_F(HauptfensterTest, NurErsteAnzeigeUndNebenfensterZeigenBlockbild) {
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  // A picture is on screen; the window system's activation (after a message
  // box, on switching programs) must leave it there.
  f->Menuepunkt(Befehl::Bode)->trigger();
  s.schirm.Ansicht = Ansicht::Bode;
  // Activation sent by the window system, and hiding and showing the window, must leave the Bode
  // picture on screen.
  QEvent aktivierung(QEvent::WindowActivate);
  QCoreApplication::sendEvent(f.get(), &aktivierung);
  f->hide();
  f->show();
  EXPECT_FALSE(s.schirm.BlockbildAngezeigt);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  // Closing a secondary window does.
  f->Aktiv();
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
}

TEST_F(HauptfensterTest, InfoUndEinheitenKehrenZumBlockbildZurueck) {
  struct Fall {
    const char* name;
    Befehl befehl;
    bool einheiten;
  };
  const Fall faelle[] = {{"Info", Befehl::Info, true},
                         {"ohne Einheiten", Befehl::OhneEinheiten, false},
                         {"mit Einheiten", Befehl::MitEinheiten, true}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts away from the block diagram with the main menu disabled. Each command must
    // return to the block diagram, and by the end every top menu must be enabled again.
    f->MenueVorspann();
    f->SetzeHauptmenueAktiv(false);
    f->Menuepunkt(fall.befehl)->trigger();
    EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
    EXPECT_EQ(s.MitEinheiten, fall.einheiten);
  }
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Information);
  // The info message must name the version and the date of the fixed clock.
  EXPECT_NE(m.letzte().text.find("07.01"), std::string::npos);
  EXPECT_NE(m.letzte().text.find("06.09.15"), std::string::npos);
  for (QAction* a : f->menuBar()->actions()) EXPECT_TRUE(a->isEnabled());
}

TEST_F(HauptfensterTest, TitelzeileMitUhr) {
  EXPECT_EQ(Hauptfenster::TitelMitUhr({2015, 9, 6, 7, 3, 9}).toStdString(),
            "KORVANE  -  Untersuchung linearer Regelkreise im Bildbereich    Version 07.01    "
            "Stand 06.09.15    06.09.15    07:03:09 UHR");
  EXPECT_EQ(f->windowTitle(), Hauptfenster::TitelMitUhr(s.uhr.Jetzt()));
}

TEST_F(HauptfensterTest, KnopfzustaendeUndFarbknoepfe) {
  const int zustaende[OPTIONSKNOEPFE] = {4, 2, 0, 0, 4, 0, 2, 4, 0, 2, 4};
  // States are set for all option buttons through the window's own table and then applied. A
  // button must be visible unless its state is KZ_VERSTECKT, and enabled only when it is KZ_FREI.
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) f->Knopfzustand(k) = zustaende[k - 1];
  f->WendeKnopfzustaendeAn();
  f->ZeigeOptionen();
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f->Optionsknopf(k)->isVisible(), zustaende[k - 1] != KZ_VERSTECKT);
    EXPECT_EQ(f->Optionsknopf(k)->isEnabled(), zustaende[k - 1] == KZ_FREI);
  }

  // Black background at start; B_sw is there only on a white background.
  auto* sw = Kind<QPushButton>("B_sw");
  EXPECT_FALSE(sw->isVisible());
  // Inverting gives a light background, which brings out B_sw and the colour word "ROTEN". Turning
  // colour off through B_sw gives "WEISSEN" and a white pixel on the canvas, redraws the block
  // diagram and hides the options panel.
  QTest::mouseClick(Kind<QPushButton>("Binvertieren"), Qt::LeftButton);
  EXPECT_TRUE(s.HellerGrund);
  EXPECT_TRUE(sw->isVisible());
  EXPECT_EQ(f->Schema().farbwort, "ROTEN");
  QTest::mouseClick(sw, Qt::LeftButton);
  EXPECT_FALSE(s.Farbanzeige);
  EXPECT_EQ(f->Schema().farbwort, "WEISSEN");
  EXPECT_EQ(f->leinwand().Pixel(5, 200), kWeiss);
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  EXPECT_FALSE(Kind<QWidget>("Poptionen")->isVisible());
}

}  // namespace
}  // namespace korvane
