#pragma once
// Run-time settings: never stored with the data set, set to fixed defaults at
// every start of the program. The Parts that own a setting add it here.

#include <array>
#include <string>

#include "core/model/datensatz.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

// The heading the block diagram shows in the heading edit.
inline constexpr const char* BLOCKBILD_UEBERSCHRIFT =
    "BLOCKBILD ZUR EINGABE  IM PROGRAMM    K O R V A N E";

// Sine input e(t) = amplitude * sin(omega * t + phi), phi in degrees.
struct SinusEingang {
  long double amplitude = 1.0L;
  long double omega = 1.0L;
  long double phi = 0.0L;
};

// General input E(s) = (z2 s² + z1 s + z0) / (n2 s² + n1 s + n0).
struct AllgemeinerEingang {
  long double z2 = 0.0L, z1 = 0.0L, z0 = 1.0L;
  long double n2 = 0.0L, n1 = 0.0L, n0 = 1.0L;
};

// The choices of the Monte-Carlo panel's two lists, in list order.
inline constexpr std::array<long double, 8> MC_TOLERANZEN{0.001L, 0.0025L, 0.005L, 0.01L,
                                                          0.025L, 0.05L,   0.1L,   0.2L};
inline constexpr std::array<int, 10> MC_ANZAHLEN{10, 20, 30, 40, 50, 60, 80, 100, 200, 500};

struct Einstellungen {
  std::string Bildueberschrift = BLOCKBILD_UEBERSCHRIFT;  // heading edit, at most 86 characters
  std::string zeiteinheit = "sec";                        // time unit shown when units are on

  SinusEingang sinus;
  AllgemeinerEingang allgemein;

  long double MC_Toleranz = 0.01L;  // relative tolerance of the Monte-Carlo samples
  int MC_Anzahl = 20;               // Monte-Carlo runs
  bool MC_mitToleranz = false;      // "mit Toleranz(en)" chosen in the Monte-Carlo panel

  std::array<long double, VARWERTE> varvorgabe = VARVORGABE;
  // The function the pictures of G(s) show: the open loop (at start) or the closed loop.
  Kreisverhalten kreis = Kreisverhalten::Offen;

  int aktblock = 0;   // block open in the entry window; 0 until a block is clicked
  int typgruppe = 1;  // type group offered by the entry window
};

}  // namespace korvane
