#pragma once
// The controls of the Monte-Carlo panel `PMonteCarlo` of the main window: the choice with or
// without tolerances, the tolerance and count lists and the three buttons. The lists write
// `MC_Toleranz` and `MC_Anzahl` (and the choice `MC_mitToleranz`) at once; what the buttons
// start is the main window's business, reached through the callbacks.

#include <QObject>
#include <functional>

#include "core/model/einstellungen.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace korvane {

struct Einstellungen;

class MonteCarloFeld : public QObject {
  Q_OBJECT

 public:
  // Builds the controls into `panel`.
  MonteCarloFeld(QFrame& panel, Einstellungen& einstellungen);

  // The enabling of lists and buttons by the choice, when the panel is shown.
  void Oeffnen();

  std::function<void()> startBode;
  std::function<void()> startSprung;
  std::function<void()> abbrechen;

 private:
  void rg_tol();
  void cb_mc();

  Einstellungen& e_;
  QGroupBox* RG_mcteilfkt_ = nullptr;
  QButtonGroup* wahl_ = nullptr;
  QComboBox* CB_mcfkttol_ = nullptr;
  QComboBox* CB_mcanz_ = nullptr;
  QPushButton* B_mcbode_ = nullptr;
  QPushButton* B_mcesa_ = nullptr;
  QPushButton* B_mcabbruch_ = nullptr;
};

}  // namespace korvane
