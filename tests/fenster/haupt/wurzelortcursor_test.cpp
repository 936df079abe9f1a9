// The root locus on the main window: the menu item draws it, a click into the field reads the
// nearest branch point (the same as the kernel's read-out at that point), and "WERT ÜBERNEHMEN"
// writes the value into the data set or refuses it with the block type's check.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "bilder/plots/plotrahmen.h"
#include "bilder/plots/wurzelortbild.h"
#include "core/ablauf/ortsablesung.h"
#include "core/ablauf/sitzung.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "fenster/haupt/bildsteuerung.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

enum : int { I_GLIED = 3, PT1 = 13 };

class WurzelortCursor : public ::testing::Test {
 protected:
  WurzelortCursor() {
    Startwerte(s);
    // 1/s · 2/(1 + s): the closed loop s² + s + 2K.
    SetzeTyp(s.ds, 1, I_GLIED);
    s.ds.teilfkt(1).par(1) = 1.0L;
    SetzeTyp(s.ds, 2, PT1);
    s.ds.teilfkt(2).par(1) = 2.0L;
    s.ds.teilfkt(2).par(2) = 1.0L;
    f = std::make_unique<Hauptfenster>(s, m);
    f->programmEnde = [] {};
    f->show();
  }
  // Clicks the field where the point s is drawn; the kernel's read-out at that pixel's point.
  TOrtsablesung Klicke(TKomplex p) {
    const TPlotZustand& plot = f->steuerung().plot();
    const TPixel px = Abbilden(plot.Feld, plot.Bereich, p.real(), p.imag());
    QTest::mouseClick(f->findChild<QWidget*>("Zeichenflaeche"), Qt::LeftButton, {},
                      QPoint(px.x, px.y));
    TKomplex unter;
    EXPECT_TRUE(WurzelortPunkt(plot, px.x, px.y, unter));
    TOrtsablesung a;
    EXPECT_TRUE(OrtAblesen(s.wurzelort, unter, a));
    return a;
  }
  QPushButton* Uebernehmen() { return f->Optionsknopf(OK_BFKT1); }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> f;
};

TEST_F(WurzelortCursor, AblesenUndWertUebernehmen) {
  f->Ausfuehren(Befehl::Wurzelort);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Wurzelort);
  ASSERT_FALSE(s.schirm.BlockbildAngezeigt);
  EXPECT_EQ(Uebernehmen()->text(), "WERT ÜBERNEHMEN");
  EXPECT_FALSE(Uebernehmen()->isEnabled());  // nothing read yet

  const TOrtsablesung a = Klicke({-0.5L, 1.5L});
  EXPECT_TRUE(Uebernehmen()->isEnabled());
  // The point read is a root of s² + s + 2K near the click: K near 1.25.
  EXPECT_LT(std::abs(a.pol * a.pol + a.pol + 2.0L * a.wert), 1e-9L);
  EXPECT_NEAR(static_cast<double>(a.wert), 1.25, 0.15);

  m.leeren();
  Uebernehmen()->click();
  EXPECT_TRUE(m.meldungen.empty());
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  EXPECT_EQ(s.ds.teilfkt(1).par(1), a.wert);  // Ki of the I block takes K
  EXPECT_EQ(s.ds.teilfkt(2).par(1), 2.0L);
}

TEST_F(WurzelortCursor, NullAmOffenenPolWirdAbgelehnt) {
  f->Ausfuehren(Befehl::Wurzelort);
  const TOrtsablesung a = Klicke({0.0L, 0.0L});  // the open-loop pole: K = 0
  ASSERT_EQ(a.wert, 0.0L);
  const int code = PruefeVariablenwert(s.ds.teilfkt(1), 1, 0.0L);
  ASSERT_NE(code, 0);
  m.leeren();
  Uebernehmen()->click();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, PruefMeldung(code, I_GLIED));
  EXPECT_EQ(s.ds.teilfkt(1).par(1), 1.0L);
  EXPECT_FALSE(s.schirm.BlockbildAngezeigt);
}

}  // namespace
}  // namespace korvane
