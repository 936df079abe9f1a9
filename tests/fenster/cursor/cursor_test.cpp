// The cursors: step, wrap, pixel and mark shape as plain arithmetic, the read-out texts, and
// the cursors on the main window's time plot and Bode diagram.
#include "fenster/cursor/cursor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

// Each result is fed back as the current step of the next click, so the table is one sequence, not
// separate cases. Traced: a slow click (1000 ms) keeps 1; gaps of 100, 200, 50, 10 and 0 ms double
// it up to 32; at 32 neither a quick (150 ms) nor a slow (5000 ms) click changes it; turning to
// minus restarts at -1, a 20 ms gap doubles to -2, a 201 ms gap does not; turning back to plus
// restarts at 1.
TEST(Cursorschritt, BeschleunigtUndBleibt) {
  // After switching on: one slow "+", six fast ones, one slow "+", then "-".
  struct Klick {
    bool plus;
    long long ms;
    int schritt;
  };
  const Klick klicks[] = {{true, 1000, 1}, {true, 100, 2},  {true, 200, 4},   {true, 50, 8},
                          {true, 10, 16},  {true, 0, 32},   {true, 150, 32},  {true, 5000, 32},
                          {false, 20, -1}, {false, 20, -2}, {false, 201, -2}, {true, 10, 1}};
  int schritt = 1;
  for (const Klick& k : klicks) {
    schritt = Punktschritt(schritt, k.plus, k.ms);
    EXPECT_EQ(schritt, k.schritt) << k.ms;
  }
}

// Running past the last point restarts at 1 instead of carrying the rest over: 698 + 8 = 706 would
// give 5 after a plain wrap. Falling below 1 jumps to N, and 700 + 1 lands exactly on N = 701.
// Curves wrap the same way between 1 and their count, and a single curve stays at 1.
TEST(Cursorschritt, UmlaufUndKurven) {
  EXPECT_EQ(PunktWeiter(698, 8, 701), 1) << "not 5";
  EXPECT_EQ(PunktWeiter(3, -4, 701), 701);
  EXPECT_EQ(PunktWeiter(700, 1, 701), 701);
  EXPECT_EQ(KurveWeiter(3, true, 3), 1);
  EXPECT_EQ(KurveWeiter(1, false, 3), 3);
  EXPECT_EQ(KurveWeiter(1, true, 1), 1);
}

// With the frame 280..980 by 70..550 and the range 0..10 by -1..1, x = 5 maps to 280 + 700 / 2 =
// 630 and y = 0 to the middle row 310. In every case shown, values past the range, infinities and
// NaN land 3 pixels beyond the frame edge (277, 983, 67, 553).
TEST(Markenpixel, InnenAussenUndUnsinn) {
  const TPlotRahmen r{280, 70, 980, 550};
  const TWertebereich b{0, 10, -1, 1};
  struct Fall {
    const char* name;
    long double x, y;
    TMarkenpixel soll;
  };
  const Fall faelle[] = {
      {"Mitte", 5, 0, {630, 310}},
      {"Ecke", 0, -1, {280, 550}},
      {"darueber", 10, 2, {980, 67}},
      {"darunter, links", -1, -5, {277, 553}},
      {"riesig", 1e4000L, -1e4000L, {983, 553}},
      {"NaN", std::nanl(""), std::nanl(""), {277, 553}},
      {"unendlich", 5, INFINITY, {630, 67}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Markenpixel(r, b, f.x, f.y), f.soll);
  }
}

// The marks of both cursors cover 88 pixels around (20, 20). The probes show vertical lines
// reaching rows 14 and 26, six pixels from the centre, innen columns to the right or innen + 1 to
// the left of it, and a horizontal line at row 20 + innen.
TEST(Marke, AchtundachtzigPixelMitFreierMitte) {
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      QPainter p(&bild);
      for (const QRect& r : Markenrechtecke(c, 20, 20)) p.fillRect(r, Qt::black);
    }
    int schwarz = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) schwarz += bild.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(schwarz, 88);
    const int innen = c == 1 ? 1 : 3;
    // No line runs along the centre row or column: their ends and the centre stay free.
    for (const auto& [x, y] : {std::pair{20, 20}, {20, 14}, {20, 26}, {14, 20}, {26, 20}})
      EXPECT_EQ(bild.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(bild.pixel(20 + innen, 14), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(20 - innen - 1, 26), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(20 + innen + 2, 20 + innen), qRgb(0, 0, 0)) << "horizontal line";
  }
}

// text returns the read-out drawn at one position, or "(fehlt)" so that a missing text fails with
// a readable value. Worked numbers: cursors at (0.5, 1) and (0.25, 0.5) give t1-t2 = 0.25 and a
// difference of 0.5; -3.0103 dB is shown with 10^(-3.0103/20) ≈ 0.70711; in the Nichols view with
// axis 1 the variable is f, and 0 dB reads as 1. Empty cursors leave only the label "C2 :".
TEST(Ablesetexte, ZeitBodeOrtskurve) {
  const auto text = [](Ansicht a, int achse, TCursorwert c1, TCursorwert c2, int x, int y) {
    for (const TAblesetext& t : Ablesetexte(a, achse, c1, c2))
      if (t.x == x && t.y == y) return t.text;
    return std::string("(fehlt)");
  };
  EXPECT_EQ(text(Ansicht::Zeit, 0, {0.5L, 1}, {0.25L, 0.5L}, 60, 602),
            "t1 = 5.0000E-001,   a ( t1 ) = 1.0000E+000");
  EXPECT_EQ(text(Ansicht::Zeit, 0, {0.5L, 1}, {0.25L, 0.5L}, 650, 602),
            "t1-t2 = 2.5000E-001 ,   a ( t1 ) - a ( t2 ) = 5.0000E-001");
  EXPECT_EQ(text(Ansicht::Zeit, 0, {}, {}, 320, 602), "C2 :");
  EXPECT_EQ(text(Ansicht::Bode, 0, {1, -3.0103L, -45}, {1, 0, 0}, 60, 602),
            "w1 = 1.0000E+000 ,    |G(w1)| =   -3.010dB = 7.0711E-001;   Phi(w1) =  -45.000°");
  EXPECT_EQ(text(Ansicht::Nichols, 1, {1, 0, 0}, {2, 0, 0}, 400, 586),
            "C1 - C2 :   f1-f2 = -1.0000E+000;   |G(f1)-|G(f2)| =    0.000dB = 1.0000E+000;    "
            "Phi(f1)-Phi(f2) =    0.000°");
  EXPECT_EQ(text(Ansicht::Ortskurve, 0, {1, 0.5L, -0.5L}, {}, 60, 602),
            "w1 = 1.0000E+000 ,    RE{G(w1)} = 5.0000E-001 ;    IM{G(w1)} = -5.0000E-001");
  EXPECT_EQ(text(Ansicht::Ortskurve, 1, {}, {}, 505, 602), "C2 :");
  EXPECT_EQ(Beschriftungsmarke(Ansicht::Bode, 2), (TMarkenpixel{540, 609}));
  EXPECT_EQ(Beschriftungsmarke(Ansicht::Zeit, 2), (TMarkenpixel{355, 609}));
}

class Cursorfenster : public ::testing::Test {
 protected:
  // Block 1 gets type 13 with parameter 2 set to 1 before the main window is built. The cursor
  // clock is replaced by a lambda reading jetzt, so each test sets the time between clicks itself.
  Cursorfenster() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // 1 / (1 + s)
    s.ds.teilfkt(1).par(2) = 1.0L;
    haupt = std::make_unique<Hauptfenster>(s, meldungen);
    cursor = &VerbindeCursor(*haupt);
    cursor->uhrMs = [this] { return jetzt; };
    haupt->show();
  }
  QPushButton* Knopf(const char* name) { return haupt->findChild<QPushButton*>(name); }
  void Klick(const char* name) { QTest::mouseClick(Knopf(name), Qt::LeftButton); }
  // A fixed region below the menu bar, compared pixel by pixel before and after switching the
  // cursors.
  QImage Bild() {
    return haupt->grab(QRect(150, haupt->menuBar()->height() + 49, 870, 534)).toImage();
  }

  // s and meldungen are declared before haupt, which is built from them, so they are destroyed
  // after it.
  Sitzung s;
  MeldungsProtokoll meldungen;
  std::unique_ptr<Hauptfenster> haupt;
  Cursoranzeige* cursor = nullptr;
  long long jetzt = 10000;
};

TEST_F(Cursorfenster, EinUndAusImZeitverlauf) {
  haupt->Ausfuehren(Befehl::Esa);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  const QImage vorher = Bild();
  // Recording the drawn texts lets the test find the t1 read-out below.
  haupt->leinwand().ProtokollAn(true);
  haupt->OptionsknopfClick(OK_BCURSOR);
  ASSERT_TRUE(s.schirm.CursorAn);
  const int N = haupt->steuerung().plot().Punkte;
  // Switching on puts both cursors on curve 1 at the last point N.
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(cursor->Cursor(c).kurve, 1);
    EXPECT_EQ(cursor->Cursor(c).punkt, N);
  }
  EXPECT_EQ(haupt->Optionsknopf(OK_BCURSOR)->text(), "Cursor ausschalten");
  EXPECT_FALSE(haupt->Optionsknopf(OK_BXACHSE)->isVisible());
  EXPECT_TRUE(haupt->Cursorpanel(1)->isVisible());
  // One curve: no curve buttons.
  EXPECT_FALSE(Knopf("B1kurve_plus")->isVisible());
  EXPECT_FALSE(haupt->findChild<QLabel*>("Lc2_oben")->isVisible());
  EXPECT_EQ(haupt->findChild<QLabel*>("Lc1_unten")->text(), "Z E I T   ändern");
  EXPECT_NE(Bild(), vorher) << "the marks are drawn";
  bool abgelesen = false;
  for (const auto& t : haupt->leinwand().Texte()) abgelesen |= t.text.rfind("t1 = ", 0) == 0;
  EXPECT_TRUE(abgelesen);

  haupt->OptionsknopfClick(OK_BCURSOR);
  EXPECT_FALSE(s.schirm.CursorAn);
  EXPECT_EQ(Bild(), vorher) << "switching off leaves the clean picture";
  EXPECT_TRUE(haupt->Optionsknopf(OK_BXACHSE)->isVisible());
  EXPECT_FALSE(haupt->Cursorpanel(1)->isVisible());
}

// From point N, a plus click 1000 ms after switching on wraps to 1; four clicks 50 ms apart then
// step by 2, 4, 8 and 16, reaching 3, 7, 15 and 31.
TEST_F(Cursorfenster, SchnelleKlicksUndUmlauf) {
  haupt->Ausfuehren(Befehl::Esa);
  haupt->OptionsknopfClick(OK_BCURSOR);
  const int N = haupt->steuerung().plot().Punkte;
  // The first click is slow (a second after switching on), the next four quick.
  jetzt += 1000;
  Klick("B1achse_plus");
  EXPECT_EQ(cursor->Cursor(1).punkt, 1) << "past N starts at 1";
  int erwartet = 1;
  for (int schritt : {2, 4, 8, 16}) {
    jetzt += 50;
    Klick("B1achse_plus");
    erwartet += schritt;
    EXPECT_EQ(cursor->Cursor(1).punkt, erwartet) << schritt;
  }
  EXPECT_EQ(cursor->Cursor(2).punkt, N) << "cursor 2 stays";
  // A slow minus click on cursor 2 steps back by one from N.
  jetzt += 1000;
  Klick("B2achse_minus");
  EXPECT_EQ(cursor->Cursor(2).punkt, N - 1);
  // The mark of cursor 1 moved: its pixel follows the point.
  const TMarkenpixel m = cursor->Orte(1)[0];
  const TPlotZustand& p = haupt->steuerung().plot();
  EXPECT_EQ(m, Markenpixel(p.Feld, p.Bereich, s.kurven.Wert(1, erwartet),
                           s.kurven.Wert(TKurvenSpeicher::ZeitZeile(1), erwartet)));
}

TEST_F(Cursorfenster, BodeZweiMarkenUndStatusleisteSchaltetAus) {
  haupt->Ausfuehren(Befehl::Bode);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  haupt->OptionsknopfClick(OK_BCURSOR);
  ASSERT_TRUE(s.schirm.CursorAn);
  // In the Bode view each cursor has two marks, the first in the magnitude field and the second in
  // the phase field, each within the 3-pixel margin marks may stray past their frame.
  const auto orte = cursor->Orte(1);
  ASSERT_EQ(orte.size(), 2u);
  const TPlotZustand& p = haupt->steuerung().plot();
  EXPECT_GE(orte[0].y, p.Feld.Oben - 3);
  EXPECT_LE(orte[0].y, p.Feld.Unten + 3);
  EXPECT_GE(orte[1].y, p.Phasenfeld.Oben - 3);
  EXPECT_LE(orte[1].y, p.Phasenfeld.Unten + 3);
  EXPECT_FALSE(haupt->Optionsknopf(OK_BYACHSE2)->isVisible());
  EXPECT_EQ(haupt->findChild<QLabel*>("Lc1_unten")->text(), "OMEGA   ändern");
  // A click on the status bar also switches the cursors off and hides their panels.
  haupt->Sbar_klick();
  EXPECT_FALSE(s.schirm.CursorAn);
  EXPECT_FALSE(haupt->Cursorpanel(2)->isVisible());
  EXPECT_EQ(haupt->Optionsknopf(OK_BCURSOR)->text(), "Cursor einschalten");
}

}  // namespace
}  // namespace korvane
