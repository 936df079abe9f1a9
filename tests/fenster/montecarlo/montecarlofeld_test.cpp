// The Monte-Carlo panel of the main window and the runs it starts.
#include "fenster/montecarlo/montecarlofeld.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fenster/bereich/bereichsfenster.h"
#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

class MonteCarlo : public ::testing::Test {
 protected:
  MonteCarlo() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // PT1 with Kp 2, T1 1
    s.ds.teilfkt(1).par(1) = 2.0L;
    s.ds.teilfkt(1).par(2) = 1.0L;
    SetzeTyp(s.ds, 2, 16);  // PT2 c
    haupt = std::make_unique<Hauptfenster>(s, m);
    bereich = new TForm4(s, haupt->steuerung().plot(), m, haupt.get());
    VerbindeBereichsfenster(*haupt, *bereich);
  }
  template <class T>
  T* Kind(const char* name) {
    return haupt->findChild<T*>(name);
  }
  void Oeffnen(bool mitToleranz) {
    haupt->Ausfuehren(Befehl::MonteCarlo);
    Kind<QRadioButton>(mitToleranz ? "RG_mcteilfkt_1" : "RG_mcteilfkt_0")->click();
  }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> haupt;
  TForm4* bereich = nullptr;
};

TEST_F(MonteCarlo, PanelSchaltetListenUndKnoepfeNachDerWahl) {
  haupt->Ausfuehren(Befehl::MonteCarlo);
  EXPECT_TRUE(haupt->MonteCarloPanel()->isVisibleTo(haupt.get()));
  EXPECT_EQ(haupt->Statustext(),
            "             VORBEREITUNGEN FÜR EINE  MONTE- CARLO- TOLERANZANALYSE");
  EXPECT_EQ(Kind<QComboBox>("CB_mcfkttol")->currentIndex(), 3);
  EXPECT_EQ(Kind<QComboBox>("CB_mcanz")->currentIndex(), 1);
  struct Fall {
    const char* name;
    const char* radio;
    bool frei;
  };
  const Fall faelle[] = {{"ohne Toleranz(en)", "RG_mcteilfkt_0", false},
                         {"mit Toleranz(en)", "RG_mcteilfkt_1", true},
                         {"wieder ohne", "RG_mcteilfkt_0", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Kind<QRadioButton>(f.radio)->click();
    for (const char* name : {"CB_mcfkttol", "CB_mcanz"})
      EXPECT_EQ(Kind<QWidget>(name)->isEnabled(), f.frei);
    for (const char* name : {"B_mcbode", "B_mcesa"})
      EXPECT_EQ(Kind<QWidget>(name)->isEnabled(), f.frei);
  }
}

TEST_F(MonteCarlo, SprungantwortLaesstDieBlocktabelleUnveraendert) {
  const TBlocktabelle vorher = s.ds.teilfkt_;
  Oeffnen(true);
  auto* tol = Kind<QComboBox>("CB_mcfkttol");
  tol->setCurrentIndex(7);
  emit tol->activated(7);
  EXPECT_EQ(s.einstellungen.MC_Toleranz, 0.2L);
  Kind<QPushButton>("B_mcesa")->click();

  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_TRUE(s.MonteCarloAktiv);
  EXPECT_EQ(s.KurvenAnzahl, 20);
  EXPECT_FALSE(haupt->MonteCarloPanel()->isVisible());
  EXPECT_EQ(haupt->Statustext(),
            "  20 MC-ANALYSEN  MIT TOLERANZEN VON  + / - 20.0 %   BEI ALLEN TEILFUNKTIONEN, "
            "DIE NICHT VOM TYP  EINS  SIND");
  EXPECT_EQ(s.ds.teilfkt_, vorher);
  // Every sample of the step response ends within the tolerance of the nominal gain:
  // Kp = 2 of the PT1 and Kp = 1 of the PT2 c (which stays exactly 1) at +/- 20 %.
  const int ende = s.ergebnis.zeitgitter.n;
  const long double nenn = s.kurven.Wert(TKurvenSpeicher::ZeitZeile(1), ende);
  for (int k = 2; k <= 20; ++k) {
    const long double a = s.kurven.Wert(TKurvenSpeicher::ZeitZeile(k), ende);
    EXPECT_GE(a, 0.8L * nenn - 1e-3L);
    EXPECT_LE(a, 1.2L * nenn + 1e-3L);
  }

  // A status-bar click changes nothing.
  const QImage bild = haupt->leinwand().Bild().copy();
  const QString status = haupt->Statustext();
  haupt->Sbar_klick();
  EXPECT_EQ(haupt->leinwand().Bild(), bild);
  EXPECT_EQ(haupt->Statustext(), status);

  // A redraw from a range window repeats the run and restores the nominal values again.
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(bereich->Offen(Bereichspanel::Pzeitein));
  bereich->findChild<QPushButton*>("Bzeitende")->click();
  EXPECT_TRUE(s.MonteCarloAktiv);
  EXPECT_EQ(s.KurvenAnzahl, 20);
  EXPECT_EQ(s.ds.teilfkt_, vorher);

  haupt->OptionsknopfClick(OK_BBLOCKBILD);
  EXPECT_FALSE(s.MonteCarloAktiv);
}

TEST_F(MonteCarlo, VerstecktesPanelNimmtKeineTasten) {
  // The start button clicked with the mouse has the focus when the panel goes; the space bar in
  // the main window must not start another run, nor after a data set with a variable parameter.
  haupt->show();
  haupt->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
  Oeffnen(true);
  auto* start = Kind<QPushButton>("B_mcesa");
  int laeufe = 0;
  QObject::connect(start, &QPushButton::clicked, [&laeufe] { ++laeufe; });
  QTest::mouseClick(start, Qt::LeftButton);
  ASSERT_EQ(laeufe, 1);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_FALSE(haupt->MonteCarloPanel()->isVisible());
  for (QWidget* w : {QApplication::focusWidget(), haupt->focusWidget()}) {
    if (w) {
      EXPECT_FALSE(haupt->MonteCarloPanel()->isAncestorOf(w)) << w->objectName().toStdString();
    }
  }
  s.ds.varblock = 2;
  s.ds.varpar = 1;
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  EXPECT_EQ(laeufe, 1);
  // Were the button reached all the same, the run is refused as from the menu.
  EXPECT_TRUE(m.leer());
  start->click();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text.rfind("DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN", 0), 0u);
  EXPECT_FALSE(s.MonteCarloAktiv);
}

TEST_F(MonteCarlo, BodeLaufUndAbbrechen) {
  const TBlocktabelle vorher = s.ds.teilfkt_;
  Oeffnen(true);
  Kind<QPushButton>("B_mcbode")->click();
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  EXPECT_EQ(s.KurvenAnzahl, 20);
  EXPECT_EQ(haupt->Statustext(), "  20 MC-ANALYSEN  TOLERANZEN + / - : TEIL-FKT.: 1.0 %   ");
  EXPECT_EQ(s.ds.teilfkt_, vorher);

  Oeffnen(true);
  Kind<QPushButton>("B_mcabbruch")->click();
  EXPECT_FALSE(s.MonteCarloAktiv);
  EXPECT_FALSE(haupt->MonteCarloPanel()->isVisible());
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
}

}  // namespace
}  // namespace korvane
