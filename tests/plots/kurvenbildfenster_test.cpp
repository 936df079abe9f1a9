// The time plot and the Bode diagram driven through the main window's commands, buttons and
// status bar.
#include "plots/kurvenbildfenster.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "app/hauptfenster.h"
#include "plots/plotzustand.h"

namespace korvane {
namespace {

class Fensterbild : public ::testing::Test {
 protected:
  Fensterbild() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(2) = 1.0L;
    haupt = std::make_unique<Hauptfenster>(s, meldungen);
    VerbindeKurvenbilder(*haupt, plot);
  }
  QPushButton* Knopf(int k) { return haupt->Optionsknopf(k); }

  Sitzung s;
  MeldungsProtokoll meldungen;
  TPlotZustand plot;
  std::unique_ptr<Hauptfenster> haupt;
};

TEST_F(Fensterbild, SprungantwortVierKurvenPerStatusleiste) {
  UmschaltenVariabel(s.ds, 1, 2);
  haupt->Ausfuehren(Befehl::Esa);
  ASSERT_EQ(s.Ansicht, ANSICHT_ZEIT);
  EXPECT_EQ(plot.Zeitverlauf_Art, 2);
  EXPECT_TRUE(haupt->Statustext().contains("UM DEN NÄCHSTEN VERLAUF"));
  EXPECT_EQ(Knopf(KNOPF_FKT1)->text(), "Teil- Verläufe");
  EXPECT_TRUE(Knopf(KNOPF_VARPAR)->isEnabled());
  EXPECT_FALSE(Knopf(KNOPF_CURSOR)->isEnabled());
  for (int klick = 1; klick <= 3; ++klick) haupt->Sbar_klick();
  EXPECT_EQ(s.KurvenGezeichnet, 4);
  EXPECT_TRUE(haupt->Statustext().isEmpty());
  EXPECT_TRUE(Knopf(KNOPF_CURSOR)->isEnabled());
  // The fourth curve's circle marker sits in the picture.
  EXPECT_EQ(haupt->leinwand().Pixel(420 + 160 * 3 - 15, 625 - 4), haupt->Schema().Kurvenfarbe(4));
}

TEST_F(Fensterbild, BodePolygonzugPerKnopf) {
  haupt->Ausfuehren(Befehl::Bode);
  ASSERT_EQ(s.Ansicht, ANSICHT_BODE);
  EXPECT_EQ(Knopf(KNOPF_FKT5)->text(), "  Polygonzug");
  haupt->OptionsknopfClick(KNOPF_FKT5);
  EXPECT_TRUE(plot.Polygonzug);
  EXPECT_EQ(Knopf(KNOPF_FKT5)->text(), "Exakter Verlauf");
  EXPECT_TRUE(meldungen.leer());
  // The menu command starts with the exact curves again.
  haupt->Ausfuehren(Befehl::Bode);
  EXPECT_FALSE(plot.Polygonzug);
}

}  // namespace
}  // namespace korvane
