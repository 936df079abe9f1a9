#pragma once
// Continuous branches of the roots of a polynomial family P(s; w): the roots are followed from
// one parameter value to the next, and every new set of roots is handed to the branches by the
// assignment of smallest total distance to where each branch was heading. Sorting the roots
// (by real or imaginary part) would swap two branches wherever they pass each other.
//
// The steps are adaptive in a step variable t (the parameter itself, or its logarithm): a step
// is halved until no branch inside the picture moves more than `schrittweite`, and doubled again
// where the branches move slowly. The step lands exactly on every value of `pflicht` (the special
// points), so a branch runs through a breakaway point instead of cutting its corner.
//
// The roots of a step come from Aberth's simultaneous iteration in extended arithmetic, started
// at the predicted positions; where it does not converge, or a root fails its backward-error
// check, the full search (the 72-digit root finder) takes over for that step.

#include <complex>
#include <functional>
#include <vector>

#include "core/kernel/polynom.h"

namespace korvane {

using TKomplex = std::complex<long double>;

// All roots of the polynomial c[0..d] (c[d] != 0) by Aberth's iteration, starting from and
// written back into `wurzeln` (d entries). False when it did not converge within its limit or a
// root fails the backward-error check |P(z)| <= 1e-14 * sum |c_k| |z|^k.
bool AberthWurzeln(const std::vector<long double>& c, std::vector<TKomplex>& wurzeln);

// The assignment of `neu` to the branches at `vorhersage` (same length) with the smallest total
// distance: result[i] is the index in `neu` of the root that branch i gets.
std::vector<int> KleinsteGesamtdistanz(const std::vector<TKomplex>& vorhersage,
                                       const std::vector<TKomplex>& neu);

// The family: the polynomial at parameter value w (72-digit coefficients); false when it cannot
// be formed there.
using TPolynomFamilie = std::function<bool(long double w, TPolynom& p)>;
// The full search of all roots of p, for the steps where the iteration fails; false (reported)
// when it fails too.
using TVollsuche = std::function<bool(const TPolynom& p, std::vector<TKomplex>& wurzeln)>;

struct TVerfolgung {
  long double t0 = 0.0L, t1 = 1.0L;                // range of the step variable
  std::function<long double(long double t)> wert;  // parameter value of step variable t
  std::vector<long double> pflicht;                // values of t stepped onto exactly
  TKomplex mitte{};                                // centre of the picture
  long double radius = 1.0L;                       // half its width
  long double schrittweite = 0.01L;                // largest move of a branch per step
  std::function<bool(long double w, const std::vector<TKomplex>&)> fertig;  // all arrived
  int maxSchritte = 20000;
};

// The branches: `werte[k]` the parameter value of step k, `punkte[k][i]` branch i there.
struct TAstverlauf {
  std::vector<long double> werte;
  std::vector<std::vector<TKomplex>> punkte;
  int Aeste() const { return punkte.empty() ? 0 : static_cast<int>(punkte.front().size()); }
};

// Follows the roots `start` (the roots at t0, in branch order) to t1 or until `fertig`; appends
// every step to `verlauf` (the start included unless `verlauf` already ends with it). False when
// a step could not be solved or the degree of the family changed (message in `fehler`, unless the
// full search reported its own).
bool AesteVerfolgen(const TPolynomFamilie& familie, const TVollsuche& vollsuche,
                    const TVerfolgung& v, std::vector<TKomplex> start, TAstverlauf& verlauf,
                    std::string& fehler);

// Coefficients of p as extended values, divided by the leading one (degree MP_GRAD(p)).
std::vector<long double> NormierteKoeffizienten(const TPolynom& p);

}  // namespace korvane
