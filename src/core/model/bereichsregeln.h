#pragma once
// What the closing buttons of the range and input-signal window check and store, as plain
// functions: the settings go in, come out corrected, or a message comes back naming the edit
// that gets the focus (with the text it is to show). The window only moves values between its
// edits and these functions, so every rule is tested without a window.
//
// Counts and exponents arrive as the typed numbers (already rounded, not yet integers): they
// are checked against their range as floating-point values first, so no typed value can wrap
// around when it becomes an int.

#include <string>

#include "core/model/einstellungen.h"

namespace korvane {

// Every edit of the range and input-signal panels takes numbers within +/- BEREICH_GRENZE (the
// number check, PruefeZahltext) and shows them in BEREICH_FORMAT.
inline constexpr long double BEREICH_GRENZE = 1e10L;
inline constexpr const char* BEREICH_FORMAT = "%.9e";

// The edits a check can send the focus back to.
enum class Bereichsfeld {
  Keins,
  E_ampl,
  E_omeg,
  E_z2,
  E_z0,
  E_n0,
  E_nzeit,
  E_ominexp,
  E_omaxexp,
  E_nfreq,
  E_var,
  E_gitter,
  E_3dgitt,
};

// Outcome of a closing button: accepted, or the error box text, the edit to focus and, where
// the rule says so, the text that edit then shows.
struct TBereichsbefund {
  std::string meldung;
  Bereichsfeld fokus = Bereichsfeld::Keins;
  std::string feldtext;
  bool ok() const { return meldung.empty(); }
};

// The two rules of the general-input panel that keep a zero polynomial away from the root
// finder, as the panel states them.
inline constexpr const char* ALLG_REGEL_ZAEHLER =
    "1.) WENIGSTENS EIN ZÄHLER- KOEFFIZIENT MUSS DEM BETRAG NACH  > 1E-10 SEIN";
inline constexpr const char* ALLG_REGEL_NENNER =
    "2.) WENIGSTENS EIN NENNER- KOEFFIZIENT MUSS DEM BETRAG NACH  > 1E-10 SEIN";

// Sine input: amplitude at least 1E-10, and an angular frequency above 1E-10 (with 0 and a
// phase of 0 the numerator of E(s) would vanish).
TBereichsbefund SinusPruefen(const SinusEingang& e);

// General input: coefficients of magnitude <= 1E-10 become 0 (in `e`), then at least one
// numerator and one denominator coefficient must remain, and the numerator degree must not
// exceed the denominator degree.
TBereichsbefund AllgemeinPruefen(AllgemeinerEingang& e);

// Time range: tmin/tmax (magnitudes) swapped when reversed, widened when equal; `punkte` the
// typed count, which must round to 51..701 (the count to store is then in `nzeit`).
TBereichsbefund ZeitbereichPruefen(long double& tmin, long double& tmax, long double punkte,
                                   int& nzeit);

// Frequency range: the typed exponents (widened when equal, swapped when reversed, both
// written back), then -9 <= exponent <= 12 and 51..701 points. On success the integers to
// store are in `emin`, `emax`, `nfreq`.
TBereichsbefund FrequenzbereichPruefen(long double& ominExp, long double& omaxExp,
                                       long double punkte, int& emin, int& emax, int& nfreq);

// The ordinate panels: what "EINGABE  BEENDEN" makes of the edited bounds.
enum class Ordinatenart {
  Zeit,      // time plot: changed bounds only; equal values widened by 0.1 %
  Frequenz,  // Bode and Nichols: the shown range is always taken over; equal values widened by 1
  Ortskurve  // Nyquist: changed bounds only; equal values widened by 1
};
struct TOrdinate {
  long double min = 0.0L, max = 0.0L;  // as shown or entered in the panel
  bool minGeaendert = false, maxGeaendert = false;
  long double rechMin = 0.0L, rechMax = 0.0L;  // the computed extremes
};
// The range to store and whether it is to be stored (`Bereich_vorgegeben`); with false the
// axis keeps what it had.
struct TOrdinatenbereich {
  bool vorgeben = false;
  long double min = 0.0L, max = 0.0L;
};
TOrdinatenbereich OrdinateAbschliessen(const TOrdinate& o, Ordinatenart art);

// Whether an ordinate edit counts as changed: the two values compared at the precision the
// panel shows them in (so an unchanged 0 or a re-displayed value never counts).
bool OrdinateGeaendert(long double neu, long double gezeigt, const char* format);

// Grid spacing of the pole-zero plan: refused when <= 0.
TBereichsbefund GitterPruefen(long double abstand);

// One 3-D range with its grid spacing: swapped, widened when equal, at most 20 grid cells;
// a spacing <= 0 is refused.
TBereichsbefund DreiDBereichPruefen(long double& min, long double& max, long double& abstand);

// The magnitude range of the 3-D view on its scale: swapped; logarithmic bounds of 0 become
// 1E-6 and an empty range a decade; an empty linear range becomes min..min + 1.
void BetragsbereichAbschliessen(long double& min, long double& max, bool linear);

}  // namespace korvane
