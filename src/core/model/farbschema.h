#pragma once
// The colour scheme: every window and picture takes its colours from here by
// role, so switching the background or the black-and-white display is one
// call. The colour values themselves (core/plattform/farbe.h) are the type the
// canvas takes.

#include <string>

#include "core/plattform/farbe.h"

namespace korvane {

struct TFarbschema {
  Farbe hintergrund;      // window background
  Farbe statusleiste;     // status bar (its name is the Farbwort)
  Farbe vordergrund;      // texts, frames, axes, ticks
  Farbe gitterBetont;     // decade lines, 0 dB and -180 degree lines, Nyquist axes
  Farbe gitter;           // ordinary grid
  Farbe panel;            // option panel, cursor panels, header strip, range-window panels
  Farbe stabilText;       // stable-root texts; also the current-blocks display
  Farbe monteCarloProbe;  // Monte-Carlo sample curves
  Farbe kurven[5];        // curve colours 1..5, through Kurvenfarbe()
  std::string farbwort;   // "ROTEN", "GELBEN" or "WEISSEN"
  bool hellerGrund;       // the flags the scheme was built from
  bool farbanzeige;

  // Colour of curve k (k counted from 1). Curves beyond 5 cycle through 2..5,
  // for any k: partial curves reach 23 and more, so this never indexes a table.
  Farbe Kurvenfarbe(int k) const;
  const std::string& Farbwort() const { return farbwort; }
};

// Index 1..5 of the curve colour used for curve k (k <= 1 gives 1).
int KurvenfarbIndex(int k);

// The scheme for the display flags: black background (HellerGrund false, the
// start-up state), white background in colour, or white background in black
// and white (HellerGrund true, Farbanzeige false). Farbanzeige matters only on
// a white background.
TFarbschema Farbschema(bool hellerGrund, bool farbanzeige);

}  // namespace korvane
