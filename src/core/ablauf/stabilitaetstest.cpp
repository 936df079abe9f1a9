/*
 * Runs the stability test of G(s) = Z(s)/N(s). It refuses an image function or a variable
 * parameter before building anything. The roots of Z and N give the open-loop form and its
 * margins, and the roots of N + Z give the closed loop. Those roots are sorted into right-half and
 * on-axis counts, from which the verdict, the Nyquist turn count and the delay-margin case follow.
 * `ok` is set only after every root search has succeeded.
 */
#include "core/ablauf/stabilitaetstest.h"

#include <algorithm>
#include <cmath>

#include "core/ablauf/rechnung.h"
#include "core/kernel/polynom.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {

std::string StabilitaetsVerbotAs() {
  return "Die Stabilitäts-Tests gelten für den offenen Kreis G( s ).\r"
         "       Sie können nicht ausgeführt werden, wenn\r\r"
         "           eine BILDFUNKTION  A( s )  \r"
         "                EINGEGEBEN IST !";
}

std::string StabilitaetsVerbotVariation() {
  return "Die Stabilitäts-Tests\r"
         "       können nur ausgeführt werden, wenn\r\r"
         "           KEINE PARAMETER-VARIATION  \r"
         "                EINGESTELLT IST !";
}

TStabilitaetsTest StabilitaetsTest(const TDatensatz& ds, Zufall& zufall, Meldungen& meldungen) {
  TStabilitaetsTest t;
  if (!ds.uefkt) {
    meldungen.Information(StabilitaetsVerbotAs());
    return t;
  }
  if (ds.HatVariablenParameter()) {
    meldungen.Information(StabilitaetsVerbotVariation());
    return t;
  }
  const TUebertragungsfunktion tf = UebertragungsfunktionBilden(ds, meldungen);
  if (MP_IST_NULL(tf.Z) || MP_IST_NULL(tf.N)) {
    MeldeNullstellenFehler(meldungen);
    return t;
  }
  const TNullstellenErgebnis z = MP_NULLSTELLE(tf.Z, zufall, meldungen);
  if (!z.OK) return MeldeNullstellenFehler(meldungen), t;
  const TNullstellenErgebnis n = MP_NULLSTELLE(tf.N, zufall, meldungen);
  if (!n.OK) return MeldeNullstellenFehler(meldungen), t;
  t.offen.nullstellen = Wurzelliste(z);
  t.offen.pole = Wurzelliste(n);
  t.offen.K_Z = z.Leitkoeffizient;
  t.offen.K_N = n.Leitkoeffizient;
  t.reserven = StabilitaetsReserven(t.offen);

  TPolynom summe;
  // N + Z is the numerator of 1 + G = (N + Z)/N, so its roots are the closed-loop poles; for G =
  // 1/(s+1) it is s + 2, with its root at −2, which is stable.
  for (int i = 0; i <= MP_POLY_GRAD; ++i) summe[i] = MP_SUMME(tf.N[i], tf.Z[i]);
  if (MP_IST_NULL(summe)) {
    // 1 + G vanishes identically (G = −1): the closed loop has no characteristic polynomial.
    MeldeNullstellenFehler(meldungen);
    return t;
  }
  t.geschlossen = MP_NULLSTELLE(summe, zufall, meldungen);
  if (!t.geschlossen.OK) return MeldeNullstellenFehler(meldungen), t;
  for (int i = 1; i <= t.geschlossen.Gefunden; ++i) {
    const long double re = t.geschlossen.Re[i], im = t.geschlossen.Im[i];
    // The tolerance is absolute near the origin and relative further out; for example, a root at
    // −1e-13 + 5j gets skala 5 and limit 5e-12, so it counts as on the axis.
    const long double skala = std::max(1.0L, std::hypot(re, im));
    if (std::fabs(re) <= ACHSEN_TOLERANZ * skala)
      ++t.achsenPole;
    else if (re > 0.0L)
      ++t.rechtePole;
  }
  t.stabil = t.rechtePole == 0 && t.achsenPole == 0;
  // Only open-loop poles clearly right of the axis count toward P; poles within the tolerance
  // count nowhere.
  for (int i = 1; i <= t.offen.pole.n; ++i) {
    const long double re = t.offen.pole.Re(i), im = t.offen.pole.Im(i);
    if (re > ACHSEN_TOLERANZ * std::max(1.0L, std::hypot(re, im))) ++t.offeneRechtePole;
  }
  // For example, P = 1 and Z = 0 give one counterclockwise turn around −1.
  t.nyquistUmlaeufe = t.offeneRechtePole - t.rechtePole;

  // A delay margin is the dead time a stable closed loop tolerates. On the boundary the loop
  // has none left; an unstable loop has nothing to keep.
  TReserven& r = t.reserven;
  // This overwrites the delay margin that StabilitaetsReserven found for the open loop, because
  // the closed-loop verdict decides whether that margin means anything.
  if (t.rechtePole > 0) {
    r.totzeitreserveEndlich = false;
    r.totzeitreserve = 0.0L;
    t.totzeitGrund = "geschlossener Kreis instabil";
  } else if (t.achsenPole > 0) {
    r.totzeitreserveEndlich = true;
    r.totzeitreserve = 0.0L;
    t.totzeitGrund = "geschlossener Kreis grenzstabil";
  }
  t.ok = true;
  return t;
}

}  // namespace korvane
