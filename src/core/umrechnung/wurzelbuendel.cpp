/*
 * Turns the roots the root finder found into distinct roots with multiplicities. Each root that is
 * still free collects the free roots within BUENDEL_WEITE of it and tries clusters from the
 * largest down to two members. It takes the first cluster whose mean passes IstMehrfacheWurzel,
 * and a non-real cluster also claims the conjugate partner of each member. If partners are
 * missing, the degrees do not add up to n or there are too many entries, only exactly equal roots
 * of the upper half plane are merged.
 */
#include "core/umrechnung/wurzelbuendel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane {

namespace {

using Komplex = std::complex<long double>;

// Members of a cluster lie within this fraction of their magnitude of each other: a fivefold
// root from coefficients rounded to 1E-16 spreads over about 1E-3.
constexpr long double BUENDEL_WEITE = 1e-2L;

// One distinct root c with its multiplicity m.
struct Buendel {
  Komplex c;
  int m;
};

}  // namespace

bool IstMehrfacheWurzel(const TKoeffPolynom& p, const TKoeffPolynom& schranke, Komplex c, int m) {
  // The degree is the highest index where p or its bound is nonzero, and no root can have a
  // multiplicity above it.
  int grad = 0;
  for (int i = KOEFF_MAX; i > 0 && grad == 0; --i)
    if (p[i] != 0 || schranke[i] != 0) grad = i;
  if (m > grad) return false;
  // Taylor coefficients at c by repeated division by (s - c), the bound's alike at |c|.
  std::array<Komplex, KOEFF_MAX + 1> q{};
  std::array<long double, KOEFF_MAX + 1> b{};
  for (int i = 0; i <= grad; ++i) {
    q[i] = p[i];
    // Each coefficient's bound is at least its own magnitude.
    b[i] = std::max(std::fabs(p[i]), schranke[i]);
  }
  const long double betrag = std::abs(c);
  for (int j = 0; j < m; ++j) {
    Komplex wert = 0;
    long double grenze = 0;
    // One Horner pass leaves the value at c in q[0] and the quotient's coefficients in q[1..]. The
    // bound runs the same recursion with |c| and the magnitudes, which bounds the rounding of that
    // value.
    for (int i = grad - j; i >= 0; --i) {
      wert = wert * c + q[i];
      grenze = grenze * betrag + b[i];
      q[i] = wert;
      b[i] = grenze;
    }
    // Pass j tests the j-th Taylor coefficient. The negated comparison also refuses a NaN.
    if (!(std::abs(q[0]) <= AUSLOESCHUNG * b[0])) return false;
    // Dropping the remainder leaves the quotient, which the next pass divides again.
    for (int i = 0; i < grad - j; ++i) {
      q[i] = q[i + 1];
      b[i] = b[i + 1];
    }
  }
  return true;
}

TWurzeltabelle WurzelnBuendeln(const TWurzelFeld& Re, const TWurzelFeld& Im, int n,
                               const TKoeffPolynom& p, const TKoeffPolynom& schranke) {
  n = std::clamp(n, 0, MAX_NULLSTELLEN);
  std::vector<Komplex> r(n + 1);
  for (int i = 1; i <= n; ++i) r[i] = {Re[i], Im[i]};
  std::vector<bool> frei(n + 1, true);
  std::vector<Buendel> buendel;
  bool stimmig = true;

  // Takes the free root nearest to conj(u) from the other half plane: u's partner.
  const auto partnerNehmen = [&](Komplex u) {
    int best = 0;
    long double abstand = std::numeric_limits<long double>::infinity();
    for (int j = 1; j <= n; ++j)
      if (frei[j] && r[j].imag() * u.imag() < 0 && std::abs(r[j] - std::conj(u)) < abstand) {
        best = j;
        abstand = std::abs(r[j] - std::conj(u));
      }
    if (best == 0)
      stimmig = false;
    else
      frei[best] = false;
  };
  const auto oben = [](Komplex c) { return c.imag() < 0 ? std::conj(c) : c; };

  for (int i = 1; i <= n; ++i) {
    if (!frei[i]) continue;
    std::vector<int> nachbarn;
    for (int j = 1; j <= n; ++j)
      if (j != i && frei[j] &&
          std::abs(r[j] - r[i]) <= BUENDEL_WEITE * std::max(std::abs(r[i]), std::abs(r[j])))
        nachbarn.push_back(j);
    std::sort(nachbarn.begin(), nachbarn.end(),
              [&](int a, int b) { return std::abs(r[a] - r[i]) < std::abs(r[b] - r[i]); });
    bool gebuendelt = false;
    // Clusters are tried from the largest down. With three neighbours k runs 4, 3, 2, and the
    // first accepted k wins, so a triple root is not taken as a double root plus a simple one.
    for (int k = static_cast<int>(nachbarn.size()) + 1; k >= 2 && !gebuendelt; --k) {
      std::vector<int> glieder{i};
      glieder.insert(glieder.end(), nachbarn.begin(), nachbarn.begin() + (k - 1));
      int anzahlOben = 0, anzahlUnten = 0;
      Komplex c = 0;
      for (int g : glieder) {
        c += r[g];
        anzahlOben += r[g].imag() > 0;
        anzahlUnten += r[g].imag() < 0;
      }
      c /= static_cast<long double>(k);
      // Equal counts above and below, for example one member at 1 + j·1E-4 and one at 1 - j·1E-4,
      // make a real cluster whose mean keeps only its real part.
      const bool reell = anzahlOben == anzahlUnten;
      // Both half planes but not in pairs: no cluster a real polynomial can have.
      if (!reell && anzahlOben > 0 && anzahlUnten > 0) continue;
      if (reell) c = c.real();
      if (!IstMehrfacheWurzel(p, schranke, c, k)) continue;
      for (int g : glieder) frei[g] = false;
      if (!reell)
        for (int g : glieder) partnerNehmen(r[g]);
      // A non-real cluster is stored by its upper-half-plane member.
      buendel.push_back({reell ? c : oben(c), k});
      gebuendelt = true;
    }
    if (gebuendelt) continue;
    // A root that joins no cluster is a simple root, and a non-real one takes its partner with it.
    frei[i] = false;
    if (r[i].imag() != 0) partnerNehmen(r[i]);
    buendel.push_back({oben(r[i]), 1});
  }

  int grad = 0;
  for (const Buendel& b : buendel) grad += b.m * (b.c.imag() == 0 ? 1 : 2);
  // A pair counts twice in grad, so the table is only consistent if grad equals the number of
  // roots found.
  if (!stimmig || grad != n || static_cast<int>(buendel.size()) > BF_WURZELN) {
    // Should the clusters not add up, only identical values are merged.
    buendel.clear();
    for (int i = 1; i <= n; ++i) {
      // Roots in the lower half plane are skipped, so each pair is listed once by its upper
      // member.
      if (r[i].imag() < 0) continue;
      const auto gleich = std::find_if(buendel.begin(), buendel.end(),
                                       [&](const Buendel& b) { return b.c == r[i]; });
      if (gleich != buendel.end())
        ++gleich->m;
      else
        buendel.push_back({r[i], 1});
    }
  }
  TWurzeltabelle w;
  int k = 0;
  for (const Buendel& b : buendel) {
    // Any cluster past BF_WURZELN is dropped.
    if (++k > BF_WURZELN) break;
    w.Re[k] = b.c.real();
    w.Im[k] = b.c.imag();
    w.Vielfachheit[k] = static_cast<std::uint8_t>(b.m);
  }
  return w;
}

}  // namespace korvane
