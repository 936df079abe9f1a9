/*
 * Forms the function under study from the open loop: KreisSchliessen either hands G back or builds
 * N + Z coefficient by coefficient and checks it. UntersuchteFunktionBilden assembles G from the
 * data set, calls it, and turns each refusal into an error message.
 */
#include "core/kernel/kreis.h"

#include <algorithm>

#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {

std::string KreisMeldungNullsumme() {
  return "Der geschlossene Kreis ist nicht definiert:\r\r"
         "       1 + G( s )  ist identisch null.";
}

std::string KreisMeldungNichtRealisierbar() {
  return "Der geschlossene Kreis ist nicht realisierbar:\r\r"
         "   Die höchsten Potenzen von Zähler und Nenner heben sich\r"
         "   in  1 + G( s )  auf ( G( s ) strebt für große s gegen -1 ),\r"
         "   der Zählergrad wäre größer als der Nennergrad.";
}

TKreisBefund KreisSchliessen(const TUebertragungsfunktion& g, Kreisverhalten k,
                             TUebertragungsfunktion& f) {
  if (k == Kreisverhalten::Offen) {
    f = g;
    return TKreisBefund::OK;
  }
  TPolynom summe;
  // Adding every coefficient up to MP_POLY_GRAD gives the characteristic polynomial N + Z.
  for (int i = 0; i <= MP_POLY_GRAD; ++i) summe[i] = MP_SUMME(g.N[i], g.Z[i]);
  if (MP_IST_NULL(summe)) return TKreisBefund::Nullsumme;
  // Example: Z = −s + 1 and N = s + 2 give a sum of 3, degree 0 below 1, so the loop is refused.
  if (MP_GRAD(summe) < std::max(MP_GRAD(g.Z), MP_GRAD(g.N))) return TKreisBefund::NichtRealisierbar;
  // Any mode other than Fuehrung takes N as the numerator.
  f.Z = k == Kreisverhalten::Fuehrung ? g.Z : g.N;
  f.N = summe;
  return TKreisBefund::OK;
}

bool UntersuchteFunktionBilden(const TDatensatz& ds, Kreisverhalten k, TUebertragungsfunktion& f,
                               Meldungen& meldungen) {
  const TUebertragungsfunktion g = UebertragungsfunktionBilden(ds, meldungen);
  // Without uefkt the assembled function stays open whatever k asks.
  switch (KreisSchliessen(g, ds.uefkt ? k : Kreisverhalten::Offen, f)) {
    case TKreisBefund::OK:
      return true;
    case TKreisBefund::Nullsumme:
      meldungen.Fehler(KreisMeldungNullsumme());
      return false;
    case TKreisBefund::NichtRealisierbar:
      meldungen.Fehler(KreisMeldungNichtRealisierbar());
      return false;
  }
  return false;
}

}  // namespace korvane
