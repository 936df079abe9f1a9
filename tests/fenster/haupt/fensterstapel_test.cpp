// The secondary windows over the main window: every window shown is in front and active, tied to
// the main window, and none stays open (and modal) when the main window comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"
#include "fenster/bereich/bereichsfenster.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

class Fensterstapel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // PT1: Kp / (1 + T1 s)
    s.ds.teilfkt(1).par(1) = 2.0L;
    s.ds.teilfkt(1).par(2) = 1.0L;
    haupt = std::make_unique<Hauptfenster>(s, m);
    haupt->programmEnde = [] {};
    eingabe = new TForm2(s, m, haupt.get());
    datensaetze = new TForm3(s, m, ordner.path().toStdString(), haupt.get());
    bereich = new TForm4(s, haupt->steuerung().plot(), m, haupt.get());
    VerbindeFenster(*haupt, *eingabe, *datensaetze);
    VerbindeBereichsfenster(*haupt, *bereich);
    haupt->show();
    haupt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
  }

  // The window is shown, active, and tied to the main window.
  void ErwarteVorn(QWidget* w) {
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), haupt->windowHandle());
  }
  // Only the main window is left, and it takes clicks again.
  void ErwarteHauptfensterFrei() {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
  }
  void Klick(QWidget* fenster, const char* name) {
    auto* b = fenster->findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
  }
  void Tippe(const char* name, const char* text) {
    auto* e = bereich->findChild<QLineEdit*>(name);
    e->setText(text);
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &aus);
  }
  TPlotZustand& plot() { return haupt->steuerung().plot(); }

  QTemporaryDir ordner;
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> haupt;
  TForm2* eingabe = nullptr;
  TForm3* datensaetze = nullptr;
  TForm4* bereich = nullptr;
};

TEST_F(Fensterstapel, BildfuellendFuehrtZumRasterDesProgrammsZurueck) {
  haupt->Ausfuehren(Befehl::PnPlan);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
  const long double programm = plot().Gitterraster_alles;

  // A spacing of the user's own ...
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(bereich->Offen(Bereichspanel::Pgitter));
  ErwarteVorn(bereich);
  Tippe("E_gitter", "0.25");
  Klick(bereich, "Bgitterende");
  EXPECT_FALSE(bereich->isVisible());
  EXPECT_TRUE(plot().Gitterraster_vorgegeben);
  EXPECT_EQ(plot().Gitterraster, 0.25L);
  ErwarteHauptfensterFrei();

  // ... and back to the program's: the plan is drawn with it and the window is gone.
  haupt->OptionsknopfClick(OK_BXACHSE);
  ErwarteVorn(bereich);
  Klick(bereich, "Bgitter_alles");
  EXPECT_FALSE(bereich->isVisible());
  EXPECT_FALSE(plot().Gitterraster_vorgegeben);
  EXPECT_EQ(plot().Gitterraster, programm);
  EXPECT_EQ(plot().Gitterraster_alles, programm);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
  ErwarteHauptfensterFrei();
  EXPECT_TRUE(m.leer());
}

TEST_F(Fensterstapel, FensterNachDemBetragsbereichKommenNachVorn) {
  struct Fall {
    const char* name;
    std::function<void()> oeffnen;
    QWidget* fenster;
    const char* schliessen;
  };
  const Fall faelle[] = {
      {"EINLESEN", [this] { haupt->Ausfuehren(Befehl::DsEinlesen); }, datensaetze, "B_ausfuehren"},
      {"Blockeingabe",
       [this] {
         haupt->OptionsknopfClick(OK_BBLOCKBILD);
         haupt->Mausdown(450, 300);
       },
       eingabe, "B_Ende"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The 3-D view and its magnitude panel, closed by either button.
    for (const char* knopf : {"Bbende", "Bbabbr"}) {
      haupt->Ausfuehren(Befehl::PnPlan);
      haupt->OptionsknopfClick(OK_BFKT2);
      ASSERT_EQ(s.schirm.Ansicht, Ansicht::DreiD);
      haupt->OptionsknopfClick(OK_BXACHSE);
      ASSERT_TRUE(bereich->Offen(Bereichspanel::Pbetrag));
      ErwarteVorn(bereich);
      Klick(bereich, knopf);
      EXPECT_FALSE(bereich->isVisible());
      ErwarteHauptfensterFrei();

      f.oeffnen();
      ErwarteVorn(f.fenster);
      EXPECT_EQ(QApplication::activeModalWidget(), f.fenster);
      Klick(f.fenster, f.schliessen);  // the slot list starts on "00": back without reading
      EXPECT_FALSE(f.fenster->isVisible());
      ErwarteHauptfensterFrei();
      EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
    }
  }
  EXPECT_TRUE(m.leer());
}

}  // namespace
}  // namespace korvane
