// The stability test and the step-response characteristics of a data set, through the root
// finder and the decomposition.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

enum : int { I_GLIED = 3, GRAD1 = 7, PT1 = 13, PT2_C = 16 };

void Block(TDatensatz& ds, int n, int typ, std::vector<long double> par) {
  SetzeTyp(ds, n, typ);
  for (std::size_t j = 0; j < par.size(); ++j) ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
}

class Analysen : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

using C = std::complex<long double>;

C Polynomwert(const TPolynom& p, C x) {
  C w = 0;
  for (int i = MP_POLY_GRAD; i >= 0; --i) w = w * x + MP_NACH_EXTENDED(p[i]);
  return w;
}

}  // namespace

TEST_F(Analysen, UrteilUeberDenGeschlossenenKreis) {
  struct Fall {
    std::string name;
    long double K;  // K/(s+1)³
    int rechte, achse;
  };
  // 1 + K/(s+1)³ = 0: s = −1 + K^(1/3)·e^(±jπ/3), −1 − K^(1/3); the pair crosses the axis at K = 8.
  for (const Fall& f : {Fall{"K = 1 stabil", 1, 0, 0}, Fall{"K = 8 grenzstabil", 8, 0, 2},
                        Fall{"K = 20 instabil", 20, 2, 0}}) {
    SCOPED_TRACE(f.name);
    Block(s->ds, 1, PT1, {f.K, 1});
    Block(s->ds, 2, PT1, {1, 1});
    Block(s->ds, 3, PT1, {1, 1});
    const TStabilitaetsTest t = StabilitaetsTest(s->ds, s->zufall, meldungen);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.rechtePole, f.rechte);
    EXPECT_EQ(t.achsenPole, f.achse);
    EXPECT_EQ(t.stabil, f.rechte == 0 && f.achse == 0);
    ASSERT_EQ(t.geschlossen.Gefunden, 3);
    // Every reported pole is a root of N + Z.
    const TUebertragungsfunktion tf = UebertragungsfunktionBilden(s->ds, meldungen);
    for (int i = 1; i <= 3; ++i) {
      const C p(t.geschlossen.Re[i], t.geschlossen.Im[i]);
      EXPECT_LT(std::abs(Polynomwert(tf.N, p) + Polynomwert(tf.Z, p)), 1e-15L * (1 + f.K));
    }
  }
}

TEST_F(Analysen, StabilitaetsTestVerweigert) {
  s->ds.uefkt = false;
  EXPECT_FALSE(StabilitaetsTest(s->ds, s->zufall, meldungen).ok);
  s->ds.uefkt = true;
  Block(s->ds, 1, PT1, {1, 1});
  s->ds.varblock = 1;
  s->ds.varpar = 1;
  EXPECT_FALSE(StabilitaetsTest(s->ds, s->zufall, meldungen).ok);
  ASSERT_EQ(meldungen.meldungen.size(), 2u);
  EXPECT_EQ(meldungen.meldungen[0].text, StabilitaetsVerbotAs());
  EXPECT_EQ(meldungen.meldungen[1].text, StabilitaetsVerbotVariation());
}

TEST_F(Analysen, SprungkennwerteGegenGeschlosseneFormen) {
  const long double D = 0.5L, wd = std::sqrt(1 - D * D);
  const long double pi = std::numbers::pi_v<long double>;
  struct Fall {
    std::string name;
    std::function<void(TDatensatz&)> bloecke;
    long double endwert;
    std::function<long double(long double)> y;  // the step response in closed form
    long double anstieg;                        // < 0: checked on the curve only
    long double ueberschwingen, spitzenzeit;    // 0: none
    long double unterschwingen, unterschwingzeit;
  };
  const std::vector<Fall> faelle = {
      {"PT2 D=0.5",
       [](TDatensatz& ds) {
         Block(ds, 1, PT2_C, {1, 1, 0.5L});
       },
       1,
       [=](long double t) {
         return 1 - std::exp(-D * t) * (std::cos(wd * t) + D / wd * std::sin(wd * t));
       },
       -1, 100 * std::exp(-pi * D / wd), pi / wd, 0, 0},
      {"PT1 K=2 T=3",
       [](TDatensatz& ds) {
         Block(ds, 1, PT1, {2, 3});
       },
       2, [](long double t) { return 2 * (1 - std::exp(-t / 3)); }, 3 * std::log(9.0L), 0, 0, 0, 0},
      {"Doppelpol",
       [](TDatensatz& ds) {
         Block(ds, 1, PT1, {1, 1});
         Block(ds, 2, PT1, {1, 1});
       },
       1, [](long double t) { return 1 - (1 + t) * std::exp(-t); }, -1, 0, 0, 0, 0},
      {"(1-s)/(s+1)^2 Unterschwingen",
       [](TDatensatz& ds) {
         Block(ds, 1, GRAD1, {1, -1, 0});
         Block(ds, 2, PT1, {1, 1});
         Block(ds, 3, PT1, {1, 1});
       },
       1, [](long double t) { return 1 - (1 + 2 * t) * std::exp(-t); }, -1, 0, 0,
       100 * (2 * std::exp(-0.5L) - 1), 0.5L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    f.bloecke(s->ds);
    const TKennwertRechnung k = SprungKennwerteRechnung(s->ds, s->zufall, meldungen);
    ASSERT_TRUE(k.ok);
    ASSERT_TRUE(k.endwertVorhanden) << k.grund;
    const TSprungKennwerte& w = k.werte;
    ASSERT_TRUE(w.gueltig) << w.grund;
    EXPECT_NEAR(w.endwert, f.endwert, 1e-15L);
    const long double y0 = f.endwert;
    EXPECT_NEAR(f.y(w.t10), 0.1L * y0, 1e-12L);
    EXPECT_NEAR(f.y(w.t90), 0.9L * y0, 1e-12L);
    if (f.anstieg > 0) {
      EXPECT_NEAR(w.anstiegszeit, f.anstieg, 1e-9L * f.anstieg);
    }
    EXPECT_EQ(w.ueberschwingen, f.ueberschwingen > 0);
    if (f.ueberschwingen > 0) {
      EXPECT_NEAR(w.ueberschwingenProzent, f.ueberschwingen, 1e-9L);
      EXPECT_NEAR(w.spitzenzeit, f.spitzenzeit, 1e-9L * f.spitzenzeit);
    }
    EXPECT_EQ(w.unterschwingen, f.unterschwingen > 0);
    if (f.unterschwingen > 0) {
      EXPECT_NEAR(w.unterschwingenProzent, f.unterschwingen, 1e-9L);
      EXPECT_NEAR(w.unterschwingzeit, f.unterschwingzeit, 1e-9L);
    }
    // Settling: on the band edge at ts and inside it from there on.
    EXPECT_NEAR(std::fabs(f.y(w.einschwingzeit) - y0), 0.02L * std::fabs(y0), 1e-12L);
    for (long double t = w.einschwingzeit * 1.0001L; t < 10 * w.einschwingzeit; t += 1e-3L)
      ASSERT_LE(std::fabs(f.y(t) - y0), 0.02L * std::fabs(y0)) << static_cast<double>(t);
  }
}

TEST_F(Analysen, KennwerteHaengenNichtAmZeitgitter) {
  Block(s->ds, 1, PT2_C, {1, 1, 0.2L});
  s->ds.nzeit = 701;
  const TSprungKennwerte fein = SprungKennwerteRechnung(s->ds, s->zufall, meldungen).werte;
  s->ds.nzeit = 51;
  s->ds.tmax = 5;  // the grid does not even reach the settling time
  const TSprungKennwerte grob = SprungKennwerteRechnung(s->ds, s->zufall, meldungen).werte;
  ASSERT_TRUE(fein.gueltig);
  EXPECT_EQ(grob.anstiegszeit, fein.anstiegszeit);
  EXPECT_EQ(grob.spitzenzeit, fein.spitzenzeit);
  EXPECT_EQ(grob.ueberschwingenProzent, fein.ueberschwingenProzent);
  EXPECT_EQ(grob.einschwingzeit, fein.einschwingzeit);
}

TEST_F(Analysen, KeinEndwert) {
  struct Fall {
    std::string name;
    std::function<void(TDatensatz&)> bloecke;
    bool endwert;
    std::string grund;
  };
  const std::vector<Fall> faelle = {
      {"Integrator", [](TDatensatz& ds) { Block(ds, 1, I_GLIED, {1}); }, false,
       "Der Kreis enthält einen Integrator: die Sprungantwort hat keinen Endwert."},
      {"instabiler PT1",
       [](TDatensatz& ds) {
         Block(ds, 1, PT1, {1, -1});
       },
       false, "Der Kreis ist nicht stabil: die Sprungantwort hat keinen Endwert."},
      {"Endwert 0 (DT1)",
       [](TDatensatz& ds) {
         Block(ds, 1, 6, {1, 1});
       },
       true, "Der Endwert ist 0: es gibt keine auf ihn bezogenen Kennwerte."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    f.bloecke(s->ds);
    const TKennwertRechnung k = SprungKennwerteRechnung(s->ds, s->zufall, meldungen);
    ASSERT_TRUE(k.ok);
    EXPECT_EQ(k.endwertVorhanden, f.endwert);
    EXPECT_FALSE(k.werte.gueltig);
    EXPECT_EQ(k.grund, f.grund);
  }
}
