// The pipelines on the closed loop: pinned values of the loop G = 1/(s(s+1)(s+2)) (blocks I,
// PT1, PT1) and of a PI controller on a PT2 plant. Reference values from mpmath at 40 digits:
//   poles  = mp.polyroots([1, 3, 2, 1])                      (T = 1/(s³ + 3s² + 2s + 1))
//   y_T(t) = 1 + Σ exp(p t) / (p · D'(p)),  D'(p) = 3p² + 6p + 2
//   peak   = mp.findroot(lambda t: mp.diff(y_T, t), 6.0)
// and for the PI·PT2 loop the same with N + Z = s³/2 + 3s²/2 + 7s/3 + 4/3 = (s + 1)(3s² + 6s +
// 8)/6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/kernel/kreis.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

void Block(TDatensatz& ds, int n, int typ, std::vector<long double> par) {
  SetzeTyp(ds, n, typ);
  for (std::size_t j = 0; j < par.size(); ++j) ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
}

// G = 1/(s(s+1)(s+2)): I (Ki = 1), PT1 (1, 1), PT1 (0.5, 0.5).
void DreiBloecke(TDatensatz& ds) {
  Block(ds, 1, 3, {1});
  Block(ds, 2, 13, {1, 1});
  Block(ds, 3, 13, {0.5L, 0.5L});
}

// PI a (Kp = 2/3, Tn = 1 s) on the PT2 plant 2/((1 + s)(1 + 0.5 s)).
void PiPt2(TDatensatz& ds) {
  Block(ds, 1, 4, {2.0L / 3.0L, 1});
  Block(ds, 2, 14, {2, 1, 0.5L});
}

const long double P1 = -2.324717957244746025960908854478L;
const std::complex<long double> P2{-0.337641021377626987019545572761L,
                                   0.562279512062301243899182144909L};

class KreisRechnung : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
    DreiBloecke(s->ds);
  }
  long double t(int i) const { return s->kurven.Wert(1, i); }
  long double y(int i, int k = 1) const { return s->kurven.Wert(TKurvenSpeicher::ZeitZeile(k), i); }
  bool Sprung() {
    return ZeitRechnung(*s, Eingangsbild(Signalart::Sprung, s->einstellungen), meldungen);
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

}  // namespace

TEST_F(KreisRechnung, PoleDesFuehrungsverhaltens) {
  s->einstellungen.kreis = Kreisverhalten::Fuehrung;
  ASSERT_TRUE(PnPlanRechnung(*s, meldungen));
  const TPnKurve& plan = s->ergebnis.pnplan.Kurve(1);
  EXPECT_EQ(plan.Nz, 0);
  ASSERT_EQ(plan.pole.Anzahl, 3);
  std::vector<std::complex<long double>> soll = {P1, P2, std::conj(P2)};
  for (int i = 1; i <= 3; ++i) {
    const std::complex<long double> p{plan.pole.Re[i], plan.pole.Im[i]};
    const auto naechste = std::min_element(soll.begin(), soll.end(), [&](auto a, auto b) {
      return std::abs(a - p) < std::abs(b - p);
    });
    EXPECT_LT(std::abs(*naechste - p), 1e-15L) << "Pol " << i;
    soll.erase(naechste);
  }
  // The same roots the stability test finds for N + Z, which stays with the open loop.
  const TStabilitaetsTest st = StabilitaetsTest(s->ds, s->zufall, meldungen);
  ASSERT_TRUE(st.ok);
  EXPECT_EQ(st.offen.pole.n, 3);
  EXPECT_EQ(st.geschlossen.Gefunden, 3);
}

TEST_F(KreisRechnung, SprungDesFuehrungsverhaltensExakt) {
  s->einstellungen.kreis = Kreisverhalten::Fuehrung;
  s->ds.tmin = 0;
  s->ds.tmax = 30;
  ASSERT_TRUE(Sprung());
  auto soll = [](long double tt) {
    auto term = [&](std::complex<long double> p) {
      return std::exp(p * tt) / (p * (3.0L * p * p + 6.0L * p + 2.0L));
    };
    return 1.0L + term(P1).real() + 2.0L * term(P2).real();
  };
  long double groessterFehler = 0;
  for (int i = 1; i <= s->ds.nzeit; ++i)
    groessterFehler = std::max(groessterFehler, std::fabs(y(i) - soll(t(i))));
  EXPECT_LT(groessterFehler, 1e-12L);

  const TKennwertRechnung k =
      SprungKennwerteRechnung(s->ds, s->zufall, meldungen, Kreisverhalten::Fuehrung);
  ASSERT_TRUE(k.ok && k.werte.gueltig) << k.grund;
  EXPECT_NEAR(k.werte.endwert, 1.0L, 1e-15L);
  EXPECT_NEAR(k.werte.ueberschwingenProzent, 14.46190941940985567L, 1e-9L);
  EXPECT_NEAR(k.werte.spitzenzeit, 6.077676820233650907L, 1e-9L);
  EXPECT_TRUE(meldungen.leer());
}

TEST_F(KreisRechnung, StoerverhaltenMitIntegrator) {
  // The integrator rejects a step disturbance: S steps to 1 and returns to 0.
  s->einstellungen.kreis = Kreisverhalten::Stoerung;
  s->ds.tmax = 60;
  ASSERT_TRUE(Sprung());
  EXPECT_NEAR(y(1), 1.0L, 1e-15L);
  EXPECT_LT(std::fabs(y(s->ds.nzeit)), 1e-9L);
  // An image function is never closed: the same blocks as A(s) give its own inverse transform.
  s->ds.uefkt = false;
  ASSERT_TRUE(ZeitRechnung(*s, TEingangsbild{}, meldungen));
  EXPECT_EQ(s->ergebnis.nennerPolynom, UebertragungsfunktionBilden(s->ds, meldungen).N);
}

TEST_F(KreisRechnung, PiReglerAnPt2) {
  Block(s->ds, 3, 1, {1});
  PiPt2(s->ds);
  const TKennwertRechnung k =
      SprungKennwerteRechnung(s->ds, s->zufall, meldungen, Kreisverhalten::Fuehrung);
  ASSERT_TRUE(k.ok && k.werte.gueltig) << k.grund;
  EXPECT_NEAR(k.werte.ueberschwingenProzent, 8.773211934181467939L, 1e-9L);
  EXPECT_NEAR(k.werte.spitzenzeit, 2.433467205584167138L, 1e-9L);
  // The margins stay those of the open loop, whatever the pictures show.
  s->einstellungen.kreis = Kreisverhalten::Fuehrung;
  const TStabilitaetsTest st = StabilitaetsTest(s->ds, s->zufall, meldungen);
  ASSERT_TRUE(st.ok);
  EXPECT_NEAR(st.reserven.phasenreserve, 60.0L, 1e-9L);
  EXPECT_NEAR(st.reserven.omegaPhasenreserve, 1.154700538379251529L, 1e-12L);
}

// With integral action T(0) = Z(0)/(N(0) + Z(0)) = 1 whatever the parameters: every sample of a
// Monte-Carlo run of the closed loop settles exactly at 1.
TEST_F(KreisRechnung, MonteCarloEndwertBleibtEins) {
  Block(s->ds, 3, 1, {1});
  PiPt2(s->ds);
  s->einstellungen.kreis = Kreisverhalten::Fuehrung;
  s->ds.tmax = 200;
  s->MonteCarloAktiv = true;
  s->einstellungen.MC_Anzahl = 50;
  s->einstellungen.MC_Toleranz = 0.2L;
  const TBlocktabelle vorher = s->ds.teilfkt_;
  ASSERT_TRUE(Sprung());
  ASSERT_EQ(s->KurvenAnzahl, 50);
  EXPECT_EQ(s->ds.teilfkt_, vorher);
  int verschieden = 0;
  for (int k = 1; k <= 50; ++k) {
    SCOPED_TRACE("Stichprobe " + std::to_string(k));
    EXPECT_NEAR(y(s->ds.nzeit, k), 1.0L, 1e-12L);
    if (y(100, k) != y(100, 1)) ++verschieden;
  }
  EXPECT_EQ(verschieden, 49);  // the samples differ on the way to 1
  // The last sample's decomposition: the coefficient of 1/s is T(0) = 1.
  const TPartialbruchzerlegung& pbz = s->ergebnis.pbz;
  bool nullpol = false;
  for (int i = 1; i <= pbz.d; ++i)
    if (pbz.Re(i) == 0.0L && pbz.Im(i) == 0.0L) {
      nullpol = true;
      EXPECT_NEAR(pbz.KoeffRe(i, 1), 1.0L, 1e-15L);
    }
  EXPECT_TRUE(nullpol);
}

TEST_F(KreisRechnung, AblehnungOhneNullstellenmeldung) {
  // G = −s/(s + 1): the closed loop would be improper; every pipeline refuses it with one message.
  Block(s->ds, 1, 6, {-1, 1});  // DT1: Kd s/(1 + T1 s)
  Block(s->ds, 2, 1, {1});
  Block(s->ds, 3, 1, {1});
  s->einstellungen.kreis = Kreisverhalten::Fuehrung;
  EXPECT_FALSE(Sprung());
  EXPECT_FALSE(s->ergebnis.RechnungOK);
  EXPECT_FALSE(FrequenzRechnung(*s, true, false, meldungen));
  EXPECT_FALSE(s->ergebnis.NullstellenOK);
  EXPECT_FALSE(PnPlanRechnung(*s, meldungen));
  ASSERT_EQ(meldungen.meldungen.size(), 3u);
  for (const Meldung& m : meldungen.meldungen) EXPECT_EQ(m.text, KreisMeldungNichtRealisierbar());
  // The open loop of the same data set is calculated as ever.
  s->einstellungen.kreis = Kreisverhalten::Offen;
  EXPECT_TRUE(FrequenzRechnung(*s, true, false, meldungen));
}
