#include "core/kernel/wurzelort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/kernel/nullstelle.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;

namespace {

using Liste = std::vector<long double>;

// A polynomial from small integer coefficients, s^0 first (exact in the kernel's numbers).
TPolynom Poly(const Liste& c) {
  TPolynom p;
  for (std::size_t i = 0; i < c.size(); ++i) p[static_cast<int>(i)] = MP_AUS_EXTENDED(c[i]);
  return p;
}

TWurzelort Ort(const Liste& z, const Liste& n) {
  Zufall zufall;
  MeldungsProtokoll meldungen;
  TWurzelort ort;
  EXPECT_TRUE(VerstaerkungsOrtBerechnen(Poly(z), Poly(n), zufall, meldungen, ort));
  return ort;
}

// Expected points, all computed with sympy / mpmath at 40 digits:
//   1/(s(s+1)(s+2)):  N'Z - NZ' = -(3s² + 6s + 2), root -1 + 1/sqrt(3) = -0.42264973081037423549,
//     K = 2/(3 sqrt 3) = 0.38490017945975050967; Routh: w = sqrt 2 at K = 6.
//   (s+2)/(s²+2s+3):  N'Z - NZ' = s² + 4s + 1, roots -2 -+ sqrt 3; at -2 - sqrt 3 =
//   -3.7320508075688772935
//     K = 2 + 2 sqrt 3 = 5.4641016151377545871; at -2 + sqrt 3 K is negative.
//   1/(s(s+4)(s²+4s+20)): breakaways -2 (K = 64) and -2 -+ j sqrt 6 (K = 100), four branches
//     meeting pairwise; w = sqrt 10 at K = 260.
//   (s+1)/(s²(s+9)): (s+3)³ = s²(s+9) + 27(s+1): three branches meet at -3 for K = 27.
//   1/(s(s+2)): breakaway -1 at K = 1.
struct Punkt {
  long double re, im, wert;
  int aeste;
};
struct Fall {
  std::string name;
  Liste z, n;
  long double schwerpunkt;
  std::vector<long double> asymptoten;
  std::vector<Punkt> verzweigungen;
  std::vector<Punkt> achse;
};

TEST(Wurzelort, SonderpunkteDerVerstaerkung) {
  const long double wurzel2 = std::sqrt(2.0L), wurzel6 = std::sqrt(6.0L);
  const std::vector<Fall> faelle = {
      {"1/(s(s+1)(s+2))",
       {1},
       {0, 2, 3, 1},
       -1.0L,
       {60, 180, 300},
       {{-0.42264973081037423549L, 0, 0.38490017945975050967L, 2}},
       {{0, wurzel2, 6, 1}}},
      {"(s+2)/(s²+2s+3)",
       {2, 1},
       {3, 2, 1},
       -0.0L,
       {180},
       {{-3.7320508075688772935L, 0, 5.4641016151377545871L, 2}},
       {}},
      {"1/(s(s+4)(s²+4s+20)) komplexe Verzweigung",
       {1},
       {0, 80, 36, 8, 1},
       -2.0L,
       {45, 135, 225, 315},
       {{-2, -wurzel6, 100, 2}, {-2, 0, 64, 2}, {-2, wurzel6, 100, 2}},
       {{0, std::sqrt(10.0L), 260, 1}}},
      {"(s+1)/(s²(s+9)) dreifach", {1, 1}, {0, 0, 9, 1}, -4.0L, {90, 270}, {{-3, 0, 27, 3}}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TWurzelort ort = Ort(f.z, f.n);
    EXPECT_NEAR(ort.schwerpunkt, f.schwerpunkt, 1e-15L);
    ASSERT_EQ(ort.asymptoten.size(), f.asymptoten.size());
    for (std::size_t i = 0; i < f.asymptoten.size(); ++i)
      EXPECT_NEAR(ort.asymptoten[i], f.asymptoten[i], 1e-13L);
    auto vergleiche = [](std::vector<TOrtspunkt> ist, const std::vector<Punkt>& soll) {
      ASSERT_EQ(ist.size(), soll.size());
      std::sort(ist.begin(), ist.end(),
                [](const TOrtspunkt& a, const TOrtspunkt& b) { return a.s.imag() < b.s.imag(); });
      for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist[i].s.real(), soll[i].re, 1e-12L);
        EXPECT_NEAR(ist[i].s.imag(), soll[i].im, 1e-12L);
        EXPECT_NEAR(ist[i].wert, soll[i].wert, 1e-12L * soll[i].wert);
        EXPECT_EQ(ist[i].aeste, soll[i].aeste);
      }
    };
    vergleiche(ort.verzweigungen, f.verzweigungen);
    vergleiche(ort.achsenpunkte, f.achse);
  }
}

TEST(Wurzelort, AbfahrtsUndAnkunftswinkel) {
  // (s+2)/(s²+2s+3) at -1 + j sqrt 2: 180° + arg(1 + j sqrt 2) - 90° = 144.73561031724534568°.
  const TWurzelort a = Ort({2, 1}, {3, 2, 1});
  bool gesehen = false;
  for (const TOrtsrichtung& r : a.richtungen)
    if (r.abfahrt && r.s.imag() > 0) {
      EXPECT_NEAR(r.s.real(), -1.0L, 1e-15L);
      EXPECT_NEAR(r.winkel, 144.73561031724534568L, 1e-12L);
      gesehen = true;
    }
  EXPECT_TRUE(gesehen);
  // (s² + 2s + 5)/(s(s+1)): arrival at -1 + 2j: 180° + arg(-1+2j) + arg(2j) - arg(4j)
  // = 180° + 116.56505117707798936° + 90° - 90° -> -63.43494882292201064°.
  const TWurzelort b = Ort({5, 2, 1}, {0, 1, 1});
  gesehen = false;
  for (const TOrtsrichtung& r : b.richtungen)
    if (!r.abfahrt && r.s.imag() > 0) {
      EXPECT_NEAR(r.winkel, -63.43494882292201064L, 1e-12L);
      gesehen = true;
    }
  EXPECT_TRUE(gesehen);
}

// Every step of every branch is a root of N + K Z at the step's K, moves no further than the
// step allows inside the picture, and turns sharply only where branches meet: a branch that
// jumped to another one would break one of the three.
void PruefeAeste(const TWurzelort& ort, const TPolynom& Z, const TPolynom& N) {
  const TAstverlauf& a = ort.verlauf;
  ASSERT_GT(a.werte.size(), 10u);
  const long double schritt = ort.radius / 50.0L;
  for (std::size_t k = 1; k < a.werte.size(); ++k) {
    ASSERT_GE(a.werte[k], a.werte[k - 1]);
    for (int i = 0; i < a.Aeste(); ++i) {
      const TKomplex s = a.punkte[k][i];
      const TKomplex wert = MP_Wert(N, s) + a.werte[k] * MP_Wert(Z, s);
      const long double skala = std::abs(MP_Wert(N, TKomplex(std::abs(s)))) +
                                a.werte[k] * std::abs(MP_Wert(Z, std::abs(s)));
      ASSERT_LE(std::abs(wert), 1e-12L * skala) << "Ast " << i << " Schritt " << k;
      const TKomplex alt = a.punkte[k - 1][i];
      if (std::abs(alt - ort.mitte) < 3 * ort.radius) {
        ASSERT_LE(std::abs(s - alt), 1.0001L * schritt)
            << "Ast " << i << " springt bei K = " << a.werte[k] << " von " << alt << " nach " << s;
      }
      if (k + 1 >= a.werte.size()) continue;
      const TKomplex d1 = s - alt, d2 = a.punkte[k + 1][i] - s;
      if (std::abs(d1) < 1e-6L * schritt || std::abs(d2) < 1e-6L * schritt) continue;
      bool nahTreffpunkt = false;
      for (const TOrtspunkt& p : ort.verzweigungen)
        nahTreffpunkt = nahTreffpunkt || std::abs(s - p.s) < 3 * schritt;
      if (std::abs(s - ort.mitte) > 3 * ort.radius || nahTreffpunkt) continue;
      const long double cosinus =
          (d1.real() * d2.real() + d1.imag() * d2.imag()) / (std::abs(d1) * std::abs(d2));
      EXPECT_GT(cosinus, 0.5L) << "Ast " << i << " knickt bei " << s << " K = " << a.werte[k];
    }
  }
}

TEST(Wurzelort, AesteSpringenNicht) {
  struct Kreis {
    std::string name;
    Liste z, n;
  };
  const std::vector<Kreis> kreise = {
      {"zwei Pole treffen sich", {1}, {0, 2, 1}},
      {"dreifache Verzweigung", {1, 1}, {0, 0, 9, 1}},
      {"Polpaar kreuzt ein anderes", {1}, {0, 80, 36, 8, 1}},
      {"Eintritt auf der reellen Achse", {2, 1}, {3, 2, 1}},
      // Two lightly damped pairs close together, -0.1 ± 1j and -0.12 ± 1.05j, and a zero pair:
      // their branches pass close by each other.
      {"zwei schwach gedaempfte Paare", {1.21L, 0.2L, 1}, {1.128069L, 0.46578L, 2.1749L, 0.44L, 1}},
  };
  for (const Kreis& f : kreise) {
    SCOPED_TRACE(f.name);
    const TWurzelort ort = Ort(f.z, f.n);
    PruefeAeste(ort, Poly(f.z), Poly(f.n));
    // Every branch starts at its pole, and those that stay end at a zero.
    for (int i = 0; i < ort.verlauf.Aeste(); ++i)
      EXPECT_EQ(ort.verlauf.punkte.front()[i], ort.pole[i]);
  }
}

TDatensatz IKreis() {
  // I block (Ki) times GRAD 6 with 1/(s² + 3s + 2): N + Z = s³ + 3s² + 2s + Ki.
  TDatensatz ds;
  SetzeTyp(ds, 1, 3);
  ds.teilfkt(1).par(1) = 1.0L;
  SetzeTyp(ds, 2, 18);
  TTeilfunktion& g = ds.teilfkt(2);
  for (int j = 1; j <= 15; ++j) g.par(j) = 0.0L;
  g.par(1) = 1.0L;   // K
  g.par(2) = 1.0L;   // b0
  g.par(9) = 2.0L;   // a0
  g.par(10) = 3.0L;  // a1
  g.par(11) = 1.0L;  // a2
  return ds;
}

TEST(Wurzelort, ParameterortDesIAnteils) {
  for (bool log : {true, false}) {
    SCOPED_TRACE(log ? "logarithmisch" : "linear");
    Zufall zufall;
    MeldungsProtokoll meldungen;
    TWurzelort ort;
    ASSERT_TRUE(ParameterOrtBerechnen(IKreis(), {1, 1, 0.1L, 100.0L, log}, zufall, meldungen, ort));
    ASSERT_EQ(ort.achsenpunkte.size(), 1u);
    EXPECT_NEAR(ort.achsenpunkte[0].wert, 6.0L, 6e-12L);
    EXPECT_NEAR(ort.achsenpunkte[0].s.imag(), std::sqrt(2.0L), 1e-12L);
    // The same breakaway as the gain locus: there Ki plays K.
    ASSERT_EQ(ort.verzweigungen.size(), 1u);
    EXPECT_NEAR(ort.verzweigungen[0].wert, 0.38490017945975050967L, 1e-12L);
    EXPECT_NEAR(ort.verzweigungen[0].s.real(), -0.42264973081037423549L, 1e-6L);
    EXPECT_EQ(ort.nennwert, 1.0L);
    const TAstverlauf& a = ort.verlauf;
    EXPECT_EQ(a.werte.front(), 0.1L);
    EXPECT_EQ(a.werte.back(), 100.0L);
    for (std::size_t k = 1; k < a.werte.size(); ++k) ASSERT_GT(a.werte[k], a.werte[k - 1]);
  }
}

TEST(Wurzelort, ParameterbereichWirdGeprueft) {
  const TDatensatz ds = IKreis();
  struct Fall {
    std::string name;
    TOrtsparameter p;
    bool gut;
  };
  const std::vector<Fall> faelle = {
      {"gueltig", {1, 1, 0.1L, 100.0L, true}, true},
      {"Block 5", {5, 1, 0.1L, 1.0L, false}, false},
      {"Parameter ausser Gebrauch", {1, 2, 0.1L, 1.0L, false}, false},
      {"Anfang nicht kleiner", {1, 1, 2.0L, 1.0L, false}, false},
      {"logarithmisch ab 0", {1, 1, 0.0L, 1.0L, true}, false},
      {"GRAD 6 Nenner ganz null", {2, 9, -1.0L, 1.0L, false}, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(PruefeOrtsparameter(ds, f.p).empty(), f.gut) << PruefeOrtsparameter(ds, f.p);
  }
}

TEST(Wurzelort, UnechterKreisWirdAbgelehnt) {
  Zufall zufall;
  MeldungsProtokoll meldungen;
  TWurzelort ort;
  EXPECT_FALSE(VerstaerkungsOrtBerechnen(Poly({1, 1}), Poly({1}), zufall, meldungen, ort));
  EXPECT_FALSE(meldungen.leer());
}

}  // namespace
