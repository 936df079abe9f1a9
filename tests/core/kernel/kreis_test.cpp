#include "core/kernel/kreis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

// A polynomial with integer coefficients, lowest power first: exact in every arithmetic.
TPolynom Poly(std::vector<int> k) {
  TPolynom p;
  for (std::size_t i = 0; i < k.size(); ++i) p[static_cast<int>(i)] = MP_GANZ(k[i]);
  return p;
}

std::string Text(const TPolynom& p) {
  std::string t;
  for (int i = 0; i <= MP_GRAD(p); ++i)
    t += (i ? ", " : "") + std::to_string(static_cast<double>(MP_NACH_EXTENDED(p[i])));
  return "[" + t + "]";
}

}  // namespace

// The expected polynomials are N + Z written out by hand (and checked with sympy's expand).
TEST(KreisSchliessen, TabelleDerGeschlossenenKreise) {
  struct Fall {
    std::string name;
    std::vector<int> z, n;
    Kreisverhalten k;
    TKreisBefund befund;
    std::vector<int> sollZ, sollN;
  };
  const std::vector<Fall> faelle = {
      {"offen: unverändert",
       {1},
       {0, 2, 3, 1},
       Kreisverhalten::Offen,
       TKreisBefund::OK,
       {1},
       {0, 2, 3, 1}},
      {"T von 1/(s(s+1)(s+2))",
       {1},
       {0, 2, 3, 1},
       Kreisverhalten::Fuehrung,
       TKreisBefund::OK,
       {1},
       {1, 2, 3, 1}},
      {"S von 1/(s(s+1)(s+2))",
       {1},
       {0, 2, 3, 1},
       Kreisverhalten::Stoerung,
       TKreisBefund::OK,
       {0, 2, 3, 1},
       {1, 2, 3, 1}},
      // Z and N share the root −1; it stays, and N + Z = (s + 1)³.
      {"T gemeinsame Wurzel -1",
       {1, 1},
       {0, 2, 3, 1},
       Kreisverhalten::Fuehrung,
       TKreisBefund::OK,
       {1, 1},
       {1, 3, 3, 1}},
      {"S gemeinsame Wurzel -1",
       {1, 1},
       {0, 2, 3, 1},
       Kreisverhalten::Stoerung,
       TKreisBefund::OK,
       {0, 2, 3, 1},
       {1, 3, 3, 1}},
      // An improper G gives a proper closed loop: (s² + 1)/(s² + s + 2).
      {"T von (s²+1)/(s+1)",
       {1, 0, 1},
       {1, 1},
       Kreisverhalten::Fuehrung,
       TKreisBefund::OK,
       {1, 0, 1},
       {2, 1, 1}},
      // G = −s/(s + 1): N + Z = 1, the leading terms cancel (G(∞) = −1).
      {"T nicht realisierbar",
       {0, -1},
       {1, 1},
       Kreisverhalten::Fuehrung,
       TKreisBefund::NichtRealisierbar,
       {},
       {}},
      {"S nicht realisierbar",
       {0, -1},
       {1, 1},
       Kreisverhalten::Stoerung,
       TKreisBefund::NichtRealisierbar,
       {},
       {}},
      {"G = -1", {-1}, {1}, Kreisverhalten::Fuehrung, TKreisBefund::Nullsumme, {}, {}},
      {"G = -(s+2)/(s+2)",
       {-2, -1},
       {2, 1},
       Kreisverhalten::Stoerung,
       TKreisBefund::Nullsumme,
       {},
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TUebertragungsfunktion g{Poly(f.z), Poly(f.n)};
    TUebertragungsfunktion t;
    ASSERT_EQ(KreisSchliessen(g, f.k, t), f.befund);
    if (f.befund != TKreisBefund::OK) continue;
    EXPECT_EQ(t.Z, Poly(f.sollZ)) << Text(t.Z);
    EXPECT_EQ(t.N, Poly(f.sollN)) << Text(t.N);
  }
}

// The sum is formed in the 72-digit numbers: coefficients that differ only in their 30th digit
// still give the exact difference.
TEST(KreisSchliessen, SummeOhneRundung) {
  TUebertragungsfunktion g;
  const TMPZahl gross = MP_PRODUKT(MP_AUS_EXTENDED(1e15L), MP_AUS_EXTENDED(1e15L));
  g.Z[0] = MP_SUMME(gross, MP_GANZ(1));  // 10^30 + 1
  g.N[0] = MP_DIFFERENZ(MP_GANZ(0), gross);
  g.N[1] = MP_GANZ(1);  // s − 10^30
  TUebertragungsfunktion t;
  ASSERT_EQ(KreisSchliessen(g, Kreisverhalten::Fuehrung, t), TKreisBefund::OK);
  EXPECT_EQ(t.N, Poly({1, 1}));
}

TEST(KreisSchliessen, ImDatensatzNurMitG) {
  TDatensatz ds;
  Startwerte(ds, {});
  SetzeTyp(ds, 1, 3);  // I with Ki = 1
  ds.teilfkt(1).par(1) = 1;
  MeldungsProtokoll m;
  TUebertragungsfunktion f;
  ds.uefkt = true;
  ASSERT_TRUE(UntersuchteFunktionBilden(ds, Kreisverhalten::Fuehrung, f, m));
  EXPECT_EQ(f.N, Poly({1, 1}));
  ds.uefkt = false;  // an image function A(s) is never closed
  ASSERT_TRUE(UntersuchteFunktionBilden(ds, Kreisverhalten::Fuehrung, f, m));
  EXPECT_EQ(f.N, Poly({0, 1}));
  EXPECT_TRUE(m.leer());

  // A refusal shows its message.
  ds.uefkt = true;
  SetzeTyp(ds, 1, 2);  // P with Kp = −1: G = −1
  ds.teilfkt(1).par(1) = -1;
  EXPECT_FALSE(UntersuchteFunktionBilden(ds, Kreisverhalten::Stoerung, f, m));
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
  EXPECT_EQ(m.letzte().text, KreisMeldungNullsumme());
}
