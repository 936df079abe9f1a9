// The choice of the function beside the G/A choice, and the block diagram drawn closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "bilder/plots/plotzustand.h"
#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/plattform/meldungen.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

class KreiswahlTest : public ::testing::Test {
 protected:
  KreiswahlTest() {
    Startwerte(s);
    // G = 1/(s(s+1)(s+2)): I, PT1, PT1.
    SetzeTyp(s.ds, 1, 3);
    s.ds.teilfkt(1).par(1) = 1;
    SetzeTyp(s.ds, 2, 13);
    s.ds.teilfkt(2).par(1) = s.ds.teilfkt(2).par(2) = 1;
    SetzeTyp(s.ds, 3, 13);
    s.ds.teilfkt(3).par(1) = s.ds.teilfkt(3).par(2) = 0.5L;
    s.ds.tmin = 0;
    s.ds.tmax = 40;
    f = std::make_unique<Hauptfenster>(s, m);
    f->show();
    f->leinwand().ProtokollAn(true);
  }
  void Waehle(const char* name) {
    auto* r = f->findChild<QRadioButton*>(name);
    ASSERT_NE(r, nullptr) << name;
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2));
  }
  bool Text(const std::string& t) const {
    for (const Zeichenschritt& z : f->leinwand().Texte())
      if (z.text == t) return true;
    return false;
  }
  bool TextBeginnt(const std::string& t) const {
    for (const Zeichenschritt& z : f->leinwand().Texte())
      if (z.text.rfind(t, 0) == 0) return true;
    return false;
  }
  // The feedback path's long horizontal line under the blocks.
  bool Rueckweg() const {
    for (const Zeichenschritt& z : f->leinwand().Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.y1 == z.y2 && z.y1 > 420 &&
          std::abs(z.x2 - z.x1) > 500)
        return true;
    return false;
  }
  QWidget* Wahl() { return f->findChild<QWidget*>("RG_kreis"); }
  std::string Ueberschrift() { return f->findChild<QLineEdit*>("E_ueber")->text().toStdString(); }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> f;
};

}  // namespace

TEST_F(KreiswahlTest, WahlUndGeschlossenesBlockbild) {
  ASSERT_NE(Wahl(), nullptr);
  EXPECT_TRUE(Wahl()->isVisible());
  EXPECT_EQ(s.einstellungen.kreis, Kreisverhalten::Offen);
  EXPECT_FALSE(Rueckweg());
  const std::string datei = DatensatzText(s.ds);

  struct Fall {
    const char* knopf;
    Kreisverhalten kreis;
    std::string ueberschrift, ausgang;
  };
  const Fall faelle[] = {
      {"RG_kreis_1", Kreisverhalten::Fuehrung,
       "GESCHLOSSENER REGELKREIS :  FÜHRUNGSVERHALTEN  T(s) = G(s) / ( 1 + G(s) )",
       "A(s)=E(s)·T(s)"},
      {"RG_kreis_2", Kreisverhalten::Stoerung,
       "GESCHLOSSENER REGELKREIS :  STÖRVERHALTEN  S(s) = 1 / ( 1 + G(s) )", "A(s)=E(s)·S(s)"},
      {"RG_kreis_0", Kreisverhalten::Offen, "BLOCKBILD ZUR EINGABE  IM PROGRAMM    K O R V A N E",
       "A(s)=E(s)·G(s)"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.knopf);
    Waehle(fall.knopf);
    EXPECT_EQ(s.einstellungen.kreis, fall.kreis);
    EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
    EXPECT_EQ(Ueberschrift(), fall.ueberschrift);
    EXPECT_TRUE(Text(fall.ausgang));
    const bool zu = fall.kreis != Kreisverhalten::Offen;
    EXPECT_EQ(Rueckweg(), zu);
    EXPECT_EQ(Text(fall.ueberschrift), zu);
  }
  // A run-time setting: the data set (and so its file) stays as it was.
  EXPECT_EQ(DatensatzText(s.ds), datei);
}

TEST_F(KreiswahlTest, NurMitGUndInDenBildern) {
  Waehle("RG_kreis_1");
  // With A(s) the choice is hidden and the diagram open; the choice comes back with G(s).
  Waehle("RG_uefkt_0");
  EXPECT_FALSE(Wahl()->isVisible());
  EXPECT_FALSE(Rueckweg());
  EXPECT_TRUE(Text("A ( s )"));
  Waehle("RG_uefkt_1");
  EXPECT_TRUE(Wahl()->isVisible());
  EXPECT_TRUE(Rueckweg());

  // The step response of the picture is that of T, and its headings say so.
  f->Menuepunkt(Befehl::Esa)->trigger();
  EXPECT_FALSE(Wahl()->isVisible());
  EXPECT_EQ(Ueberschrift(), "FÜHRUNGS-SPRUNGANTWORT  T(s) = G(s) / ( 1 + G(s) )");
  EXPECT_TRUE(TextBeginnt("FÜHRUNGS-SPRUNGANTWORT  T(s) = G(s) / ( 1 + G(s) )    an "));
  EXPECT_NEAR(s.kurven.Wert(TKurvenSpeicher::ZeitZeile(1), s.ds.nzeit), 1.0L, 1e-3L);
  EXPECT_GT(s.kurven.Zeitwerte.Max, 1.14L);  // the overshoot of 14.46 %
  EXPECT_TRUE(m.leer());
}

TEST_F(KreiswahlTest, KennwerteUndFrequenzKennwerteNennenDieFunktion) {
  Waehle("RG_kreis_1");
  // The final value of the step is that of T at 0; its status text comes back to the picture.
  f->Ausfuehren(Befehl::Esa);
  f->OptionsknopfClick(OK_BFKT5);
  EXPECT_TRUE(TextBeginnt("   y( unendlich ) = T( 0 ) = "));
  f->Sbar_klick();
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeit);

  // "Frequenz- Kennwerte" of the Bode diagram shows M r of T and returns on a status-bar click.
  f->Ausfuehren(Befehl::Bode);
  QPushButton* knopf = f->Optionsknopf(OK_BFKT3);
  EXPECT_EQ(knopf->text(), "Frequenz- Kennwerte");
  ASSERT_TRUE(knopf->isEnabled());
  f->leinwand().ProtokollLeeren();
  f->OptionsknopfClick(OK_BFKT3);
  EXPECT_TRUE(Text("FREQUENZKENNWERTE VON  T(s) = G(s) / ( 1 + G(s) )"));
  EXPECT_TRUE(Text("   M r  = +0.929350 dB   ( Faktor +1.112929070E+000 )"));
  EXPECT_TRUE(f->Statustext().contains("ZURÜCK ZUR LETZTEN GRAFIK"));
  f->leinwand().ProtokollLeeren();
  f->Sbar_klick();
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  EXPECT_FALSE(Text("FREQUENZKENNWERTE VON  T(s) = G(s) / ( 1 + G(s) )"));
  EXPECT_EQ(f->Optionsknopf(OK_BFKT3)->text(), "Frequenz- Kennwerte");
  EXPECT_FALSE(f->Statustext().contains("ZURÜCK ZUR LETZTEN GRAFIK"));
  EXPECT_TRUE(m.leer());
}

}  // namespace korvane
