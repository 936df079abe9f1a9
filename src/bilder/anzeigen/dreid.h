#pragma once
// The 3-D view: |G(s)| (or |A(s)|) over a rectangle of the s-plane as a net of lines in an oblique
// parallel projection, the height also told by the colour, with the poles and zeros on the base
// plane and |G(jω)| drawn thick. Reached from the pole-zero plan, whose roots it uses; a status-bar
// click goes back to the plan.
//
// Grid: 241 × 241 points, i along σ, j along ω. A base point (i, j) lies at (370 + i + j, 550 − j),
// a surface point 300·h pixels higher, h the normalised height in [0, 1].

#include <memory>
#include <vector>

#include "bilder/plots/bild.h"
#include "core/kernel/partialbruch.h"

namespace korvane {

inline constexpr int DREID_N = 240;  // grid indices 0..240
inline constexpr int DREID_X0 = 370;
inline constexpr int DREID_Y0 = 550;
inline constexpr int DREID_HOEHE = 300;

// What the magnitude is computed from: the roots (each as often as its multiplicity), the
// leading coefficients and the ranges.
struct TDreiDDaten {
  TWurzelliste nullstellen;
  TWurzelliste pole;
  long double K_Z = 1.0L;
  long double K_N = 1.0L;
  long double sigma_min = -2.0L, sigma_max = 0.0L;
  long double omega_min = -2.0L, omega_max = 2.0L;
  long double B_min = 1e-4L, B_max = 1e4L;
  bool linear = false;

  long double Sigma(int i) const;
  long double Omega(int j) const;
};

// The colour of height h in the scheme: blue, cyan, green, yellow, red, magenta and towards black
// (white on a black background); everything black in black and white. NaN counts as 0.
Farbe Farbrampe(long double h, const TFarbschema& farben);

// |G(σ_i + jω_j)| limited to [B_min, B_max], from squared distances.
long double Betrag_an_Punkt(const TDreiDDaten& d, int i, int j);

// The normalised height of a magnitude b on the scale in use; 0 for an empty range.
long double Normhoehe(const TDreiDDaten& d, long double b);

// Heights, colours and screen rows of all grid points, and for the hidden-line test the highest
// row of each screen column up to each point.
class TDreiDGitter {
 public:
  TDreiDGitter(const TDreiDDaten& d, const TFarbschema& farben);
  long double Hoehe(int i, int j) const { return h_[Index(i, j)]; }
  Farbe Farbwert(int i, int j) const { return farbe_[Index(i, j)]; }
  int Zeile(int i, int j) const { return zeile_[Index(i, j)]; }
  // The hidden-line test: false when a point of the same screen column nearer to the viewer
  // (j' ≤ j) lies higher on the screen than row y.
  bool Sichtbar(int i, int j, int y) const { return hoechste_[Index(i, j)] >= y; }

 private:
  static int Index(int i, int j) { return i * (DREID_N + 1) + j; }
  std::vector<float> h_;
  std::vector<Farbe> farbe_;
  std::vector<short> zeile_;
  std::vector<short> hoechste_;
};

// Label heights of the logarithmic scale B_min..B_max: for each decade value B_min·10^k up to
// B_max its height in pixels (0..300) at its true place; a range of less than one decade gives
// its two bounds.
struct TSkalenmarke {
  long double wert = 0.0L;
  long double hoehe = 0.0L;
};
std::vector<TSkalenmarke> LogSkala(long double B_min, long double B_max);

// Computes and draws the picture from the roots of the last frequency calculation (`Ansicht`
// DreiD).
void Zeichne3D(TBildKontext& k);

// The data of the picture from the session's results and the picture state.
TDreiDDaten DreiDDaten(const TBildKontext& k);

class Dreidbild : public Bild {
 public:
  // Uses the roots of the plan on screen; where there are none yet (korvane-cli), the frequency
  // calculation finds them first. False when it fails.
  bool Rechnen(TBildKontext& k) override;
  // Zeichne3D.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext&, int) override {}
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
  TAuftrag Statusleiste(TBildKontext& k) override;
};

// Option-panel states and captions of the 3-D view.
void DreiDKnoepfe(const Sitzung& s, const TPlotZustand& plot, TOptionsfeld& o);

}  // namespace korvane
