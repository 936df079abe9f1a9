#pragma once
// The time-response plot: a(t) of the loop in the field (280, 70, 980, 550), one curve per
// variable value or data set, the partial curves of the time function, or a Monte-Carlo run with
// its envelopes.

#include <string>

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"
#include "bilder/plots/plotrahmen.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

inline constexpr TPlotRahmen ZEITFELD{280, 70, 980, 550};

// The status text while a Monte-Carlo run of the step response computes, naming the function.
std::string MonteCarloZeitStatustext(Kreisverhalten kreis);

// Draws curve `kurve` into the existing picture and sets the status text (and the cursor
// button after the last of several curves).
void NaechsterZeitverlauf(TBildKontext& k, int kurve, const TPlotRahmen& feld = ZEITFELD);

// The y range the picture uses: the entered one, else the extremes of the curves; a range
// narrower than 1e-10 is widened around its ends by max(0.001, 1e-6 |c|), so that even a constant
// of huge magnitude keeps a span the mapping can divide by.
struct TYBereich {
  long double min = 0.0L;
  long double max = 1.0L;
};
TYBereich ZeitYBereich(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme);

// Option-panel states and captions of the time plot for the current session state.
void ZeitKnoepfe(const Sitzung& s, TOptionsfeld& optionen);

// Heading of the heading strip ("EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN").
std::string ZeitUeberschrift(int art, bool uefkt, int punkte);

// Status text during a Monte-Carlo run of the step response.
std::string ZeitMonteCarloText(int anzahl, long double toleranzProzent);

// The time plot as a picture: `Ansicht` Zeit, or ZeitTeilkurven with the partial curves.
class Zeitbild : public Bild {
 public:
  // Menu commands name the kind of input (a Signalart value); the plot starts without partial
  // curves.
  void Vorbereiten(TBildKontext& k, int signal) override;
  // The curves: the time pipeline with the input of `plot.Zeitverlauf_Art`, and the partial
  // curves in partial-curve mode.
  bool Rechnen(TBildKontext& k) override;
  // The whole picture with its first curve, or all curves and the envelopes during a
  // Monte-Carlo run.
  void Zeichnen(TBildKontext& k) override;
  void ZeichneKurve(TBildKontext& k, int kurve) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
  TAuftrag Statusleiste(TBildKontext& k) override;
};

// The base of the two text displays reached from the time plot (time terms, partial fractions):
// their option buttons are the time plot's, and a status-bar click goes back to the time plot.
class Zeitanzeige : public Bild {
 public:
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
  TAuftrag Statusleiste(TBildKontext& k) override;
};

// The option buttons of the time plot and of the two text displays reached from it (time terms,
// partial fractions): switching between them, their range windows and the way back.
TAuftrag ZeitfamilieKnopf(TBildKontext& k, int knopf);

}  // namespace korvane
