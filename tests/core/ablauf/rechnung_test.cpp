/*
 * Checks ZeitRechnung, FrequenzRechnung and the Monte-Carlo sampling against closed-form responses
 * and fixed numbers. Each test builds its loop with Block, which sets a catalogue type and then
 * writes parameters 1, 2, … in order. Results are read from the session's curve store, where row 1
 * holds the abscissa and ZeitZeile(k) holds time curve k, with grid indices starting at 1. Several
 * tests check that a variable parameter or a Monte-Carlo run leaves the block table as entered,
 * also when the calculation fails. Failures must be reported with the fixed root-finding message.
 */
#include "core/ablauf/rechnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/kernel/stichprobe.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

// Block types used here, with their parameters in catalogue order.
enum : int {
  I_GLIED = 3,  // Ki
  PID_A = 10,   // Kp, Tn, Tv
  GRAD1 = 7,    // K, Tz, Tn
  PT1 = 13,     // Kp, T1
  PT2_A = 14,   // Kp, T11, T12
  PT2_C = 16,   // Kp, Wo, D
  GRAD2 = 17,   // K, alpha, beta
};

// A free function, so the fixture-less Stichprobe test and the slot data sets of
// MehrereDatensaetze can use it too; parameters past the given list are not written.
void Block(TDatensatz& ds, int n, int typ, std::vector<long double> par) {
  SetzeTyp(ds, n, typ);
  for (std::size_t j = 0; j < par.size(); ++j) ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
}

class Rechnung : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Sitzung>();
    Startwerte(*s);
  }
  // Abscissa at grid point i of the last time calculation, read from row 1 of the curve store.
  long double t(int i) const { return s->kurven.Wert(1, i); }
  long double y(int i, int k = 1) const { return s->kurven.Wert(TKurvenSpeicher::ZeitZeile(k), i); }
  bool Zeit(Signalart art) {
    return ZeitRechnung(*s, Eingangsbild(art, s->einstellungen), meldungen);
  }
  // True only if some logged message has exactly this title and this text, so a change to either
  // wording makes the failure checks fail.
  bool NullstellenFehlerGemeldet() const {
    for (const Meldung& m : meldungen.meldungen)
      if (m.titel == "PROBLEM" &&
          m.text ==
              "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !")
        return true;
    return false;
  }

  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

}  // namespace

TEST_F(Rechnung, ZeitverlaeufeGegenGeschlosseneFormen) {
  struct Fall {
    std::string name;
    std::function<void(TDatensatz&)> bloecke;
    Signalart art;
    long double tmax;
    std::function<long double(long double)> soll;
    long double toleranz;  // relative to the largest |soll| on the grid
  };
  // Damped frequency of the PT2 case with ω0 = 1 and D = 0.1: √(1 − 0.1²) = √0.99 ≈ 0.995.
  const long double wd = std::sqrt(0.99L);
  const std::vector<Fall> faelle = {
      {"Sprung von K/(s+1)^2, K = 2",
       [](TDatensatz& ds) {
         // K = 2 with alpha = −1 and beta = 0, checked against the step response of 2/(s + 1)².
         Block(ds, 1, GRAD2, {2, -1, 0});
       },
       Signalart::Sprung, 50,
       [](long double t) { return 2 * (1 - std::exp(-t) - t * std::exp(-t)); }, 1e-15L},
      {"Sprung PT2 D=0.1",
       [](TDatensatz& ds) {
         Block(ds, 2, PT2_C, {1, 1, 0.1L});
       },
       Signalart::Sprung, 50,
       [wd](long double t) {
         return 1 - std::exp(-0.1L * t) * (std::cos(wd * t) + 0.1L / wd * std::sin(wd * t));
       },
       1e-15L},
      {"Impuls I·PT1 = 1 - e^-t",
       [](TDatensatz& ds) {
         // Blocks 1 and 4 act in series as 1/s · 1/(1 + s), whose impulse response is 1 − e^−t.
         Block(ds, 1, I_GLIED, {1});
         Block(ds, 4, PT1, {1, 1});
       },
       Signalart::Impuls, 50, [](long double t) { return 1 - std::exp(-t); }, 1e-15L},
      {"Rampe PT1",
       [](TDatensatz& ds) {
         Block(ds, 1, PT1, {1, 1});
       },
       Signalart::Rampe, 50, [](long double t) { return t - 1 + std::exp(-t); }, 1e-15L},
      {"Sinus an PT1",
       [](TDatensatz& ds) {
         Block(ds, 1, PT1, {1, 1});
       },
       Signalart::Sinus, 50,
       [](long double t) { return (std::exp(-t) + std::sin(t) - std::cos(t)) / 2; }, 1e-15L},
      // Zero −1E−7 and pole −2E−7 are two roots: the step falls from 2 to 1.
      {"langsames GRAD 1 (Tz 1e7, Tn 5e6)",
       [](TDatensatz& ds) {
         // (1 + 1E7 s)/(1 + 5E6 s): the step starts at Tz/Tn = 2 and decays with Tn towards 1, and
         // tmax = 5E7 spans ten time constants.
         Block(ds, 1, GRAD1, {1, 1e7L, 5e6L});
       },
       Signalart::Sprung, 5e7L, [](long double t) { return 1 + std::exp(-t / 5e6L); }, 1e-12L},
      // Poles −1E−6 and −5E−7 stay two poles: the step ends at 1.
      {"langsames PT2 a (T11 1e6, T12 2e6)",
       [](TDatensatz& ds) {
         // 1/((1 + 1E6 s)(1 + 2E6 s)), compared with the two-exponential step response for
         // distinct time constants.
         Block(ds, 1, PT2_A, {1, 1e6L, 2e6L});
       },
       Signalart::Sprung, 5e7L,
       [](long double t) {
         return 1 - (1e6L * std::exp(-t / 1e6L) - 2e6L * std::exp(-t / 2e6L)) / (1e6L - 2e6L);
       },
       1e-12L},
      // A slow, low-gain PT1: its whole impulse response is of order 1E−16.
      {"PT1 Kp 1e-6, T1 1e10",
       [](TDatensatz& ds) {
         // The impulse response is Kp/T1 · e^(−t/T1) = 1E−16 · e^(−t/1E10), and since the
         // tolerance is relative it shrinks with the signal.
         Block(ds, 1, PT1, {1e-6L, 1e10L});
       },
       Signalart::Impuls, 50, [](long double t) { return 1e-16L * std::exp(-t / 1e10L); }, 1e-15L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Reset before each case so that blocks set by the previous case do not carry over.
    Startwerte(*s);
    f.bloecke(s->ds);
    s->ds.tmax = f.tmax;
    ASSERT_TRUE(Zeit(f.art));
    EXPECT_TRUE(s->ergebnis.RechnungOK);
    EXPECT_TRUE(s->ergebnis.Zeitfunktion_gueltig);
    EXPECT_EQ(s->KurvenAnzahl, 1);
    long double groesste = 0;
    // The largest |soll| on the grid scales the tolerance; the 1E−300 floor keeps the bound
    // positive even if soll were 0 everywhere.
    for (int i = 1; i <= s->ds.nzeit; ++i) groesste = std::max(groesste, std::fabs(f.soll(t(i))));
    for (int i = 1; i <= s->ds.nzeit; ++i)
      ASSERT_LE(std::fabs(y(i) - f.soll(t(i))), f.toleranz * std::max(groesste, 1e-300L))
          << "i = " << i << " t = " << static_cast<double>(t(i)) << " ist "
          << static_cast<double>(y(i)) << " soll " << static_cast<double>(f.soll(t(i)));
  }
}

TEST_F(Rechnung, DiracAnteilMachtZeitfunktionUngueltig) {
  // Numerator and denominator have equal degree, so the impulse response has a Dirac part and no
  // time function is valid. The step response is valid and starts at 1/2.
  Block(s->ds, 1, GRAD1, {1, 1, 2});  // (1 + s)/(1 + 2s)
  ASSERT_TRUE(Zeit(Signalart::Impuls));
  EXPECT_FALSE(s->ergebnis.Zeitfunktion_gueltig);
  ASSERT_TRUE(Zeit(Signalart::Sprung));
  EXPECT_TRUE(s->ergebnis.Zeitfunktion_gueltig);
  EXPECT_NEAR(static_cast<double>(y(1)), 0.5, 1e-15);  // step of the proper part at t = 0
}

TEST_F(Rechnung, VariablerParameterVierKurvenUndWertZurueck) {
  Block(s->ds, 1, PT1, {2, 1});
  s->ds.varblock = 1;
  s->ds.varpar = 2;  // T1
  s->ds.varwert(1) = 0.1L;
  s->ds.varwert(2) = 0.3L;
  s->ds.varwert(3) = 0.5L;
  s->ds.varwert(4) = 1.0L;
  ASSERT_TRUE(Zeit(Signalart::Sprung));
  EXPECT_EQ(s->KurvenAnzahl, 4);
  // T1 = 1 as entered is back after the four curves.
  EXPECT_EQ(s->ds.teilfkt(1).par(2), 1.0L);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const long double T1 = s->ds.varwert(k);
    // Every curve shares the abscissa row. For example, with T1 = 0.1 the expected value at t(11)
    // is 2(1 − e^(−t(11)/0.1)).
    EXPECT_NEAR(static_cast<double>(y(11, k)), static_cast<double>(2 * (1 - std::exp(-t(11) / T1))),
                1e-15);
  }

  // The Kp as variable parameter with 0 for curve 3: that curve fails, the value comes back.
  s->ds.varpar = 1;
  // Kp = 0 makes curve 3's numerator the zero polynomial, which both calculations reject with the
  // root-finding message. Kp still returns to the entered 2.
  s->ds.varwert(3) = 0.0L;
  meldungen.leeren();
  EXPECT_FALSE(ZeitRechnung(*s, Eingangsbild(Signalart::Sprung, s->einstellungen), meldungen));
  EXPECT_FALSE(s->ergebnis.RechnungOK);
  EXPECT_TRUE(NullstellenFehlerGemeldet());
  EXPECT_EQ(s->ds.teilfkt(1).par(1), 2.0L);
  meldungen.leeren();
  // With true the rows hold magnitude in dB and phase in degrees, as FrequenzgangDerSitzung shows.
  EXPECT_FALSE(FrequenzRechnung(*s, true, false, meldungen));
  EXPECT_FALSE(s->ergebnis.NullstellenOK);
  EXPECT_EQ(s->ds.teilfkt(1).par(1), 2.0L);

  // RechnungOK starts true again with the next calculation.
  s->ds.varwert(3) = 0.5L;
  // RechnungOK is set again at the start of each calculation, so the earlier failure does not
  // stick.
  EXPECT_TRUE(Zeit(Signalart::Sprung));
  EXPECT_TRUE(s->ergebnis.RechnungOK);
}

TEST_F(Rechnung, NullpolynomeWerdenAbgewiesen) {
  struct Fall {
    std::string name;
    std::function<void(Sitzung&)> aufbau;
    bool zeit;
    Signalart art;
  };
  const std::vector<Fall> faelle = {
      {"allgemeiner Eingang mit Zähler 0",
       [](Sitzung& s) { s.einstellungen.allgemein = {0, 0, 0, 0, 1, 1}; }, true,
       Signalart::Allgemein},
      {"Sinus mit PHI = 0 und OMEGA = 0",
       [](Sitzung& s) {
         // PHI = 0 together with OMEGA = 0 gives the sine input a zero numerator.
         s.einstellungen.sinus = {1, 0, 0};
       },
       true, Signalart::Sinus},
      {"GRAD 2 mit alpha = beta = 0 (Zeit)",
       [](Sitzung& s) {
         // alpha = beta = 0 gives GRAD 2 a zero polynomial; the same block runs once through the
         // time path and once through the frequency path.
         Block(s.ds, 2, GRAD2, {1, 0, 0});
       },
       true, Signalart::Sprung},
      {"GRAD 2 mit alpha = beta = 0 (Frequenz)",
       [](Sitzung& s) {
         Block(s.ds, 2, GRAD2, {1, 0, 0});
       },
       false, Signalart::Impuls},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(*s);
    meldungen.leeren();
    f.aufbau(*s);
    // RechnungOK is checked only on the time path below.
    const bool ok = f.zeit ? Zeit(f.art) : FrequenzRechnung(*s, true, false, meldungen);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(NullstellenFehlerGemeldet());
    EXPECT_FALSE(s->ergebnis.NullstellenOK);
    if (f.zeit) {
      EXPECT_FALSE(s->ergebnis.RechnungOK);
    }
  }
}

TEST_F(Rechnung, Eingangsbilder) {
  // sin(t + 30°) transforms to (cos 30° + sin 30° · s)/(s² + 1), with coefficients indexed by
  // power of s: z[0] ≈ 0.866, z[1] = 0.5 and n[0] = n[2] = 1.
  const TEingangsbild sinus = SinusBild(1, 1, 30);
  EXPECT_NEAR(static_cast<double>(sinus.z[0]), 0.8660254037844386, 1e-18);
  EXPECT_NEAR(static_cast<double>(sinus.z[1]), 0.5, 1e-18);
  EXPECT_EQ(sinus.n[0], 1.0L);
  EXPECT_EQ(sinus.n[2], 1.0L);
  // The ramp is 1/s², so the numerator is 1 and only n[2] of the denominator is set.
  const TEingangsbild rampe = Eingangsbild(Signalart::Rampe, s->einstellungen);
  EXPECT_EQ(rampe.z[0], 1.0L);
  EXPECT_EQ(rampe.n[0], 0.0L);
  EXPECT_EQ(rampe.n[2], 1.0L);
}

TEST_F(Rechnung, FrequenzgangDerSitzung) {
  Block(s->ds, 1, PT1, {1, 1});
  // Over the default range 1E−3 to 1E3 (six decades), 51 logarithmic points put point 26 at 1E−3 ·
  // 10^(6·25/50) = 1, that is ω = 1.
  s->ds.nfreq = 51;
  ASSERT_TRUE(FrequenzRechnung(*s, true, false, meldungen));
  EXPECT_TRUE(s->ergebnis.NullstellenOK);
  EXPECT_TRUE(s->ergebnis.Alle_Wurzeln_reell);
  // At ω = 1, 1/(1 + j) has |G| = 1/√2, which is −3.0103 dB, and a phase of −45°.
  EXPECT_NEAR(static_cast<double>(s->kurven.Wert(2, 26)), -3.0102999566398120, 1e-13);
  EXPECT_NEAR(static_cast<double>(s->kurven.Wert(3, 26)), -45.0, 1e-12);

  ASSERT_TRUE(FrequenzRechnung(*s, false, false, meldungen));
  // With false the rows hold real and imaginary parts: 1/(1 + j) = 0.5 − 0.5j.
  EXPECT_NEAR(static_cast<double>(s->kurven.Wert(2, 26)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(s->kurven.Wert(3, 26)), -0.5, 1e-15);

  // PT2 c with D = 0.1 adds a complex pole pair, so not every root is real.
  Block(s->ds, 2, PT2_C, {1, 1, 0.1L});
  ASSERT_TRUE(FrequenzRechnung(*s, true, true, meldungen));
  EXPECT_FALSE(s->ergebnis.Alle_Wurzeln_reell);
}

// Samples are drawn around the nominal values by a generator seeded with RECHNUNG_SAAT, so the
// numbers below are fixed by that sequence and the tolerance of 0.2.
TEST(Stichprobe, ZiehtAusDenNennwertenMitDerFestenFolge) {
  TDatensatz ds;
  Startwerte(ds, {});
  Block(ds, 1, PT1, {2, 1});
  const TNennwerte nenn = Nennwerte_sichern(ds);
  Zufall z(RECHNUNG_SAAT);
  Stichprobe_ziehen(nenn, 0.2L, true, z, ds);
  EXPECT_NEAR(static_cast<double>(ds.teilfkt(1).par(1)), 2.3231650, 1e-7);
  EXPECT_NEAR(static_cast<double>(ds.teilfkt(1).par(2)), 1.0347020, 1e-7);
  // Blocks left as E I N S keep parameter 1 at 1 while sampling.
  for (int i = 2; i <= BLOCKTABELLE; ++i) EXPECT_EQ(ds.teilfkt(i).par(1), 1.0L);  // "E I N S"
  Stichprobe_ziehen(nenn, 0.2L, true, z, ds);
  EXPECT_NEAR(static_cast<double>(ds.teilfkt(1).par(1)), 2.1746356, 1e-7);
  EXPECT_NEAR(static_cast<double>(ds.teilfkt(1).par(2)), 1.0372425, 1e-7);

  // Kp = 1 of a PT1 is not varied and draws nothing; a nominal 0 stays 0.
  Block(ds, 1, PT1, {1, 0});
  const TNennwerte eins = Nennwerte_sichern(ds);
  Zufall a(RECHNUNG_SAAT), b(RECHNUNG_SAAT);
  Stichprobe_ziehen(eins, 0.2L, true, a, ds);
  EXPECT_EQ(ds.teilfkt(1).par(1), 1.0L);
  EXPECT_EQ(ds.teilfkt(1).par(2), 0.0L);
  // b skips as many values as a has drawn: T1 still takes one draw for its nominal 0, and Kp = 1
  // takes none. Equal next values prove the count.
  for (int i = 0; i < 14; ++i) b.Wert();  // T1 and the 13 other blocks
  EXPECT_EQ(a.Wert(), b.Wert());

  // Without tolerance every sample is nominal.
  Block(ds, 1, PT1, {2, 1});
  // With the tolerance switched off, the nominal values come back even though generator a is
  // passed.
  Stichprobe_ziehen(Nennwerte_sichern(ds), 0.2L, false, a, ds);
  EXPECT_EQ(ds.teilfkt(1).par(1), 2.0L);
  EXPECT_EQ(ds.teilfkt(1).par(2), 1.0L);
}

TEST_F(Rechnung, MonteCarloLaesstDieParameterWieSieWaren) {
  Block(s->ds, 1, PID_A, {1.5L, 3, 0.4L});
  Block(s->ds, 2, PT2_C, {0.8L, 2.5L, 0.25L});
  // Copy of the block table as entered, which every run must leave equal.
  const TBlocktabelle vorher = s->ds.teilfkt_;
  s->MonteCarloAktiv = true;
  s->einstellungen.MC_Anzahl = 20;
  s->einstellungen.MC_Toleranz = 0.05L;
  ASSERT_TRUE(Zeit(Signalart::Sprung));
  EXPECT_EQ(s->KurvenAnzahl, 20);
  EXPECT_EQ(s->ds.teilfkt_, vorher);
  // Grid point 200 of the nominal curve 1 and of the first sample, curve 2.
  const long double nominal = y(200, 1), probe = y(200, 2);
  EXPECT_NE(nominal, probe);

  // A redraw gives the same samples; curve 1 is the nominal curve without Monte-Carlo too.
  ASSERT_TRUE(Zeit(Signalart::Sprung));
  // The same seed at each run gives the same samples.
  EXPECT_EQ(y(200, 2), probe);
  s->MonteCarloAktiv = false;
  ASSERT_TRUE(Zeit(Signalart::Sprung));
  EXPECT_EQ(y(200, 1), nominal);

  // A failing sample (a zero denominator) still restores the table.
  s->MonteCarloAktiv = true;
  // Block 3 passes nominally, but block 4's zero numerator fails every curve. The table must still
  // be restored on both the time and the frequency path.
  Block(s->ds, 3, PT2_A, {1, 0, 0});  // denominator 1: fine nominally
  Block(s->ds, 4, GRAD2, {1, 0, 0});  // numerator 0: every curve fails
  const TBlocktabelle kaputt = s->ds.teilfkt_;
  EXPECT_FALSE(Zeit(Signalart::Sprung));
  EXPECT_EQ(s->ds.teilfkt_, kaputt);
  EXPECT_FALSE(FrequenzRechnung(*s, true, false, meldungen));
  EXPECT_EQ(s->ds.teilfkt_, kaputt);
}

class MehrereDatensaetze : public Rechnung {
 protected:
  // Data sets by slot number, served through the leser option instead of from files.
  std::map<int, TDatensatz> slots;
  TRechenOptionen optionen() {
    TRechenOptionen o;
    // Copies the slot's data set into ds. For an unknown slot it logs the information "fehlt
    // <slot>" and returns false.
    o.leser = [this](int slot, TDatensatz& ds, Meldungen& m) {
      auto it = slots.find(slot);
      if (it == slots.end()) {
        m.Information("fehlt " + std::to_string(slot));
        return false;
      }
      ds = it->second;
      return true;
    };
    return o;
  }
  // A data set with one PT1 of gain 1 and time constant T1 on a grid of nzeit points.
  TDatensatz Satz(long double T1, int nzeit) {
    TDatensatz ds;
    Startwerte(ds, {});
    Block(ds, 1, PT1, {1, T1});
    ds.nzeit = nzeit;
    return ds;
  }
};

TEST_F(MehrereDatensaetze, EineKurveJeSatzAufDemGitterDesLetzten) {
  slots[3] = Satz(1, 101);
  slots[7] = Satz(2, 701);
  s->dsliste.anhaengen(3);
  s->dsliste.anhaengen(7);
  ASSERT_TRUE(
      ZeitRechnung(*s, Eingangsbild(Signalart::Sprung, s->einstellungen), meldungen, optionen()));
  // A negative count marks curves taken from a list of data sets: −2 for two sets.
  EXPECT_EQ(s->KurvenAnzahl, -2);
  // All curves use the grid of the last data set (701 points), and the session keeps that data set
  // afterwards.
  EXPECT_EQ(s->ergebnis.zeitgitter.n, 701);
  EXPECT_EQ(s->ds, slots[7]);
  EXPECT_EQ(s->dsliste.anzahl, 2);
  // The last point is t = tmax = 50, so slot 3's curve ends at 1 − e^−50.
  EXPECT_NEAR(static_cast<double>(y(701, 1)), static_cast<double>(1 - std::exp(-50.0L)), 1e-15);
  EXPECT_NEAR(static_cast<double>(y(15, 1)), static_cast<double>(1 - std::exp(-t(15))), 1e-15);
  EXPECT_NEAR(static_cast<double>(y(15, 2)), static_cast<double>(1 - std::exp(-t(15) / 2)), 1e-15);

  ASSERT_TRUE(FrequenzRechnung(*s, true, false, meldungen, optionen()));
  EXPECT_EQ(s->KurvenAnzahl, -2);
}

TEST_F(MehrereDatensaetze, VariablerParameterOderFehlenderSatzBrichtAb) {
  slots[1] = Satz(1, 701);
  slots[2] = Satz(2, 701);
  slots[2].varblock = 1;
  slots[2].varpar = 2;
  slots[3] = Satz(3, 701);
  const TDatensatz vorher = s->ds;
  for (int slot : {1, 2, 3}) s->dsliste.anhaengen(slot);
  // Slot 2 carries a variable parameter, which a list run does not accept: the run stops with the
  // message naming the 2nd data set.
  EXPECT_FALSE(
      ZeitRechnung(*s, Eingangsbild(Signalart::Impuls, s->einstellungen), meldungen, optionen()));
  EXPECT_EQ(s->KurvenAnzahl, -3);
  EXPECT_FALSE(s->ergebnis.RechnungOK);
  EXPECT_TRUE(s->ergebnis.ZumBlockbild);
  // The session's data set is as before and the list has been emptied.
  EXPECT_EQ(s->ds, vorher);
  EXPECT_TRUE(s->dsliste.leer());  // nothing to reset on the way back
  ASSERT_FALSE(meldungen.leer());
  EXPECT_EQ(meldungen.letzte().art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen.letzte().text, ParametervariationsMeldung(2));
  EXPECT_EQ(meldungen.letzte().text.rfind("Beim 2. der aufgerufenen Datensätze  \rist eine", 0),
            0u);

  meldungen.leeren();
  s->dsliste.leeren();
  s->dsliste.anhaengen(1);
  s->dsliste.anhaengen(9);
  // Slot 9 has no entry, so the reader's own message is the last one and no roots are valid.
  EXPECT_FALSE(FrequenzRechnung(*s, true, false, meldungen, optionen()));
  EXPECT_FALSE(s->ergebnis.NullstellenOK);
  EXPECT_EQ(meldungen.letzte().text, "fehlt 9");
}
