#pragma once
// The one program state: the current data set (with its block table), the
// run-time settings, the main window's state, the clock and the random
// generator. One instance lives in main; windows and pipelines get it by
// reference; every test makes its own. Later subjects add their members here.

#include <array>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/schirmzustand.h"
#include "core/kernel/kurvenspeicher.h"
#include "core/kernel/wurzelort.h"
#include "core/model/datensatz.h"
#include "core/model/einstellungen.h"
#include "core/plattform/uhr.h"
#include "core/plattform/zufall.h"

namespace korvane {

// Slot numbers of a several-data-set plot: count 0..10, numbers 1..99.
struct TDsListe {
  static constexpr int MAX = 10;
  int anzahl = 0;
  std::array<int, MAX> nr_{};
  // Entry i (1..anzahl).
  int& nr(int i) { return nr_[i - 1]; }
  int nr(int i) const { return nr_[i - 1]; }
  bool leer() const { return anzahl == 0; }
  void leeren() { anzahl = 0; }
  // Appends a slot number; false when the list is full.
  bool anhaengen(int slot) {
    if (anzahl >= MAX) return false;
    nr_[anzahl++] = slot;
    return true;
  }
};

struct Sitzung {
  TDatensatz ds;
  Einstellungen einstellungen;

  // Main-window state: the screen flags, the curve count of the last calculation and the
  // display options of the menus.
  Schirmzustand schirm;
  int KurvenAnzahl = 1;  // negative: number of data sets compared
  bool MitEinheiten = true;
  int FrequenzAchse = 0;  // 0: angular frequency omega, 1: frequency f
  bool MonteCarloAktiv = false;
  bool HellerGrund = false;  // white background
  bool Farbanzeige = true;   // coloured display
  TDsListe dsliste;

  Uhr uhr;
  Zufall zufall = Zufall();

  // How the several-data-set pictures read a listed slot; the window and korvane-cli set one
  // that reads the slot files of their folder. Without one, a list cannot be read.
  DatensatzLeser slotLeser;

  // Curves and results of the last calculation (time or frequency pipeline).
  TKurvenSpeicher kurven;
  Rechenergebnis ergebnis;

  // The root locus: over the gain, or over `ortsparameter` when `parameterort` is set (a run-time
  // choice, not stored with the data set); and the last locus computed.
  bool parameterort = false;
  TOrtsparameter ortsparameter;
  TWurzelort wurzelort;
};

// The function the pictures show: the choice of the settings with a transfer function G(s), the
// image function itself with A(s).
inline Kreisverhalten UntersuchterKreis(const Sitzung& s) {
  return s.ds.uefkt ? s.einstellungen.kreis : Kreisverhalten::Offen;
}

// Start-up defaults of the data set (stamped with the session's clock) and of
// every run-time setting and main-window flag. Later members that need a
// start value of their own get it here too.
void Startwerte(Sitzung& s);

// Reset of the block table as the menu command does it: clears the
// several-data-set list first, then resets the data set's blocks, variable
// parameter and date stamp. The window shows the caption text and redraws.
void Ruecksetzen(Sitzung& s);

}  // namespace korvane
