// Frequency characteristics against sympy: |F(jω)|² written out symbolically, its extremes from
// sympy's nroots of the derivative's numerator and the 3 dB crossing from P − |F(0)|²/2·Q, all
// at 30 digits. A NaN below marks a value that does not exist.
#include "core/kernel/frequenzkennwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;

namespace {

TPolynom Poly(std::vector<int> k) {
  TPolynom p;
  for (std::size_t i = 0; i < k.size(); ++i) p[static_cast<int>(i)] = MP_GANZ(k[i]);
  return p;
}

void Pruefe(const char* was, bool da, long double ist, long double soll) {
  SCOPED_TRACE(was);
  EXPECT_EQ(da, !std::isnan(soll));
  if (da && !std::isnan(soll)) {
    EXPECT_NEAR(ist, soll, 1e-15L * std::max(1.0L, std::fabs(soll)));
  }
}

}  // namespace

TEST(Frequenzkennwerte, GegenSympy) {
  const long double X = NAN;
  struct Fall {
    std::string name;
    std::vector<int> z, n;    // F
    std::vector<int> sz, sn;  // S of the loop (empty: none)
    long double mr, wr, wb, ms, ws;
  };
  const std::vector<Fall> faelle = {
      {"T von 1/(s(s+1)(s+2))",
       {1},
       {1, 2, 3, 1},
       {0, 2, 3, 1},
       {1, 2, 3, 1},
       1.112929069575033694502526L,
       0.435034237284845556065993156337L,
       0.796623488492157168017088286909L,
       1.568380746754244494216791L,
       0.726309322294534967276608595532L},
      {"G = 1/(s(s+1)(s+2)) offen: |G(0)| unendlich", {1}, {0, 2, 3, 1}, {}, {}, X, X, X, X, X},
      {"S von 1/(s(s+1)(s+2)): S(0) = 0",
       {0, 2, 3, 1},
       {1, 2, 3, 1},
       {},
       {},
       1.568380746754244494216791L,
       0.726309322294534967276608595532L,
       X,
       X,
       X},
      // PI on PT2, both scaled by 6: Z and N share the root −1, which stays in T.
      {"T PI an PT2",
       {8, 8},
       {8, 14, 9, 3},
       {0, 6, 9, 3},
       {8, 14, 9, 3},
       1.032795558988644502714471L,
       0.816496580927726032732428024902L,
       1.84808109952235962470824456131L,
       1.341640786499873817845504L,
       2.0L},
      // G = 1/(s + 1): |T|² = 1/(ω² + 4) halves at ω = 2, |S| rises to 1 only at ω → ∞.
      {"T und S von 1/(s+1)", {1}, {2, 1}, {1, 1}, {2, 1}, X, X, 2.0L, 1.0L, INFINITY},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zufall zufall;
    zufall.Saat(160548u);
    MeldungsProtokoll m;
    const TUebertragungsfunktion F{Poly(f.z), Poly(f.n)};
    const TUebertragungsfunktion S{Poly(f.sz), Poly(f.sn)};
    const TFrequenzkennwerte k = Frequenzkennwerte(F, f.sz.empty() ? nullptr : &S, zufall, m);
    ASSERT_TRUE(k.ok);
    EXPECT_TRUE(m.leer());
    Pruefe("M_r", k.resonanz.vorhanden, k.resonanz.betrag, f.mr);
    Pruefe("omega_r", k.resonanz.vorhanden, k.resonanz.omega, f.wr);
    if (k.resonanz.vorhanden) {
      EXPECT_NEAR(k.resonanz.dezibel, 20 * std::log10(f.mr), 1e-14L);
    }
    Pruefe("omega_b", k.bandbreiteVorhanden, k.bandbreite, f.wb);
    EXPECT_EQ(k.mitS, !f.sz.empty());
    if (!k.mitS) continue;
    Pruefe("M_s", k.empfindlichkeit.vorhanden, k.empfindlichkeit.betrag, f.ms);
    EXPECT_EQ(k.empfindlichkeit.beiUnendlich, std::isinf(f.ws));
    if (!std::isinf(f.ws)) Pruefe("omega_s", true, k.empfindlichkeit.omega, f.ws);
  }
}

TEST(Frequenzkennwerte, BetragsquadratExakt) {
  // |1 + 2s + 3s² + s³|² at s = jω: (1 − 3x)² + x(2 − x)² = 1 − 2x + 5x² + x³ with x = ω².
  const TPolynom q = BetragsquadratPolynom(Poly({1, 2, 3, 1}));
  EXPECT_EQ(MP_GRAD(q), 3);
  const int soll[] = {1, -2, 5, 1};
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(MP_NACH_EXTENDED(q[i]), soll[i]) << "x^" << i;
  // Degrees beyond the root finder's reach are refused with a message.
  TPolynom gross;
  gross[20] = MP_EINS;
  gross[0] = MP_EINS;
  Zufall zufall;
  MeldungsProtokoll m;
  EXPECT_FALSE(Frequenzkennwerte({Poly({1, 1, 1, 1}), gross}, nullptr, zufall, m).ok);
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, FrequenzkennwerteMeldungGrad());
}
