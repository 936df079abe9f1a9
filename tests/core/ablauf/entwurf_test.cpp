// The design's calculation without a window: slider positions, where K goes, what ÜBERNEHMEN
// writes, and the numbers of a loop whose margins and poles are known in closed form.
#include "core/ablauf/entwurf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/katalog.h"

namespace korvane {
namespace {

enum : int { EINS = 1, I_GLIED = 3, PT1 = 13, ALLPASS = 20 };

// 1/s · 1/(1 + s): with K = 2 the closed loop s² + s + 2.
TDatensatz IPt1() {
  TDatensatz ds;
  Startwerte(ds, {});
  SetzeTyp(ds, 1, ALLPASS);  // no factor: K goes past it
  SetzeTyp(ds, 2, I_GLIED);
  ds.teilfkt(2).par(1) = 1.0L;
  SetzeTyp(ds, 3, PT1);
  ds.teilfkt(3).par(1) = 1.0L;
  ds.teilfkt(3).par(2) = 1.0L;
  ds.teilfkt(1).par(1) = 0.0L;  // the all-pass as 1
  ds.teilfkt(1).par(2) = 0.0L;
  return ds;
}

TEST(Entwurf, SchieberstufenUndEnden) {
  TSchieber s;
  s.min = 0.1L;
  s.max = 10.0L;
  s.logarithmisch = true;
  EXPECT_EQ(SchieberWert(s, 0), 0.1L);
  EXPECT_EQ(SchieberWert(s, SCHIEBER_STUFEN), 10.0L);
  EXPECT_NEAR(static_cast<double>(SchieberWert(s, SCHIEBER_STUFEN / 2)), 1.0, 1e-15);
  for (int stufe : {0, 1, 333, 999, 1000})
    EXPECT_EQ(SchieberStufe(s, SchieberWert(s, stufe)), stufe);
  s.logarithmisch = false;
  s.min = -1.0L;
  s.max = 1.0L;
  EXPECT_EQ(SchieberWert(s, 500), 0.0L);
  EXPECT_EQ(SchieberStufe(s, 5.0L), SCHIEBER_STUFEN);  // beyond the end: the end
}

TEST(Entwurf, KGehtInDenErstenBlockMitFaktor) {
  TDatensatz ds = IPt1();
  ds.varblock = 3;
  ds.varpar = 2;
  EXPECT_EQ(VerstaerkungsBlock(ds), 2);  // the all-pass has no factor
  Entwurfsrechner r(ds);
  TEntwurf& e = r.entwurf();
  ASSERT_EQ(e.kBlock, 2);
  ASSERT_TRUE(e.schieber(1).aktiv);
  e.schieber(1).wert = 2.0L;
  const TDatensatz mitK = EntwurfsDatensatz(e);
  EXPECT_EQ(mitK.teilfkt(2).par(1), 2.0L);
  EXPECT_FALSE(mitK.HatVariablenParameter());
  EXPECT_EQ(EntwurfsDatensatz(e, false).teilfkt(2).par(1), 1.0L);

  // ÜBERNEHMEN writes the parameters and leaves the variable parameter as it was.
  TDatensatz ziel = ds;
  EXPECT_EQ(EntwurfUebernehmen(e, ziel), "");
  EXPECT_EQ(ziel.teilfkt(2).par(1), 2.0L);
  EXPECT_EQ(ziel.varblock, 3);
  // K = 0 empties the I block: refused, nothing written.
  e.schieber(1).wert = 0.0L;
  TDatensatz unberuehrt = ds;
  EXPECT_NE(EntwurfUebernehmen(e, unberuehrt), "");
  EXPECT_EQ(unberuehrt, ds);
  EXPECT_NE(WertPruefen(e, 1, 0.0L).find(PruefMeldungszeile(1, I_GLIED)), std::string::npos);

  TDatensatz leer;
  Startwerte(leer, {});
  EXPECT_EQ(VerstaerkungsBlock(leer), 0);
  TEntwurf ohne;
  EntwurfBeginnen(leer, ohne);
  EXPECT_FALSE(ohne.schieber(1).aktiv);
  EXPECT_NE(SchieberPruefen(ohne, 1, SchieberVorgabe(ohne, K_BLOCK, 1)), "");
}

// K = 2: |G(jω)| = 1 at ω² = (√17 − 1)/2, the phase margin 90° − atan ω = 38.66828249253448°;
// poles −1/2 ± j √7/2 with D = 1/(2√2) and ω0 = √2 (mpmath).
TEST(Entwurf, ZahlenDesGeschlossenenKreises) {
  Entwurfsrechner r(IPt1());
  ASSERT_EQ(r.Setzen(1, 2.0L), "");
  const TEntwurfsErgebnis& e = r.ergebnis();
  ASSERT_TRUE(e.ok) << e.fehler;
  const TReserven& res = e.stabilitaet.reserven;
  ASSERT_TRUE(res.phasenreserveEndlich);
  EXPECT_NEAR(static_cast<double>(res.phasenreserve), 38.66828249253448, 1e-9);
  EXPECT_NEAR(static_cast<double>(res.omegaPhasenreserve), 1.249621067687653, 1e-11);
  EXPECT_FALSE(res.amplitudenreserveEndlich);
  ASSERT_EQ(e.stabilitaet.geschlossen.Gefunden, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(static_cast<double>(e.stabilitaet.geschlossen.Re[i]), -0.5, 1e-15);
    EXPECT_NEAR(std::fabs(static_cast<double>(e.stabilitaet.geschlossen.Im[i])), 1.322875655532295,
                1e-14);
  }
  EXPECT_TRUE(e.kennwerte.werte.gueltig);
  EXPECT_NEAR(static_cast<double>(e.kennwerte.werte.endwert), 1.0, 1e-15);
  const std::vector<TErgebniszeile> z = EntwurfsZeilen(e);
  bool pol = false;
  for (const TErgebniszeile& l : z)
    pol = pol || (l.text.find("-0.5  ± j 1.32288") != std::string::npos &&
                  l.text.find("0.353553") != std::string::npos &&
                  l.text.find("1.41421") != std::string::npos);
  EXPECT_TRUE(pol);
  EXPECT_EQ(z.front().text.rfind("PHASENRESERVE", 0), 0u);
  EXPECT_NE(z.front().text.find("38.6683 °"), std::string::npos) << z.front().text;

  // The gain locus counts the slider's K: the axis is never crossed for this loop of order two,
  // the locus has two branches.
  r.Greifen(1);
  EXPECT_TRUE(r.ortFehler().empty()) << r.ortFehler();
  EXPECT_FALSE(r.ort().parameterOrt);
  EXPECT_EQ(r.ort().verlauf.Aeste(), 2);
}

}  // namespace
}  // namespace korvane
