// The design window: its numbers at every slider position are those of the separate commands
// (margins, kennwerte and roots of the closed loop) for the data set with that value; ÜBERNEHMEN
// writes the values into the data set, VERWERFEN leaves it; a value the block type refuses stops
// the slider at the last valid one with the reason in the status line.
#include "fenster/entwurf/entwurfsfenster.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <vector>

#include "../../cli/cli_lauf.h"
#include "bilder/plots/entwurfsbild.h"
#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "fenster/haupt/befehlstabelle.h"
#include "fenster/haupt/entwurfsverbund.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

enum : int { PI_A = 4, PT2_A = 14 };

// The number after "name": in a JSON text; NaN when it is missing or null.
double JsonZahl(const std::string& json, const std::string& name) {
  const std::regex r("\"" + name + "\": (-?[0-9.eE+-]+)");
  std::smatch t;
  return std::regex_search(json, t, r) ? std::stod(t[1]) : std::nan("");
}

// The pairs [re, im] of the "roots" list of the denominator of a roots --json output, sorted.
std::vector<std::pair<double, double>> Nennerwurzeln(const std::string& json) {
  const std::size_t a = json.find("\"denominator\"");
  const std::size_t b = json.find("\"roots\": [", a);
  const std::size_t e = json.find("]]", b);
  std::vector<std::pair<double, double>> w;
  if (a == std::string::npos || b == std::string::npos || e == std::string::npos) return w;
  const std::string liste = json.substr(b, e - b + 2);
  const std::regex r("\\[(-?[0-9.eE+-]+), (-?[0-9.eE+-]+)\\]");
  for (auto it = std::sregex_iterator(liste.begin(), liste.end(), r); it != std::sregex_iterator();
       ++it)
    w.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  std::sort(w.begin(), w.end());
  return w;
}

void Nahe(long double ist, double soll, const char* was) {
  EXPECT_NEAR(static_cast<double>(ist), soll, 1e-8 * std::max(1.0, std::fabs(soll))) << was;
}

class Entwurfsfenster_ : public ::testing::Test {
 protected:
  Entwurfsfenster_() {
    Startwerte(s);
    // PI a (Kp 1.5, Tn 2) · PT2 a (Kp 1, T11 1, T12 0.4): degree 3, the closed loop lightly damped
    // at high K.
    SetzeTyp(s.ds, 1, PI_A);
    s.ds.teilfkt(1).par(1) = 1.5L;
    s.ds.teilfkt(1).par(2) = 2.0L;
    SetzeTyp(s.ds, 2, PT2_A);
    s.ds.teilfkt(2).par(1) = 1.0L;
    s.ds.teilfkt(2).par(2) = 1.0L;
    s.ds.teilfkt(2).par(3) = 0.4L;
    vorher = s.ds;
    f = std::make_unique<Entwurfsfenster>(s, m);
    f->Oeffnen();
  }
  template <class T>
  T* Kind(const char* name) {
    T* w = f->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Binds slider i to parameter `par` of block `block` through the two boxes.
  void Binde(int i, int block, int par) {
    auto* b = Kind<QComboBox>(("CB_Block" + std::to_string(i)).c_str());
    b->setCurrentIndex(b->findData(block));
    auto* p = Kind<QComboBox>(("CB_Par" + std::to_string(i)).c_str());
    p->setCurrentIndex(p->findData(par));
  }

  Sitzung s;
  TDatensatz vorher;
  MeldungsProtokoll m;
  std::unique_ptr<Entwurfsfenster> f;
};

TEST_F(Entwurfsfenster_, ZahlenWieDieBefehleUeberDenBereich) {
  ASSERT_TRUE(f->isVisible());
  const TSchieber& k = f->rechner().entwurf().schieber(1);
  ASSERT_TRUE(k.aktiv);
  ASSERT_EQ(k.block, K_BLOCK);
  Binde(2, 1, 2);  // Tn of the PI block
  ASSERT_TRUE(f->rechner().entwurf().schieber(2).aktiv);
  EXPECT_EQ(f->rechner().entwurf().schieber(2).wert, 2.0L);

  const std::string datei = std::string(::testing::TempDir()) + "entwurf_schieber.dat";
  for (int stufe : {0, 137, 500, 812, 1000}) {
    SCOPED_TRACE("Stufe " + std::to_string(stufe));
    f->Schieber(1)->setValue(stufe);
    ASSERT_EQ(k.wert, SchieberWert(k, stufe));
    const TEntwurfsErgebnis& e = f->rechner().ergebnis();
    ASSERT_TRUE(e.ok) << e.fehler;
    // Nothing reaches the session's data set while the sliders move.
    EXPECT_EQ(s.ds, vorher);

    TDatensatz ds = EntwurfsDatensatz(f->rechner().entwurf());
    ASSERT_TRUE(SchreibeDatensatzDatei(datei, "ENTWURF", ds, s.uhr.Jetzt(), m));
    const CliLauf r = StarteCli("margins " + datei + " --json");
    ASSERT_EQ(r.status, 0) << r.fehler;
    const TReserven& res = e.stabilitaet.reserven;
    ASSERT_TRUE(res.phasenreserveEndlich);
    Nahe(res.phasenreserve, JsonZahl(r.aus, "phase_margin_deg"), "Phasenreserve");
    Nahe(res.omegaPhasenreserve, JsonZahl(r.aus, "phase_margin_omega"), "Durchtritt");
    if (res.amplitudenreserveEndlich)
      Nahe(res.amplitudenreserveDb, JsonZahl(r.aus, "gain_margin_db"), "Amplitudenreserve");
    else
      EXPECT_NE(r.aus.find("\"gain_margin_db\": null"), std::string::npos);
    if (res.totzeitreserveEndlich)
      Nahe(res.totzeitreserve, JsonZahl(r.aus, "delay_margin"), "Totzeitreserve");

    const CliLauf kw = StarteCli("kennwerte " + datei + " --loop closed --json");
    ASSERT_EQ(kw.status, 0) << kw.fehler;
    const TSprungKennwerte& w = e.kennwerte.werte;
    ASSERT_TRUE(w.gueltig);
    Nahe(w.endwert, JsonZahl(kw.aus, "final_value"), "Endwert");
    Nahe(w.anstiegszeit, JsonZahl(kw.aus, "rise_time"), "Anstiegszeit");
    Nahe(w.einschwingzeit, JsonZahl(kw.aus, "settling_time"), "Einschwingzeit");
    Nahe(w.ueberschwingenProzent, JsonZahl(kw.aus, "overshoot_percent"), "Ueberschwingen");

    const CliLauf fk = StarteCli("freqinfo " + datei + " --loop closed --json");
    ASSERT_EQ(fk.status, 0) << fk.fehler;
    ASSERT_TRUE(e.frequenz.bandbreiteVorhanden);
    Nahe(e.frequenz.bandbreite, JsonZahl(fk.aus, "bandwidth"), "Bandbreite");

    const CliLauf ro = StarteCli("roots " + datei + " --loop closed --json");
    ASSERT_EQ(ro.status, 0) << ro.fehler;
    const auto soll = Nennerwurzeln(ro.aus);
    const TNullstellenErgebnis& g = e.stabilitaet.geschlossen;
    std::vector<std::pair<double, double>> ist;
    for (int i = 1; i <= g.Gefunden; ++i)
      ist.emplace_back(static_cast<double>(g.Re[i]), static_cast<double>(g.Im[i]));
    std::sort(ist.begin(), ist.end());
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
      EXPECT_NEAR(ist[i].first, soll[i].first, 1e-8 * std::max(1.0, std::fabs(soll[i].first)));
      EXPECT_NEAR(ist[i].second, soll[i].second, 1e-8 * std::max(1.0, std::fabs(soll[i].second)));
    }
  }
  std::remove(datei.c_str());
}

TEST_F(Entwurfsfenster_, UebernehmenSchreibtVerwerfenNicht) {
  Binde(2, 2, 3);  // T12 of the PT2 block
  f->Schieber(1)->setFocus();
  f->Schieber(1)->setValue(700);
  QTest::keyClick(f->Schieber(1), Qt::Key_Right);  // one fine step
  EXPECT_EQ(f->Schieber(1)->value(), 701);
  f->Schieber(2)->setValue(300);
  const long double K = f->rechner().entwurf().schieber(1).wert;
  const long double T12 = f->rechner().entwurf().schieber(2).wert;
  EXPECT_EQ(K, SchieberWert(f->rechner().entwurf().schieber(1), 701));
  EXPECT_EQ(s.ds, vorher);

  Kind<QPushButton>("B_Uebernehmen")->click();
  EXPECT_TRUE(m.leer());
  EXPECT_FALSE(f->isVisible());
  TDatensatz soll = vorher;
  soll.teilfkt(1).par(1) = 1.5L * K;  // K goes into Kp of the PI block
  soll.teilfkt(2).par(3) = T12;
  EXPECT_EQ(s.ds, soll);

  // Again, then VERWERFEN: the data set stays as ÜBERNEHMEN left it.
  f->Oeffnen();
  const TDatensatz nachher = s.ds;
  f->Schieber(1)->setValue(100);
  EXPECT_NE(f->rechner().entwurf().schieber(1).wert, 1.0L);
  Kind<QPushButton>("B_Verwerfen")->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(s.ds, nachher);
}

TEST_F(Entwurfsfenster_, AbgelehnterWertHaeltDenSchieber) {
  Binde(2, 2, 1);  // Kp of the PT2 block: its check refuses |Kp| <= 1E-6
  auto* log = Kind<QCheckBox>("CB_Log2");
  log->setChecked(false);
  auto* min = Kind<QLineEdit>("E_Min2");
  auto* max = Kind<QLineEdit>("E_Max2");
  min->setText("-1");
  emit min->editingFinished();
  max->setText("1");
  emit max->editingFinished();
  const TSchieber& kp = f->rechner().entwurf().schieber(2);
  ASSERT_FALSE(kp.logarithmisch);
  ASSERT_EQ(kp.min, -1.0L);
  ASSERT_EQ(kp.max, 1.0L);
  // The locus over a range through 0 is refused as the root-locus command refuses it.
  EXPECT_EQ(f->rechner().ortFehler(), PruefMeldungszeile(1, PT2_A));

  f->Schieber(2)->setValue(499);
  const long double gueltig = kp.wert;
  EXPECT_NEAR(static_cast<double>(gueltig), -0.002, 1e-15);
  const long double pm = f->rechner().ergebnis().stabilitaet.reserven.phasenreserve;
  f->Schieber(2)->setValue(500);  // Kp = 0
  EXPECT_EQ(f->Schieber(2)->value(), 499);
  EXPECT_EQ(kp.wert, gueltig);
  EXPECT_EQ(f->rechner().ergebnis().stabilitaet.reserven.phasenreserve, pm);
  EXPECT_NE(f->Statustext().find("ABGELEHNT"), std::string::npos) << f->Statustext();
  EXPECT_NE(f->Statustext().find(PruefMeldungszeile(1, PT2_A)), std::string::npos);
  EXPECT_EQ(m.piepser, 1);
  // Past the refused value the slider moves on.
  f->Schieber(2)->setValue(600);
  EXPECT_NEAR(static_cast<double>(kp.wert), 0.2, 1e-15);
  EXPECT_EQ(f->Statustext().find("ABGELEHNT"), std::string::npos);
  EXPECT_EQ(s.ds, vorher);
}

TEST_F(Entwurfsfenster_, BindungenDieNichtGehen) {
  // Kp of the PI block carries K: it cannot hang on a slider of its own while K does. The block
  // offers its next parameter instead.
  Binde(2, 1, 1);
  EXPECT_EQ(f->rechner().entwurf().schieber(2).block, 1);
  EXPECT_EQ(f->rechner().entwurf().schieber(2).par, 2);
  EXPECT_NE(f->Statustext().find("K WIRKT ÜBER DEN PARAMETER 1 VON G1(s)"), std::string::npos)
      << f->Statustext();
  // The same parameter twice.
  Binde(2, 2, 2);
  ASSERT_TRUE(f->rechner().entwurf().schieber(2).aktiv);
  Binde(3, 2, 2);
  EXPECT_NE(f->Statustext().find("HÄNGT SCHON AM SCHIEBER 2"), std::string::npos)
      << f->Statustext();
  EXPECT_FALSE(f->rechner().entwurf().schieber(3).aktiv &&
               f->rechner().entwurf().schieber(3).par == 2);
  // A logarithmic range below 0.
  auto* min = Kind<QLineEdit>("E_Min2");
  min->setText("-3");
  emit min->editingFinished();
  EXPECT_NE(f->Statustext().find("LOGARITHMISCHER"), std::string::npos) << f->Statustext();
  EXPECT_EQ(min->text(),
            QString::fromStdString(EntwurfsZahl(f->rechner().entwurf().schieber(2).min)));
}

// While a slider moves, the window draws the locus part once and then only puts the pole marks
// on its kept pixels: after every movement the window's pixels are those of the whole view drawn
// afresh for the same values. Over K (the gain locus) and over a block parameter (its own
// locus), and the locus taken anew between the two.
TEST_F(Entwurfsfenster_, SchieberBildWieNeuGezeichnet) {
  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  auto gleichWieNeu = [&](const char* was) {
    Leinwand neu;
    ZeichneEntwurf(neu, farben, f->rechner(), f->Statustext());
    const QImage& ist = f->leinwand().Bild();
    ASSERT_EQ(ist.size(), neu.Bild().size());
    int abweichend = 0;
    for (int y = 0; y < ist.height(); ++y)
      for (int x = 0; x < ist.width(); ++x) abweichend += ist.pixel(x, y) != neu.Bild().pixel(x, y);
    EXPECT_EQ(abweichend, 0) << was;
  };
  for (int stufe : {0, 1, 2, 137, 500, 501, 812, 999, 1000, 400}) {
    f->Schieber(1)->setValue(stufe);
    gleichWieNeu(("K, Stufe " + std::to_string(stufe)).c_str());
  }
  const int ueberK = f->ortPuffer().wiederverwendet;
  EXPECT_GT(ueberK, 0);

  Binde(2, 1, 2);  // Tn of the PI block: the locus over Tn
  gleichWieNeu("neue Bindung");
  for (int stufe : {0, 10, 11, 300, 650, 1000, 20}) {
    f->Schieber(2)->setValue(stufe);
    gleichWieNeu(("Tn, Stufe " + std::to_string(stufe)).c_str());
  }
  EXPECT_GT(f->ortPuffer().wiederverwendet, ueberK);
  // Back to K: its locus again, drawn anew at the first movement.
  f->Schieber(1)->setValue(3);
  gleichWieNeu("wieder K");
  f->Schieber(1)->setValue(4);
  gleichWieNeu("wieder K, weiter");
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The menu item of the main window: only with G(s); it opens the design on the data set, the main
// menu rests while the design is open, and ÜBERNEHMEN returns to the block diagram with the values.
TEST(EntwurfImHauptfenster, MenuepunktOeffnetUndUebernehmenKehrtZurueck) {
  Sitzung s;
  Startwerte(s);
  SetzeTyp(s.ds, 1, PI_A);
  SetzeTyp(s.ds, 2, PT2_A);
  MeldungsProtokoll m;
  Hauptfenster haupt(s, m);
  haupt.programmEnde = [] {};
  Entwurfsfenster entwurf(s, m);
  VerbindeEntwurf(haupt, entwurf);
  haupt.show();

  QAction* punkt = haupt.Menuepunkt(Befehl::Entwurf);
  EXPECT_EQ(punkt->objectName(), "M_Entwurf");
  EXPECT_EQ(punkt->text(), "ENTWURF");
  haupt.RG_uefktClick(0);  // A(s)
  EXPECT_FALSE(punkt->isEnabled());
  haupt.RG_uefktClick(1);
  EXPECT_TRUE(punkt->isEnabled());

  haupt.Ausfuehren(Befehl::Entwurf);
  ASSERT_TRUE(entwurf.isVisible());
  EXPECT_FALSE(haupt.Menu(Menue::Berechnung)->menuAction()->isEnabled());
  const TDatensatz vorher = s.ds;
  entwurf.Schieber(1)->setValue(800);
  const long double K = entwurf.rechner().entwurf().schieber(1).wert;
  entwurf.findChild<QPushButton*>("B_Uebernehmen")->click();
  EXPECT_FALSE(entwurf.isVisible());
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  EXPECT_TRUE(haupt.Menu(Menue::Berechnung)->menuAction()->isEnabled());
  EXPECT_EQ(s.ds.teilfkt(1).par(1), vorher.teilfkt(1).par(1) * K);
}

}  // namespace
}  // namespace korvane
