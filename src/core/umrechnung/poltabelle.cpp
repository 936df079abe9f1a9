#include "core/umrechnung/poltabelle.h"

#include <algorithm>
#include <cmath>

#include "core/umrechnung/wurzelbuendel.h"

namespace korvane {

namespace {

using Komplex = std::complex<long double>;

// Two entered poles are one pole when they differ by no more than the rounding of their entry
// (a pole split off a quadratic row carries the rounding of its square root and quotients).
constexpr long double POL_GLEICH = 1e-15L;

bool GleicherPol(const TPolEintrag& e, Komplex p) {
  if (e.Re == p.real() && e.Im == p.imag()) return true;
  const long double massstab = std::max(std::hypot(e.Re, e.Im), std::abs(p));
  return std::hypot(e.Re - p.real(), e.Im - p.imag()) <= POL_GLEICH * massstab;
}

long double Binomial(int n, int k) {
  long double b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}

// The pole factor (s - p) or (s - p)(s - conj p) and its bound (the same with magnitudes).
TKoeffPolynom Faktor(const TPolEintrag& e) {
  return e.Im == 0 ? Linearfaktor(e.Re) : Quadratfaktor(e.Re, e.Im);
}
TKoeffPolynom Faktorbetrag(const TPolEintrag& e) {
  TKoeffPolynom f = Faktor(e);
  for (long double& x : f) x = std::fabs(x);
  return f;
}

// Numerator of R/(s - p)^n (+ the conjugate term for a pair) over (s - p)^n, or over
// ((s - p)(s - conj p))^n: for a pair 2·Re[R·(s - conj p)^n]. `betrag` gets its bound.
TKoeffPolynom Zeilenzaehler(const TPolEintrag& e, int n, TKoeffPolynom& betrag) {
  TKoeffPolynom z = NullPolynom;
  betrag = NullPolynom;
  const Komplex R = e.R[n];
  if (e.Im == 0) {
    z[0] = R.real();
    betrag[0] = std::fabs(R.real());
    return z;
  }
  const Komplex q(-e.Re, e.Im);
  Komplex qPotenz = 1;  // q^(n-k), built from k = n down
  long double bPotenz = 1;
  for (int k = n; k >= 0; --k) {
    z[k] = 2 * (R * Binomial(n, k) * qPotenz).real();
    betrag[k] = 2 * std::abs(R) * Binomial(n, k) * bPotenz;
    qPotenz *= q;
    bPotenz *= std::abs(q);
  }
  return z;
}

}  // namespace

void PolHinzufuegen(TPoltabelle& t, Komplex p, int n, Komplex R) {
  if (p.imag() < 0) {
    p = std::conj(p);
    R = std::conj(R);
  }
  if (p.imag() == 0) R.imag(0);
  TPolEintrag* ziel = nullptr;
  for (TPolEintrag& e : t.Pole)
    if ((e.Im == 0) == (p.imag() == 0) && GleicherPol(e, p)) {
      ziel = &e;
      break;
    }
  if (!ziel) {
    t.Pole.push_back({});
    ziel = &t.Pole.back();
    ziel->Re = p.real();
    ziel->Im = p.imag();
  }
  ziel->R[n] += R;
  ziel->Betrag[n] += std::abs(R);
}

void PoltabelleBereinigen(TPoltabelle& t) {
  std::vector<TPolEintrag> bleiben;
  for (TPolEintrag e : t.Pole) {
    e.Vielfachheit = 0;
    for (int n = 1; n <= POL_MAXPOTENZ; ++n) {
      long double re = e.R[n].real(), im = e.R[n].imag();
      if (std::fabs(re) <= AUSLOESCHUNG * e.Betrag[n]) re = 0;
      if (std::fabs(im) <= AUSLOESCHUNG * e.Betrag[n]) im = 0;
      e.R[n] = {re, im};
      if (re != 0 || im != 0) e.Vielfachheit = n;
    }
    if (e.Vielfachheit > 0) bleiben.push_back(e);
  }
  t.Pole = bleiben;
}

int PoltabelleGrad(const TPoltabelle& t) {
  int n = 0;
  for (const TPolEintrag& e : t.Pole) n += e.Vielfachheit * (e.Im == 0 ? 1 : 2);
  return n;
}

void BildfunktionAusPolen(const TPoltabelle& t, TBildfunktion& f, Zufall& zufall, Meldungen& m) {
  // Sum form: N = product of the pole factors, Z = sum of every term over N; alongside, the same
  // sums of magnitudes bound the rounding of each coefficient of Z.
  TKoeffPolynom N = Konstante(1), Nb = Konstante(1);
  for (const TPolEintrag& e : t.Pole) {
    N = PolyProdukt(N, PolyPotenz(Faktor(e), e.Vielfachheit));
    Nb = PolyProdukt(Nb, PolyPotenz(Faktorbetrag(e), e.Vielfachheit));
  }
  TKoeffPolynom Z = NullPolynom, Zb = NullPolynom;
  for (std::size_t k = 0; k < t.Pole.size(); ++k) {
    const TPolEintrag& e = t.Pole[k];
    TKoeffPolynom rest = Konstante(1), restb = Konstante(1);
    for (std::size_t j = 0; j < t.Pole.size(); ++j) {
      if (j == k) continue;
      rest = PolyProdukt(rest, PolyPotenz(Faktor(t.Pole[j]), t.Pole[j].Vielfachheit));
      restb = PolyProdukt(restb, PolyPotenz(Faktorbetrag(t.Pole[j]), t.Pole[j].Vielfachheit));
    }
    for (int n = 1; n <= e.Vielfachheit; ++n) {
      if (e.R[n] == Komplex(0)) continue;
      TKoeffPolynom zb;
      const TKoeffPolynom z = Zeilenzaehler(e, n, zb);
      const int d = e.Vielfachheit - n;
      Z = PolySumme(Z, PolyProdukt(PolyProdukt(z, PolyPotenz(Faktor(e), d)), rest));
      Zb = PolySumme(Zb, PolyProdukt(PolyProdukt(zb, PolyPotenz(Faktorbetrag(e), d)), restb));
    }
  }
  // A coefficient that cancelled down to its rounding is zero: left standing, a leading one
  // would add a zero far out at 1E+18, a constant one a zero next to s = 0.
  for (int i = 0; i <= KOEFF_MAX; ++i)
    if (std::fabs(Z[i]) <= AUSLOESCHUNG * Zb[i]) Z[i] = 0;

  f.Zaehler = Z;
  f.Nenner = N;
  f.Nullstellen = {};
  f.Polstellen = {};
  f.NullListe = {};
  f.Pbz = {};
  f.ProduktOK = false;
  f.GradZ = f.GradN = 0;
  f.Qz = 1;
  f.Qn = 1;

  if (PolyGrad(Z) > 0) {
    const TNullstellenErgebnis ez = MP_NULLSTELLE(AlsMPPolynom(Z), zufall, m);
    if (!ez.OK) {
      MeldeNullstellenFehler(m);
      return;
    }
    f.Qz = ez.Leitkoeffizient;
    f.Nullstellen = WurzelnBuendeln(ez.Re, ez.Im, ez.Gefunden, Z, Zb);
  } else {
    f.Qz = Z[0];
  }
  int k = 0;
  for (const TPolEintrag& e : t.Pole) {
    ++k;
    f.Polstellen.Re[k] = e.Re;
    f.Polstellen.Im[k] = e.Im;
    f.Polstellen.Vielfachheit[k] = static_cast<std::uint8_t>(e.Vielfachheit);
  }
  ProduktformOrdnen(f.Nullstellen);
  ProduktformOrdnen(f.Polstellen);
  f.GradZ = f.Nullstellen.Grad();
  f.GradN = f.Polstellen.Grad();

  // The partial fractions in the order of the product form, each pair as its two members.
  for (int i = 1; i <= BF_WURZELN; ++i) {
    if (f.Polstellen.Vielfachheit[i] == 0) continue;
    const Komplex p(f.Polstellen.Re[i], f.Polstellen.Im[i]);
    const auto e = std::find_if(t.Pole.begin(), t.Pole.end(), [&](const TPolEintrag& x) {
      return x.Re == p.real() && x.Im == p.imag();
    });
    for (int glied = 0; glied < (p.imag() == 0 ? 1 : 2); ++glied) {
      const int d = ++f.Pbz.d;
      f.Pbz.Re(d) = p.real();
      f.Pbz.Im(d) = glied == 0 ? p.imag() : -p.imag();
      f.Pbz.Vielfachheit(d) = e->Vielfachheit;
      for (int n = 1; n <= e->Vielfachheit; ++n) {
        f.Pbz.KoeffRe(d, n) = e->R[n].real();
        f.Pbz.KoeffIm(d, n) = glied == 0 ? e->R[n].imag() : -e->R[n].imag() + 0.0L;
      }
    }
  }
  f.NullListe = {};
  for (int i = 1; i <= BF_WURZELN; ++i)
    for (int v = 0; v < f.Nullstellen.Vielfachheit[i]; ++v)
      for (int glied = 0; glied < (f.Nullstellen.Im[i] == 0 ? 1 : 2); ++glied) {
        ++f.NullListe.n;
        f.NullListe.Re(f.NullListe.n) = f.Nullstellen.Re[i];
        f.NullListe.Im(f.NullListe.n) = glied == 0 ? f.Nullstellen.Im[i] : -f.Nullstellen.Im[i];
      }
  f.ProduktOK = true;
}

}  // namespace korvane
