#pragma once
// The one program state: the current data set (with its block table), the
// run-time settings, the main window's state, the clock and the random
// generator. One instance lives in main; windows and pipelines get it by
// reference; every test makes its own. Later subjects add their members here.

#include <array>

#include "kernel/kurvenspeicher.h"
#include "kernel/rechnung.h"
#include "model/datensatz.h"
#include "model/einstellungen.h"
#include "platform/uhr.h"
#include "platform/zufall.h"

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

// Codes of the picture shown (`Ansicht`).
enum AnsichtCode : int {
  ANSICHT_BLOCKBILD = 0,
  ANSICHT_ZEIT = 1,
  ANSICHT_ZEIT_TEILKURVEN = 11,
  ANSICHT_ZEITTERME = 21,
  ANSICHT_PARTIALBRUECHE = 31,
  ANSICHT_BODE = 2,
  ANSICHT_ORTSKURVE = 3,
  ANSICHT_NICHOLS = 4,
  ANSICHT_PNPLAN = 5,
  ANSICHT_DREID = 6,
};

struct Sitzung {
  TDatensatz ds;
  Einstellungen einstellungen;

  // Main-window state.
  int Ansicht = ANSICHT_BLOCKBILD;
  int KurvenAnzahl = 1;      // negative: number of data sets compared
  int KurvenGezeichnet = 1;  // curves of the current picture drawn so far
  bool BlockbildAngezeigt = false;
  bool TeilfunktionenAngezeigt = false;
  bool CursorAn = false;
  bool MitEinheiten = true;
  int FrequenzAchse = 0;  // 0: angular frequency omega, 1: frequency f
  bool MonteCarloAktiv = false;
  bool Teilverlaeufe = false;
  bool Neuzeichnen_nach_Anzeige = false;
  bool HellerGrund = false;  // white background
  bool Farbanzeige = true;   // coloured display
  TDsListe dsliste;

  Uhr uhr;
  Zufall zufall = Zufall();

  // Curves and results of the last calculation (time or frequency pipeline).
  TKurvenSpeicher kurven;
  Rechenergebnis ergebnis;
};

// Start-up defaults of the data set (stamped with the session's clock) and of
// every run-time setting and main-window flag. Later members that need a
// start value of their own get it here too.
void Startwerte(Sitzung& s);

// Reset of the block table as the menu command does it: clears the
// several-data-set list first, then resets the data set's blocks, variable
// parameter and date stamp. The window shows the caption text and redraws.
void Ruecksetzen(Sitzung& s);

}  // namespace korvane
