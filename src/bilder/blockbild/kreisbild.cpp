#include "bilder/blockbild/kreisbild.h"

namespace korvane {

namespace {

// The summing point sits on the input arrow between the input box (right edge 180) and the
// system box (left edge 255); the feedback path leaves the output arrow halfway to the output
// box and runs below the variable-parameter marks (down to y = 420).
constexpr int SUMME_X = 214, SUMME_Y = 340, SUMME_R = 11;
constexpr int ABGRIFF_X = 812;
constexpr int RUECKWEG_Y = 465;

}  // namespace

std::string KreisBlockbildUeberschrift(Kreisverhalten k) {
  return KreisUeberschrift(k, "", "GESCHLOSSENER REGELKREIS :  " + KreisName(k));
}

void ZeichneRueckfuehrung(Leinwand& lw, Kreisverhalten k, const TFarbschema& schema) {
  if (k == Kreisverhalten::Offen) return;
  const LPinsel altPinsel = lw.pinsel;
  lw.pinsel = {schema.hintergrund, PinselStil::Voll};
  lw.Ellipse(SUMME_X - SUMME_R, SUMME_Y - SUMME_R, SUMME_X + SUMME_R + 1, SUMME_Y + SUMME_R + 1);
  // The cross inside the circle, as the summing point is drawn in the textbooks.
  lw.Linie(SUMME_X - 7, SUMME_Y - 7, SUMME_X + 8, SUMME_Y + 8);
  lw.Linie(SUMME_X - 7, SUMME_Y + 7, SUMME_X + 8, SUMME_Y - 8);
  lw.TextOut(SUMME_X - 26, SUMME_Y - 30, "+");
  lw.TextOut(SUMME_X - 24, SUMME_Y + 10, "−");

  // The tap on the output arrow and the path back into the summing point from below.
  lw.pinsel = {schema.vordergrund, PinselStil::Voll};
  lw.Ellipse(ABGRIFF_X - 4, SUMME_Y - 4, ABGRIFF_X + 5, SUMME_Y + 5);
  lw.Linie(ABGRIFF_X, SUMME_Y, ABGRIFF_X, RUECKWEG_Y);
  lw.Linie(ABGRIFF_X, RUECKWEG_Y, SUMME_X, RUECKWEG_Y);
  lw.Linie(SUMME_X, RUECKWEG_Y, SUMME_X, SUMME_Y + SUMME_R + 1);
  lw.Linie(SUMME_X, SUMME_Y + SUMME_R + 1, SUMME_X - 8, SUMME_Y + SUMME_R + 12);
  lw.Linie(SUMME_X, SUMME_Y + SUMME_R + 1, SUMME_X + 8, SUMME_Y + SUMME_R + 12);
  lw.pinsel = altPinsel;

  lw.TextOut(330, RUECKWEG_Y + 8, "RÜCKFÜHRUNG  ( EINS )");
  lw.TextOut(255, 200, KreisBlockbildUeberschrift(k));
}

}  // namespace korvane
