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

// These are the catalogue type numbers of the blocks built below; DT1 (type 6) appears as a bare
// number further down.
enum : int { I_GLIED = 3, GRAD1 = 7, PT1 = 13, PT2_C = 16, GRAD6 = 18, ALLPASS = 20 };

// SetzeTyp runs first, then the values are written to parameters 1, 2, … in order; parameters past
// the end of the list keep whatever SetzeTyp left there.
void Block(TDatensatz& ds, int n, int typ, std::vector<long double> par) {
  SetzeTyp(ds, n, typ);
  for (std::size_t j = 0; j < par.size(); ++j) ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
}

// K·(b0 + b1·s + …)/(a0 + a1·s + …), coefficients from s^0 up.
void Grad6(TDatensatz& ds, int n, long double K, std::vector<long double> b,
           std::vector<long double> a) {
  // The parameter layout is K, b0…b6, a0…a6, which is 15 values. resize pads the missing higher
  // coefficients with 0, so Grad6(ds, 1, 7, {1}, {0, 2, 3, 1}) gives 7/(2s + 3s² + s³) =
  // 7/(s(s+1)(s+2)).
  std::vector<long double> par{K};
  b.resize(7, 0.0L);
  a.resize(7, 0.0L);
  par.insert(par.end(), b.begin(), b.end());
  par.insert(par.end(), a.begin(), a.end());
  Block(ds, n, GRAD6, par);
}

class Analysen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh session with default values, so settings changed in one test cannot
    // leak into another.
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

using C = std::complex<long double>;

C Polynomwert(const TPolynom& p, C x) {
  C w = 0;
  // Horner scheme from the top degree down to s^0, with p[i] as the coefficient of s^i, each
  // converted to long double before it is used.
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
    // K sits in the first PT1 (gain, time constant); the other two PT1 blocks are 1/(s+1).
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
      // The coefficients of N + Z grow with K, so the residual bound scales with 1 + K.
      EXPECT_LT(std::abs(Polynomwert(tf.N, p) + Polynomwert(tf.Z, p)), 1e-15L * (1 + f.K));
    }
  }
}

// Two refusals are tested in turn, an image function (uefkt false) and a data set with a variable
// parameter; each one logs its own message in this order.
TEST_F(Analysen, StabilitaetsTestVerweigert) {
  s->ds.uefkt = false;
  EXPECT_FALSE(StabilitaetsTest(s->ds, s->zufall, meldungen).ok);
  s->ds.uefkt = true;
  Block(s->ds, 1, PT1, {1, 1});
  // A nonzero varblock/varpar pair marks block 1 parameter 1 as variable.
  s->ds.varblock = 1;
  s->ds.varpar = 1;
  EXPECT_FALSE(StabilitaetsTest(s->ds, s->zufall, meldungen).ok);
  ASSERT_EQ(meldungen.meldungen.size(), 2u);
  EXPECT_EQ(meldungen.meldungen[0].text, StabilitaetsVerbotAs());
  EXPECT_EQ(meldungen.meldungen[1].text, StabilitaetsVerbotVariation());
}

TEST_F(Analysen, SprungkennwerteGegenGeschlosseneFormen) {
  // wd is the damped frequency for ω0 = 1.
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
    // The reported times are checked by substituting them into the closed form, so no reference
    // time is needed for t10 and t90.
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
    // From just after ts up to 10·ts, in 1 ms steps, the response must never leave the band again.
    for (long double t = w.einschwingzeit * 1.0001L; t < 10 * w.einschwingzeit; t += 1e-3L)
      ASSERT_LE(std::fabs(f.y(t) - y0), 0.02L * std::fabs(y0)) << static_cast<double>(t);
  }
}

// Exact equality between a 701-point grid and a 51-point grid that stops at 5 s means the
// characteristics are computed without using the sampled curve.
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
         // DT1 Kd·s/(1 + T1·s) is 0 at s = 0: a final value exists, but it is 0, so no
         // characteristics relative to it can be given.
         Block(ds, 1, 6, {1, 1});
       },
       true, "Der Endwert ist 0: es gibt keine auf ihn bezogenen Kennwerte."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    f.bloecke(s->ds);
    const TKennwertRechnung k = SprungKennwerteRechnung(s->ds, s->zufall, meldungen);
    // ok stays true in every case; only endwertVorhanden, gueltig and the reason text tell the
    // cases apart.
    ASSERT_TRUE(k.ok);
    EXPECT_EQ(k.endwertVorhanden, f.endwert);
    EXPECT_FALSE(k.werte.gueltig);
    EXPECT_EQ(k.grund, f.grund);
  }
}

TEST_F(Analysen, ReservenNachDemUrteilUeberDenGeschlossenenKreis) {
  const long double pi = std::numbers::pi_v<long double>;
  struct Fall {
    std::string name;
    std::function<void(TDatensatz&)> bloecke;
    int rechte, achse, offenRechte;
    long double phasenreserve, omegaPR;  // NAN: infinite
    long double totzeit;                 // NAN: none
    std::string totzeitGrund;
  };
  const long double keine = NAN;
  // Crossovers and margins below from mpmath; 1/(s(s+1)(s+2)) has |G| = 1 where
  // ω²(ω²+1)(ω²+4) = 1.
  const long double wc = 0.44574795963189457214L;
  // The phase of 1/(s(s+1)(s+2)) is −90° − atan ω − atan(ω/2), so the margin at wc is 180° plus
  // that phase.
  const long double pm = 90.0L - 180.0L / pi * (std::atan(wc) + std::atan(wc / 2));
  const std::vector<Fall> faelle = {
      // G = −1 at ω = 1/√a2, |G| = 1 everywhere else too.
      {"Allpass allein",
       [](TDatensatz& ds) {
         Block(ds, 1, ALLPASS, {0.0457L, 0.01232L});
       },
       0, 2, 0, 0.0L, 1.0L / std::sqrt(0.01232L), 0.0L, "geschlossener Kreis grenzstabil"},
      // N + Z = s² + 2: the crossover at √2 lies on −180° exactly.
      {"(1-s)/(s²+s+1)",
       [](TDatensatz& ds) {
         // N + Z = (s² + s + 1) + (1 − s) = s² + 2, with closed-loop poles ±j√2.
         Grad6(ds, 1, 1, {1, -1}, {1, 1, 1});
       },
       0, 2, 0, 0.0L, std::sqrt(2.0L), 0.0L, "geschlossener Kreis grenzstabil"},
      {"50/(5s³+10.25s²+6.25s+1)",
       [](TDatensatz& ds) {
         // N + Z = 5s³ + 10.25s² + 6.25s + 51; Routh needs 10.25·6.25 ≈ 64 > 5·51 = 255, which
         // fails, so two poles lie in the right half.
         Grad6(ds, 1, 50, {1}, {1, 6.25L, 10.25L, 5});
       },
       2, 0, 0, -35.061980542371248L, 2.0224726359756410L, keine, "geschlossener Kreis instabil"},
      {"7/(s(s+1)(s+2))",
       [](TDatensatz& ds) {
         // N + Z = s³ + 3s² + 2s + 7; Routh needs 3·2 > 7, which fails, since the limit is K = 6.
         Grad6(ds, 1, 7, {1}, {0, 2, 3, 1});
       },
       2, 0, 0, -4.091557238919111L, 1.5255773937261628L, keine, "geschlossener Kreis instabil"},
      {"1/(s(s+1)(s+2))",
       [](TDatensatz& ds) {
         Grad6(ds, 1, 1, {1}, {0, 2, 3, 1});
       },
       0, 0, 0, pm, wc, pm * pi / 180.0L / wc, ""},
      // Open loop unstable, closed loop s² + s + 2 stable: one turn around −1; |G| = 1 at ω = 2,
      // the phase margin 2·atan 2 − 90°.
      {"2(s+1)/(s(s-1))",
       [](TDatensatz& ds) {
         // 2(s+1)/(s² − s) has its open-loop pole at s = 1 in the right half, while N + Z = s² + s
         // + 2 is stable.
         Grad6(ds, 1, 2, {1, 1}, {0, -1, 1});
       },
       0, 0, 1, (2 * std::atan(2.0L) - pi / 2) * 180 / pi, 2, (2 * std::atan(2.0L) - pi / 2) / 2,
       ""},
      // Open loop unstable, closed loop s² − s + 1 unstable.
      {"3/((s-2)(s+1))",
       [](TDatensatz& ds) {
         // The open-loop poles are 2 and −1, one in the right half; N + Z = s² − s − 2 + 3 = s² −
         // s + 1.
         Grad6(ds, 1, 3, {1}, {-2, -1, 1});
       },
       2, 0, 1, keine, 0, keine, "geschlossener Kreis instabil"},
      // Phase −180° at every ω: crossover at ω = 1 with no margin, N + Z = s² + 1.
      {"1/s²",
       [](TDatensatz& ds) {
         Grad6(ds, 1, 1, {1}, {0, 0, 1});
       },
       0, 2, 0, 0.0L, 1.0L, 0.0L, "geschlossener Kreis grenzstabil"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    f.bloecke(s->ds);
    const TStabilitaetsTest t = StabilitaetsTest(s->ds, s->zufall, meldungen);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.rechtePole, f.rechte);
    EXPECT_EQ(t.achsenPole, f.achse);
    EXPECT_EQ(t.offeneRechtePole, f.offenRechte);
    // The count of Nyquist turns is compared only when no closed-loop pole lies on the axis; there
    // it must equal the open-loop right poles minus the closed-loop right poles.
    if (f.achse == 0) {
      EXPECT_EQ(t.nyquistUmlaeufe, f.offenRechte - f.rechte);
    }
    const TReserven& r = t.reserven;
    if (!std::isnan(f.phasenreserve)) {
      ASSERT_TRUE(r.phasenreserveEndlich);
      EXPECT_NEAR(r.omegaPhasenreserve, f.omegaPR, 1e-11L * f.omegaPR);
      // A zero margin is expected to come out as exactly 0, not just close to it.
      if (f.phasenreserve == 0.0L)
        EXPECT_EQ(r.phasenreserve, 0.0L);
      else
        EXPECT_NEAR(r.phasenreserve, f.phasenreserve, 1e-9L);
    }
    EXPECT_EQ(t.totzeitGrund, f.totzeitGrund);
    EXPECT_EQ(r.totzeitreserveEndlich, !std::isnan(f.totzeit));
    if (r.totzeitreserveEndlich) {
      EXPECT_NEAR(r.totzeitreserve, f.totzeit, 1e-12L);
    }
    // Every crossover phase is the one the Bode and Nichols pictures draw.
    for (const TDurchtritt& d : r.amplitudendurchtritte) {
      // At each gain crossover the stored phase must match the exact frequency response, and the
      // magnitude must be 0 dB.
      EXPECT_NEAR(d.phaseGrad, FrequenzgangExakt(t.offen, d.omega).phi, 1e-6L);
      EXPECT_NEAR(std::fabs(d.betragDb), 0.0L, 1e-9L);
    }
    for (const TDurchtritt& d : r.phasendurchtritte)
      EXPECT_NEAR(d.phaseGrad, FrequenzgangExakt(t.offen, d.omega).phi, 1e-6L);
  }
}

TEST_F(Analysen, KennwerteExaktGegenMpmath) {
  struct Fall {
    std::string name;
    std::function<void(TDatensatz&)> bloecke;
    long double t10, t90, spitzenzeit, spitzenwert;
    long double unterNullZeit, unterNullWert;  // 0: no dip below zero
    long double einschwingzeit;
  };
  const std::vector<Fall> faelle = {
      // Lightly damped: the response leaves the band for the last time after three thousand
      // periods. The excursion at 37330.28 s is not the last: the one peaking at 37336.4848 s
      // overshoots the band edge by 4.3e-8 (of 0.2736), so the response leaves it at 37336.49 s.
      {"PT2 D=0.000107 · PT2 D=0.009738",
       [](TDatensatz& ds) {
         Block(ds, 1, PT2_C, {0.2736L, 0.5025L, 0.000107L});
         Block(ds, 2, PT2_C, {1, 0.1809L, 0.009738L});
       },
       4.3195494475644795702L, 8.5290798362694971910L, 51.017316319454036083L,
       0.59045105605717514389L, 69.084718994690853247L, -0.043943700507942927596L,
       37336.488940523223980L},
      // A nearly double complex pair: starts the right way, overshoots and swings back below 0.
      {"PT2 D=0.15 · PT2 Wo=1.02 D=0.15",
       [](TDatensatz& ds) {
         Block(ds, 1, PT2_C, {1, 1, 0.15L});
         Block(ds, 2, PT2_C, {1, 1.02L, 0.15L});
       },
       1.3202075348912200255L, 2.5839316079317405131L, 4.5000753068198320320L,
       2.3190581298617273910L, 7.7368361563763475660L, -0.29899084579931487479L,
       46.105662707593268287L},
      {"Grad 16",
       [](TDatensatz& ds) {
         Grad6(ds, 1, 1, {100}, {100, 8.2L, 129.204L, 5.78144L, 30.0528L, 0.46L, 1});
         Grad6(ds, 2, 7.2L, {20, 4.4L, 5.08L, 1},
               {144, 31.62L, 594.826L, 15.0624L, 73.324L, 0.57L, 1});
         Block(ds, 3, PT2_C, {1, 10, 0.05L});
         Block(ds, 4, PT2_C, {1, 0.25L, 0.08L});
       },
       4.4807102899365901493L, 7.3190525874729389938L, 12.495086367504771197L,
       2.4385980293919310027L, 0, 0, 215.69378466279029352L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    f.bloecke(s->ds);
    const TKennwertRechnung k = SprungKennwerteRechnung(s->ds, s->zufall, meldungen);
    ASSERT_TRUE(k.ok && k.werte.gueltig) << k.grund;
    const TSprungKennwerte& w = k.werte;
    // This is the relative error; every reference value it is used with here is nonzero.
    auto relativ = [](long double ist, long double soll) {
      return std::fabs(ist - soll) / std::fabs(soll);
    };
    if (f.t10 > 0) {
      EXPECT_LT(relativ(w.t10, f.t10), 1e-12L);
      EXPECT_LT(relativ(w.t90, f.t90), 1e-12L);
      // At a flat extremum the time is worse conditioned than the value.
      EXPECT_LT(relativ(w.spitzenzeit, f.spitzenzeit), 1e-10L);
      EXPECT_LT(relativ(w.spitzenwert, f.spitzenwert), 1e-14L);
    }
    // None of these responses starts in the wrong direction; the later dip below zero is reported
    // as unterNull, not as undershoot.
    EXPECT_FALSE(w.unterschwingen);
    EXPECT_EQ(w.unterNull, f.unterNullZeit > 0);
    if (f.unterNullZeit > 0) {
      EXPECT_LT(relativ(w.unterNullZeit, f.unterNullZeit), 1e-10L);
      EXPECT_LT(relativ(w.unterNullWert, f.unterNullWert), 1e-14L);
    }
    // Even the settling time near 37336 s in the first case has to match to 1e-12 relative error.
    EXPECT_LT(relativ(w.einschwingzeit, f.einschwingzeit), 1e-12L);
  }
}
