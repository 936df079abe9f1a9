/*
 * Converts one polynomial between sum form and product form, and formats the texts of its grids.
 * PolySummeZuProdukt cleans the coefficients, hands them to the root finder and lets
 * WurzelnBuendeln group the returned roots into distinct roots with multiplicities.
 * PolyProduktZuSumme multiplies Q by every linear or quadratic factor as often as its multiplicity
 * says. Both directions write into the same TPolyZustand.
 */
#include "core/umrechnung/polyumrechnung.h"

#include <cmath>

#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "core/umrechnung/wurzelbuendel.h"
#include "core/umrechnung/zelleneingabe.h"

namespace korvane {

int PolyProduktGrad(const TPolyZustand& p) {
  int n = 0;
  // A pair counts twice: Vielfach 2 with WurzelIm 3 adds 4 to the degree, and an entry with
  // Vielfach 0 adds nothing.
  for (int i = 1; i <= POLY_WURZELN; ++i) n += p.Vielfach[i] * (p.WurzelIm[i] == 0 ? 1 : 2);
  return n;
}

int PolySummenGrad(const TPolyZustand& p) {
  return PolyGrad(p.SumForm);
}

bool PolySummeZuProdukt(TPolyZustand& p, Zufall& zufall, Meldungen& meldungen) {
  bool alleNull = true;
  for (long double a : p.SumForm) alleNull = alleNull && a == 0;
  // Taking an all-zero sum form as the constant 1 gives degree 0 and no roots instead of an
  // undefined root search.
  if (alleNull) p.SumForm[0] = 1;

  // The product form is reset before the search, so a failed search leaves Q = 1 without roots.
  p.Q = 1;
  p.WurzelRe = {};
  p.WurzelIm = {};
  p.Vielfach = {};

  // Coefficients at or below EPS_KOEFF count as zero here as well as in the degree.
  TKoeffPolynom a = p.SumForm;
  for (long double& x : a)
    if (std::fabs(x) <= EPS_KOEFF) x = 0;
  // Zeroing every tiny coefficient would leave the zero polynomial, so the typed constant goes
  // back in and the root finder gets a constant.
  if (PolyIstNull(a)) a[0] = p.SumForm[0];  // only tiny values: keep the constant as typed
  const TNullstellenErgebnis e = MP_NULLSTELLE(AlsMPPolynom(a), zufall, meldungen);
  if (!e.OK) {
    MeldeNullstellenFehler(meldungen);
    return false;
  }
  p.Q = e.Leitkoeffizient;
  // Entered coefficients are exact: their magnitudes bound their rounding.
  TKoeffPolynom betrag = a;
  for (long double& x : betrag) x = std::fabs(x);
  const TWurzeltabelle w = WurzelnBuendeln(e.Re, e.Im, e.Gefunden, a, betrag);
  for (int k = 1; k <= POLY_WURZELN; ++k) {
    p.WurzelRe[k] = w.Re[k];
    p.WurzelIm[k] = w.Im[k];
    p.Vielfach[k] = w.Vielfachheit[k];
  }
  return true;
}

std::string PolyGradZuGrossMeldung(int grad) {
  return "DER GESAMTGRAD N = " + std::to_string(grad) + " IST GRÖSSER ALS 20 !\r\r";
}

bool PolyProduktZuSumme(TPolyZustand& p, Meldungen& meldungen) {
  const int grad = PolyProduktGrad(p);
  // The degree is checked before anything is multiplied, so a refusal leaves SumForm unchanged.
  if (grad > UMRECHNUNG_GRAD) {
    meldungen.Fehler(PolyGradZuGrossMeldung(grad));
    return false;
  }
  TKoeffPolynom a = Konstante(p.Q);
  for (int i = 1; i <= POLY_WURZELN; ++i) {
    const TKoeffPolynom f = p.WurzelIm[i] == 0 ? Linearfaktor(p.WurzelRe[i])
                                               : Quadratfaktor(p.WurzelRe[i], p.WurzelIm[i]);
    // An entry with Vielfach 0 is never multiplied in, so ignored entries leave the product
    // unchanged.
    for (int v = 0; v < p.Vielfach[i]; ++v) a = PolyProdukt(a, f);
  }
  p.SumForm = a;
  return true;
}

std::string SummenzellePoly(long double a) {
  return Zelltext(a, " +", " -", "%.13e", "  0.000000000000");
}

std::string ProduktzellePoly(long double x) {
  return Zelltext(x, " +", " -", "%.7e", "  0.000000");
}

std::string ImagzellePoly(long double im) {
  return im == 0 ? " 0.000000" : " " + Format("%.7e", std::fabs(im));
}

std::string PolynomgradText(int n) {
  return "POLYNOMGRAD N = " + std::string(n < 10 ? " " : "") + std::to_string(n);
}

}  // namespace korvane
