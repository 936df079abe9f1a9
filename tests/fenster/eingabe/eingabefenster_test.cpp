/*
 * Tests TForm2, the window for entering one block's type and parameters. The fixture fixes the
 * clock, fills the session with start values and records the drawn texts; Oeffne sets a block's
 * type in the data set, opens the window for it and waits until it is active, so focus checks
 * hold. A parameter button opens the edit E_eingabe over its value, and Enter or leaving the edit
 * checks and stores the value. Ending the input, or closing by the title bar, runs a check over
 * the whole block, variable values included, before EingabeBeendet is emitted.
 */
#include "fenster/eingabe/eingabefenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "bilder/blockbild/blockbild.h"
#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/kernel/polynom.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"

// Readable failure output for Qt texts.
static void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace korvane {
namespace {

class Eingabefenster : public ::testing::Test {
 protected:
  void SetUp() override {
    s.uhr.Setze({2015, 9, 6, 14, 5, 0});
    Startwerte(s);
    fenster = std::make_unique<TForm2>(s, m);
    fenster->leinwand().ProtokollAn(true);
  }
  void TearDown() override {
    fenster->hide();
    fenster.reset();
  }

  // Opens block n with the given type (set as a data-set file would).
  void Oeffne(int n, int typ) {
    SetzeTyp(s.ds, n, typ);
    fenster->OeffneFuerBlock(n);
    QApplication::setActiveWindow(fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  }
  template <class T = QPushButton>
  T* Kind(const char* name) {
    T* w = fenster->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Klick(const char* name) { QTest::mouseClick(Kind<QAbstractButton>(name), Qt::LeftButton); }
  QLineEdit* Edit() { return Kind<QLineEdit>("E_eingabe"); }
  // Types into the open edit (its text is selected, so it is overtyped).
  void Tippe(const char* text) { QTest::keyClicks(Edit(), text); }
  void Enter() { QTest::keyClick(Edit(), Qt::Key_Return); }
  QWidget* Fokus() { return QApplication::focusWidget(); }
  // Texts drawn on the canvas at (x, y).
  std::vector<std::string> TexteBei(int x, int y) {
    std::vector<std::string> r;
    for (const Zeichenschritt& z : fenster->leinwand().Texte())
      if (z.x1 == x && z.y1 == y) r.push_back(z.text);
    return r;
  }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<TForm2> fenster;
};

// Values print with a sign, seven decimals and a three-digit exponent; zero has its own form.
TEST(Blockwerttext, Format) {
  EXPECT_EQ(BlockwertText(1.5L), "+1.5000000E+000");
  EXPECT_EQ(BlockwertText(-2.0L), "-2.0000000E+000");
  EXPECT_EQ(BlockwertText(0.0L), " 0.000000");
  EXPECT_EQ(BlockwertText(0.1L), "+1.0000000E-001");
}

TEST_F(Eingabefenster, WertEingabeMitPruefungen) {
  struct Fall {
    const char* name;
    const char* text;
    bool angenommen;
    long double wert;     // stored value when accepted
    std::string meldung;  // error box when refused
  };
  const Fall faelle[] = {
      {"Dezimalkomma", "1,5", true, 1.5L, ""},
      {"negativ", "-2", true, -2.0L, ""},
      {"Kp = 0 verletzt die Regel", "0", false, 0,
       "\rDER BETRAG DIESES PARAMETERS MUSS   > 1.00000E-0006   SEIN\r"},
      {"ausserhalb des Bereichs", "1E11", false, 0,
       "Ihre Eingabe   1E11   liegt ausserhalb des zulässigen Wertebereiches!\r" +
           std::string(23, ' ') + "-1.0000000E+010 <= Zahl <= 1.0000000E+010"},
      {"Buchstaben", "abc", false, 0, "Ihre Eingabe   abc\rist keine zulässige Zahl!"},
  };
  // Each case reopens block 1 as type 2 with parameter 1 at 3. Accepted values are stored and
  // drawn at (780, 45), where the edit sat; refused ones leave 3, keep the edit open and give it
  // the focus back once events are processed. The range is ±1E10, so 1E11 is refused; a decimal
  // comma is accepted.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Oeffne(1, 2);  // P
    s.ds.teilfkt(1).par(1) = 3.0L;
    m.leeren();
    Klick("B1");
    ASSERT_TRUE(Edit()->isVisible());
    EXPECT_EQ(Edit()->text().toStdString(), "+3.0000000E+000");
    EXPECT_EQ(Edit()->geometry(), QRect(780, 45, 120, 22));
    Tippe(f.text);
    Enter();
    if (f.angenommen) {
      EXPECT_TRUE(m.leer());
      EXPECT_EQ(s.ds.teilfkt(1).par(1), f.wert);
      EXPECT_FALSE(Edit()->isVisible());
      EXPECT_EQ(TexteBei(780, 45).back(), BlockwertText(f.wert));
    } else {
      ASSERT_EQ(m.meldungen.size(), 1u);
      EXPECT_EQ(m.letzte().text, f.meldung);
      EXPECT_EQ(s.ds.teilfkt(1).par(1), 3.0L) << "the old value stays";
      EXPECT_TRUE(Edit()->isVisible());
      QApplication::processEvents();
      EXPECT_EQ(Fokus(), Edit());
    }
    fenster->hide();
  }
}

// After Enter the focus moves to the next parameter button, and after the last one to B_Ende. Rows
// are 32 pixels apart, so the third edit sits at 45 + 2 · 32 = 109.
TEST_F(Eingabefenster, EnterFuehrtZurNaechstenZeileUndZumEnde) {
  Oeffne(1, 7);  // GRAD 1: K, Tz, Tn
  Klick("B1");
  Tippe("2");
  Enter();
  EXPECT_EQ(Fokus(), Kind("B2"));
  Klick("B3");
  EXPECT_EQ(Edit()->geometry().y(), 109);
  Tippe("0,5");
  Enter();
  EXPECT_EQ(Fokus(), Kind("B_Ende"));
  EXPECT_EQ(s.ds.teilfkt(1).par(1), 2.0L);
  EXPECT_EQ(s.ds.teilfkt(1).par(3), 0.5L);
  EXPECT_TRUE(m.leer());
}

// Enter on an unchanged edit keeps the full value, not the eight digits shown.
TEST_F(Eingabefenster, NurAngesehenerWertBleibtUngerundet) {
  Oeffne(1, 7);
  s.ds.teilfkt(1).par(2) = 0.123456789012345L;
  Klick("B2");
  Enter();
  EXPECT_EQ(s.ds.teilfkt(1).par(2), 0.123456789012345L);
  EXPECT_FALSE(Edit()->isVisible());
}

// Clicking B_Ende takes the focus out of the edit, whose value 0 is refused, so the click does not
// end the input. Closing by the title bar checks again: a second message appears, the window stays
// and parameter 1 keeps its value of 1.
TEST_F(Eingabefenster, AbgelehnterWertVerschlucktDenKlick) {
  Oeffne(1, 17);
  Klick("B1");
  Tippe("0");
  Klick("B_Ende");  // leaves the edit: refused with code 1, the window stays
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_NE(m.letzte().text.find("DER BETRAG DIESES PARAMETERS"), std::string::npos);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_TRUE(Edit()->isVisible());

  // The title bar checks the open value again and keeps the window.
  fenster->close();
  EXPECT_EQ(m.meldungen.size(), 2u);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_EQ(s.ds.teilfkt(1).par(1), 1.0L);
}

// Type 1 has no editable value: its button shows but is disabled, its toggle is disabled and the
// second button is hidden.
TEST_F(Eingabefenster, EinsBlockIstNichtEditierbar) {
  Oeffne(3, 1);
  EXPECT_TRUE(Kind("B1")->isVisible());
  EXPECT_FALSE(Kind("B1")->isEnabled());
  EXPECT_FALSE(Kind("Bfest1")->isEnabled());
  EXPECT_FALSE(Kind("B2")->isVisible());
  EXPECT_EQ(Kind<QRadioButton>("RGWahl0")->isChecked(), true);
}

// The darkest pixel inside a button's frame: its caption.
int Dunkelstes(QWidget* w) {
  const QImage bild = w->grab().toImage();
  int min = 255;
  for (int y = 4; y < bild.height() - 4; ++y)
    for (int x = 4; x < bild.width() - 4; ++x) {
      const QColor c = bild.pixelColor(x, y);
      min = std::min({min, c.red(), c.green(), c.blue()});
    }
  return min;
}

// In each of three colour setups the disabled caption of type 1 stays lighter than 0x60 and within
// 16 of its toggle, while the enabled caption of type 13 drops below 0x20.
TEST_F(Eingabefenster, GesperrterKnopfSiehtGesperrtAus) {
  struct Fall {
    const char* name;
    bool heller, farbig;
  };
  for (const Fall f : {Fall{"schwarzer Grund", false, true}, Fall{"weisser Grund", true, true},
                       Fall{"schwarz-weiss", true, false}}) {
    SCOPED_TRACE(f.name);
    s.HellerGrund = f.heller;
    s.Farbanzeige = f.farbig;
    Oeffne(3, 1);
    const int gesperrt = Dunkelstes(Kind("B1"));
    EXPECT_GT(gesperrt, 0x60) << "the K of E I N S is drawn black";
    EXPECT_NEAR(gesperrt, Dunkelstes(Kind("Bfest1")), 16);  // greyed like its NEIN
    fenster->hide();
    Oeffne(3, 13);
    EXPECT_LT(Dunkelstes(Kind("B1")), 0x20);
    fenster->hide();
  }
}

// Block 2 offers four types in the group. GRAD 6 is type 18, with buttons down to B15 at y = 45 +
// 14 · 32 = 493 and toggles down to Bfest9 at y = 45 + 8 · 32 = 301. The formula at (20, 395)
// names G2 while uefkt is set and A2 after it is cleared; GRAD 1 has no fourth button.
TEST_F(Eingabefenster, TypauswahlUndZeilen) {
  Oeffne(2, 1);
  auto* rg = Kind<QGroupBox>("RGWahl");
  EXPECT_EQ(rg->geometry(), QRect(80, 50, 120, 270));
  QStringList namen;
  for (QRadioButton* r : rg->findChildren<QRadioButton*>()) namen << r->text();
  EXPECT_EQ(namen, QStringList({"E I N S", "GRAD 1", "GRAD 2", "GRAD 6"}));

  Klick("RGWahl3");  // GRAD 6
  EXPECT_EQ(s.ds.teilfkt(2).typnr, 18);
  EXPECT_EQ(Kind("B15")->geometry(), QRect(550, 493, 80, 22));
  EXPECT_EQ(Kind("B15")->text(), "a6");
  EXPECT_EQ(Kind("Bfest9")->geometry(), QRect(920, 301, 80, 22));
  EXPECT_EQ(
      TexteBei(20, 395),
      std::vector<std::string>{"G2(s) = K · --------------------------------------------------"});
  EXPECT_EQ(TexteBei(20, 30), std::vector<std::string>{"TEILFUNKTION MIT DER NR. 2 "});

  s.ds.uefkt = false;
  Klick("RGWahl1");  // GRAD 1
  EXPECT_EQ(TexteBei(20, 395), std::vector<std::string>{"A2(s) = K · ----------"});
  EXPECT_FALSE(Kind("B4")->isVisible());
}

// Type 14 is set as a file would set it but has no radio, so none is checked and no formula is
// drawn; its buttons and values are still shown.
TEST_F(Eingabefenster, TypAusDateiOhneAuswahl) {
  Oeffne(1, 14);  // PT2 a is not offered
  for (QRadioButton* r : Kind<QGroupBox>("RGWahl")->findChildren<QRadioButton*>())
    EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
  EXPECT_EQ(Kind("B2")->text(), "T11");
  EXPECT_TRUE(Kind("B3")->isVisible());
  EXPECT_TRUE(TexteBei(20, 395).empty()) << "no formula";
  EXPECT_EQ(TexteBei(650, 45), std::vector<std::string>{"+1.0000000E+000"});
}

// Pressing Bfest2 makes parameter 2 of block 2 the variable one, shows four value buttons at y =
// 565 + 32 · (k-1) with their start values, and labels them with the parameter name. Ending emits
// EingabeBeendet with the clock's date, and the next block diagram marks the block as variable at
// y = 390.
TEST_F(Eingabefenster, VariablerParameter) {
  Oeffne(2, 7);
  EXPECT_FALSE(Kind("Bvar1")->isVisible());
  EXPECT_EQ(Kind("Bfest2")->text(), " NEIN");
  Klick("Bfest2");
  EXPECT_EQ(s.ds.varblock, 2);
  EXPECT_EQ(s.ds.varpar, 2);
  EXPECT_EQ(Kind("Bfest2")->text(), ">> J A <<");
  const char* werte[] = {"+1.0000000E-001", "+3.0000000E-001", "+5.0000000E-001",
                         "+1.0000000E+000"};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    QPushButton* b = Kind(QString("Bvar%1").arg(k).toUtf8().constData());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->text(), QString("Var Par %1").arg(k));
    EXPECT_EQ(b->geometry(), QRect(550, 565 + 32 * (k - 1), 80, 22));
    EXPECT_EQ(TexteBei(650, 565 + 32 * (k - 1)), std::vector<std::string>{werte[k - 1]});
  }
  EXPECT_EQ(TexteBei(550, 530), std::vector<std::string>{"VAR. Tz"});

  // A variable value moves the focus on to the next value button.
  Klick("Bvar1");
  Tippe("0,2");
  Enter();
  EXPECT_EQ(s.ds.varwert(1), 0.2L);
  EXPECT_EQ(Fokus(), Kind("Bvar2"));

  QSignalSpy beendet(fenster.get(), &TForm2::EingabeBeendet);
  Klick("B_Ende");
  ASSERT_EQ(beendet.count(), 1);
  EXPECT_EQ(beendet.at(0).at(0).toString(), " 06.09.15_14:05");
  EXPECT_FALSE(fenster->isVisible());

  // The block diagram the main window draws next marks the block.
  Leinwand bild;
  bild.ProtokollAn(true);
  BlockbildZeigen(bild, s);
  bool markiert = false;
  for (const Zeichenschritt& z : bild.Texte())
    markiert |= z.text == "VARIABLER" && z.y1 == 390 && z.x1 > 385 && z.x1 < 515;
  EXPECT_TRUE(markiert);
}

// Type 17 with alpha and beta both 0 breaks the block rule that |alpha| or |beta| be at least
// 1E-6. Both ways of ending are refused with one message and no signal; once beta is 1, the same
// way ends the input.
TEST_F(Eingabefenster, Blockpruefung) {
  struct Fall {
    const char* name;
    bool titelleiste;  // closed by the title bar instead of "Eingabe  beenden"
  };
  for (const Fall f : {Fall{"Eingabe beenden", false}, Fall{"Titelleiste", true}}) {
    SCOPED_TRACE(f.name);
    m.leeren();
    SetzeTyp(s.ds, 1, 17);
    s.ds.teilfkt(1).par(2) = 0.0L;  // alpha
    s.ds.teilfkt(1).par(3) = 0.0L;  // beta
    Oeffne(1, 17);
    QSignalSpy beendet(fenster.get(), &TForm2::EingabeBeendet);
    if (f.titelleiste)
      fenster->close();
    else
      Klick("B_Ende");
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().text, "\r| alpha |  oder  | beta |   MUSS    >=  1.00000E-0006    SEIN\r");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(beendet.count(), 0);

    Klick("B3");
    Tippe("1");
    Enter();
    if (f.titelleiste)
      fenster->close();
    else
      Klick("B_Ende");
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(s.ds.teilfkt(1).par(3), 1.0L);
  }
}

// Variable value 3 is checked together with the fixed beta of 0: setting it to 0 is refused, and
// the value keeps 0.5.
TEST_F(Eingabefenster, VariablerWertVerletztBlockregel) {
  Oeffne(1, 17);  // GRAD 2: K = 1, alpha = -1, beta = 0
  Klick("Bfest2");
  Klick("Bvar3");
  Tippe("0");
  Enter();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, "\r| alpha |  oder  | beta |   MUSS    >=  1.00000E-0006    SEIN\r");
  EXPECT_EQ(s.ds.varwert(3), 0.5L);
  EXPECT_TRUE(Edit()->isVisible());
}

// Entering beta 0 passes its own check because the fixed alpha is -1, but the block check on
// ending also sees the variable alpha value 0 together with beta 0 and refuses.
TEST_F(Eingabefenster, BlockpruefungSiehtDieVariablenWerte) {
  Oeffne(1, 17);  // GRAD 2 with alpha variable
  Klick("Bfest2");
  s.ds.teilfkt(1).par(3) = 2.0L;  // beta
  Klick("Bvar3");
  Tippe("0");
  Enter();  // alpha = 0 is fine while beta is 2
  EXPECT_EQ(s.ds.varwert(3), 0.0L);
  Klick("B3");
  Tippe("0");
  Enter();
  ASSERT_TRUE(m.leer());
  QSignalSpy beendet(fenster.get(), &TForm2::EingabeBeendet);
  Klick("B_Ende");
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, "\r| alpha |  oder  | beta |   MUSS    >=  1.00000E-0006    SEIN\r");
  EXPECT_EQ(beendet.count(), 0);
  EXPECT_TRUE(fenster->isVisible());
}

// The list appears only after RB_alletypen and holds TYPANZAHL entries, entry typ - 1 being type
// typ; clicking an entry sets the type and keeps the list shown. After both blocks are entered,
// blocks 1 to 4 must equal the example file in type and in every parameter, and the transfer
// functions built from both must match in Z and N.
TEST_F(Eingabefenster, AlleTypenAusDerListe) {
  // A PI controller and a PT2 plant entered through the list of all types give the loop of the
  // example file that holds these two types.
  struct Eingabe {
    int block;
    int typ;
    std::vector<const char*> namen, werte;
    const char* formel;  // the fraction-bar line as the type panel draws it
  };
  const Eingabe eingaben[] = {
      {1, 4, {"Kp", "Tn"}, {"1,5", "2"}, "G1(s) = Kp · ----------"},
      {2, 16, {"Kp", "Wo", "D"}, {"2", "1.5", "0.4"}, "G2(s) = Kp · ---------------------------"},
  };
  for (const Eingabe& e : eingaben) {
    SCOPED_TRACE(e.typ);
    Oeffne(e.block, 1);
    auto* liste = Kind<QListWidget>("LB_typen");
    EXPECT_FALSE(liste->isVisible());
    Klick("RB_alletypen");
    ASSERT_TRUE(liste->isVisible());
    ASSERT_EQ(liste->count(), TYPANZAHL);
    EXPECT_EQ(s.ds.teilfkt(e.block).typnr, 1) << "only a picked entry changes the type";
    QListWidgetItem* eintrag = liste->item(e.typ - 1);
    EXPECT_TRUE(eintrag->text().contains(QString::fromStdString(Katalogtyp(e.typ).fkt3)));
    liste->scrollToItem(eintrag);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(eintrag).center());
    ASSERT_EQ(s.ds.teilfkt(e.block).typnr, e.typ);
    EXPECT_TRUE(liste->isVisible()) << "the list stays for another pick";
    EXPECT_TRUE(Kind<QRadioButton>("RB_alletypen")->isChecked());
    EXPECT_EQ(TexteBei(20, 395), std::vector<std::string>{e.formel});
    for (std::size_t j = 0; j < e.werte.size(); ++j) {
      const std::string knopf = "B" + std::to_string(j + 1);
      EXPECT_EQ(Kind(knopf.c_str())->text(), e.namen[j]);
      Klick(knopf.c_str());
      Tippe(e.werte[j]);
      Enter();
      EXPECT_TRUE(m.leer());
    }
    Klick("B_Ende");
    EXPECT_FALSE(fenster->isVisible());
  }

  TDatensatz datei;
  ASSERT_TRUE(
      LiesDatensatzDatei(KORVANE_QUELLEN "/beispiele/01_pt2_pi_regler.DAT", "Beispiel", datei, m)
          .ok());
  for (int b = 1; b <= 4; ++b) {
    EXPECT_EQ(s.ds.teilfkt(b).typnr, datei.teilfkt(b).typnr) << b;
    for (int j = 1; j <= MAXPAR; ++j) EXPECT_EQ(s.ds.teilfkt(b).par(j), datei.teilfkt(b).par(j));
  }
  const TUebertragungsfunktion eingegeben = UebertragungsfunktionBilden(s.ds, m);
  const TUebertragungsfunktion gelesen = UebertragungsfunktionBilden(datei, m);
  EXPECT_TRUE(eingegeben.Z == gelesen.Z && eingegeben.N == gelesen.N);
}

// Type 16 opens with the list shown and row 15 current; choosing GRAD 1 sets type 7, hides the
// list and clears RB_alletypen.
TEST_F(Eingabefenster, ListeUndVierTypenWechseln) {
  Oeffne(3, 16);  // PT2 c is in the list only
  auto* liste = Kind<QListWidget>("LB_typen");
  EXPECT_TRUE(liste->isVisible());
  EXPECT_EQ(liste->currentRow(), 15);
  Klick("RGWahl1");  // GRAD 1
  EXPECT_EQ(s.ds.teilfkt(3).typnr, 7);
  EXPECT_FALSE(liste->isVisible());
  EXPECT_FALSE(Kind<QRadioButton>("RB_alletypen")->isChecked());
}

}  // namespace
}  // namespace korvane
