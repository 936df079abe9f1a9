#include "core/kernel/kennwerte.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace korvane {

namespace {

bool IstKonstante(const TZeitterm& z) {
  return z.alpha == 0.0L && z.beta == 0.0L && z.N == 0;
}

// t^n/n! without overflow for the small n of a decomposition.
long double Potenz(long double t, int n) {
  long double f = 1.0L;
  for (int j = 1; j <= n; ++j) f *= t / static_cast<long double>(j);
  return f;
}

// The first t in [a, b] where f changes sign (f(a) and f(b) of opposite signs), by bisection.
long double Verfeinern(const std::function<long double(long double)>& f, long double a,
                       long double b) {
  const bool aPositiv = f(a) > 0.0L;
  for (int i = 0; i < 200; ++i) {
    const long double m = 0.5L * (a + b);
    if (m <= a || m >= b || b - a <= 0.1L * KENNWERT_GENAUIGKEIT * b) break;
    const long double fm = f(m);
    if (fm == 0.0L) return m;
    if ((fm > 0.0L) == aPositiv)
      a = m;
    else
      b = m;
  }
  return 0.5L * (a + b);
}

// Summed envelopes of the decaying terms at t: a bound for |y(t) − y∞|.
long double Huelle(const TZeitfunktion& y, long double t) {
  long double s = 0.0L;
  for (int j = 1; j <= y.anzahl; ++j) {
    const TZeitterm& z = y.term(j);
    if (IstKonstante(z)) continue;
    s += z.K * Potenz(t, z.N) * std::exp(z.alpha * t);
  }
  return s;
}

}  // namespace

long double ZeitfunktionWert(const TZeitfunktion& y, long double t) {
  long double s = 0.0L;
  for (int j = 1; j <= y.anzahl; ++j) s += y.term(j).Wert(t);
  return s;
}

long double ZeitfunktionAbleitung(const TZeitfunktion& y, long double t) {
  long double s = 0.0L;
  for (int j = 1; j <= y.anzahl; ++j) {
    const TZeitterm& z = y.term(j);
    const long double schwingung = std::sin(z.beta * t + z.phi) + static_cast<long double>(z.sigma);
    const long double tn = Potenz(t, z.N);
    const long double tn1 = z.N > 0 ? Potenz(t, z.N - 1) : 0.0L;
    s += z.K * std::exp(z.alpha * t) *
         ((tn1 + z.alpha * tn) * schwingung + tn * z.beta * std::cos(z.beta * t + z.phi));
  }
  return s;
}

TSprungKennwerte SprungKennwerte(const TZeitfunktion& y, long double endwert) {
  TSprungKennwerte k;
  k.endwert = endwert;
  if (endwert == 0.0L || !std::isfinite(endwert)) {
    k.grund = "Der Endwert ist 0: es gibt keine auf ihn bezogenen Kennwerte.";
    return k;
  }
  long double schnellster = 0.0L, langsamster = INFINITY;
  for (int j = 1; j <= y.anzahl; ++j) {
    const TZeitterm& z = y.term(j);
    if (IstKonstante(z) || z.K == 0.0L) continue;
    if (!(z.alpha < 0.0L)) {
      k.grund = "Die Sprungantwort klingt nicht ab.";
      return k;
    }
    schnellster = std::max(schnellster, std::hypot(z.alpha, z.beta));
    langsamster = std::min(langsamster, -z.alpha);
  }
  auto r = [&](long double t) { return ZeitfunktionWert(y, t) / endwert; };
  auto dr = [&](long double t) { return ZeitfunktionAbleitung(y, t) / endwert; };

  // End of the scan: the envelopes have fallen below a thousandth of the band.
  long double ende = schnellster > 0.0L ? 1.0L / langsamster : 1.0L;
  const long double schranke = 1e-3L * EINSCHWINGBAND * std::fabs(endwert);
  for (int i = 0; i < 200 && Huelle(y, ende) > schranke; ++i) ende *= 2.0L;
  long double schritt = schnellster > 0.0L ? 1.0L / (20.0L * schnellster) : ende / 100.0L;
  if (ende / schritt > KENNWERT_MAX_PUNKTE) schritt = ende / KENNWERT_MAX_PUNKTE;
  const int n = static_cast<int>(std::ceil(ende / schritt));

  std::vector<long double> t(n + 1), w(n + 1), d(n + 1);
  for (int i = 0; i <= n; ++i) {
    t[i] = ende * i / n;
    w[i] = r(t[i]);
    d[i] = dr(t[i]);
  }

  auto ersteUeber = [&](long double stufe) {
    if (w[0] >= stufe) return 0.0L;
    for (int i = 1; i <= n; ++i)
      if (w[i] >= stufe)
        return Verfeinern([&](long double x) { return r(x) - stufe; }, t[i - 1], t[i]);
    return ende;
  };
  k.t10 = ersteUeber(0.1L);
  k.t90 = ersteUeber(0.9L);
  k.anstiegszeit = k.t90 - k.t10;

  // Extrema: sign changes of the derivative; the start is a candidate as well.
  long double hoch = w[0], hochT = 0.0L, tief = w[0], tiefT = 0.0L;
  for (int i = 1; i <= n; ++i) {
    long double te;
    if (d[i] == 0.0L)
      te = t[i];  // an extremum right on a scan point
    else if (d[i - 1] != 0.0L && (d[i - 1] > 0.0L) != (d[i] > 0.0L))
      te = Verfeinern(dr, t[i - 1], t[i]);
    else
      continue;
    const long double we = r(te);
    if (we > hoch) {
      hoch = we;
      hochT = te;
    }
    if (we < tief) {
      tief = we;
      tiefT = te;
    }
  }
  if (hoch > 1.0L) {
    k.ueberschwingen = true;
    k.spitzenzeit = hochT;
    k.spitzenwert = hoch * endwert;
    k.ueberschwingenProzent = 100.0L * (hoch - 1.0L);
  }
  // Below this the dip is rounding of a response that starts at 0.
  if (tief < -1e-12L) {
    k.unterschwingen = true;
    k.unterschwingzeit = tiefT;
    k.unterschwingwert = tief * endwert;
    k.unterschwingenProzent = -100.0L * tief;
  }

  auto ausserhalb = [&](long double x) { return std::fabs(r(x) - 1.0L) - EINSCHWINGBAND; };
  k.einschwingzeit = 0.0L;
  for (int i = n; i >= 1; --i) {
    if (std::fabs(w[i - 1] - 1.0L) > EINSCHWINGBAND) {
      k.einschwingzeit = Verfeinern(ausserhalb, t[i - 1], t[i]);
      break;
    }
  }
  k.gueltig = true;
  return k;
}

}  // namespace korvane
