#pragma once
// What the time and frequency pictures keep between a picture and its status-bar clicks: the
// fields they drew, the ranges they mapped, the marker step, the option-panel states and the
// status text they want shown. Plain data without Qt, so the window, korvane-cli, the cursors
// and the tests can all hold and read it.

#include <array>
#include <string>

#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/kernel/frequenzkennwerte.h"
#include "core/kernel/kennwerte.h"
#include "core/kernel/reserven.h"

namespace korvane {

// The pixel rectangle of one plot field.
struct TPlotRahmen {
  int Links = 0;
  int Oben = 0;
  int Rechts = 0;
  int Unten = 0;

  int Breite() const { return Rechts - Links; }
  int Hoehe() const { return Unten - Oben; }
  bool operator==(const TPlotRahmen&) const = default;
};

// The value bounds a field maps (x_min..x_max onto Links..Rechts, y_min..y_max onto Unten..Oben).
struct TWertebereich {
  long double xmin = 0.0L;
  long double xmax = 1.0L;
  long double ymin = 0.0L;
  long double ymax = 1.0L;
};

// The eleven option-panel buttons, numbered top to bottom as the button tables list them.
enum OptionsKnopf : int {
  OK_BFKT1 = 1,
  OK_BFKT2,
  OK_BFKT3,
  OK_BFKT4,
  OK_BFKT5,
  OK_BYACHSE2,
  OK_BYACHSE1,
  OK_BXACHSE,
  OK_BVARPAR,
  OK_BCURSOR,
  OK_BBLOCKBILD,
};
inline constexpr int OPTIONSKNOEPFE = 11;

// `Knopfzustand` values.
enum : int { KZ_VERSTECKT = 0, KZ_GESPERRT = 2, KZ_FREI = 4 };

// Object names of the buttons, index 1..11 (entry 0 unused).
inline constexpr std::array<const char*, OPTIONSKNOEPFE + 1> KNOPFNAMEN = {
    "",         "Bfkt1",    "Bfkt2",   "Bfkt3",   "Bfkt4",   "Bfkt5",
    "BYachse2", "BYachse1", "BXachse", "BVarpar", "BCursor", "BBlockbild"};

// States and captions of the option panel as a picture sets them (all eleven, captions verbatim).
struct TOptionsfeld {
  std::array<int, OPTIONSKNOEPFE> zustand_{};
  std::array<std::string, OPTIONSKNOEPFE> text_{};

  int& Knopfzustand(int knopf) { return zustand_[knopf - 1]; }
  int Knopfzustand(int knopf) const { return zustand_[knopf - 1]; }
  std::string& Beschriftung(int knopf) { return text_[knopf - 1]; }
  const std::string& Beschriftung(int knopf) const { return text_[knopf - 1]; }

  // One row of a button-state table: Bfkt1..5 | BYachse2, BYachse1, BXachse |
  // BVarpar, BCursor, BBlockbild.
  void Zeile(std::array<int, OPTIONSKNOEPFE> zustaende) { zustand_ = zustaende; }
};

// An entered range of one axis (the range windows set it).
struct TBereichsvorgabe {
  bool Bereich_vorgegeben = false;
  long double Min = 0.0L;
  long double Max = 1.0L;
};

struct TPlotZustand {
  // --- settings that outlive a picture ---
  int Zeitverlauf_Art = 2;         // kind of time response, a Signalart value (kernel/rechnung.h)
  bool Polygonzug = false;         // Bode: polygon approximation shown
  TBereichsvorgabe ZeitY;          // y range of the time plot
  TBereichsvorgabe BodeBetrag;     // magnitude range of the Bode diagram, dB
  TBereichsvorgabe BodePhase;      // phase range of the Bode diagram, degrees
  TBereichsvorgabe NicholsBetrag;  // magnitude range of the Nichols diagram, dB
  TBereichsvorgabe NicholsPhase;   // phase range of the Nichols diagram, degrees
  TBereichsvorgabe OrtskurveIm;    // imaginary-part range of the Nyquist plot
  TBereichsvorgabe OrtskurveRe;    // real-part range of the Nyquist plot

  // Pole-zero plan: the grid spacing, entered (`Gitterraster_vorgegeben`) or the program's
  // choice for a filled picture (`Gitterraster_alles`, kept for the range window).
  long double Gitterraster = 1.0L;
  bool Gitterraster_vorgegeben = false;
  long double Gitterraster_alles = 1.0L;
  // Pole-zero plan: some root of a plan drawn so far fell outside the section (the warning is
  // repeated under every later plan of the picture).
  bool Ausserhalb_gemeldet = false;

  // 3-D view: sigma and omega ranges with their grid spacings, the magnitude ranges of the two
  // scales and the scale flag.
  long double Sigma_min = -2.0L, Sigma_max = 0.0L, Sigma_gitter = 0.5L;
  long double Omega_min = -2.0L, Omega_max = 2.0L, Omega_gitter = 0.5L;
  long double Betrag_lin_min = 0.0L, Betrag_lin_max = 100.0L;
  long double Betrag_log_min = 1e-4L, Betrag_log_max = 1e4L;
  bool Betrag_linear = false;
  bool NurSichtbareLinien = false;  // 3-D view: the hidden-lines choice "nur sichtbare"
  bool Max_geaendert = false;       // range-window bookkeeping, cleared by every picture
  bool Min_geaendert = false;

  // Marks of the last stability test in the Bode diagram and of the last step-response
  // characteristics in the time plot; a menu start of the picture drops them.
  bool Reservenmarken = false;
  TReserven Reserven;
  // What the margins mean: only beside a stable closed loop around a stable open loop does their
  // sign judge them (green/red); beside an unstable closed loop every mark is red, around an
  // unstable open loop neutral.
  bool ReservenGeschlossenStabil = true;
  bool ReservenOffenInstabil = false;
  bool Kennwertmarken = false;
  TSprungKennwerte Kennwerte;
  // What the text display of an analysis computed last, for its drawing half.
  TStabilitaetsTest Stabilitaetstest;
  TKennwertRechnung Kennwertrechnung;
  TFrequenzkennwerte Frequenzkennwertrechnung;

  // --- the picture on screen ---
  TPlotRahmen Feld;             // time plot field, or the Bode magnitude field
  TPlotRahmen Phasenfeld;       // Bode phase field
  TWertebereich Bereich;        // time plot: t and a; Bode: log10 frequency and magnitude
  TWertebereich Phasenbereich;  // Bode: log10 frequency and phase
  int Punkte = 0;               // points per curve (N)
  int Markenabstand = 1;

  // --- what the window shows after the last drawing call ---
  TOptionsfeld Optionen;
  std::string Statustext;
};

}  // namespace korvane
