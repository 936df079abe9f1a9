#include "core/kernel/nullstelle.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/kernel/mp_hilfen.h"
#include "core/kernel/nullstelle_generator.h"
#include "core/kernel/nullstelle_korpus.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;
using mptest::MP;

namespace {

using Komplex = std::complex<long double>;

TPolynom Poly(std::initializer_list<const char*> aufsteigend) {
  TPolynom p;
  int i = 0;
  for (const char* c : aufsteigend) p[i++] = MP(c);
  return p;
}

TNullstellenErgebnis Suche(const TPolynom& p, MeldungsProtokoll& m) {
  Zufall z(160548);
  return MP_NULLSTELLE(p, z, m);
}

std::string Wurzeltext(const TNullstellenErgebnis& e) {
  std::string s;
  char buf[128];
  for (int i = 1; i <= e.Gefunden; ++i) {
    std::snprintf(buf, sizeof buf, "\n  %d: %.20Lg %+.20Lg j", i, e.Re[i], e.Im[i]);
    s += buf;
  }
  return s;
}

}  // namespace

TEST(Nullstelle, FesteErgebnisse) {
  struct Fall {
    const char* name;
    TPolynom p;
    int grad;
    long double leit;
    std::vector<Komplex> wurzeln;  // in the order found
    long double toleranz;          // 0: exactly
  };
  const Fall faelle[] = {
      {"s^2 + 1", Poly({"1", "0", "1"}), 2, 1, {{0, 1}, {0, -1}}, 0},
      {"(s + 1)^3", Poly({"1", "3", "3", "1"}), 3, 1, {{-1, 0}, {-1, 0}, {-1, 0}}, 0},
      {"2 s^3", Poly({"0", "0", "0", "2"}), 3, 2, {{0, 0}, {0, 0}, {0, 0}}, 0},
      {"constant 5", Poly({"5"}), 0, 5, {}, 0},
      {"s^2 + 3s + 2", Poly({"2", "3", "1"}), 2, 1, {{-1, 0}, {-2, 0}}, 0},
      {"s^3 + 2s^2 + 2s + 1",
       Poly({"1", "2", "2", "1"}),
       3,
       1,
       {{-0.5L, 0.8660254037844386468L}, {-0.5L, -0.8660254037844386468L}, {-1, 0}},
       1e-19L},
      {"(s+1)(s+2)(s+3)(s+4)",
       Poly({"24", "50", "35", "10", "1"}),
       4,
       1,
       {{-2, 0}, {-3, 0}, {-1, 0}, {-4, 0}},
       0},
      {"(s + 1)^5",
       Poly({"1", "5", "10", "10", "5", "1"}),
       5,
       1,
       {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
       1e-18L},
      {"1 + 1E8 s", Poly({"1", "1e8"}), 1, 1e8L, {{-1e-8L, 0}}, 0},
      {"(1 + 1E8 s)^2", Poly({"1", "2e8", "1e16"}), 2, 1e16L, {{-1e-8L, 0}, {-1e-8L, 0}}, 1e-26L},
      {"(1 + 1E8 s)(1 + 5E7 s), slow PT2",
       Poly({"1", "1.5e8", "5e15"}),
       2,
       5e15L,
       {{-1e-8L, 0}, {-2e-8L, 0}},
       1e-26L},
      {"tiny real part cleaned up: (1E-25, +-3)",
       Poly({"9", "-2e-25", "1"}),
       2,
       1,
       {{0, 3}, {0, -3}},
       0},
      {"zero roots then s + 2", Poly({"0", "0", "2", "1"}), 3, 1, {{0, 0}, {0, 0}, {-2, 0}}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    TNullstellenErgebnis e = Suche(f.p, m);
    EXPECT_TRUE(e.OK);
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    EXPECT_EQ(e.Grad, f.grad);
    EXPECT_EQ(e.Leitkoeffizient, f.leit);
    ASSERT_EQ(e.Gefunden, static_cast<int>(f.wurzeln.size())) << Wurzeltext(e);
    for (int i = 1; i <= e.Gefunden; ++i) {
      const Komplex soll = f.wurzeln[i - 1];
      if (f.toleranz == 0) {
        EXPECT_EQ(e.Re[i], soll.real()) << "root " << i << Wurzeltext(e);
        EXPECT_EQ(e.Im[i], soll.imag()) << "root " << i << Wurzeltext(e);
      } else {
        EXPECT_NEAR(e.Re[i], soll.real(), f.toleranz) << "root " << i << Wurzeltext(e);
        EXPECT_NEAR(e.Im[i], soll.imag(), f.toleranz) << "root " << i << Wurzeltext(e);
        if (soll.imag() == 0) {
          EXPECT_EQ(e.Im[i], 0.0L) << "root " << i;
        }
      }
    }
    for (int i = e.Gefunden + 1; i <= MAX_NULLSTELLEN; ++i) {
      EXPECT_EQ(e.Re[i], 0.0L);
      EXPECT_EQ(e.Im[i], 0.0L);
    }
  }
}

TEST(Nullstelle, AbbruecheMitGrundUndMeldung) {
  TPolynom grad24;
  grad24[0] = MP_EINS;
  grad24[24] = MP_EINS;
  TPolynom fastNull;  // only coefficients below the degree threshold
  fastNull[3] = MP("1e-1005");
  TPolynom sechsfach = Poly({"1", "6", "15", "20", "15", "6", "1"});

  struct Fall {
    const char* name;
    TPolynom p;
    TNullstellenGrund grund;
    int grad;
    const char* grundtext;
  };
  const Fall faelle[] = {
      {"(s + 1)^6: multiplicity", sechsfach, TNullstellenGrund::VielfachheitZuGross, 6,
       "     DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS"},
      {"degree 24", grad24, TNullstellenGrund::GradZuGross, 24,
       "        DER GRAD DES POLYNOMS IST ZU GROSS"},
      {"zero polynomial", TPolynom{}, TNullstellenGrund::IdentischNull, 0,
       "        DAS POLYNOM IST IDENTISCH NULL"},
      {"nothing above 1E-1000", fastNull, TNullstellenGrund::IdentischNull, 0,
       "        DAS POLYNOM IST IDENTISCH NULL"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    TNullstellenErgebnis e = Suche(f.p, m);
    EXPECT_FALSE(e.OK);
    EXPECT_EQ(e.Grund, f.grund);
    EXPECT_EQ(e.Grad, f.grad);
    EXPECT_EQ(e.Gefunden, 0);
    // exactly one box: no kernel message before the reason
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.piepser, 0);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
    EXPECT_EQ(m.letzte().text,
              std::string("DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r") + f.grundtext +
                  "\r\r");
  }

  MeldungsProtokoll m;
  MeldeNullstellenFehler(m);
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().titel, "PROBLEM");
  EXPECT_EQ(m.letzte().text,
            "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !");
}

TEST(Nullstelle, AbleitungenExakt) {
  // p = 1 + 2s + 3s^2 + 4s^3 at z = 2 - j (all exact in decimal)
  const TPolynom p = Poly({"1", "2", "3", "4"});
  const Komplex z(2, -1);
  const Komplex werte[] = {
      1.0L + 2.0L * z + 3.0L * z * z + 4.0L * z * z * z,  // F
      2.0L + 6.0L * z + 12.0L * z * z,                    // F'
      6.0L + 24.0L * z,                                   // F''
      {24, 0},                                            // F'''
      {0, 0},                                             // F''''
  };
  for (int m = 0; m <= 4; ++m) {
    SCOPED_TRACE("derivative " + std::to_string(m));
    TAbleitungswert w = AbleitungAuswerten(p, 3, MP("2"), MP("-1"), m);
    EXPECT_EQ(MP_NACH_EXTENDED(w.Re), werte[m].real());
    EXPECT_EQ(MP_NACH_EXTENDED(w.Im), werte[m].imag());
    EXPECT_EQ(MP_NACH_EXTENDED(w.Betrag2), std::norm(werte[m]));
  }
}

TEST(Nullstelle, Korpus) {
  const auto faelle =
      mptest::LiesKorpus(std::string(KORVANE_TESTDATEN) + "/nullstellen_korpus.txt");
  ASSERT_GE(faelle.size(), 20u);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const TPolynom p = f.Polynom();
    const std::vector<Komplex> soll = f.Einzeln();
    MeldungsProtokoll m;
    TNullstellenErgebnis e = Suche(p, m);
    ASSERT_TRUE(e.OK) << m.letzte().text << Wurzeltext(e);
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    ASSERT_EQ(e.Grad, static_cast<int>(soll.size()));

    // Each expected root against the nearest found one not used yet.
    std::vector<bool> benutzt(e.Grad + 1, false);
    for (const Komplex& r : soll) {
      int best = 0;
      long double dbest = INFINITY;
      for (int i = 1; i <= e.Grad; ++i) {
        long double d = std::abs(Komplex(e.Re[i], e.Im[i]) - r);
        if (!benutzt[i] && d < dbest) best = i, dbest = d;
      }
      ASSERT_GT(best, 0);
      benutzt[best] = true;
      const long double grenze = f.toleranz * std::max(std::abs(r), 1e-300L);
      if (r == Komplex(0, 0)) {
        EXPECT_EQ(Komplex(e.Re[best], e.Im[best]), r) << "root at 0 not exact";
      } else {
        EXPECT_LE(dbest, grenze) << "expected " << r.real() << " " << r.imag() << ", found "
                                 << e.Re[best] << " " << e.Im[best] << ", distance " << dbest
                                 << ", bound " << grenze;
      }
      if (r.imag() == 0) {
        EXPECT_EQ(e.Im[best], 0.0L) << "real root " << r.real();
      }
    }
    // Roots at 0 come first.
    int nullen = 0;
    for (const Komplex& r : soll) nullen += r == Komplex(0, 0);
    for (int i = 1; i <= nullen; ++i) EXPECT_EQ(Komplex(e.Re[i], e.Im[i]), Komplex(0, 0));

    // Recombined coefficients against the exact ones. Expanding in extended
    // rounds each step by at most its unit roundoff times the coefficients of
    // prod (s + |r|).
    std::vector<Komplex> rek{1};
    std::vector<long double> betrag{1};
    for (int i = 1; i <= e.Grad; ++i) {
      const Komplex w(e.Re[i], e.Im[i]);
      rek.push_back(0);
      betrag.push_back(0);
      for (int j = static_cast<int>(rek.size()) - 1; j >= 1; --j) {
        rek[j] = rek[j - 1] - w * rek[j];
        betrag[j] = betrag[j - 1] + std::abs(soll[i - 1]) * betrag[j];
      }
      rek[0] = -w * rek[0];
      betrag[0] = std::abs(soll[i - 1]) * betrag[0];
    }
    // rek[j] is the coefficient of s^j
    for (int j = 0; j <= e.Grad; ++j) {
      const long double exakt = MP_NACH_EXTENDED(p[j]);
      const long double gefunden = e.Leitkoeffizient * rek[j].real();
      const long double grenze = 4 * e.Grad * std::max(LDBL_EPSILON, f.toleranz) * betrag[j];
      EXPECT_LE(std::fabs(gefunden - exakt), grenze)
          << "coefficient of s^" << j << ": recombined " << gefunden << ", exact " << exakt;
      EXPECT_LE(std::fabs(rek[j].imag()), grenze) << "imaginary part of s^" << j;
    }
  }
}

TEST(Nullstelle, Zusammenfassen) {
  struct Fall {
    const char* name;
    std::vector<Komplex> wurzeln;
    std::vector<std::pair<Komplex, int>> gruppen;
  };
  const Fall faelle[] = {
      {"-1, -1.0000001, -1 form one triple root",
       {{-1, 0}, {-1.0000001L, 0}, {-1, 0}},
       {{{-1, 0}, 3}}},
      {"slow poles -1E-7 and -2E-7 stay two",
       {{-1e-7L, 0}, {-2e-7L, 0}},
       {{{-1e-7L, 0}, 1}, {{-2e-7L, 0}, 1}}},
      {"slow poles -1E-6 and -5E-7 stay two",
       {{-1e-6L, 0}, {-5e-7L, 0}},
       {{{-1e-6L, 0}, 1}, {{-5e-7L, 0}, 1}}},
      {"identical tiny roots merge",
       {{-1e-9L, 0}, {-1e-9L, 0}, {0, 0}, {0, 0}},
       {{{-1e-9L, 0}, 2}, {{0, 0}, 2}}},
      {"conjugates stay apart, pairs group",
       {{-1, 2}, {-1, -2}, {-1, 2}, {-1, -2}},
       {{{-1, 2}, 2}, {{-1, -2}, 2}}},
      {"grouping goes through the first member only",
       {{-1, 0}, {-1.0000009L, 0}, {-1.0000018L, 0}},
       {{{-1, 0}, 2}, {{-1.0000018L, 0}, 1}}},
      {"no roots", {}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWurzelFeld re{}, im{};
    int n = 0;
    for (const Komplex& w : f.wurzeln) re[++n] = w.real(), im[n] = w.imag();
    TNullstellenGruppen g = NullstellenZusammenfassen(re, im, n);
    EXPECT_TRUE(g.OK);
    ASSERT_EQ(g.Anzahl, static_cast<int>(f.gruppen.size()));
    for (int d = 1; d <= g.Anzahl; ++d) {
      EXPECT_EQ(g.Nullstelle(d).Re, f.gruppen[d - 1].first.real());
      EXPECT_EQ(g.Nullstelle(d).Im, f.gruppen[d - 1].first.imag());
      EXPECT_EQ(g.Nullstelle(d).Vielfachheit, f.gruppen[d - 1].second);
    }
  }
  TWurzelFeld leer{};
  EXPECT_FALSE(NullstellenZusammenfassen(leer, leer, MAX_NULLSTELLEN + 1).OK);
  EXPECT_FALSE(NullstellenZusammenfassen(leer, leer, -1).OK);
}

TEST(Nullstelle, KernelmeldungBeendetDieSuche) {
  // |c1|^2 overflows the kernel: MP_INV reports it, and the search used to go
  // on with a reciprocal of 0, stop at its start point and report success.
  for (const char* c1 : {"1e2500", "1e4000"}) {
    SCOPED_TRACE(c1);
    MeldungsProtokoll m;
    const TNullstellenErgebnis e = Suche(Poly({"1", c1, "1"}), m);
    EXPECT_FALSE(e.OK);
    EXPECT_EQ(e.Grund, TNullstellenGrund::ArithmetikGemeldet);
    EXPECT_EQ(e.Gefunden, 0) << Wurzeltext(e);
    ASSERT_EQ(m.meldungen.size(), 2u);
    EXPECT_EQ(m.meldungen[0].text.rfind("BETRAG DES ARGUMENTS ZU GROSS", 0), 0u)
        << m.meldungen[0].text;
    EXPECT_EQ(m.letzte().text,
              "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r"
              "   DIE MEHRSTELLIGE ARITHMETIK MELDETE EINEN FEHLER\r\r");
  }
}

TEST(Nullstelle, KorpusWeiterKoeffizienten) {
  std::ifstream ein(std::string(KORVANE_TESTDATEN) + "/nullstellen_weit.txt");
  ASSERT_TRUE(ein.good());
  int zeilen = 0;
  for (std::string zeile; std::getline(ein, zeile);) {
    zeile = mptest::Getrimmt(zeile);
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t s1 = zeile.find(';'), s2 = zeile.find(';', s1 + 1);
    const std::string name = mptest::Getrimmt(zeile.substr(0, s1));
    const std::string erwartung = mptest::Getrimmt(zeile.substr(s1 + 1, s2 - s1 - 1));
    SCOPED_TRACE(name);
    std::istringstream koeffizienten(zeile.substr(s2 + 1));
    TPolynom p;
    int i = 0;
    for (std::string c; koeffizienten >> c;) p[i++] = MP_AUS_EXTENDED(std::stold(c));
    MeldungsProtokoll m;
    const TNullstellenErgebnis e = Suche(p, m);
    EXPECT_TRUE(mptest::RichtigOderEhrlichGescheitert(p, e, m)) << Wurzeltext(e);
    if (erwartung == "abbruch") {
      EXPECT_FALSE(e.OK) << Wurzeltext(e);
    }
    ++zeilen;
  }
  EXPECT_GE(zeilen, 7);
}

TEST(Nullstelle, ZufallsPolynomeRichtigOderEhrlichGescheitert) {
  // Every case of the generator: correct roots or a failure with its reason,
  // and the fused evaluation gives the result of the two clamped passes to the
  // last bit. Coefficients of 1e-3..1e3 must not fail beyond the degree limit.
#if KORVANE_SANITIZE
  const int anzahl = 60;  // 3-10 times slower under the sanitizers
#else
  const int anzahl = 300;
#endif
  mptest::PolynomGenerator gen(160548);
  int normal = 0, normalGescheitert = 0, ok = 0;
  for (int fall = 0; fall < anzahl; ++fall) {
    const mptest::ZufallsPolynom z = gen.Naechstes();
    SCOPED_TRACE("case " + std::to_string(fall) + ", " + z.art + ", degree " +
                 std::to_string(z.grad));
    MeldungsProtokoll m, mr;
    Zufall zz(160548), zr(160548);
    const TNullstellenErgebnis e = MP_NULLSTELLE(z.p, zz, m);
    ASSERT_TRUE(mptest::RichtigOderEhrlichGescheitert(z.p, e, m)) << Wurzeltext(e);
    const TNullstellenErgebnis r = MP_NULLSTELLE_REFERENZ(z.p, zr, mr);
    ASSERT_EQ(e.OK, r.OK);
    ASSERT_EQ(e.Grund, r.Grund);
    ASSERT_EQ(e.Gefunden, r.Gefunden);
    for (int i = 0; i <= MAX_NULLSTELLEN; ++i) {
      ASSERT_EQ(e.Re[i], r.Re[i]) << "root " << i;
      ASSERT_EQ(e.Im[i], r.Im[i]) << "root " << i;
    }
    ok += e.OK;
    if (std::string(z.art) == "normal" && z.grad <= MAX_NULLSTELLEN) {
      ++normal;
      normalGescheitert += !e.OK;
    }
  }
  EXPECT_EQ(normalGescheitert, 0) << "of " << normal;
  EXPECT_GT(ok, anzahl / 2);
}

TEST(Nullstelle, FusionierteAuswertungGleichZweiPaessen) {
  // One pass for F^(m-1) and F^(m) without clamps must give the numbers of two
  // clamped AbleitungAuswerten passes to the last limb, also where the pass
  // leaves the exponent range and falls back (iterates of 10^320 and more).
#if KORVANE_SANITIZE
  const int anzahl = 20000;  // 3-10 times slower under the sanitizers
#else
  const int anzahl = 100000;
#endif
  mptest::PolynomGenerator gen(4711);
  std::mt19937 zufall(4711);
  auto gleich = [&](long double lo, long double hi) {
    return lo + (hi - lo) * static_cast<long double>(zufall()) / 4294967296.0L;
  };
  int geprueft = 0;
  for (int fall = 0; fall < anzahl; ++fall) {
    const mptest::ZufallsPolynom z =
        fall % 2 ? gen.AusKoeffizienten(fall % 4 == 1 ? "weit" : "normal",
                                        fall % 4 == 1 ? -300 : -3, fall % 4 == 1 ? 300 : 3)
                 : gen.AusWurzeln();
    const int n = MP_GRAD(z.p);
    if (n < 1) continue;
    const long double dekaden = fall % 16 == 0 ? 320 : 2;
    const long double b = std::pow(10.0L, gleich(-dekaden, dekaden));
    const TMPZahl X = MP_AUS_EXTENDED(b * gleich(-1, 1)), Y = MP_AUS_EXTENDED(b * gleich(-1, 1));
    const int m = 1 + static_cast<int>(zufall() % std::min(n, MAX_VIELFACHHEIT + 1));
    const TAbleitungspaar paar = AbleitungenAuswerten(z.p, n, X, Y, m);
    const TAbleitungswert A = AbleitungAuswerten(z.p, n, X, Y, m - 1);
    const TAbleitungswert B = AbleitungAuswerten(z.p, n, X, Y, m);
    ASSERT_TRUE(paar.A.Re == A.Re && paar.A.Im == A.Im && paar.A.Betrag2 == A.Betrag2 &&
                paar.B.Re == B.Re && paar.B.Im == B.Im && paar.B.Betrag2 == B.Betrag2)
        << "case " << fall << ", degree " << n << ", m " << m << " at " << mptest::Zeige(X) << " "
        << mptest::Zeige(Y);
    ++geprueft;
  }
  EXPECT_GT(geprueft, anzahl * 9 / 10);
}

namespace {

// A cluster of `m` roots around `mitte` (m = 1: a simple root, to be found
// within `breite` relative).
struct Haufen {
  Komplex mitte;
  int m = 1;
  long double breite = 0;
};

// Every root present with its multiplicity: exactly m of the roots found lie
// within `breite` of the cluster's centre (absolute for clusters, relative for
// a simple root), and the clusters take up all roots.
::testing::AssertionResult AlleWurzelnDa(const TNullstellenErgebnis& e,
                                         const std::vector<Haufen>& soll) {
  int summe = 0;
  for (const Haufen& h : soll) {
    const long double r = h.m == 1 ? h.breite * std::abs(h.mitte) : h.breite;
    int drin = 0;
    for (int i = 1; i <= e.Gefunden; ++i)
      drin += std::abs(Komplex(e.Re[i], e.Im[i]) - h.mitte) <= r;
    if (drin != h.m)
      return ::testing::AssertionFailure() << drin << " roots near " << h.mitte.real() << " "
                                           << h.mitte.imag() << "j, expected " << h.m;
    summe += h.m;
  }
  if (summe != e.Gefunden) return ::testing::AssertionFailure() << "roots left over";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Nullstelle, GespalteneMehrfachwurzelNebenEinfacher) {
  // A multiple root split in the 17th digit next to a simple root: the search
  // once took the cluster of m roots for an (m+1)-fold root and left out the
  // simple one, with every copy passing its own check. Cluster widths and the
  // simple roots from a 60-digit reference of the polynomials as written.
  struct Fall {
    const char* name;
    std::vector<const char*> koeffizienten;
    std::vector<Haufen> soll;
  };
  const Fall faelle[] = {
      {"(s+1)^5 (s-852), leading 1 off in the 17th digit",
       {"-8.52E+2", "-4.259E+3", "-8.515E+3", "-8.51E+3", "-4.25E+3", "-8.47E+2",
        "9.9999999999999999E-1"},
       {{{-1, 0}, 5, 2e-4L}, {{852.0000000000000084701756L, 0}, 1, 1e-17L}}},
      {"3 (s+5)^5 (s-4), one digit changed",
       {"-3.75E+4", "-2.8125E+4", "-5.62500000000000006E+3", "7.5E+2", "4.5E+2", "6.3E+1", "3"},
       {{{-5, 0}, 5, 4e-3L}, {{4.000000000000000005419228L, 0}, 1, 1e-17L}}},
      {"(s+0.00262)^7 (s-0.0155789) rounded to 17 digits",
       {"-1.3202185446823097e-20", "-3.4425574396547755e-17", "-3.8124794872332486e-14",
        "-2.310017328334744e-11", "-8.157180208772e-9", "-1.61627034436e-6", "-1.41564626e-4",
        "2.7611e-3", "1.0"},
       {{{-0.00262L, 0}, 7, 4e-5L}, {{0.0155789L, 0}, 1, 1e-15L}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TPolynom p;
    for (std::size_t i = 0; i < f.koeffizienten.size(); ++i)
      p[static_cast<int>(i)] = MP(f.koeffizienten[i]);
    MeldungsProtokoll m;
    const TNullstellenErgebnis e = Suche(p, m);
    ASSERT_TRUE(e.OK) << (m.leer() ? "" : m.letzte().text) << Wurzeltext(e);
    EXPECT_TRUE(AlleWurzelnDa(e, f.soll)) << Wurzeltext(e);
    EXPECT_TRUE(mptest::RichtigOderEhrlichGescheitert(p, e, m)) << Wurzeltext(e);
  }

  // Seeded: lead (s - a)^m (s - b) for m = 2..8, b left or right of a, one
  // coefficient changed in its 17th digit. Every result has all roots with
  // their multiplicities, or is an honest failure.
  std::mt19937 gen(2212);
  auto gleich = [&](long double lo, long double hi) {
    return lo + (hi - lo) * static_cast<long double>(gen()) / 4294967296.0L;
  };
  for (int m = 2; m <= 8; ++m) {
    for (int fall = 0; fall < 12; ++fall) {
      const long double a = (gen() % 4 ? -1 : 1) * std::pow(10.0L, gleich(-3, 3));
      const long double d = std::fabs(a) * std::pow(10.0L, gleich(0.3L, 3));
      const long double b = fall % 2 ? a + d : a - d;
      TPolynom p;
      p[0] = MP_GANZ(1 + static_cast<int>(gen() % 9));
      auto mal = [&](long double r) {
        TPolynom f;
        f[0] = MP_AUS_EXTENDED(-r);
        f[1] = MP_EINS;
        p = MP_POLYPRODUKT(MP_EINS, p, MP_EINS, f);
      };
      for (int i = 0; i < m; ++i) mal(a);
      mal(b);
      // every coefficient to 18 digits, one of them off by 1..9 units of the 17th
      for (int i = 0; i <= m + 1; ++i) p[i] = MP_AUS_EXTENDED(MP_NACH_EXTENDED(p[i]));
      const int k = static_cast<int>(gen() % (m + 2));
      const int einheiten = 1 + static_cast<int>(gen() % 9);
      const TMPZahl aenderung =
          MP_AUS_EXTENDED((gen() % 2 ? 1 : -1) * einheiten * 1e-16L * MP_NACH_EXTENDED(p[k]));
      p[k] = MP_SUMME(p[k], aenderung);
      SCOPED_TRACE("m " + std::to_string(m) + ", case " + std::to_string(fall) + ", a " +
                   std::to_string(static_cast<double>(a)) + ", b " +
                   std::to_string(static_cast<double>(b)) + ", coefficient " + std::to_string(k));
      MeldungsProtokoll meld;
      const TNullstellenErgebnis e = Suche(p, meld);
      ASSERT_TRUE(mptest::RichtigOderEhrlichGescheitert(p, e, meld)) << Wurzeltext(e);
      if (e.OK) {
        EXPECT_TRUE(AlleWurzelnDa(e, {{{a, 0}, m, std::fabs(a - b) / 3}, {{b, 0}, 1, 1e-9L}}))
            << Wurzeltext(e);
      }
    }
  }
}

// The start at a root found in extended arithmetic (the rest of degree 1 to 4) against the
// iteration from the fixed start: over the generator's polynomials and over low degrees as the
// time responses have them (a few roots at 0, real pairs near the bisector of the start, lightly
// damped pairs, double and nearly double roots, stiff pairs, scales over many decades) the same
// failures with the same reasons, and the same roots in the same order to the kernel's accuracy.
TEST(Nullstelle, NaherStartGleichFestemStart) {
  std::mt19937 gen(20261214);
  auto gleich = [&](long double lo, long double hi) {
    return lo + (hi - lo) * static_cast<long double>(gen()) / 4294967296.0L;
  };
  auto zehnHoch = [&](long double lo, long double hi) { return std::pow(10.0L, gleich(lo, hi)); };
  auto mal = [](TPolynom& p, std::initializer_list<long double> faktor) {
    TPolynom f;
    int i = 0;
    for (long double c : faktor) f[i++] = MP_AUS_EXTENDED(c);
    p = MP_POLYPRODUKT(MP_EINS, p, MP_EINS, f);
  };
  // Real roots r, r·v for the quadratic's two kinds of pair.
  auto niedrig = [&](int fall) {
    TPolynom p;
    p[0] = MP_AUS_EXTENDED((gen() % 2 ? 1 : -1) * zehnHoch(-5, 5));
    const long double r = (gen() % 5 ? -1 : 1) * zehnHoch(-4, 4);
    switch (fall % 8) {
      case 0: {  // two real roots
        const long double v = (gen() % 4 ? 1 : -1) * zehnHoch(-6, 6);
        mal(p, {-r, 1});
        mal(p, {-r * v, 1});
        break;
      }
      case 1: {  // the mean of the rescaled pair close to the start's real part -0.707
        const long double w = gleich(0.01L, 0.9L), mitte = -0.707L + gleich(-1e-3L, 1e-3L) * w;
        const long double a = mitte - w, b = mitte + w;
        const long double k = std::fabs(r) / std::sqrt(std::fabs(a * b));
        mal(p, {-a * k, 1});
        mal(p, {-b * k, 1});
        break;
      }
      case 2: {  // lightly damped or undamped pair
        const long double d = gen() % 3 ? zehnHoch(-6, 0) : 0.0L;
        mal(p, {r * r, 2 * d * std::fabs(r), 1});
        break;
      }
      case 3: {  // nearly double: relative distance 1e-12..1e-1, real or complex
        const long double e = r * zehnHoch(-12, -1);
        if (gen() % 2)
          mal(p, {r * r + e * e, -2 * r, 1});
        else
          mal(p, {r * (r + e), -(2 * r + e), 1});
        break;
      }
      case 4:  // exactly double
        mal(p, {-r, 1});
        mal(p, {-r, 1});
        break;
      case 5: {  // stiff: roots many decades apart
        mal(p, {-r, 1});
        mal(p, {-r * zehnHoch(6, 12), 1});
        break;
      }
      case 6:  // linear
        mal(p, {-r, 1});
        break;
      default: {  // cubic or quartic with a pair: the iteration followed in extended arithmetic
        mal(p, {-r, 1});
        mal(p, {zehnHoch(-2, 2), zehnHoch(-3, 1), 1});
        if (gen() % 2) mal(p, {-r * zehnHoch(-2, 2), 1});
        break;
      }
    }
    for (int k = static_cast<int>(gen() % 4); k > 0; --k) mal(p, {0, 1});  // roots at 0
    if (gen() % 3 == 0)  // coefficients rounded to 18 digits, as typed values come
      for (int i = 0; i <= MP_GRAD(p); ++i) p[i] = MP_AUS_EXTENDED(MP_NACH_EXTENDED(p[i]));
    return p;
  };

  mptest::PolynomGenerator generator(20261214);
  int faelle = 0, aufsBit = 0, ok = 0;
#if KORVANE_SANITIZE
  const int anzahl = 600;  // 3-10 times slower under the sanitizers; half of them low degrees
#else
  const int anzahl = 2400;
#endif
  for (int fall = 0; fall < anzahl; ++fall) {
    const TPolynom p = fall < 300 ? generator.Naechstes().p : niedrig(fall);
    SCOPED_TRACE("case " + std::to_string(fall));
    MeldungsProtokoll m, mf;
    Zufall z(160548), zf(160548);
    const TNullstellenErgebnis e = MP_NULLSTELLE(p, z, m);
    const TNullstellenErgebnis f = MP_NULLSTELLE_FESTER_START(p, zf, mf);
    ASSERT_EQ(e.OK, f.OK);
    ASSERT_EQ(e.Grund, f.Grund);
    ASSERT_EQ(e.Gefunden, f.Gefunden);
    ASSERT_TRUE(mptest::RichtigOderEhrlichGescheitert(p, e, m)) << Wurzeltext(e);
    bool gleichAufsBit = true;
    for (int i = 1; i <= e.Gefunden; ++i) {
      const long double betrag = std::hypot(f.Re[i], f.Im[i]);
      ASSERT_LE(std::hypot(e.Re[i] - f.Re[i], e.Im[i] - f.Im[i]), 2 * LDBL_EPSILON * betrag)
          << "root " << i << Wurzeltext(e) << "\nfixed start:" << Wurzeltext(f);
      gleichAufsBit = gleichAufsBit && e.Re[i] == f.Re[i] && e.Im[i] == f.Im[i];
    }
    ++faelle;
    aufsBit += gleichAufsBit;
    ok += e.OK;
  }
  std::printf("%d von %d gleich aufs Bit, %d gefunden\n", aufsBit, faelle, ok);
}
