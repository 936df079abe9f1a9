#pragma once
// The design view "ENTWURF" on one canvas: four parts side by side, compact variants of the
// house's pictures drawn from one calculation of the design (core/ablauf/entwurf.h):
//
//   top left      the root locus over the parameter in hand, the closed-loop poles of the
//                 current values as filled squares
//   top right     the open-loop Bode diagram with the gain and phase crossovers, the phase margin
//                 and the gain margin marked
//   bottom left   the closed-loop step with its characteristics (10 % / 90 %, peak, settling band
//                 and time, final value)
//   bottom right  the panel of numbers
//
// Below them (from ENTWURF_STEUERUNG_OBEN) the window puts its sliders; the canvas draws their
// labels and values and the status line at the bottom.

#include <QImage>
#include <string>

#include "bilder/leinwand/leinwand.h"
#include "bilder/plots/plotzustand.h"
#include "core/ablauf/entwurf.h"
#include "core/model/farbschema.h"

namespace korvane {

inline constexpr TPlotRahmen ENTWURF_ORTFELD{55, 42, 500, 322};
inline constexpr TPlotRahmen ENTWURF_BETRAGFELD{590, 42, 1010, 170};
inline constexpr TPlotRahmen ENTWURF_PHASENFELD{590, 194, 1010, 322};
inline constexpr TPlotRahmen ENTWURF_ZEITFELD{55, 372, 500, 560};
inline constexpr int ENTWURF_WERTE_LINKS = 530, ENTWURF_WERTE_OBEN = 352;
inline constexpr int ENTWURF_STEUERUNG_OBEN = 590;  // first slider row
inline constexpr int ENTWURF_ZEILENABSTAND = 32;    // slider rows
inline constexpr int ENTWURF_STATUS_OBEN = 712;     // status line

// The locus part as drawn before the current pole marks go on it: while a slider moves, the
// locus stays and so, as long as the poles stay inside its section, do these pixels. The
// window keeps one between draws; a draw with it copies the pixels back instead of drawing the
// branches again, and the picture is the same as that of a draw without it. Drawn with other
// colours, clear it (Leeren).
struct TOrtsPuffer {
  bool gueltig = false;
  unsigned long stand = 0;  // Entwurfsrechner::ortStand() of the locus drawn
  TWertebereich bereich;
  long double raster = 0.0L;
  QImage bild;  // the part's rectangle
  // The drawing state at that point, as the rest of the part finds it.
  LStift stift;
  LPinsel pinsel;
  LSchrift schrift;
  int stiftX = 0, stiftY = 0;
  int wiederverwendet = 0;  // draws that took the pixels from here

  void Leeren() { gueltig = false; }
};

// The whole view for the design as it stands, with `status` in the status line. `bereiche`: the
// slider rows say their ranges in words (a picture without the window's controls over it).
// `puffer`: see TOrtsPuffer.
void ZeichneEntwurf(Leinwand& lw, const TFarbschema& farben, const Entwurfsrechner& r,
                    const std::string& status, bool bereiche = false,
                    TOrtsPuffer* puffer = nullptr);

// The four parts alone (what a slider movement redraws).
void ZeichneEntwurfsOrt(Leinwand& lw, const TFarbschema& farben, const Entwurfsrechner& r,
                        TOrtsPuffer* puffer = nullptr);
void ZeichneEntwurfsBode(Leinwand& lw, const TFarbschema& farben, const TEntwurfsErgebnis& e);
void ZeichneEntwurfsSprung(Leinwand& lw, const TFarbschema& farben, const TEntwurfsErgebnis& e);
void ZeichneEntwurfsWerte(Leinwand& lw, const TFarbschema& farben, const TEntwurfsErgebnis& e);
// The labels and values of the slider rows.
void ZeichneEntwurfsSchieber(Leinwand& lw, const TFarbschema& farben, const TEntwurf& e,
                             bool bereiche);
void ZeichneEntwurfsStatus(Leinwand& lw, const TFarbschema& farben, const std::string& text);

}  // namespace korvane
