#include "core/kernel/astverfolgung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace korvane {

namespace {

constexpr int ABERTH_SCHRITTE = 100;
constexpr long double ABERTH_KONVERGENZ = 1e-16L;
constexpr long double RUECKWAERTSFEHLER = 1e-14L;

// P(z) and P'(z) of the monic c by Horner's scheme, with the sum of |c_k| |z|^k for the check.
struct THorner {
  TKomplex p, dp;
  long double betrag;
};
THorner Horner(const std::vector<long double>& c, const TKomplex& z) {
  const int d = static_cast<int>(c.size()) - 1;
  TKomplex p = c[d], dp = 0.0L;
  long double b = std::fabs(c[d]);
  const long double az = std::sqrt(z.real() * z.real() + z.imag() * z.imag());
  for (int k = d - 1; k >= 0; --k) {
    dp = dp * z + p;
    p = p * z + c[k];
    b = b * az + std::fabs(c[k]);
  }
  return {p, dp, b};
}

// Start values that coincide (two branches that met at the last step) would make the
// iteration divide by zero; they are spread a little around their common point.
void StartwerteSpreizen(std::vector<TKomplex>& z) {
  const int d = static_cast<int>(z.size());
  long double groesse = 0.0L;
  for (const TKomplex& w : z) groesse = std::max(groesse, std::abs(w));
  const long double nah = 1e-9L * std::max(groesse, 1e-30L);
  for (int i = 0; i < d; ++i)
    for (int j = i + 1; j < d; ++j)
      if (std::abs(z[i] - z[j]) <= nah) {
        const long double winkel = 2.399963229728653L * j;  // golden angle: no two alike
        z[j] += 1e3L * nah * TKomplex(std::cos(winkel), std::sin(winkel));
      }
}

}  // namespace

std::vector<long double> NormierteKoeffizienten(const TPolynom& p) {
  const int d = MP_GRAD(p);
  std::vector<long double> c(d + 1);
  for (int i = 0; i <= d; ++i) c[i] = MP_NACH_EXTENDED(p[i]);
  const long double f = c[d];
  for (long double& x : c) x /= f;
  c[d] = 1.0L;
  return c;
}

// 1/z without the library's careful complex division (which is slow for extended values); the
// arguments here are differences of distinct start values, far from overflow.
inline TKomplex Kehrwert(const TKomplex& z) {
  const long double n = z.real() * z.real() + z.imag() * z.imag();
  return {z.real() / n, -z.imag() / n};
}

inline long double Betrag2(const TKomplex& z) {
  return z.real() * z.real() + z.imag() * z.imag();
}

bool AberthWurzeln(const std::vector<long double>& c, std::vector<TKomplex>& z) {
  const int d = static_cast<int>(c.size()) - 1;
  if (d < 1) return z.empty();
  if (static_cast<int>(z.size()) != d) return false;
  StartwerteSpreizen(z);
  // A root whose correction has fallen below the bound is left alone (its neighbours still see
  // it); the iteration ends when all have.
  std::vector<bool> fertig(d, false);
  int offen = d;
  const long double grenze2 = ABERTH_KONVERGENZ * ABERTH_KONVERGENZ;
  for (int schritt = 0; schritt < ABERTH_SCHRITTE && offen > 0; ++schritt) {
    for (int i = 0; i < d; ++i) {
      if (fertig[i]) continue;
      const THorner h = Horner(c, z[i]);
      if (h.p == TKomplex(0.0L)) {
        fertig[i] = true;
        --offen;
        continue;
      }
      TKomplex summe = 0.0L;
      for (int j = 0; j < d; ++j)
        if (j != i) summe += Kehrwert(z[i] - z[j]);
      const TKomplex quotient = h.p * Kehrwert(h.dp);
      const TKomplex w = quotient * Kehrwert(1.0L - quotient * summe);
      if (!std::isfinite(w.real()) || !std::isfinite(w.imag())) return false;
      z[i] -= w;
      if (Betrag2(w) <= grenze2 * std::max(Betrag2(z[i]), 1e-600L)) {
        fertig[i] = true;
        --offen;
      }
    }
  }
  // A root that stalls in a cluster converges no further than its cluster allows; what counts
  // is that every value is a root of a polynomial within rounding of the given one.
  for (const TKomplex& w : z) {
    if (!std::isfinite(w.real()) || !std::isfinite(w.imag())) return false;
    const THorner h = Horner(c, w);
    if (Betrag2(h.p) > RUECKWAERTSFEHLER * RUECKWAERTSFEHLER * h.betrag * h.betrag) return false;
  }
  return true;
}

std::vector<int> KleinsteGesamtdistanz(const std::vector<TKomplex>& a,
                                       const std::vector<TKomplex>& b) {
  // The Hungarian method on the n x n distance matrix (potentials u, v; rows 1..n).
  const int n = static_cast<int>(a.size());
  const long double UNENDLICH = std::numeric_limits<long double>::infinity();
  auto kosten = [&](int i, int j) {
    const long double k = std::abs(a[i - 1] - b[j - 1]);
    return std::isfinite(k) ? k : std::numeric_limits<long double>::max() / (4.0L * (n + 1));
  };
  std::vector<long double> u(n + 1, 0.0L), v(n + 1, 0.0L);
  std::vector<int> p(n + 1, 0), weg(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    p[0] = i;
    int j0 = 0;
    std::vector<long double> minv(n + 1, UNENDLICH);
    std::vector<bool> benutzt(n + 1, false);
    do {
      benutzt[j0] = true;
      const int i0 = p[j0];
      long double delta = UNENDLICH;
      int j1 = 0;
      for (int j = 1; j <= n; ++j) {
        if (benutzt[j]) continue;
        const long double cur = kosten(i0, j) - u[i0] - v[j];
        if (cur < minv[j]) {
          minv[j] = cur;
          weg[j] = j0;
        }
        if (minv[j] < delta) {
          delta = minv[j];
          j1 = j;
        }
      }
      for (int j = 0; j <= n; ++j) {
        if (benutzt[j]) {
          u[p[j]] += delta;
          v[j] -= delta;
        } else {
          minv[j] -= delta;
        }
      }
      j0 = j1;
    } while (p[j0] != 0);
    do {
      const int j1 = weg[j0];
      p[j0] = p[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  std::vector<int> zuordnung(n, 0);
  for (int j = 1; j <= n; ++j) zuordnung[p[j] - 1] = j - 1;
  return zuordnung;
}

namespace {

// How far a step moved the branches, as a multiple of what is allowed: inside the picture (and
// a margin around it) the plain distance against `schrittweite`; far outside, where a branch
// runs off to infinity, the distance relative to its distance from the picture.
long double Bewegung(const TVerfolgung& v, const std::vector<TKomplex>& alt,
                     const std::vector<TKomplex>& neu) {
  long double m = 0.0L;
  for (std::size_t i = 0; i < alt.size(); ++i) {
    const long double d = std::abs(neu[i] - alt[i]);
    const long double ra = std::abs(alt[i] - v.mitte), rn = std::abs(neu[i] - v.mitte);
    const long double fern = 4.0L * v.radius;
    const long double mass =
        (ra <= fern || rn <= fern) ? d / v.schrittweite : d / (0.05L * std::max(ra, rn));
    m = std::max(m, mass);
  }
  return m;
}

}  // namespace

bool AesteVerfolgen(const TPolynomFamilie& familie, const TVollsuche& vollsuche,
                    const TVerfolgung& v, std::vector<TKomplex> aktuell, TAstverlauf& verlauf,
                    std::string& fehler) {
  const int grad = static_cast<int>(aktuell.size());
  if (verlauf.werte.empty() || verlauf.werte.back() != v.wert(v.t0)) {
    verlauf.werte.push_back(v.wert(v.t0));
    verlauf.punkte.push_back(aktuell);
  }
  std::vector<long double> pflicht = v.pflicht;
  std::sort(pflicht.begin(), pflicht.end());

  const long double spanne = v.t1 - v.t0;
  long double t = v.t0;
  long double h = spanne / 64.0L;
  const long double hMin = 1e-13L * std::max(std::fabs(v.t0), std::fabs(v.t1)) + 1e-300L;
  std::vector<TKomplex> vorher;  // the step before, for the linear prediction
  long double tVorher = t;
  TPolynom p;
  for (int schritt = 0; t < v.t1 && schritt < v.maxSchritte; ++schritt) {
    long double ziel = std::min(t + h, v.t1);
    bool aufPflicht = false;
    for (long double q : pflicht)
      if (q > t + hMin && q <= ziel + hMin) {
        ziel = q;
        aufPflicht = true;
        break;
      }

    std::vector<TKomplex> vorhersage = aktuell;
    if (!vorher.empty() && t > tVorher) {
      const long double f = (ziel - t) / (t - tVorher);
      for (int i = 0; i < grad; ++i) vorhersage[i] += (aktuell[i] - vorher[i]) * f;
    }

    const long double w = v.wert(ziel);
    if (!familie(w, p)) {
      fehler = "DAS POLYNOM IST BEI DIESEM PARAMETERWERT NICHT BILDBAR";
      return false;
    }
    if (MP_GRAD(p) != grad) {
      fehler = "DER GRAD DES CHARAKTERISTISCHEN POLYNOMS ÄNDERT SICH IM BEREICH";
      return false;
    }
    std::vector<TKomplex> neu = vorhersage;
    if (!AberthWurzeln(NormierteKoeffizienten(p), neu)) {
      if (!vollsuche(p, neu) || static_cast<int>(neu.size()) != grad) {
        fehler.clear();
        return false;
      }
    }
    const std::vector<int> zuordnung = KleinsteGesamtdistanz(vorhersage, neu);
    std::vector<TKomplex> geordnet(grad);
    for (int i = 0; i < grad; ++i) geordnet[i] = neu[zuordnung[i]];

    const long double bewegung = Bewegung(v, aktuell, geordnet);
    if (bewegung > 1.0L && ziel - t > hMin) {
      h = (ziel - t) / 2.0L;
      continue;
    }
    vorher = aktuell;
    tVorher = t;
    t = ziel;
    aktuell = geordnet;
    verlauf.werte.push_back(w);
    verlauf.punkte.push_back(aktuell);
    // Through a special point the direction of a branch changes at once (two branches meet and
    // part at right angles): no prediction across it.
    if (aufPflicht) vorher.clear();
    if (bewegung < 0.3L) h = std::min(2.0L * (t - tVorher), spanne / 16.0L);
    if (v.fertig && v.fertig(w, aktuell)) break;
  }
  return true;
}

}  // namespace korvane
