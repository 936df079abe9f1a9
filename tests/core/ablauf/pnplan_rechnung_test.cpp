// Roots for the plan of poles and zeros: one plan, or four with the variable parameter, each with
// its degrees, distinct roots, multiplicities and leading coefficients.
#include <gtest/gtest.h>

#include <memory>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

enum : int { I_GLIED = 3, PT1 = 13, GRAD6 = 18 };

class PnRechnung : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
  }
  void Block(int n, int typ, std::vector<long double> par) {
    SetzeTyp(s->ds, n, typ);
    for (std::size_t j = 0; j < par.size(); ++j)
      s->ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

TEST_F(PnRechnung, VierPlaeneUndDerWertKommtZurueck) {
  Block(1, PT1, {2, 1});  // 2 / (1 + T1 s)
  // Parameter 2 (T1) of block 1 is the variable parameter: one plan per varwert, so four values
  // give four plans.
  s->ds.varblock = 1;
  s->ds.varpar = 2;
  s->ds.varwert(1) = 0.1L;
  s->ds.varwert(2) = 0.25L;
  s->ds.varwert(3) = 0.5L;
  s->ds.varwert(4) = 1.0L;
  ASSERT_TRUE(PnPlanRechnung(*s, meldungen));
  EXPECT_EQ(s->KurvenAnzahl, 4);
  // T1 as entered through Block, 1, is back in the block after the four plans.
  EXPECT_EQ(s->ds.teilfkt(1).par(2), 1.0L);
  const TPnPlanDaten& d = s->ergebnis.pnplan;
  ASSERT_EQ(d.anzahl, 4);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const TPnKurve& p = d.Kurve(k);
    EXPECT_EQ(p.Nz, 0);
    EXPECT_EQ(p.Nn, 1);
    EXPECT_EQ(p.nullstellen.Anzahl, 0);
    ASSERT_EQ(p.pole.Anzahl, 1);
    // 2/(1 + T1 s) has its pole at −1/T1 and leading coefficients 2 and T1. For T1 = 0.25 the pole
    // is −4 and K_Z/K_N = 8.
    EXPECT_NEAR(p.pole.Re[1], -1.0L / s->ds.varwert(k), 1e-15L);
    EXPECT_NEAR(p.K_Z / p.K_N, 2.0L / s->ds.varwert(k), 1e-14L);
  }
  // The last plan's roots stay where the 3-D view reads them.
  EXPECT_TRUE(s->ergebnis.NullstellenOK);
  EXPECT_NEAR(s->ergebnis.nenner.Re[1], -1.0L, 1e-15L);
}

TEST_F(PnRechnung, VielfachheitenOhneObergrenzeImUrsprung) {
  // GRAD6 takes K, then numerator coefficients in parameters 2 to 8 and denominator coefficients
  // in 9 to 15, lowest power first.
  Block(1, GRAD6, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});  // 1 / s^6
  Block(2, I_GLIED, {1});
  ASSERT_TRUE(PnPlanRechnung(*s, meldungen));
  const TPnKurve& p = s->ergebnis.pnplan.Kurve(1);
  EXPECT_EQ(p.Nn, 7);
  ASSERT_EQ(p.pole.Anzahl, 1);
  EXPECT_EQ(p.pole.Vielfachheit[1], 7);
  EXPECT_EQ(p.pole.Re[1], 0.0L);
}

TEST_F(PnRechnung, NullpolynomWirdAbgewiesen) {
  // Every numerator coefficient is 0 over a denominator of 1, so the plan is refused with a
  // message.
  Block(1, GRAD6, {1, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_FALSE(PnPlanRechnung(*s, meldungen));
  EXPECT_FALSE(meldungen.meldungen.empty());
  EXPECT_FALSE(s->ergebnis.NullstellenOK);
}

}  // namespace
