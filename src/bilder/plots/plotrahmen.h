#pragma once
// What every analysis picture shares: the screen layout below the plot fields, the mapping of
// values to pixels, the clipped curve segment with its markers, the curve colours, the option
// panel as data and the status-bar texts.
//
// Screen layout (pixels of the 1024 x 740 client area):
//   drawing area    (150, 49)-(1019, 583), cleared to the window colour for every picture
//   separator       (0, 584)-(1018, 584)
//   heading strip   (0, 585)-(1018, 602), texts at (5, 586) and (500, 586)
//   second strip    (0, 601)-(1018, 618), cursor read-outs at y 602
//   legend strip    (0, 617)-(1018, 634), texts at y 618
//   bottom strip    (0, 633)-(1018, 650)
// Rectangles are given as the canvas takes them: right and bottom exclusive, so the strips share
// their border lines.

#include <string>
#include <vector>

#include "bilder/leinwand/leinwand.h"
#include "bilder/plots/plotzustand.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"

namespace korvane {

// ---- mapping ---------------------------------------------------------------

struct TPixel {
  int x = 0;
  int y = 0;
  bool operator==(const TPixel&) const = default;
};

// Pixel of the value pair (x, y) in field r with bounds b. The offsets from the field's edges are
// clamped to +-10000 before rounding (half away from zero), so values far outside, infinities and
// NaN still give representable pixels far outside the window. A span that is not positive maps
// like NaN.
TPixel Abbilden(const TPlotRahmen& r, const TWertebereich& b, long double x, long double y,
                int dx = 0, int dy = 0);

// lo - 1e-6|lo| <= v <= hi + 1e-6|hi|: a value on a bound up to rounding noise is inside. A
// non-finite value is never inside.
bool Innerhalb(long double v, long double lo, long double hi);

// Point step between curve markers: round(N / 35), at least 1 (short curves from a file would
// otherwise divide by zero).
int Markenabstand(int punkte);

// True when segment i of curve k ends on one of its marker positions. Markers are shared out in
// turn: curve 1 at the 1st, 5th, 9th ... position, curve 2 at the 2nd, 6th ..., so with 701 points
// (step 20) curve 1 is marked at i = 20, 100, 180 ... and curve 4 at 80, 160 ....
// Only pictures of several curves carry markers, and neither partial curves nor Monte-Carlo runs.
bool KurvenmarkeFaellig(int i, int markenabstand, int kurvenAnzahl, int k, bool teilkurven,
                        bool monteCarlo);

// ---- curve segments ----------------------------------------------------------

// The curve a segment belongs to, as the segment needs it for its markers.
struct TKurvenAngabe {
  int markenabstand = 1;
  int kurvenAnzahl = 1;
  int k = 1;
  bool startmarke = false;  // three nested squares at point 1 of segment 1
  bool teilkurven = false;  // partial curves: no curve markers
  bool monteCarlo = false;  // Monte-Carlo run: no curve markers
};

// Draws segment i from (x1, y1) to (x2, y2) in field r with bounds b, pen width 2 in the current
// pen colour, and its marker at point 2 when due. A segment with both ends inside is drawn
// whole; one with a single end outside, across one bound only, is cut at that bound; every other
// segment leaves no trace (also one that crosses the field with both ends outside). A point with
// a non-finite coordinate counts as outside in both directions. The pen width returns to 1.
void ZeichneAbschnitt(Leinwand& lw, const TPlotRahmen& r, int dx, int dy, long double x1,
                      long double y1, long double x2, long double y2, const TWertebereich& b, int i,
                      const TKurvenAngabe& kurve);

// A whole curve, points 1..punkte of x[] and y[] (indexed by point number, as in the curve store):
// segment i from point i to point i + 1 for i = 1 .. punkte - 1, each as ZeichneAbschnitt draws it,
// so the canvas sees the same calls. Every point is placed once, not once per segment it ends.
void ZeichneKurvenzug(Leinwand& lw, const TPlotRahmen& r, int dx, int dy, const long double* x,
                      const long double* y, int punkte, const TWertebereich& b,
                      const TKurvenAngabe& kurve);

// Marker of curve k (1 triangle, 2 square, 3 cross, 4 circle; half size 3, pen width 2) at
// (x, y); nothing unless kurvenAnzahl > 1, nothing for k outside 1..4. The pen then stands at
// (x, y) with its previous width.
void Kurvenmarke(Leinwand& lw, int x, int y, int kurvenAnzahl, int k);

// Three nested squares around (x, y) with the current pen and brush.
void Startmarke(Leinwand& lw, int x, int y);

// Clip region while a curve is drawn: a little larger than the field, (L, T-5)-(R+6, B+6), so that
// wide pens and markers on the border stay whole.
void KurvenClipSetzen(Leinwand& lw, const TPlotRahmen& r);
// Back to the whole client area.
void ClipZuruecksetzen(Leinwand& lw);

// ---- colours -----------------------------------------------------------------

// "Red" of the pictures: pure red in the coloured schemes, black in black and white.
Farbe Rot(const TFarbschema& farben);

// Pen colour of curve k: during a Monte-Carlo run curve 1 in curve colour 1, the samples
// 2..kurvenAnzahl in the sample colour and the envelopes above in red; otherwise red for the
// Bode polygon, else the curve colour of k.
Farbe KurvenStiftfarbe(const TFarbschema& farben, int k, int kurvenAnzahl, bool monteCarlo,
                       bool polygon = false);

// ---- option panel ------------------------------------------------------------

// One step of applying the button states, in order: first every state-0 button hidden and
// disabled, then every state-2 button shown and disabled, then every state-4 button shown and
// enabled. The window carries the steps out on its buttons.
struct TKnopfSchritt {
  int knopf = 0;  // 1..11
  bool sichtbar = false;
  bool aktiv = false;
};
std::vector<TKnopfSchritt> WendeKnopfzustaendeAn(const TOptionsfeld& optionen);

// Captions every picture gives the three lower buttons.
void StandardBeschriftungen(TOptionsfeld& optionen, bool cursorAn);

// ---- screen layout -----------------------------------------------------------

// Clears the drawing area (150, 49)-(1019, 583) to the window colour, with the strip under the
// option panel and the rows below the strips.
void LoescheZeichenflaeche(Leinwand& lw, const TFarbschema& farben);

// Separator line, heading strip with `text` at (5, 586) in `farbe` and, when not empty, `text2`
// at (500, 586) in the foreground colour.
void ZeichneKopfleiste(Leinwand& lw, const TFarbschema& farben, const std::string& text,
                       Farbe farbe, const std::string& text2 = {});

// Empty frame of the second strip.
void ZeichneZweiteLeiste(Leinwand& lw, const TFarbschema& farben);

// Clears the bottom strip (0, 633)-(1018, 650) to the window colour and frames it.
void LoescheCursorzeile(Leinwand& lw, const TFarbschema& farben);

// Legend strip: the variable parameter and its four values in the curve colours (with the curve
// markers when mitMarken), or the note that there is no variable parameter, or the Monte-Carlo
// note. kurvenAnzahl decides whether markers appear at all.
void ZeigeVariationslegende(Leinwand& lw, const TFarbschema& farben, const Sitzung& s,
                            bool mitMarken);

// Sets the canvas pen and font to the foreground colour, pen solid width 1, clear brush
// (transparent text background), font Arial 12 px.
void Grundzustand(Leinwand& lw, const TFarbschema& farben);

// ---- status bar --------------------------------------------------------------

const std::string& Farbwort(const TFarbschema& farben);
// Invitation to click for the next curve ("... VERLAUF ..."), or for the next plan of poles and
// zeros.
std::string Einladungstext(const std::string& farbwort, bool pnPlan = false);
// After the last partial curve: the click goes back to the ordinary picture.
std::string Zuruecktext(const std::string& farbwort);

// Status text after curve k and whether the cursor button becomes usable (last of several
// curves drawn). Not used during a Monte-Carlo run, whose texts are the picture's own.
struct TNachKurve {
  std::string statustext;
  bool cursorFrei = false;
};
TNachKurve StatusNachKurve(int k, int kurvenAnzahl, bool teilkurven, const std::string& farbwort);

}  // namespace korvane
