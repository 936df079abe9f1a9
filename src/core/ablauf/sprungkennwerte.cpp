#include "core/ablauf/sprungkennwerte.h"

#include <algorithm>
#include <cmath>

#include "core/ablauf/rechnung.h"
#include "core/kernel/kreis.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/partialbruch.h"
#include "core/kernel/polynom.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {

std::string KennwerteVerbotAs() {
  return "Die Kennwerte der Sprungantwort gelten für G( s ).\r"
         "       Sie können nicht berechnet werden, wenn\r\r"
         "           eine BILDFUNKTION  A( s )  \r"
         "                EINGEGEBEN IST !";
}

std::string KennwerteVerbotVariation() {
  return "Die Kennwerte der Sprungantwort\r"
         "       können nur berechnet werden, wenn\r\r"
         "           KEINE PARAMETER-VARIATION  \r"
         "                EINGESTELLT IST !";
}

TKennwertRechnung SprungKennwerteRechnung(const TDatensatz& ds, Zufall& zufall,
                                          Meldungen& meldungen, Kreisverhalten kreis,
                                          TPartialbruchzerlegung* zerlegung) {
  TKennwertRechnung k;
  k.kreis = kreis;
  if (!ds.uefkt) {
    meldungen.Information(KennwerteVerbotAs());
    return k;
  }
  if (ds.HatVariablenParameter()) {
    meldungen.Information(KennwerteVerbotVariation());
    return k;
  }
  TUebertragungsfunktion tf;
  if (!UntersuchteFunktionBilden(ds, kreis, tf, meldungen)) return k;
  if (MP_IST_NULL(tf.Z) || MP_IST_NULL(tf.N)) {
    MeldeNullstellenFehler(meldungen);
    return k;
  }
  if (MP_GRAD(tf.Z) > MP_GRAD(tf.N)) {
    k.ok = true;
    k.grund =
        "Der Zählergrad ist größer als der Nennergrad: die Sprungantwort enthält Dirac-Anteile.";
    return k;
  }

  // A(s) = G(s)/s: the denominator N(s)·s.
  TPolynom s;
  s[1] = MP_GANZ(1);
  const TMPZahl eins = MP_GANZ(1);
  const TPolynom nenner = MP_POLYPRODUKT(eins, tf.N, eins, s);
  const TNullstellenErgebnis z = MP_NULLSTELLE(tf.Z, zufall, meldungen);
  if (!z.OK) return MeldeNullstellenFehler(meldungen), k;
  const TNullstellenErgebnis n = MP_NULLSTELLE(nenner, zufall, meldungen);
  if (!n.OK) return MeldeNullstellenFehler(meldungen), k;
  k.ok = true;

  TPartialbruchzerlegung pbz;
  const TNullstellenGruppen gruppen = NullstellenZusammenfassen(n.Re, n.Im, n.Gefunden);
  pbz.d = std::clamp(gruppen.Anzahl, 0, PB_MAXWURZELN);
  for (int i = 1; i <= pbz.d; ++i) {
    pbz.Re(i) = gruppen.Re[i];
    pbz.Im(i) = gruppen.Im[i];
    pbz.Vielfachheit(i) = gruppen.Vielfachheit[i];
  }
  TWurzelliste rest = Wurzelliste(z);
  PolNullKuerzen(rest, pbz);
  // A caller that draws the step gets it also when there are no values to find on it.
  if (zerlegung) {
    *zerlegung = pbz;
    Partialbruchzerlegung(rest, z.Leitkoeffizient, n.Leitkoeffizient, *zerlegung);
  }

  // After cancelling the zeros: the pole of the step at 0 must be simple and every other pole
  // strictly left of the axis.
  for (int i = 1; i <= pbz.d; ++i) {
    const long double re = pbz.Re(i), im = pbz.Im(i);
    if (re == 0.0L && im == 0.0L) {
      if (pbz.Vielfachheit(i) > 1) {
        k.grund = "Der Kreis enthält einen Integrator: die Sprungantwort hat keinen Endwert.";
        return k;
      }
    } else if (re >= 0.0L) {
      k.grund = "Der Kreis ist nicht stabil: die Sprungantwort hat keinen Endwert.";
      return k;
    }
  }
  if (zerlegung)
    pbz = *zerlegung;
  else
    Partialbruchzerlegung(rest, z.Leitkoeffizient, n.Leitkoeffizient, pbz);
  const TZeitfunktion y = Zeitterme(pbz);

  // G(0) = Z(0)/N(0) from the coefficients; after a cancellation at s = 0 the constant term of
  // the decomposition is the limit instead.
  long double endwert = 0.0L;
  const long double n0 = MP_NACH_EXTENDED(tf.N[0]);
  if (n0 != 0.0L) {
    endwert = MP_NACH_EXTENDED(tf.Z[0]) / n0;
  } else {
    for (int i = 1; i <= pbz.d; ++i)
      if (pbz.Re(i) == 0.0L && pbz.Im(i) == 0.0L) endwert = pbz.KoeffRe(i, 1);
  }
  k.endwertVorhanden = true;
  // The response leaves 0 with the sign of the ratio of the leading coefficients.
  const long double hoch = z.Leitkoeffizient / n.Leitkoeffizient;
  k.werte = SprungKennwerte(y, endwert, hoch > 0.0L ? 1 : (hoch < 0.0L ? -1 : 0));
  if (!k.werte.gueltig) k.grund = k.werte.grund;
  return k;
}

}  // namespace korvane
