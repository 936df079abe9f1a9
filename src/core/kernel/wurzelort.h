#pragma once
// The root locus: how the closed-loop poles move with the loop gain or with one block parameter.
//
// Gain locus: the roots of N(s) + K·Z(s) for K from 0 to infinity, where G = Z/N is the loop as
// entered (K = 1). Its special points come from the 72-digit root finder on exact polynomials:
//   - breakaway and break-in points: the roots of N'Z - NZ' at which K = -N/Z is real and
//     positive (complex ones too); the number of branches meeting there is the multiplicity + 1;
//   - imaginary-axis crossings: with N(jw) = Rn(u) + jw Jn(u), u = w², and Z likewise, the
//     crossings are the positive roots u of Jn·Rz - Rn·Jz with K = -N(jw)/Z(jw) > 0; w = 0
//     counts when -N(0)/Z(0) > 0;
//   - the centroid (sum of poles - sum of zeros)/(n - m) and the asymptote angles
//     (2k+1)·180°/(n - m), both from the two highest coefficients;
//   - departure angles at complex poles and arrival angles at complex zeros.
//
// Parameter locus: the roots of N(s; p) + Z(s; p) as the loop is assembled for every value p of
// one block parameter (the same assembly as for the variable parameter), p_min..p_max linear or
// logarithmic. Its special points: the imaginary-axis crossings (found on the branches, refined to
// 1e-12 relative in p) and the points where two branches meet on the real axis.
//
// Limits: a loop with more zeros than poles has branches coming from infinity and is refused; a
// breakaway polynomial above degree 22 (loops of high degree with many zeros) is beyond the root
// finder, and its points are then left out (`verzweigungenBerechnet` false); a branch lying on the
// imaginary axis over a whole range of K (G = 1/(s²+1)) has no crossings to list.

#include <string>
#include <vector>

#include "core/kernel/astverfolgung.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/polynom.h"

namespace korvane {

class Meldungen;
class Zufall;
struct TDatensatz;

// A point of the locus with its parameter value: a breakaway point (`aeste` branches meet) or an
// axis crossing (`aeste` 1).
struct TOrtspunkt {
  TKomplex s;
  long double wert = 0.0L;
  int aeste = 1;
};

// Direction in which the branch leaves a complex pole or arrives at a complex zero, in degrees
// (-180, 180]; a multiple pole has one direction per branch.
struct TOrtsrichtung {
  TKomplex s;
  long double winkel = 0.0L;
  bool abfahrt = true;  // at a pole (departure), else at a zero (arrival)
};

// The parameter of a parameter locus.
struct TOrtsparameter {
  int block = 0;  // 1..4
  int par = 0;    // 1..15
  long double min = 0.1L, max = 10.0L;
  bool logarithmisch = false;
};

struct TWurzelort {
  bool parameterOrt = false;
  TOrtsparameter parameter;       // of a parameter locus
  long double nennwert = 1.0L;    // value of the loop as entered (K = 1, or the parameter)
  bool nennwertImBereich = true;  // whether that value lies in the swept range

  std::vector<TKomplex> pole;         // open-loop poles (gain locus) or roots at p_min
  std::vector<TKomplex> nullstellen;  // open-loop zeros (gain locus) or roots at p_max

  // Gain locus only.
  int n = 0, m = 0;            // degrees of N and Z
  bool mitAsymptoten = false;  // n > m
  long double schwerpunkt = 0.0L;
  std::vector<long double> asymptoten;  // angles in degrees
  bool verzweigungenBerechnet = true;
  std::vector<TOrtsrichtung> richtungen;

  std::vector<TOrtspunkt> verzweigungen;  // breakaway and break-in points, meeting points
  std::vector<TOrtspunkt> achsenpunkte;   // imaginary-axis crossings, w >= 0
  std::vector<TKomplex> nennpunkte;       // closed-loop poles at `nennwert`

  TAstverlauf verlauf;  // the branches
  TKomplex mitte{};     // centre and half width of the region of the special points
  long double radius = 1.0L;
};

// The gain locus of G = Z/N. False when a root search failed (reported, with the closing
// message) or the loop cannot have one (message shown).
bool VerstaerkungsOrtBerechnen(const TPolynom& Z, const TPolynom& N, Zufall& zufall,
                               Meldungen& meldungen, TWurzelort& ort);

// The parameter locus over parameter `wahl` of the data set's loop. False as above, also when
// the range is refused (PruefeOrtsparameter's message shown).
bool ParameterOrtBerechnen(const TDatensatz& ds, const TOrtsparameter& wahl, Zufall& zufall,
                           Meldungen& meldungen, TWurzelort& ort);

// The range of a parameter locus against the block type's checks: empty when usable, else the
// message. The block must be one of the loop's blocks with that parameter in use; both ends must
// pass the check of a variable value, and so must 0 when the range contains it; a logarithmic
// range needs 0 < min; min < max.
std::string PruefeOrtsparameter(const TDatensatz& ds, const TOrtsparameter& wahl);

// The branch point nearest to s: step index and branch; false without branches.
struct TOrtsstelle {
  int schritt = 0;
  int ast = 0;
};
bool NaechsterOrtspunkt(const TWurzelort& ort, const TKomplex& s, TOrtsstelle& stelle);

// Roots (at most MAX_NULLSTELLEN of them) grouped into distinct roots with their multiplicity, as
// the pole-zero plan groups them.
TNullstellenGruppen WurzelnGruppieren(const std::vector<TKomplex>& w);

// Value of the polynomial p at s in the kernel's arithmetic.
TKomplex MP_Wert(const TPolynom& p, const TKomplex& s);

}  // namespace korvane
