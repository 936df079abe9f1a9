// Partial fractions and time functions with multiple poles, drawn at random: every conversion
// that succeeds must show each pole with its multiplicity and every coefficient or summand as
// the table was built from (normwise 1E-12), never a cluster of simple poles with huge residues.
// The reference of a case is the set of poles and coefficients the generator chose; the rows
// handed to the conversion are formed from it (split into parts, type 3 quadratics, negative
// beta) so that the conversion has to find that set again.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/pbzumrechnung.h"
#include "core/umrechnung/zeitumrechnung.h"
#include "umrechnung_hilfen.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// One pole of the reference (Im >= 0) with its coefficients per power 1..5.
struct Sollpol {
  Komplex p;
  std::array<Komplex, 6> R{};
  int Vielfachheit() const {
    for (int n = 5; n >= 1; --n)
      if (R[n] != Komplex(0)) return n;
    return 0;
  }
};

class Erzeuger {
 public:
  explicit Erzeuger(unsigned saat) : rng_(saat) {}
  int Ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // A decimal with `stellen` places in [a, b], never 0.
  long double Dezimal(long double a, long double b, int stellen) {
    const long double skala = std::pow(10.0L, stellen);
    long double x = 0;
    while (x == 0) x = Ganz(int(a * skala), int(b * skala)) / skala;
    return x;
  }
  // A pole not yet used (nor its conjugate).
  Komplex NeuerPol(const std::vector<Sollpol>& pole, int art) {
    for (;;) {
      Komplex p =
          art == 0 ? Komplex(0) : Komplex(Dezimal(-5, 5, 2), art == 2 ? Dezimal(0.1L, 5, 2) : 0);
      bool neu = true;
      for (const Sollpol& q : pole) neu = neu && q.p != p;
      if (neu) return p;
    }
  }

 private:
  std::mt19937 rng_;
};

// Pole list of the product form, each entry once (pairs with IM > 0).
void MultiplizitaetenPruefen(const TBildfunktion& f, const std::vector<Sollpol>& soll) {
  int eintraege = 0;
  for (int i = 1; i <= BF_WURZELN; ++i) eintraege += f.Polstellen.Vielfachheit[i] > 0;
  int erwartet = 0;
  for (const Sollpol& s : soll) erwartet += s.Vielfachheit() > 0;
  EXPECT_EQ(eintraege, erwartet);
  for (const Sollpol& s : soll) {
    if (s.Vielfachheit() == 0) continue;
    int gefunden = 0;
    for (int i = 1; i <= BF_WURZELN; ++i)
      if (f.Polstellen.Vielfachheit[i] > 0 &&
          std::abs(Komplex(f.Polstellen.Re[i], f.Polstellen.Im[i]) - s.p) <=
              1e-14L * std::max(1.0L, std::abs(s.p))) {
        ++gefunden;
        EXPECT_EQ(f.Polstellen.Vielfachheit[i], s.Vielfachheit())
            << "pole " << (double)s.p.real() << " + j" << (double)s.p.imag();
      }
    EXPECT_EQ(gefunden, 1) << "pole " << (double)s.p.real() << " + j" << (double)s.p.imag();
  }
}

const Sollpol* Suche(const std::vector<Sollpol>& soll, Komplex p) {
  for (const Sollpol& s : soll)
    if (std::abs(s.p - p) <= 1e-14L * std::max(1.0L, std::abs(p))) return &s;
  return nullptr;
}

// The residues of the result against the reference, both members of every pair.
long double ResiduenFehler(const TPartialbruchzerlegung& pbz, const std::vector<Sollpol>& soll) {
  long double fehler = 0, norm = 0;
  for (const Sollpol& s : soll)
    for (int n = 1; n <= 5; ++n) norm += std::norm(s.R[n]) * (s.p.imag() > 0 ? 2 : 1);
  for (int k = 1; k <= pbz.d; ++k) {
    const bool unten = pbz.Im(k) < 0;
    const Sollpol* s = Suche(soll, unten ? std::conj(pbz.Pol(k)) : pbz.Pol(k));
    if (!s) return INFINITY;
    for (int n = 1; n <= pbz.Vielfachheit(k); ++n)
      fehler += std::norm(pbz.Koeff(k, n) - (unten ? std::conj(s->R[n]) : s->R[n]));
  }
  return std::sqrt(fehler / norm);
}

// ---- partial fractions ----------------------------------------------------------------------

struct PbzFall {
  TPbzTabelle t;
  std::vector<Sollpol> soll;
};

PbzFall PbzZiehen(Erzeuger& e) {
  PbzFall fall;
  std::vector<std::pair<int, std::array<long double, 6>>> zeilen;
  int grad = 0;
  const int anzahl = e.Ganz(1, 4);
  for (int k = 0; k < anzahl; ++k) {
    const int art = e.Chance(0.1) ? 0 : e.Chance(0.5) ? 1 : 2;  // at 0, real, pair
    const int breite = art == 2 ? 2 : 1;
    if (grad + breite > 20) break;
    const int m = e.Ganz(1, std::min(5, (20 - grad) / breite));
    grad += m * breite;
    Sollpol s{e.NeuerPol(fall.soll, art == 0 && !fall.soll.empty() ? 1 : art), {}};
    for (int n = 1; n <= m; ++n)
      if (n == m || e.Chance(0.7))
        s.R[n] = art == 2 ? Komplex(e.Dezimal(-10, 10, 3), e.Dezimal(-10, 10, 3))
                          : Komplex(e.Dezimal(-10, 10, 3), 0);
    fall.soll.push_back(s);
  }
  for (Sollpol& s : fall.soll) {
    const long double a = s.p.real(), b = s.p.imag();
    int n1 = 1;
    if (s.p.imag() == 0 && s.R[2] != Komplex(0) && e.Chance(0.3)) {
      // Powers 1 and 2 as one quadratic (b1·s + b0)/(a2·(s - a)²).
      const long double a2 = e.Dezimal(0.2L, 4, 1), K1 = s.R[1].real(), K2 = s.R[2].real();
      zeilen.push_back({3, {0, K1 * a2, (K2 - K1 * a) * a2, a2, -2 * a * a2, a * a * a2}});
      n1 = 3;
    } else if (s.p.imag() > 0 && s.R[1] != Komplex(0) && e.Chance(0.4)) {
      // Power 1 of a pair as a quadratic: (2·Kr·(s - a) - 2·Ki·b)/((s - a)² + b²), times a2.
      const long double a2 = e.Dezimal(0.2L, 4, 1), Kr = s.R[1].real(), Ki = s.R[1].imag();
      zeilen.push_back({3,
                        {0, 2 * Kr * a2, (-2 * Kr * a - 2 * Ki * b) * a2, a2, -2 * a * a2,
                         (a * a + b * b) * a2}});
      n1 = 2;
    }
    for (int n = n1; n <= 5; ++n) {
      if (s.R[n] == Komplex(0)) continue;
      // The coefficient in one to three rows whose parts add up to it.
      Komplex rest = s.R[n];
      const int teile = e.Ganz(1, 3);
      for (int i = 1; i <= teile; ++i) {
        Komplex teil = rest;
        if (i < teile) {
          teil = Komplex(e.Dezimal(-5, 5, 2), s.p.imag() > 0 ? e.Dezimal(-5, 5, 2) : 0);
          rest -= teil;
        }
        if (teil == Komplex(0)) continue;
        if (s.p.imag() == 0)
          zeilen.push_back({1, {0, teil.real(), a, (long double)n}});
        else if (e.Chance(0.3))  // the same fraction entered with the negative beta
          zeilen.push_back({2, {0, teil.real(), -teil.imag(), a, -b, (long double)n}});
        else
          zeilen.push_back({2, {0, teil.real(), teil.imag(), a, b, (long double)n}});
      }
    }
  }
  int belegt = 0;
  for (const auto& z : zeilen) belegt += z.first == 3 ? 2 : 1;
  if (belegt > PBZ_ZEILEN) return PbzZiehen(e);
  std::shuffle(zeilen.begin(), zeilen.end(), std::mt19937(e.Ganz(0, 1 << 30)));
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    fall.t.Typ[r + 1] = zeilen[r].first;
    fall.t.Wert[r + 1] = zeilen[r].second;
  }
  return fall;
}

// ---- time functions -------------------------------------------------------------------------

struct ZeitFall {
  TZeitTabelle t;
  std::vector<Sollpol> soll;
  // Complex amplitude per pole and power: K·t^N·e^(at)·sin(bt + phi) is K·e^(j·phi) at the pair,
  // K at a real pole.
  std::vector<std::array<Komplex, 6>> amplitude;
};

Komplex Einheit(long double grad) {
  return std::polar(1.0L, grad * std::numbers::pi_v<long double> / 180);
}

ZeitFall ZeitZiehen(Erzeuger& e) {
  ZeitFall fall;
  std::vector<TZeitzeile> zeilen;
  int grad = 0;
  const long double winkel[] = {0, 90, 180, 270, 45, 30, -313.01L, 123.999L};
  const int anzahl = e.Ganz(1, 4);
  for (int k = 0; k < anzahl; ++k) {
    const int art = e.Chance(0.15) ? 0 : e.Chance(0.4) ? 1 : 2;
    const int breite = art == 2 ? 2 : 1;
    if (grad + breite > 20) break;
    const int m = e.Ganz(1, std::min(5, (20 - grad) / breite));
    bool belegt0 = false;
    for (const Sollpol& q : fall.soll) belegt0 = belegt0 || q.p == Komplex(0);
    const int a = art == 0 && belegt0 ? 1 : art;
    grad += m * breite;
    Sollpol s{e.NeuerPol(fall.soll, a), {}};
    std::array<Komplex, 6> amp{};
    for (int n = 1; n <= m; ++n) {
      if (n < m && !e.Chance(0.6)) continue;
      const int N = n - 1;
      const int teile = e.Ganz(1, 3);
      for (int i = 0; i < teile; ++i) {
        const long double K = e.Dezimal(-9, 9, 3);
        TZeitzeile z{K, N, s.p.real(), 0, 90, 0};
        if (a == 2) {
          const long double phi = winkel[e.Ganz(0, 7)];
          z.Typ = 1;
          z.Phi = phi;
          z.Beta = s.p.imag();
          Komplex beitrag = K * Einheit(phi);
          if (e.Chance(0.3)) {  // K·sin(-b·t + phi) = -K·sin(b·t - phi)
            z.Beta = -z.Beta;
            beitrag = -K * Einheit(-phi);
          }
          amp[n] += beitrag;
        } else if (a == 0) {
          z.Typ = N == 0 && e.Chance(0.5) ? 4 : 3;
          amp[n] += K;
        } else if (e.Chance(0.3)) {  // beta 0: the exponential K·sin(phi)·t^N·e^(at)
          const long double phi[] = {90, 30, -45, 150};
          z.Typ = 1;
          z.Phi = phi[e.Ganz(0, 3)];
          amp[n] += K * std::sin(z.Phi * std::numbers::pi_v<long double> / 180);
        } else {
          z.Typ = 2;
          amp[n] += K;
        }
        zeilen.push_back(z);
      }
    }
    // The coefficient of 1/(s - p)^n: K·N! at a real pole, K·N!·e^(j·phi)/2j at the pair.
    for (int n = 1; n <= 5; ++n) {
      long double fak = 1;
      for (int i = 2; i < n; ++i) fak *= i;
      s.R[n] = a == 2 ? amp[n] * fak / Komplex(0, 2) : amp[n] * fak;
    }
    fall.soll.push_back(s);
    fall.amplitude.push_back(amp);
  }
  if (zeilen.size() > static_cast<std::size_t>(ZEIT_ZEILEN)) return ZeitZiehen(e);
  std::shuffle(zeilen.begin(), zeilen.end(), std::mt19937(e.Ganz(0, 1 << 30)));
  for (std::size_t r = 0; r < zeilen.size(); ++r) fall.t.Zeile[r + 1] = zeilen[r];
  return fall;
}

long double SummandenFehler(const TBildfunktion& f, const ZeitFall& fall) {
  long double fehler = 0, norm = 0;
  for (const auto& amp : fall.amplitude)
    for (const Komplex& a : amp) norm += std::norm(a);
  for (const TZeitsummand& z : Zeitsummanden(f.Pbz)) {
    const Komplex p(z.Sigma, z.Omega);
    std::size_t k = 0;
    while (k < fall.soll.size() &&
           std::abs(fall.soll[k].p - p) > 1e-14L * std::max(1.0L, std::abs(p)))
      ++k;
    if (k == fall.soll.size()) return INFINITY;
    const Komplex ist = z.Schwingung ? z.Faktor * Einheit(z.PhiGrad) : Komplex(z.Faktor);
    fehler += std::norm(ist - fall.amplitude[k][z.Potenz + 1]);
  }
  return std::sqrt(fehler / norm);
}

// Sum form, product form and partial fractions describe the same F(s). Compared far from the
// poles: near a fivefold pole the sum form's value is only as good as its rounded coefficients
// allow, which is no fault of the conversion.
void FormenGleich(const TBildfunktion& f) {
  for (Komplex s : {Komplex(80, 60), Komplex(-70, 75), Komplex(20, -100)}) {
    const Komplex summe = Wert(f.Zaehler, s) / Wert(f.Nenner, s);
    const Komplex produkt =
        ProduktWert(f.Qz, f.Nullstellen, s) / ProduktWert(f.Qn, f.Polstellen, s);
    const Komplex pbz = PbzWert(f.Pbz, s);
    EXPECT_LT(std::abs(summe - pbz), 1e-12L * std::abs(pbz));
    EXPECT_LT(std::abs(produkt - pbz), 1e-12L * std::abs(pbz));
  }
}

constexpr int FAELLE = 400;

}  // namespace

TEST(Mehrfachpole, ZufaelligePartialbrueche) {
  Erzeuger e(20261213);
  int erfolge = 0;
  for (int i = 0; i < FAELLE; ++i) {
    SCOPED_TRACE("Fall " + std::to_string(i));
    PbzFall fall = PbzZiehen(e);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    const TUmrechnungsErgebnis ergebnis = PbzUmrechnen(fall.t, f, z, m);
    ASSERT_TRUE(ergebnis.ok) << m.letzte().text;
    if (!f.ProduktOK) {  // the zeros were not found: said so, and nothing else shown
      EXPECT_FALSE(m.leer());
      EXPECT_EQ(f.Pbz.d, 0);
      continue;
    }
    ++erfolge;
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    MultiplizitaetenPruefen(f, fall.soll);
    EXPECT_LT(ResiduenFehler(f.Pbz, fall.soll), 1e-12L);
    FormenGleich(f);
  }
  EXPECT_GE(erfolge, FAELLE * 95 / 100);
}

TEST(Mehrfachpole, ZufaelligeZeitfunktionen) {
  Erzeuger e(13122026);
  int erfolge = 0;
  for (int i = 0; i < FAELLE; ++i) {
    SCOPED_TRACE("Fall " + std::to_string(i));
    ZeitFall fall = ZeitZiehen(e);
    TBildfunktion f;
    Zufall z;
    MeldungsProtokoll m;
    ASSERT_TRUE(ZeitUmrechnen(fall.t, f, z, m).ok) << m.letzte().text;
    if (!f.ProduktOK) {
      EXPECT_FALSE(m.leer());
      EXPECT_EQ(f.Pbz.d, 0);
      continue;
    }
    ++erfolge;
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    MultiplizitaetenPruefen(f, fall.soll);
    EXPECT_LT(ResiduenFehler(f.Pbz, fall.soll), 1e-12L);
    EXPECT_LT(SummandenFehler(f, fall), 1e-12L);
    FormenGleich(f);
  }
  EXPECT_GE(erfolge, FAELLE * 95 / 100);
}
