// The range and input-signal window on the main window: edits checked on leaving, Enter moving
// on, the closing buttons storing and redrawing, errors leaving the focus on the edit.
#include "fenster/bereich/bereichsfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/model/katalog.h"
#include "fenster/haupt/fensterverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

// Sets up block 1 as type 13 with par(1) = 2 and par(2) = 1, then builds the main window and the
// range window on the main window's plot state. Startwerte has to run before the block is set, and
// the main window must exist before the form that takes its plot.
class Bereichsfenstertest : public ::testing::Test {
 protected:
  Bereichsfenstertest() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 13);  // PT1: Kp / (1 + T1 s)
    s.ds.teilfkt(1).par(1) = 2.0L;
    s.ds.teilfkt(1).par(2) = 1.0L;
    haupt = std::make_unique<Hauptfenster>(s, m);
    // The form is a child of haupt and is destroyed with it, so the raw pointer is never deleted.
    form = new TForm4(s, haupt->steuerung().plot(), m, haupt.get());
    VerbindeBereichsfenster(*haupt, *form);
  }
  // Looks the widget up by object name and yields nullptr if there is no such widget.
  QLineEdit* E(const char* name) { return form->findChild<QLineEdit*>(name); }
  QPushButton* B(const char* name) { return form->findChild<QPushButton*>(name); }
  // Types `text` into the edit and leaves it, as a Tab would.
  void Tippe(const char* name, const char* text) {
    QLineEdit* e = E(name);
    e->setText(text);
    // The FocusOut event is sent directly instead of moving the focus. The check runs on leaving
    // the edit, so the value is stored at this point, as tmax = 7 shows right after "-7".
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &aus);
  }
  TPlotZustand& plot() { return haupt->steuerung().plot(); }

  // Members are destroyed in reverse order, so haupt goes before m and s, which it holds, while
  // they are still alive.
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> haupt;
  TForm4* form = nullptr;
};

TEST_F(Bereichsfenstertest, ZeitbereichPruefenSpeichernNeuZeichnen) {
  // Which panel the x-axis button opens depends on the current view: the time range after Esa, the
  // frequency range after Bode, and the parameter choice after Wurzelort.
  haupt->Ausfuehren(Befehl::Esa);
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pzeitein));
  EXPECT_EQ(form->Panel(Bereichspanel::Pzeitein)->geometry(), QRect(200, 150, 585, 393));
  EXPECT_EQ(E("E_tmax")->text(), " +5.000000000E+001");

  Tippe("E_tmax", "-7");  // stored as its magnitude
  EXPECT_EQ(s.ds.tmax, 7.0L);
  // A count of 0 passes the number check on leaving the edit but is refused by the close button
  // against 51..701. The edit then shows 51, the focus stays on it, and the panel stays open.
  Tippe("E_nzeit", "0");
  B("Bzeitende")->click();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text,
            "Die Anzahl der Zeitpunkte sind muss innerhalb\r51 <= ZEITPUNKTE <= 701\rliegen!");
  EXPECT_EQ(E("E_nzeit")->text(), "51");
  EXPECT_EQ(form->focusWidget(), E("E_nzeit"));
  EXPECT_TRUE(form->Offen(Bereichspanel::Pzeitein));

  Tippe("E_nzeit", "101");
  B("Bzeitende")->click();
  // A valid close hides the form, stores the count, switches to the time view and rebuilds the
  // time grid with n = 101 and tmax = 7.
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(s.ds.nzeit, 101);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_EQ(s.ergebnis.zeitgitter.n, 101);
  EXPECT_EQ(s.ergebnis.zeitgitter.tmax, 7.0L);

  // Cancelling puts the values of the opening back.
  haupt->OptionsknopfClick(OK_BXACHSE);
  // Leaving the edit stores 3, but cancelling restores the 7 that was in place when the panel
  // opened.
  Tippe("E_tmax", "3");
  B("Bzeitabbr")->click();
  EXPECT_EQ(s.ds.tmax, 7.0L);
}

TEST_F(Bereichsfenstertest, FalscheEingabeBehaeltDenFokusUndSperrtDasBeenden) {
  haupt->Ausfuehren(Befehl::Esa);
  haupt->OptionsknopfClick(OK_BXACHSE);
  form->activateWindow();
  E("E_tmax")->setFocus();
  Tippe("E_tmax", "12abc");
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, "Ihre Eingabe   12abc\renthält unzulässige Zeichen!");
  QApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), E("E_tmax"));
  B("Bzeitende")->click();  // refused text: the window stays open
  EXPECT_TRUE(form->Offen(Bereichspanel::Pzeitein));
  // The refused text never reaches the data set, so tmax keeps its starting value of 50.
  EXPECT_EQ(s.ds.tmax, 50.0L);
}

TEST_F(Bereichsfenstertest, EnterGehtZumNaechstenFeld) {
  haupt->Ausfuehren(Befehl::Esa);
  haupt->OptionsknopfClick(OK_BXACHSE);
  // The window must be active before the key is sent, so that the Return reaches the edit.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  E("E_tmax")->setFocus();
  E("E_tmax")->setText("1,5");
  QTest::keyClick(E("E_tmax"), Qt::Key_Return);
  // Return checks and stores the value, shows it in the display format, and moves the focus on.
  EXPECT_EQ(s.ds.tmax, 1.5L);
  EXPECT_EQ(E("E_tmax")->text(), " +1.500000000E+000");
  EXPECT_NE(QApplication::focusWidget(), E("E_tmax"));
}

TEST_F(Bereichsfenstertest, OrdinateUnveraendertBleibtAutomatisch) {
  haupt->Ausfuehren(Befehl::Esa);
  // The computed maximum of the time curve, taken before any bound is edited.
  const long double rechMax = s.kurven.Zeitwerte.Max;
  haupt->OptionsknopfClick(OK_BYACHSE1);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pyachse1ein));
  EXPECT_EQ(form->findChild<QLabel*>("Lwertymin1")->text(), " +0.000000000E+000");
  // Passing over the bounds re-displays them ("   0.0000" for the minimum) without a change.
  Tippe("E_miny1", E("E_miny1")->text().toUtf8().constData());
  Tippe("E_maxy1", E("E_maxy1")->text().toUtf8().constData());
  EXPECT_EQ(E("E_miny1")->text(), "   0.0000");
  EXPECT_FALSE(plot().Min_geaendert || plot().Max_geaendert);
  B("Byachse1ende")->click();
  EXPECT_FALSE(plot().ZeitY.Bereich_vorgegeben);

  // Only the upper bound changed: the lower one is the computed minimum.
  haupt->OptionsknopfClick(OK_BYACHSE1);
  Tippe("E_miny1", "-3");
  B("Byachse1ende")->click();
  EXPECT_TRUE(plot().ZeitY.Bereich_vorgegeben);
  EXPECT_EQ(plot().ZeitY.Min, -3.0L);
  // The untouched maximum is taken from the computed curve, rechMax, while the edited minimum -3
  // is also copied into the plot range.
  EXPECT_EQ(plot().ZeitY.Max, rechMax);
  EXPECT_EQ(plot().Bereich.ymin, -3.0L);

  haupt->OptionsknopfClick(OK_BYACHSE1);
  // Bbildfuell makes the axis range automatic again.
  B("Bbildfuell")->click();
  EXPECT_FALSE(plot().ZeitY.Bereich_vorgegeben);
}

TEST_F(Bereichsfenstertest, BodeBereichWirdImmerUebernommen) {
  haupt->Ausfuehren(Befehl::Bode);
  haupt->OptionsknopfClick(OK_BYACHSE2);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pyachse1ein));
  EXPECT_EQ(form->findChild<QLabel*>("Lwert1ein")->text(),
            "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM BODE- DIAGRAMM");
  const QString alt = E("E_maxy1")->text();
  // Re-entering the shown maximum leaves Max_geaendert false. In the Bode view, closing still
  // fixes the magnitude range, at the computed maximum within 1e-12.
  Tippe("E_maxy1", alt.toUtf8().constData());
  EXPECT_EQ(E("E_maxy1")->text(), alt);
  EXPECT_FALSE(plot().Max_geaendert);
  B("Byachse1ende")->click();
  EXPECT_TRUE(plot().BodeBetrag.Bereich_vorgegeben);
  EXPECT_NEAR(static_cast<double>(plot().BodeBetrag.Max), static_cast<double>(s.kurven.Betrag.Max),
              1e-12);
}

TEST_F(Bereichsfenstertest, FrequenzbereichUndExponentenfehler) {
  haupt->Ausfuehren(Befehl::Bode);
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pfreqein));
  EXPECT_EQ(E("E_omaxexp")->text(), "+3");
  Tippe("E_omaxexp", "12");
  Tippe("E_ominexp", "12");
  B("Bfreqende")->click();
  // With both exponents at 12, the close is refused with the range -9..+12. The minimum edit is
  // then shown as +11, one below the maximum, and the maximum keeps 12.
  EXPECT_EQ(m.letzte().text, "ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= +12\r\r");
  EXPECT_EQ(E("E_ominexp")->text(), "+11");
  EXPECT_EQ(E("E_omaxexp")->text(), "12");
  // 4294967299 is 2^32 + 3, so truncating it to 32 bits would give 3. The edit must still read 12
  // after the refusal.
  Tippe("E_omaxexp", "4294967299");  // no wrap-around to 3
  B("Bfreqende")->click();
  EXPECT_EQ(E("E_omaxexp")->text(), "12");
  Tippe("E_omaxexp", "-2");
  Tippe("E_ominexp", "1");
  B("Bfreqende")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(s.ds.omin_exp, -2);
  EXPECT_EQ(s.ds.omax_exp, 1);
  // An exponent of -2 gives omin = 10^-2.
  EXPECT_EQ(s.ergebnis.frequenzgitter.omin, 1e-2L);
}

TEST_F(Bereichsfenstertest, FrequenzpanelZeigtJedeBeschriftungGanzUnterIhremKopf) {
  haupt->Ausfuehren(Befehl::Bode);
  auto L = [this](const char* name) { return form->findChild<QLabel*>(name); };
  // A label counts as whole when its text, measured in its own font, fits the width of its
  // contents rectangle.
  auto ganz = [](QLabel* l) {
    return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
  };
  // Covers both frequency axes, with and without units. The panel is reopened on each pass and
  // cancelled at the end so the next pass starts from a closed panel.
  for (int achse : {0, 1})
    for (bool einheiten : {true, false}) {
      SCOPED_TRACE(std::to_string(achse) + (einheiten ? " mit Einheiten" : ""));
      s.FrequenzAchse = achse;
      s.MitEinheiten = einheiten;
      haupt->OptionsknopfClick(OK_BXACHSE);
      ASSERT_TRUE(form->Offen(Bereichspanel::Pfreqein));
      for (const char* name : {"Label25", "Label24", "Label27", "Lomax", "Lnfreq"}) {
        QLabel* l = L(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(ganz(l)) << name << ": " << l->text().toStdString();
        // Each label must end at or to the left of the exponent edit's x position.
        EXPECT_LE(l->geometry().right(), E("E_omaxexp")->x()) << name;
      }
      EXPECT_TRUE(L("Label25")->text().endsWith("10^"));
      B("Bfreqabbr")->click();
    }
  // The three parts of the header each stand at the left edge of their column.
  const struct {
    const char* kopf;
    const char* spalte;
  } spalten[] = {{"Pfreqein_Kopf1", "Lomax"},     {"Pfreqein_Kopf2", "Label25"},
                 {"Pfreqein_Kopf3", "E_omaxexp"}, {"Pzeitein_Kopf1", "Ltmax"},
                 {"Pzeitein_Kopf2", "Label15"},   {"Pzeitein_Kopf3", "E_tmax"},
                 {"Pvarpar_Kopf2", "Lvar1"},      {"Pvarpar_Kopf3", "E_var1"}};
  for (const auto& sp : spalten) {
    QLabel* kopf = L(sp.kopf);
    QWidget* spalte = form->findChild<QWidget*>(sp.spalte);
    ASSERT_NE(kopf, nullptr) << sp.kopf;
    ASSERT_NE(spalte, nullptr) << sp.spalte;
    EXPECT_EQ(kopf->x(), spalte->x()) << sp.kopf;
    EXPECT_TRUE(ganz(kopf)) << sp.kopf;
  }
  EXPECT_EQ(L("Pvarpar_Kopf2")->text(), "BEZEICHNUNG");
}

TEST_F(Bereichsfenstertest, SinusEingangErstNachEingabeBeenden) {
  haupt->Ausfuehren(Befehl::Sinus);
  ASSERT_TRUE(form->Offen(Bereichspanel::Psinusein));
  EXPECT_NE(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_EQ(E("E_ampl")->text(), "  1.000000000E+000");
  // An OMEGA of 0 is refused at the close button, with the focus left on its edit. A negative
  // value is stored as its magnitude, and a valid close switches to the time view with
  // Zeitverlauf_Art 4.
  Tippe("E_omeg", "0");
  B("Bsinusende")->click();
  EXPECT_EQ(m.letzte().text, "Die Kreisfrequenz OMEGA muss  > 0  sein!");
  EXPECT_EQ(form->focusWidget(), E("E_omeg"));
  Tippe("E_ampl", "2");
  Tippe("E_omeg", "-3");  // its magnitude
  Tippe("E_phi", "30");
  B("Bsinusende")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(s.einstellungen.sinus.omega, 3.0L);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_EQ(plot().Zeitverlauf_Art, 4);

  // A cancelled input leaves the time plot undrawn and returns to the block diagram.
  haupt->Ausfuehren(Befehl::Allgemein);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pallgein));
  Tippe("E_z0", "0");
  // A z0 of 0 is refused at the close button, with a message and the focus left on the edit.
  // Cancelling then restores z0 = 1 and shows the block diagram.
  B("Ballgende")->click();
  EXPECT_NE(m.letzte().text.find("1.) WENIGSTENS EIN ZÄHLER- KOEFFIZIENT"), std::string::npos);
  EXPECT_EQ(form->focusWidget(), E("E_z0"));
  B("Ballgabbr")->click();
  EXPECT_EQ(s.einstellungen.allgemein.z0, 1.0L);
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
}

TEST_F(Bereichsfenstertest, VariablerWertDarfDenBlockNichtLeeren) {
  // GRAD 2 with beta 0: a variable alpha of 0 would leave a zero block.
  SetzeTyp(s.ds, 2, 17);
  s.ds.teilfkt(2).par(3) = 0.0L;
  UmschaltenVariabel(s.ds, 2, 2);
  haupt->Ausfuehren(Befehl::Esa);
  for (int k = 1; k < 4; ++k) haupt->Sbar_klick();
  haupt->OptionsknopfClick(OK_BVARPAR);
  ASSERT_TRUE(form->Offen(Bereichspanel::Pvarpar));
  // Entering 0 makes the close fail with PruefMeldung(11, 17). Cancelling leaves varwert(3) at
  // 0.5.
  Tippe("E_var3", "0");
  m.leeren();
  B("Bvarende")->click();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, PruefMeldung(11, 17));
  EXPECT_EQ(form->focusWidget(), E("E_var3"));
  B("Bvarabbr")->click();
  EXPECT_EQ(s.ds.varwert(3), 0.5L);
}

// The root locus's option button opens the choice of its parameter; a refused range keeps the
// panel open with the check's message, an accepted one redraws the locus over the parameter, and
// "VERSTÄRKUNG  K" goes back to the locus over the gain.
TEST_F(Bereichsfenstertest, ParameterOrtWaehlenPruefenUndZurueck) {
  haupt->Ausfuehren(Befehl::Wurzelort);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Wurzelort);
  EXPECT_FALSE(s.wurzelort.parameterOrt);
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(form->Offen(Bereichspanel::Portspar));
  // Proposed: Kp of block 1, a decade either side of 2, logarithmic.
  EXPECT_EQ(E("E_ortblock")->text(), " 1");
  EXPECT_EQ(E("E_ortpar")->text(), " 1");
  EXPECT_EQ(E("E_ortmin")->text(), " 2.000000000E-001");
  EXPECT_EQ(B("Bortlog")->text(), "TEILUNG:  LOGARITHMISCH");

  const struct {
    const char *block, *par, *min, *max;
    bool log;
    const char* meldung;
  } abgelehnt[] = {
      {"5", "1", "1", "2", false, "DER BLOCK MUSS EINE DER TEILFUNKTIONEN 1 BIS 4 SEIN."},
      {"1", "3", "1", "2", false, "DIESE TEILFUNKTION HAT KEINEN PARAMETER 3."},
      {"1", "2", "5", "1", false, "DER ANFANGSWERT MUSS KLEINER ALS DER ENDWERT SEIN."},
      {"1", "2", "-1", "1", true, "BEI LOGARITHMISCHER TEILUNG MÜSSEN BEIDE WERTE  > 0  SEIN."},
  };
  for (const auto& f : abgelehnt) {
    SCOPED_TRACE(f.meldung);
    Tippe("E_ortblock", f.block);
    Tippe("E_ortpar", f.par);
    Tippe("E_ortmin", f.min);
    Tippe("E_ortmax", f.max);
    // The log button toggles, so it is clicked only when its current state differs from the one
    // the case wants.
    if ((B("Bortlog")->text() == "TEILUNG:  LOGARITHMISCH") != f.log) B("Bortlog")->click();
    m.leeren();
    B("Bortende")->click();
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().text, f.meldung);
    EXPECT_TRUE(form->Offen(Bereichspanel::Portspar));
    // A refused range leaves the parameter locus off.
    EXPECT_FALSE(s.parameterort);
  }

  // T1 of the PT1 from 0.1 to 10, linear.
  Tippe("E_ortblock", "1");
  Tippe("E_ortpar", "2");
  Tippe("E_ortmin", "0.1");
  Tippe("E_ortmax", "10");
  // Block 1 has no third parameter, but parameter 2 (T1) is accepted. The button toggles from
  // logarithmic back to linear.
  B("Bortlog")->click();  // back to linear
  EXPECT_EQ(B("Bortlog")->text(), "TEILUNG:  LINEAR");
  EXPECT_EQ(form->findChild<QLabel*>("Lortue2")->text().endsWith("IN DER TEILFUNKTION  G1(s)"),
            true);
  m.leeren();
  B("Bortende")->click();
  EXPECT_TRUE(m.meldungen.empty());
  EXPECT_FALSE(form->isVisible());
  ASSERT_TRUE(s.parameterort);
  EXPECT_EQ(s.ortsparameter.block, 1);
  EXPECT_EQ(s.ortsparameter.par, 2);
  EXPECT_EQ(s.ortsparameter.min, 0.1L);
  EXPECT_EQ(s.ortsparameter.max, 10.0L);
  EXPECT_FALSE(s.ortsparameter.logarithmisch);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Wurzelort);
  ASSERT_TRUE(s.wurzelort.parameterOrt);
  // 1 + T1 s + 2 = 0: the root -3/T1 runs from -30 to -0.3.
  ASSERT_EQ(s.wurzelort.pole.size(), 1u);
  // pole holds the root at the start value T1 = 0.1, which is -3/0.1 = -30. nullstellen holds the
  // root at the end value T1 = 10, which is -3/10 = -0.3.
  EXPECT_NEAR(static_cast<double>(s.wurzelort.pole[0].real()), -30.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(s.wurzelort.nullstellen[0].real()), -0.3, 1e-12);

  // Reopened: the left column shows the last picture's range; back to the gain.
  haupt->OptionsknopfClick(OK_BXACHSE);
  ASSERT_TRUE(form->Offen(Bereichspanel::Portspar));
  // The left column shows the maximum of the last picture, 10, in the display format.
  EXPECT_EQ(form->findChild<QLabel*>("Lortmaxist")->text(), " 1.000000000E+001");
  // Bortk switches back to the locus over the gain and turns the parameter locus off, while the
  // root-locus view stays.
  B("Bortk")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(s.parameterort);
  EXPECT_FALSE(s.wurzelort.parameterOrt);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Wurzelort);
}

}  // namespace
}  // namespace korvane
