/*
 * Reseeds the generator so that each redraw repeats the same root-finder restarts. It then
 * computes the locus over the chosen block parameter, or over the gain of Z/N. After a failure the
 * stored locus is emptied.
 */
#include "core/ablauf/wurzelortrechnung.h"

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/kernel/polynom.h"

namespace korvane {

bool WurzelortRechnung(Sitzung& s, Meldungen& meldungen) {
  s.zufall.Saat(RECHNUNG_SAAT);
  s.KurvenAnzahl = 1;
  bool ok;
  if (s.parameterort) {
    ok = ParameterOrtBerechnen(s.ds, s.ortsparameter, s.zufall, meldungen, s.wurzelort);
  } else {
    const TUebertragungsfunktion tf = UebertragungsfunktionBilden(s.ds, meldungen);
    ok = VerstaerkungsOrtBerechnen(tf.Z, tf.N, s.zufall, meldungen, s.wurzelort);
  }
  if (!ok) s.wurzelort = TWurzelort{};
  return ok;
}

}  // namespace korvane
