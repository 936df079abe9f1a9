#pragma once
// The two calculation pipelines the time and frequency pictures call. Per curve: assemble the
// loop, find zeros and poles, then either decompose A(s) = G(s)·E(s) into partial fractions and
// evaluate its time function, or evaluate G(jω) on the frequency grid. The curves go into the
// session's curve store, the roots and the decomposition of the last curve into
// `Sitzung::ergebnis`.
//
// The curves of one picture: one for the data set; four with a variable parameter (one per
// `varwert`); `MC_Anzahl` during a Monte-Carlo run (curve 1 nominal, then samples); or one per
// listed data set (`dsliste`, `KurvenAnzahl` negative).
//
// Whatever ends a calculation, the block table is left as it was: the variable parameter gets its
// value back and a Monte-Carlo run puts the nominal values back.

#include <array>
#include <functional>
#include <string>

#include "core/kernel/frequenzgang.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/partialbruch.h"
#include "core/kernel/stichprobe.h"
#include "core/kernel/zeitfunktion.h"
#include "core/model/einstellungen.h"

namespace korvane {

class Meldungen;
struct Sitzung;

// The kinds of time response (`Zeitverlauf_Art`).
enum class Signalart : int {
  Impuls = 1,     // unit impulse of G(s), or the inverse transform of A(s)
  Sprung = 2,     // unit step
  Rampe = 3,      // unit ramp
  Sinus = 4,      // A·sin(Ωt + Φ)
  Allgemein = 5,  // general E(s) of second order
};

// The input image E(s) = Ez(s)/En(s), coefficients of s^0..s^2.
struct TEingangsbild {
  std::array<long double, 3> z{1.0L, 0.0L, 0.0L};
  std::array<long double, 3> n{1.0L, 0.0L, 0.0L};
};

// E(s) of a signal kind; sine and general input take their values from the settings.
TEingangsbild Eingangsbild(Signalart art, const Einstellungen& einstellungen);
// A·sin(Ωt + Φ), Φ in degrees: Ez = A·Ω·cos Φ + A·sin Φ·s, En = Ω² + s².
TEingangsbild SinusBild(long double amplitude, long double omega, long double phiGrad);
// (z2 s² + z1 s + z0) / (n2 s² + n1 s + n0).
TEingangsbild AllgemeinesBild(const AllgemeinerEingang& e);

// Roots of one plan of poles and zeros: the degrees, the distinct zeros and poles with their
// multiplicities, and the leading coefficients whose quotient is the constant Q.
struct TPnKurve {
  int Nz = 0;
  int Nn = 0;
  TNullstellenGruppen nullstellen;
  TNullstellenGruppen pole;
  long double K_Z = 1.0L;
  long double K_N = 1.0L;
};

// The plans of the last pole-zero calculation: one, or four with a variable parameter.
struct TPnPlanDaten {
  static constexpr int MAX_KURVEN = 4;
  int anzahl = 0;
  std::array<TPnKurve, MAX_KURVEN> kurven_{};
  // Plan k (1..anzahl).
  TPnKurve& Kurve(int k) { return kurven_[k - 1]; }
  const TPnKurve& Kurve(int k) const { return kurven_[k - 1]; }
};

// Everything the last calculation leaves for the pictures, the displays and the cursors.
struct Rechenergebnis {
  // Time pipeline: false once a data set was refused or a root search failed.
  bool RechnungOK = false;
  // Frequency pipeline: result of the last root search; false also after a refusal.
  bool NullstellenOK = false;
  // False when some curve's numerator degree was at least its denominator degree.
  bool Zeitfunktion_gueltig = true;
  // Every zero and pole of the last frequency curve lies on the real axis.
  bool Alle_Wurzeln_reell = false;
  // A refusal of the several-data-set list asks the window to show the block diagram again.
  bool ZumBlockbild = false;

  // Roots of the last curve: numerator (zeros) and denominator (poles) of G(s) or A(s), as found.
  TNullstellenErgebnis zaehler;
  TNullstellenErgebnis nenner;
  // Numerator and denominator polynomials of that curve, as handed to the root finder (the
  // sum form of the transfer-function display).
  TPolynom zaehlerPolynom;
  TPolynom nennerPolynom;
  // The distinct poles (before the cancellation against the zeros).
  TNullstellenGruppen polgruppen;
  // Time pipeline: the zeros left after the cancellation, the decomposition and its terms.
  TWurzelliste restnullstellen;
  TPartialbruchzerlegung pbz;
  TZeitfunktion zeitterme;

  // Pole-zero plan: the roots of every plan.
  TPnPlanDaten pnplan;

  // The grids the curves were computed on.
  TZeitgitter zeitgitter;
  TFrequenzgitter frequenzgitter;
};

// Reads stored data set `slot` into `ds` without touching any window; on failure it has shown
// the reader's message and returns false.
using DatensatzLeser = std::function<bool(int slot, TDatensatz& ds, Meldungen& meldungen)>;

// Options of a calculation that the session does not hold.
struct TRechenOptionen {
  // "mit Toleranz(en)" of the Monte-Carlo panel (with "ohne" every sample is nominal).
  bool mitToleranz = true;
  // The nominal values of a Monte-Carlo run; without them the block table as it stands.
  const TNennwerte* nennwerte = nullptr;
  // How listed data sets are read; empty: the session's `slotLeser`.
  DatensatzLeser leser;
};

// The seed of the generator at the start of every calculation, so that a redraw reproduces the
// same Monte-Carlo samples and root-finder restarts.
inline constexpr unsigned RECHNUNG_SAAT = 160548u;

// Time responses of the picture with input E(s); true when every curve was computed.
bool ZeitRechnung(Sitzung& s, const TEingangsbild& eingang, Meldungen& meldungen,
                  const TRechenOptionen& optionen = {});

// Frequency responses: with `InDezibel` magnitude (dB) and phase (degrees), else real and
// imaginary part; `Polygonzug` selects the asymptotic approximation. True on success.
bool FrequenzRechnung(Sitzung& s, bool InDezibel, bool Polygonzug, Meldungen& meldungen,
                      const TRechenOptionen& optionen = {});

// Zeros and poles of G(s) (or A(s)) for the pole-zero plan, one plan per value of the variable
// parameter, into `ergebnis.pnplan`; the roots of the last plan also stay in `ergebnis.zaehler`,
// `nenner` and `polgruppen`, where the 3-D view reads them. Sets `KurvenAnzahl` (4 with a
// variable parameter, else 1). False after a failed root search (reported).
bool PnPlanRechnung(Sitzung& s, Meldungen& meldungen);

// The partial-curve view of the last time calculation: curve 1 the whole signal of the last
// decomposition, curves 2, 3, … its terms; sets `KurvenAnzahl` and returns it.
int TeilverlaeufeBerechnen(Sitzung& s);

// The message for a listed data set (number j in the list) with a variable parameter.
std::string ParametervariationsMeldung(int j);

// The roots of a search as the partial fractions and frequency responses take them.
TWurzelliste Wurzelliste(const TNullstellenErgebnis& e);

}  // namespace korvane
