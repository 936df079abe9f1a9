// The time plot and the Bode diagram driven through the main window's commands, buttons and
// status bar.
#include "fenster/haupt/bildsteuerung.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "bilder/plots/plotzustand.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

class Fensterbild : public ::testing::Test {
 protected:
  Fensterbild() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(2) = 1.0L;
    haupt = std::make_unique<Hauptfenster>(s, meldungen);
  }
  QPushButton* Knopf(int k) { return haupt->Optionsknopf(k); }

  Sitzung s;
  MeldungsProtokoll meldungen;
  std::unique_ptr<Hauptfenster> haupt;
  TPlotZustand& plot() { return haupt->steuerung().plot(); }
};

TEST_F(Fensterbild, SprungantwortVierKurvenPerStatusleiste) {
  UmschaltenVariabel(s.ds, 1, 2);
  haupt->Ausfuehren(Befehl::Esa);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_EQ(plot().Zeitverlauf_Art, 2);
  EXPECT_TRUE(haupt->Statustext().contains("UM DEN NÄCHSTEN VERLAUF"));
  EXPECT_EQ(Knopf(OK_BFKT1)->text(), "Teil- Verläufe");
  EXPECT_TRUE(Knopf(OK_BVARPAR)->isEnabled());
  EXPECT_FALSE(Knopf(OK_BCURSOR)->isEnabled());
  for (int klick = 1; klick <= 3; ++klick) haupt->Sbar_klick();
  EXPECT_EQ(s.schirm.KurvenGezeichnet, 4);
  EXPECT_TRUE(haupt->Statustext().isEmpty());
  EXPECT_TRUE(Knopf(OK_BCURSOR)->isEnabled());
  // The fourth curve's circle marker sits in the picture.
  EXPECT_EQ(haupt->leinwand().Pixel(420 + 160 * 3 - 15, 625 - 4), haupt->Schema().Kurvenfarbe(4));
}

TEST_F(Fensterbild, BodePolygonzugPerKnopf) {
  haupt->Ausfuehren(Befehl::Bode);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  EXPECT_EQ(Knopf(OK_BFKT5)->text(), "  Polygonzug");
  haupt->OptionsknopfClick(OK_BFKT5);
  EXPECT_TRUE(plot().Polygonzug);
  EXPECT_EQ(Knopf(OK_BFKT5)->text(), "Exakter Verlauf");
  EXPECT_TRUE(meldungen.leer());
  // The menu command starts with the exact curves again.
  haupt->Ausfuehren(Befehl::Bode);
  EXPECT_FALSE(plot().Polygonzug);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(Fensterbild, TeilverlaeufeBeginnenPerKnopfVonVorn) {
  SetzeTyp(s.ds, 2, 13);  // 1 / (1 + s)^2 overall: two partial curves and more
  s.ds.teilfkt(2).par(2) = 2.0L;
  haupt->Ausfuehren(Befehl::Esa);
  haupt->OptionsknopfClick(OK_BFKT1);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::ZeitTeilkurven);
  ASSERT_GT(std::abs(s.KurvenAnzahl), 1);
  haupt->Sbar_klick();
  ASSERT_EQ(s.schirm.KurvenGezeichnet, 2);
  // In the partial-curve plot the button stays usable and starts over.
  ASSERT_TRUE(Knopf(OK_BFKT1)->isEnabled());
  haupt->OptionsknopfClick(OK_BFKT1);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::ZeitTeilkurven);
  EXPECT_EQ(s.schirm.KurvenGezeichnet, 1);
  EXPECT_TRUE(meldungen.leer());
}

}  // namespace
}  // namespace korvane
