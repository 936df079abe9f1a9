/*
 * Reads the root locus at a point of the s-plane and writes the value found there into the data
 * set. OrtAblesen takes the nearest branch point from NaechsterOrtspunkt and copies that step's
 * parameter value and all its poles. It then derives ω0 and D for the chosen pole, and the two
 * line functions format such a reading. OrtswertUebernehmen picks the target parameter (the block
 * parameter of a parameter locus, or the gain parameter scaled by K), checks it, and writes it
 * only when the check passes.
 */
#include "core/ablauf/ortsablesung.h"

#include <cmath>

#include "core/model/datensatz.h"
#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

std::string Zahl(long double x) {
  return Format("%.6e", x);
}

std::string Punkt(const TKomplex& s) {
  const long double im = s.imag();
  // The sign goes between the parts, e.g. -1-2j gives "-1.000000e+00 - j 2.000000e+00".
  return Zahl(s.real()) + (im < 0 ? " - j " : " + j ") + Zahl(std::fabs(im));
}

}  // namespace

bool OrtAblesen(const TWurzelort& ort, const TKomplex& s, TOrtsablesung& a) {
  TOrtsstelle st;
  if (!NaechsterOrtspunkt(ort, s, st)) return false;
  const TAstverlauf& v = ort.verlauf;
  // The value and the poles come from the same tracing step, so `pole` belongs to `wert`.
  a.wert = v.werte[st.schritt];
  a.pole = v.punkte[st.schritt];
  a.ast = st.ast;
  a.pol = a.pole[st.ast];
  a.omega0 = std::abs(a.pol);
  // For the pole -3+4j, ω0 = 5 and D = 0.6. A pole at the origin has ω0 = 0, and D is set to 1.
  a.daempfung = a.omega0 > 0.0L ? -a.pol.real() / a.omega0 : 1.0L;
  return true;
}

std::string OrtsablesungZeile1(const TWurzelort& ort, const TOrtsablesung& a) {
  std::string t =
      std::string(ort.parameterOrt ? "p = " : "K = ") + Zahl(a.wert) + "     s = " + Punkt(a.pol);
  // D and ω0 are shown only for a pole off the origin.
  if (a.omega0 > 0.0L) t += "     D = " + Zahl(a.daempfung) + "     \u03c90 = " + Zahl(a.omega0);
  return t;
}

std::string OrtsablesungZeile2(const TOrtsablesung& a) {
  std::string t = "POLE DES GESCHLOSSENEN KREISES:";
  for (const TKomplex& p : a.pole) t += "   " + Punkt(p);
  return t;
}

bool VerstaerkungsParameter(const TDatensatz& ds, int& block, int& par) {
  for (int b = 1; b <= KREISBLOECKE; ++b) {
    const TTeilfunktion& t = ds.teilfkt(b);
    if (!GueltigerTyp(t.typnr) || t.anzahl < 1) continue;
    // The block's first parameter counts as gain only if its name starts with 'K'.
    const std::string& name = Katalogtyp(t.typnr).partext(1);
    if (name.empty() || name[0] != 'K') continue;  // ALLPASS: a1, a2 are no gain
    block = b;
    par = 1;
    return true;
  }
  return false;
}

std::string OrtswertUebernehmen(TDatensatz& ds, const TWurzelort& ort, long double wert) {
  int block = 0, par = 0;
  long double neu = wert;
  if (ort.parameterOrt) {
    block = ort.parameter.block;
    par = ort.parameter.par;
  } else {
    if (!VerstaerkungsParameter(ds, block, par))
      return "KEINE TEILFUNKTION HAT EINEN VERSTÄRKUNGSPARAMETER.";
    // The value read multiplies the current gain parameter: a parameter of 2 read at K = 1.5
    // becomes 3.
    neu = ds.teilfkt(block).par(par) * wert;
  }
  // This bounds check also covers a parameter locus, whose block comes from the locus itself.
  if (block < 1 || block > KREISBLOECKE)
    return "DER BLOCK MUSS EINE DER TEILFUNKTIONEN 1 BIS 4 SEIN.";
  TTeilfunktion& t = ds.teilfkt(block);
  // A nonzero check code returns its message before the write, so the data set stays unchanged.
  if (const int code = PruefeVariablenwert(t, par, neu)) return PruefMeldung(code, t.typnr);
  t.par(par) = neu;
  return {};
}

}  // namespace korvane
