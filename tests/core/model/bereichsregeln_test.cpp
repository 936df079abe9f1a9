// The closing-button rules of the range and input-signal window, settings in, settings or
// message out.
#include "core/model/bereichsregeln.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ablauf/rechnung.h"

namespace korvane {
namespace {

// ZeitbereichPruefen orders and widens the limits in place and sets n only on success. Reversed
// limits are swapped; equal ones widen by 0.1% each way (5 gives 4.995..5.005), or to 0..1E−6 at
// 0. The point count is rounded (50.6 becomes 51) and must lie in 51..701. A refusal names E_nzeit
// and puts the bound on the violated side into feldtext; 2^32 + 100 must count as too large and
// not wrap to a small integer.
TEST(Bereichsregeln, Zeitbereich) {
  struct Fall {
    const char* name;
    long double tmin, tmax, punkte;
    long double erwMin, erwMax;
    int erwN;  // 0: refused
    const char* feldtext;
  };
  const Fall faelle[] = {
      {"richtig herum", 0, 50, 701, 0, 50, 701, ""},
      {"vertauscht", 8, 2, 101, 2, 8, 101, ""},
      {"gleich 5", 5, 5, 101, 4.995L, 5.005L, 101, ""},
      {"gleich 0", 0, 0, 101, 0, 1e-6L, 101, ""},
      {"0 Punkte", 0, 50, 0, 0, 50, 0, "51"},
      {"50 Punkte", 0, 50, 50, 0, 50, 0, "51"},
      {"702 Punkte", 0, 50, 702, 0, 50, 0, "701"},
      {"2^32 + 100 Punkte laufen nicht über", 0, 50, 4294967396.0L, 0, 50, 0, "701"},
      {"gerundet 50.6", 0, 50, 50.6L, 0, 50, 51, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    long double tmin = f.tmin, tmax = f.tmax;
    // n starts at 77 so a refusal can be seen to leave it untouched.
    int n = 77;
    const TBereichsbefund b = ZeitbereichPruefen(tmin, tmax, f.punkte, n);
    EXPECT_NEAR(static_cast<double>(tmin), static_cast<double>(f.erwMin), 1e-15);
    EXPECT_NEAR(static_cast<double>(tmax), static_cast<double>(f.erwMax), 1e-15);
    // erwN = 0 marks an expected refusal.
    if (f.erwN == 0) {
      ASSERT_FALSE(b.ok());
      EXPECT_EQ(b.meldung,
                "Die Anzahl der Zeitpunkte sind muss innerhalb\r51 <= ZEITPUNKTE <= 701\rliegen!");
      EXPECT_EQ(b.fokus, Bereichsfeld::E_nzeit);
      EXPECT_EQ(b.feldtext, f.feldtext);
      EXPECT_EQ(n, 77);
    } else {
      EXPECT_TRUE(b.ok());
      EXPECT_EQ(n, f.erwN);
    }
  }
}

// FrequenzbereichPruefen handles decade exponents within −9..12. Reversed ones are swapped, and
// equal ones widen by one decade each way before the range check, so 12..12 becomes 11..13 and is
// then refused on the upper field with feldtext "12". The adjusted exponents stay even on refusal.
// On success a and b get them as integers and n the point count; point-count refusals carry a
// leading blank in feldtext.
TEST(Bereichsregeln, Frequenzbereich) {
  struct Fall {
    const char* name;
    long double emin, emax, punkte;
    long double erwMin, erwMax;  // exponents afterwards (also after a refusal)
    Bereichsfeld fokus;
    const char* feldtext;
  };
  const Fall faelle[] = {
      {"vertauscht", 3, -3, 701, -3, 3, Bereichsfeld::Keins, ""},
      {"gleich 2", 2, 2, 701, 1, 3, Bereichsfeld::Keins, ""},
      {"gleich 12 wird 11..13, zu gross", 12, 12, 701, 11, 13, Bereichsfeld::E_omaxexp, "12"},
      {"unter -9", -10, 0, 701, -10, 0, Bereichsfeld::E_ominexp, "-9"},
      {"2^32 + 3 bleibt zu gross", 0, 4294967299.0L, 701, 0, 4294967299.0L, Bereichsfeld::E_omaxexp,
       "12"},
      {"0 Punkte", -3, 3, 0, -3, 3, Bereichsfeld::E_nfreq, " 51"},
      {"2^32 + 100 Punkte", -3, 3, 4294967396.0L, -3, 3, Bereichsfeld::E_nfreq, " 701"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    long double emin = f.emin, emax = f.emax;
    int a = 0, b = 0, n = 0;
    const TBereichsbefund r = FrequenzbereichPruefen(emin, emax, f.punkte, a, b, n);
    EXPECT_EQ(emin, f.erwMin);
    EXPECT_EQ(emax, f.erwMax);
    EXPECT_EQ(r.fokus, f.fokus);
    EXPECT_EQ(r.feldtext, f.feldtext);
    if (f.fokus == Bereichsfeld::Keins) {
      EXPECT_EQ(a, static_cast<int>(f.erwMin));
      EXPECT_EQ(b, static_cast<int>(f.erwMax));
      EXPECT_EQ(n, 701);
    }
  }
  // The message text depends on the case: here the range line shows +12; with emin set to −12 and
  // emax still 13 from the widening, the same line shows 12 without the plus.
  long double emin = 12, emax = 12;
  int a, b, n;
  EXPECT_EQ(FrequenzbereichPruefen(emin, emax, 701, a, b, n).meldung,
            "ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= +12\r\r");
  emin = -12;
  EXPECT_EQ(FrequenzbereichPruefen(emin, emax, 701, a, b, n).meldung,
            "ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= 12\r\r");
  emin = -3, emax = 3;
  EXPECT_EQ(FrequenzbereichPruefen(emin, emax, 20, a, b, n).meldung,
            "ZULÄSSIGER WERTEBEREICH : \r\r51 <= ANZAHL DER FREQUENZPUNKTE <= 701\r\r");
}

// TOrdinate holds the entered min and max, whether each was changed, and the computed min and max.
// For Zeit and Ortskurve an untouched pair stays automatic, and a limit left alone takes its
// computed value; Bode limits always come out fixed. Reversed limits are swapped; equal ones widen
// by 0.1% each way for Zeit (to 0..1E−6 at 0) and by 1 for Bode.
TEST(Bereichsregeln, Ordinaten) {
  using A = Ordinatenart;
  struct Fall {
    const char* name;
    A art;
    TOrdinate o;
    bool vorgeben;
    long double min, max;
  };
  const Fall faelle[] = {
      {"Zeit unverändert bleibt automatisch",
       A::Zeit,
       {0, 1.2L, false, false, 0, 1.2L},
       false,
       0,
       1.2L},
      {"Zeit nur max geändert: min aus der Rechnung",
       A::Zeit,
       {-5, 2, false, true, -0.3L, 1.2L},
       true,
       -0.3L,
       2},
      {"Zeit nur min geändert: max aus der Rechnung",
       A::Zeit,
       {-1, 9, true, false, 0, 1.2L},
       true,
       -1,
       1.2L},
      {"Zeit gleich -2", A::Zeit, {-2, -2, true, true, 0, 1}, true, -2.002L, -1.998L},
      {"Zeit gleich 0", A::Zeit, {0, 0, true, true, 0, 1}, true, 0, 1e-6L},
      {"Zeit vertauscht", A::Zeit, {3, -3, true, true, 0, 1}, true, -3, 3},
      {"Bode unverändert wird eingefroren",
       A::Frequenz,
       {-40, 20, false, false, -40, 20},
       true,
       -40,
       20},
      {"Bode gleich 5", A::Frequenz, {5, 5, true, true, 0, 1}, true, 4, 6},
      {"Bode gleich 0", A::Frequenz, {0, 0, true, true, 0, 1}, true, -1, 1},
      {"Ortskurve unverändert bleibt automatisch",
       A::Ortskurve,
       {0, 1e-5L, false, false, 0, 1e-5L},
       false,
       0,
       1e-5L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TOrdinatenbereich b = OrdinateAbschliessen(f.o, f.art);
    EXPECT_EQ(b.vorgeben, f.vorgeben);
    EXPECT_NEAR(static_cast<double>(b.min), static_cast<double>(f.min), 1e-15);
    EXPECT_NEAR(static_cast<double>(b.max), static_cast<double>(f.max), 1e-15);
  }
}

TEST(Bereichsregeln, OrdinateGeaendertVergleichtZahlenNichtTexte) {
  struct Fall {
    const char* name;
    long double neu, gezeigt;
    const char* format;
    bool geaendert;
  };
  const Fall faelle[] = {
      {"0 bleibt 0", 0, 0, "%.9e", false},
      {"Bode-Wert mit mehr Stellen als gezeigt", -12.34567L, -12.345671234L, "%10.4f", false},
      {"kleiner Realteil in %.9e", 1.23456789012e-5L, 1.23456789012e-5L, "%.9e", false},
      {"-0 gegen 0", -0.00001L, 0, "%10.4f", false},
      {"wirklich geändert", 2, 1, "%.9e", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(OrdinateGeaendert(f.neu, f.gezeigt, f.format), f.geaendert);
  }
}

TEST(Bereichsregeln, SinusUndAllgemeinerEingang) {
  // SinusPruefen takes amplitude, angular frequency and phase; the amplitude must exceed 1E−10,
  // and a frequency of 0 or 1E−11 is refused.
  EXPECT_EQ(SinusPruefen({-1, 1, 0}).fokus, Bereichsfeld::E_ampl);
  EXPECT_EQ(SinusPruefen({-1, 1, 0}).meldung, "Die Amplitude muss  > 1E-10  sein!");
  EXPECT_EQ(SinusPruefen({1, 0, 0}).fokus, Bereichsfeld::E_omeg);
  EXPECT_EQ(SinusPruefen({1, 1e-11L, 0}).meldung, "Die Kreisfrequenz OMEGA muss  > 0  sein!");
  EXPECT_TRUE(SinusPruefen({2, 3, 30}).ok());

  // E(s) for A 2, omega 3, phi 30 degrees: (1.0 s + 5.196152423) / (s² + 9).
  const TEingangsbild e = SinusBild(2, 3, 30);
  EXPECT_NEAR(static_cast<double>(e.z[1]), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(e.z[0]), 5.196152423, 1e-9);
  EXPECT_EQ(e.n[2], 1.0L);
  EXPECT_EQ(e.n[0], 9.0L);

  struct Fall {
    const char* name;
    AllgemeinerEingang e;
    Bereichsfeld fokus;
  };
  // AllgemeinerEingang lists z2, z1, z0, n2, n1, n0, and its default is 1/1. AllgemeinPruefen
  // zeroes coefficients of magnitude up to 1E−10, so z2 = 1E−11 no longer raises the degree. A
  // numerator of higher degree than the denominator fails on z2, an all-zero numerator on z0, an
  // all-zero denominator on n0.
  const Fall faelle[] = {
      {"Vorgabe 1/1", {}, Bereichsfeld::Keins},
      {"z2 = 1E-11 zählt als Grad unter 2", {1e-11L, 1, 1, 0, 1, 1}, Bereichsfeld::Keins},
      {"Zählergrad zu hoch", {1, 0, 1, 0, 1, 1}, Bereichsfeld::E_z2},
      {"Zähler ganz 0", {1e-10L, 0, -1e-11L, 1, 1, 1}, Bereichsfeld::E_z0},
      {"Nenner ganz 0", {0, 0, 1, 0, 0, 0}, Bereichsfeld::E_n0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AllgemeinerEingang e2 = f.e;
    const TBereichsbefund b = AllgemeinPruefen(e2);
    EXPECT_EQ(b.fokus, f.fokus);
    for (long double c : {e2.z2, e2.z1, e2.z0, e2.n2, e2.n1, e2.n0})
      EXPECT_TRUE(c == 0.0L || std::fabs(c) > 1e-10L);
  }
  // An all-zero numerator's message must contain the rule text ALLG_REGEL_ZAEHLER.
  AllgemeinerEingang leer{0, 0, 0, 1, 1, 1};
  EXPECT_NE(AllgemeinPruefen(leer).meldung.find(ALLG_REGEL_ZAEHLER), std::string::npos);
}

TEST(Bereichsregeln, GitterUndDreiD) {
  // A grid spacing of 0 is refused.
  EXPECT_EQ(GitterPruefen(0).fokus, Bereichsfeld::E_gitter);
  EXPECT_TRUE(GitterPruefen(0.5L).ok());

  struct Fall {
    const char* name;
    long double min, max, abstand;
    long double erwMin, erwMax, erwAbstand;
    bool ok;
  };
  // DreiDBereichPruefen swaps reversed limits and turns equal ones into a span of ±1 around them.
  // On 0..10 it raises a spacing of 0.1 or 0.48 to 0.5, while 0.49 stays. A spacing of 0 or below
  // is refused on E_3dgitt and leaves all three values as given.
  const Fall faelle[] = {
      {"0..10 mit 0.1", 0, 10, 0.1L, 0, 10, 0.5L, true},
      {"0..10 mit 0.48", 0, 10, 0.48L, 0, 10, 0.5L, true},
      {"0..10 mit 0.49 bleibt", 0, 10, 0.49L, 0, 10, 0.49L, true},
      {"vertauscht", 2, -2, 0.5L, -2, 2, 0.5L, true},
      {"gleich", 1, 1, 0.5L, 0, 2, 0.5L, true},
      {"Abstand 0", 0, 10, 0, 0, 10, 0, false},
      {"Abstand negativ", 0, 10, -1, 0, 10, -1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    long double a = f.min, b = f.max, g = f.abstand;
    const TBereichsbefund r = DreiDBereichPruefen(a, b, g);
    EXPECT_EQ(r.ok(), f.ok);
    if (!f.ok) {
      EXPECT_EQ(r.fokus, Bereichsfeld::E_3dgitt);
    }
    EXPECT_EQ(a, f.erwMin);
    EXPECT_EQ(b, f.erwMax);
    EXPECT_NEAR(static_cast<double>(g), static_cast<double>(f.erwAbstand), 1e-15);
  }
}

// On a linear scale reversed limits are swapped and equal ones get a span of 1 upward (0 gives
// 0..1, 5 gives 5..6). On a log scale a lower limit of 0 becomes 1E−6, and equal limits span one
// decade (2 gives 2..20, both 0 give 1E−6..1E−5).
TEST(Bereichsregeln, Betragsbereich) {
  struct Fall {
    const char* name;
    bool linear;
    long double min, max, erwMin, erwMax;
  };
  const Fall faelle[] = {
      {"linear vertauscht", true, 100, 0, 0, 100}, {"linear gleich 0 wird 0..1", true, 0, 0, 0, 1},
      {"linear gleich 5", true, 5, 5, 5, 6},       {"log 0 wird 1E-6", false, 0, 1e4L, 1e-6L, 1e4L},
      {"log beide 0", false, 0, 0, 1e-6L, 1e-5L},  {"log gleich 2", false, 2, 2, 2, 20},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    long double a = f.min, b = f.max;
    BetragsbereichAbschliessen(a, b, f.linear);
    EXPECT_EQ(a, f.erwMin);
    EXPECT_NEAR(static_cast<double>(b), static_cast<double>(f.erwMax), 1e-18);
  }
}

}  // namespace
}  // namespace korvane
