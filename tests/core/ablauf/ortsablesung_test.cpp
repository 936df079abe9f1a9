// Reading the root locus at a point and taking the value into the data set. The loop
// Ki/s · Kp/(1 + T1 s) with Ki = 1, Kp = 2, T1 = 1 closes to s² + s + 2K: a branch point s with
// its K must satisfy that, ω0² = 2K, and on the complex part D = 1/(2 ω0).
#include "core/ablauf/ortsablesung.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ablauf/sitzung.h"
#include "core/ablauf/wurzelortrechnung.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

enum : int { I_GLIED = 3, PT1 = 13, ALLPASS = 20 };

class Ortsablesung : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
    Block(1, I_GLIED, {1});
    Block(2, PT1, {2, 1});
  }
  void Block(int n, int typ, std::vector<long double> par) {
    SetzeTyp(s->ds, n, typ);
    for (std::size_t j = 0; j < par.size(); ++j)
      s->ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

TEST_F(Ortsablesung, PunktWertDaempfungUndAllePole) {
  ASSERT_TRUE(WurzelortRechnung(*s, meldungen));
  const struct {
    TKomplex klick;
    double k;  // K of the exact point nearest the click
    bool komplex;
  } faelle[] = {
      {{-0.5L, 1.5L}, 1.25, true},  // -0.5 ± j√(2K - 1/4)
      {{-0.5L, 5.0L}, 12.625, true},
      {{-0.2L, 0.0L}, 0.08, false},  // K = -s(1 + s)/2
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.k);
    TOrtsablesung a;
    ASSERT_TRUE(OrtAblesen(s->wurzelort, f.klick, a));
    const long double K = a.wert;
    EXPECT_NEAR(static_cast<double>(K), f.k, 0.1 * f.k + 0.01);
    EXPECT_LT(std::abs(a.pol - f.klick), 0.2L);
    ASSERT_EQ(a.pole.size(), 2u);
    for (const TKomplex& p : a.pole) EXPECT_LT(std::abs(p * p + p + 2.0L * K), 1e-9L);
    EXPECT_EQ(a.pol, a.pole[a.ast]);
    EXPECT_NEAR(static_cast<double>(a.omega0 * a.omega0 / (2.0L * K)),
                f.komplex ? 1.0 : static_cast<double>(std::norm(a.pol) / (2.0L * K)), 1e-9);
    EXPECT_NEAR(static_cast<double>(a.daempfung),
                f.komplex ? static_cast<double>(0.5L / a.omega0) : 1.0, 1e-9);
    EXPECT_NE(OrtsablesungZeile1(s->wurzelort, a).find("K = "), std::string::npos);
  }
}

// The value read, written back, makes the loop as entered close to exactly those poles.
TEST_F(Ortsablesung, UebernommenerWertGibtDieAbgelesenenPole) {
  ASSERT_TRUE(WurzelortRechnung(*s, meldungen));
  TOrtsablesung a;
  ASSERT_TRUE(OrtAblesen(s->wurzelort, {-0.5L, 2.0L}, a));
  EXPECT_EQ(OrtswertUebernehmen(s->ds, s->wurzelort, a.wert), "");
  EXPECT_EQ(s->ds.teilfkt(1).par(1), a.wert);  // Ki of the first block
  EXPECT_EQ(s->ds.teilfkt(2).par(1), 2.0L);
  ASSERT_TRUE(WurzelortRechnung(*s, meldungen));
  ASSERT_EQ(s->wurzelort.nennpunkte.size(), 2u);
  for (const TKomplex& p : s->wurzelort.nennpunkte) {
    const long double d = std::min(std::abs(p - a.pole[0]), std::abs(p - a.pole[1]));
    EXPECT_LT(d, 1e-9L);
  }
}

TEST_F(Ortsablesung, WelcherParameterDenWertBekommt) {
  TWurzelort verstaerkung;
  // An ALLPASS has no gain: the next block's Kp takes K.
  Block(1, ALLPASS, {1, 1});
  int block = 0, par = 0;
  ASSERT_TRUE(VerstaerkungsParameter(s->ds, block, par));
  EXPECT_EQ(block, 2);
  EXPECT_EQ(par, 1);
  EXPECT_EQ(OrtswertUebernehmen(s->ds, verstaerkung, 3.0L), "");
  EXPECT_EQ(s->ds.teilfkt(2).par(1), 6.0L);

  // K = 0 (at an open-loop pole) would empty the block: refused with its check, nothing changed.
  Block(1, I_GLIED, {1});
  const TDatensatz vorher = s->ds;
  const int code = PruefeVariablenwert(s->ds.teilfkt(1), 1, 0.0L);
  ASSERT_NE(code, 0);
  EXPECT_EQ(OrtswertUebernehmen(s->ds, verstaerkung, 0.0L), PruefMeldung(code, I_GLIED));
  EXPECT_EQ(s->ds.teilfkt(1).par(1), vorher.teilfkt(1).par(1));

  // Over a block parameter the value itself goes in.
  TWurzelort ueberT1;
  ueberT1.parameterOrt = true;
  ueberT1.parameter = {2, 2, 0.1L, 10.0L, true};
  EXPECT_EQ(OrtswertUebernehmen(s->ds, ueberT1, 0.25L), "");
  EXPECT_EQ(s->ds.teilfkt(2).par(2), 0.25L);
}

}  // namespace
