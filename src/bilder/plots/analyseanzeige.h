#pragma once
// The text displays of the analyses: "Stabilitäts-Tests" of the frequency pictures (the
// margins of the open loop and the verdict on the closed loop), "Frequenz- Kennwerte" of the Bode
// diagram and "Kennwerte" of the step response. Like the display of the transfer function they
// leave `Ansicht` unchanged and set `Neuzeichnen_nach_Anzeige`, so a status-bar click brings the
// picture back, now with the marks of the result (dash-dot lines at the crossovers, at t10, t90,
// the peak and the settling time; the crossover points in the Nyquist and Nichols pictures).

#include <string>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"

namespace korvane {

inline constexpr const char* STABILITAETS_TITEL =
    "S T A B I L I T Ä T S - T E S T S    D E S    R E G E L K R E I S E S";
inline constexpr const char* FREQUENZKENNWERTE_TITEL =
    "F R E Q U E N Z - K E N N W E R T E    D E S    R E G E L K R E I S E S";
inline constexpr const char* KENNWERTE_TITEL =
    "K E N N W E R T E    D E R    S P R U N G - A N T W O R T";

// The status text of every text display.
std::string AnzeigeZuruecktext(const std::string& farbwort);

// Each display keeps what it computed in the picture state (`plot.Stabilitaetstest`, ...) and
// writes it from there.
class Stabilitaetsanzeige : public Bild {
 public:
  // Runs the stability test of the data set and takes over its margins for the marks; false
  // (screen unchanged) after a refusal or a failed root search.
  bool Rechnen(TBildKontext& k) override;
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
};

class Kennwertanzeige : public Bild {
 public:
  bool Rechnen(TBildKontext& k) override;
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
};

// "Frequenz- Kennwerte" of the Bode diagram: resonance peak, bandwidth and sensitivity peak of
// the function under study (G, T or S; A(s) without M_s).
class Frequenzkennwertanzeige : public Bild {
 public:
  bool Rechnen(TBildKontext& k) override;
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
};

// The marks of the stored stability test in the Bode diagram on screen (when
// `plot.Reservenmarken`).
void ZeichneReservenmarken(TBildKontext& k);
// The same marks in the Nyquist plot (the unit circle, the critical point −1 and the crossover
// points on them) and in the Nichols diagram (the crossover points and their critical points).
void ZeichneReservenmarkenOrtskurve(TBildKontext& k);
void ZeichneReservenmarkenNichols(TBildKontext& k);
// The marks of the stored characteristics in the time plot on screen (when
// `plot.Kennwertmarken`).
void ZeichneKennwertmarken(TBildKontext& k);

}  // namespace korvane
