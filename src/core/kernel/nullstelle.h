#pragma once
// The root finder: all roots of a real polynomial of degree up to 22, found in
// multi-precision arithmetic and handed back as extended values; and the
// grouping of roots into distinct roots with multiplicities.
//
// Method: make the polynomial monic, split off roots at 0, then repeatedly
// rescale the rest so that |c[0]| = 1, find one root by Newton's iteration on
// the (m-1)-th derivative (m = detected multiplicity, at most 5) and deflate by
// the linear or quadratic factor m times. Once the rest is of degree 4 or less
// and the root the iteration would reach from the fixed start is found in
// extended arithmetic beyond doubt (a quadratic's clearly distinct roots, or the
// iteration followed with a bound on its roundings), the iteration starts there
// and takes two steps.
// Finally every root is polished by Newton steps on the input polynomial and
// checked there (its backward error against NULLSTELLEN_RUECKWAERTSFEHLER), and
// the roots with their multiplicities are multiplied out and compared with the
// input as a whole (NULLSTELLEN_PRODUKTFEHLER). Should a check fail, the search
// runs once more taking every root as simple; any message of the kernel during
// the search, a coefficient at the end of the range, and a check that fails
// again end the search with OK = false.
//
// Where it is weak: the multiplicity test (|F|^2 < 1e-32 and |F'|^2 < 1e-24 at
// the iterate) cannot tell a tight cluster from a multiple root. Two roots
// about 1e-10 apart (relative) come out as one double root, three roots 1e-6
// apart as a double root of F' between them; those roots are then right only
// to the width of the cluster. Pairs 1e-8 apart and wider, and true multiple
// roots up to 5, came out within 1e-18 (relative) on the whole test corpus.

#include <array>
#include <cstdint>
#include <string>

#include "core/kernel/mpzahl.h"
#include "core/kernel/polynom.h"

namespace korvane {

class Meldungen;
class Zufall;

inline constexpr int MAX_NULLSTELLEN = 22;  // roots per polynomial, indices 1..22
inline constexpr int MAX_VIELFACHHEIT = 5;  // multiplicity the iteration can resolve

// Real or imaginary parts: index 0 unused, roots at 1..n.
using TWurzelFeld = std::array<long double, MAX_NULLSTELLEN + 1>;

// Why a root search stopped; the number is the reason of its message.
enum class TNullstellenGrund : std::uint8_t {
  Keiner = 0,
  GradZuGross = 1,            // degree above 22
  VielfachheitZuGross = 2,    // a sixth coincident derivative
  KeineKonvergenz = 3,        // three exhausted start points, or a deflation out of range
  IdentischNull = 4,          // every coefficient is zero
  ArithmetikGemeldet = 5,     // a kernel message (range, zero argument, no convergence)
  ProbeFehlgeschlagen = 6,    // a root failed its check against the input polynomial
  ProduktFehlgeschlagen = 7,  // the roots with their multiplicities do not give back the input
  BereichUeberschritten = 8,  // a coefficient of magnitude MP_MAX: a capped number
};

// Bound on the backward error |p(r)| / sum |c[i]| |r|^i of every root, checked
// in the kernel's arithmetic on the input polynomial after polishing. Chosen
// from the kernel's precision: the iteration stops at |F|^2 <= 1e-64, so a
// simple root comes out near 1e-32 and is polished further; a pair or triple
// of roots closer than the multiplicity test can see converges linearly and
// stops at 1e-24..1e-29, and must still pass; 1e-30 would fail those. At 1e-20
// every root passed is as good as the extended value it is handed back in
// (whose own backward error is about 1e-19), while the roots that only satisfy
// the deflated polynomial (coefficients spread over many decades lose their
// small digits in the deflation) have 1e-4..1 and fail by many decades.
inline constexpr long double NULLSTELLEN_RUECKWAERTSFEHLER = 1e-20L;
// A root taken as m-fold (m > 1) is checked with the bound above as a root of
// the (m-1)-th derivative, where the iteration found it, and as a root of the
// polynomial itself with this one: the multiplicity test accepts |F|^2 < 1e-32.
inline constexpr long double NULLSTELLEN_RUECKWAERTSFEHLER_MEHRFACH = 1e-16L;

// Bound on the componentwise backward error of the whole factorisation: the
// roots with their multiplicities, multiplied out in the kernel's arithmetic,
// must give every coefficient c[k] / c[n] to within this much of the same
// coefficient of prod (s + |r|).
inline constexpr long double NULLSTELLEN_PRODUKTFEHLER = 1e-14L;

// Result of MP_NULLSTELLE. p(s) = Leitkoeffizient * prod (s - (Re[i] + j Im[i])), i = 1..Grad.
struct TNullstellenErgebnis {
  int Grad = 0;                     // degree of the input (MP_GRAD), may exceed 22 on refusal
  long double Leitkoeffizient = 0;  // c[Grad] of the input
  TWurzelFeld Re{};                 // real parts, roots at 1..Gefunden
  TWurzelFeld Im{};                 // imaginary parts
  bool OK = false;                  // true when all Grad roots were found
  int Gefunden = 0;                 // roots stored (Grad when OK)
  TNullstellenGrund Grund = TNullstellenGrund::Keiner;  // set when !OK
};

// One distinct root.
struct TNullstelle {
  long double Re = 0;
  long double Im = 0;
  std::uint8_t Vielfachheit = 0;  // 1..22
};

// Distinct roots: indices 1..Anzahl of the same layout as TWurzelFeld.
struct TNullstellenGruppen {
  int Anzahl = 0;    // count of distinct roots
  TWurzelFeld Re{};  // value of the first member
  TWurzelFeld Im{};
  std::array<std::uint8_t, MAX_NULLSTELLEN + 1> Vielfachheit{};  // 1..22 at 1..Anzahl
  bool OK = true;  // false when the root count handed in was outside 0..22

  // Distinct root d (1..Anzahl).
  TNullstelle Nullstelle(int d) const { return {Re[d], Im[d], Vielfachheit[d]}; }
};

// Value of the m-th derivative at z and its squared magnitude.
struct TAbleitungswert {
  TMPZahl Re, Im, Betrag2;
};

// F^(m)(X + jY) of c[0..n] by a complex Horner scheme.
TAbleitungswert AbleitungAuswerten(const TPolynom& c, int n, const TMPZahl& X, const TMPZahl& Y,
                                   int m);

// F^(m-1) and F^(m) (m >= 1) at X + jY in one Horner pass, unclamped inside
// the pass; identical to two calls of AbleitungAuswerten, to which it falls
// back when a number of the pass leaves the exponent range.
struct TAbleitungspaar {
  TAbleitungswert A, B;
};
TAbleitungspaar AbleitungenAuswerten(const TPolynom& c, int n, const TMPZahl& X, const TMPZahl& Y,
                                     int m);

// All roots of c. Shows its own failure message; restarts draw from `zufall`.
TNullstellenErgebnis MP_NULLSTELLE(const TPolynom& c, Zufall& zufall, Meldungen& meldungen);
// The same search with the derivatives evaluated by AbleitungAuswerten, two
// clamped passes per step; MP_NULLSTELLE is proven to give the identical
// result. For tests and benchmarks.
TNullstellenErgebnis MP_NULLSTELLE_REFERENZ(const TPolynom& c, Zufall& zufall,
                                            Meldungen& meldungen);
// The search with every iteration from the fixed start, also where MP_NULLSTELLE starts a
// rest of degree 1 to 4 at its root found in extended arithmetic. The roots agree
// to the kernel's accuracy, the failures and their reasons are the same. For tests and
// benchmarks.
TNullstellenErgebnis MP_NULLSTELLE_FESTER_START(const TPolynom& c, Zufall& zufall,
                                                Meldungen& meldungen);

// The message every caller shows after a failed search, before it gives up.
void MeldeNullstellenFehler(Meldungen& meldungen);

// The text of MP_NULLSTELLE's failure box for a reason.
std::string NullstellenGrundText(TNullstellenGrund grund);

// Groups roots 1..n: equal when identical or when the squared distance is below
// 1e-12 * min(1, max(|a|^2, |b|^2)); a group keeps its first member's value.
TNullstellenGruppen NullstellenZusammenfassen(const TWurzelFeld& Re, const TWurzelFeld& Im, int n);

}  // namespace korvane
