/*
 * Builds the Monte-Carlo controls into the given panel and keeps the settings in step with them.
 * The choice with or without tolerances writes `MC_mitToleranz` and enables the two lists and the
 * Bode and step buttons. Each user pick in either list writes both `MC_Toleranz` and `MC_Anzahl`
 * through a list index into `MC_TOLERANZEN` and `MC_ANZAHLEN`. The three buttons only call the
 * callbacks `startBode`, `startSprung` and `abbrechen` if they are set.
 */
#include "fenster/montecarlo/montecarlofeld.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "bilder/leinwand/leinwand_schrift.h"
#include "core/model/einstellungen.h"

namespace korvane {

namespace {

// Position of `w` in `t`, or `vorgabe` when the value is not in the table, so a stored setting
// outside the lists still selects a valid entry.
template <typename Tabelle, typename Wert>
int Index(const Tabelle& t, Wert w, int vorgabe) {
  const auto it = std::find(t.begin(), t.end(), w);
  return it == t.end() ? vorgabe : static_cast<int>(it - t.begin());
}

}  // namespace

MonteCarloFeld::MonteCarloFeld(QFrame& panel, Einstellungen& einstellungen)
    : QObject(&panel), e_(einstellungen) {
  panel.setFont(SchriftFuer("Arial", 12));
  auto* titel = new QLabel(
      QString::fromUtf8("MONTE-CARLO-ANALYSE : EINGABE DER TOLERANZEN FÜR DIE KENNWERTE"), &panel);
  titel->setObjectName("Label19");
  titel->setFont(SchriftFuer("Arial", 14, true));
  titel->setGeometry(12, 10, 596, 22);

  RG_mcteilfkt_ = new QGroupBox(&panel);
  RG_mcteilfkt_->setObjectName("RG_mcteilfkt");
  RG_mcteilfkt_->setGeometry(20, 42, 580, 40);
  wahl_ = new QButtonGroup(RG_mcteilfkt_);
  const char* posten[] = {"ohne Toleranz(en)", "mit Toleranz(en)"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(posten[i], RG_mcteilfkt_);
    r->setObjectName(QString("RG_mcteilfkt_%1").arg(i));
    r->setGeometry(15 + 290 * i, 10, 260, 22);
    wahl_->addButton(r, i);
  }
  // The stored choice picks the checked button: id 1 for "with tolerances", id 0 otherwise.
  wahl_->button(e_.MC_mitToleranz ? 1 : 0)->setChecked(true);
  // Any click, even on the button already checked, reruns `rg_tol`, which reads the checked id and
  // writes it back to the settings.
  connect(wahl_, &QButtonGroup::idClicked, this, [this](int) { rg_tol(); });

  auto* l14 = new QLabel("TEILFUNKTIONEN", &panel);
  l14->setObjectName("Label14");
  l14->setGeometry(20, 98, 150, 22);
  CB_mcfkttol_ = new QComboBox(&panel);
  CB_mcfkttol_->setObjectName("CB_mcfkttol");
  CB_mcfkttol_->setGeometry(180, 96, 150, 26);
  CB_mcfkttol_->addItems({"+ / - 0.1 %", "+ / - 0.25 %", "+ / - 0.5 %", "+ / - 1 %", "+ / - 2.5 %",
                          "+ / - 5 %", "+ / - 10 %", "+ / - 20 %"});
  // The i-th list entry stands for `MC_TOLERANZEN[i]`; a stored tolerance not found there shows
  // entry 3, "+ / - 1 %".
  CB_mcfkttol_->setCurrentIndex(Index(MC_TOLERANZEN, e_.MC_Toleranz, 3));

  auto* l20 = new QLabel("ANZAHL DER MONTE-CARLO-ANALYSEN :", &panel);
  l20->setObjectName("Label20");
  l20->setGeometry(20, 138, 270, 22);
  CB_mcanz_ = new QComboBox(&panel);
  CB_mcanz_->setObjectName("CB_mcanz");
  CB_mcanz_->setGeometry(300, 136, 90, 26);
  CB_mcanz_->addItems({" 10 ", " 20", " 30", " 40", " 50", " 60", " 80", "100", "200", "500"});
  // A stored count not found in `MC_ANZAHLEN` shows entry 1.
  CB_mcanz_->setCurrentIndex(Index(MC_ANZAHLEN, e_.MC_Anzahl, 1));
  // `activated` fires only on a user pick, so the `setCurrentIndex` calls above do not write the
  // settings back.
  for (QComboBox* cb : {CB_mcfkttol_, CB_mcanz_})
    connect(cb, &QComboBox::activated, this, [this](int) { cb_mc(); });

  // The callback is passed as a member pointer and read at click time, so callbacks assigned after
  // construction are used, and an unset one makes the click do nothing.
  auto knopf = [&panel, this](const char* name, const char* text, int x,
                              std::function<void()> MonteCarloFeld::*ziel) {
    auto* b = new QPushButton(QString::fromUtf8(text), &panel);
    b->setObjectName(name);
    b->setGeometry(x, 190, 180, 44);
    connect(b, &QPushButton::clicked, this, [this, ziel] {
      if (this->*ziel) (this->*ziel)();
    });
    return b;
  };
  B_mcbode_ = knopf("B_mcbode", "Bode- Diagramm", 20, &MonteCarloFeld::startBode);
  B_mcesa_ = knopf("B_mcesa", "Einheits-Sprung- Antwort", 220, &MonteCarloFeld::startSprung);
  B_mcabbruch_ = knopf("B_mcabbruch", "Monte Carlo abbrechen", 420, &MonteCarloFeld::abbrechen);
  // Applies the enabling for the stored choice at once.
  Oeffnen();
}

void MonteCarloFeld::Oeffnen() {
  rg_tol();
}

void MonteCarloFeld::rg_tol() {
  const bool mit = wahl_->checkedId() == 1;
  e_.MC_mitToleranz = mit;
  CB_mcfkttol_->setEnabled(mit);
  CB_mcanz_->setEnabled(mit);
  // The two run buttons follow the count list's enabled state; the abort button stays enabled in
  // both cases.
  B_mcbode_->setEnabled(CB_mcanz_->isEnabled());
  B_mcesa_->setEnabled(CB_mcanz_->isEnabled());
}

void MonteCarloFeld::cb_mc() {
  // The clamp keeps the index inside the tables, e.g. -1 for a list with no current item becomes
  // 0.
  e_.MC_Toleranz = MC_TOLERANZEN[std::clamp(CB_mcfkttol_->currentIndex(), 0, 7)];
  e_.MC_Anzahl = MC_ANZAHLEN[std::clamp(CB_mcanz_->currentIndex(), 0, 9)];
}

}  // namespace korvane
