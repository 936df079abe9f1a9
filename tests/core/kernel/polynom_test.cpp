/*
 * Tests how the kernel turns block parameters into multi-precision numerator and denominator
 * polynomials. Block and Kreis build a data set from typed parameter lists,
 * UebertragungsfunktionBilden multiplies the blocks into one transfer function Z/N, and
 * Koeffizienten compares every coefficient up to MP_POLY_GRAD after conversion to long double.
 * Further tests cover degree detection and polynomial products, the degree limit of MP_NULLSTELLE,
 * the grouping of close roots, and out-of-range values that stop the build with a message and zero
 * polynomials. Each build gets its own MeldungsProtokoll, which a clean build must leave empty.
 */
#include "core/kernel/polynom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kernel/mp_hilfen.h"
#include "core/kernel/nullstelle.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;
using mptest::MP;

namespace {

using Liste = std::vector<long double>;

// Parameters are stored from index 1 in the given order, and anzahl records how many were given.
TTeilfunktion Block(int typ, std::initializer_list<long double> par) {
  TTeilfunktion b;
  b.typnr = typ;
  b.anzahl = static_cast<int>(par.size());
  int j = 1;
  for (long double p : par) b.par(j++) = p;
  return b;
}

// Blocks fill slots 1, 2, … in order; slots not given keep their default, which the "four E I N S"
// case expects to act as 1/1.
TDatensatz Kreis(std::initializer_list<TTeilfunktion> bloecke) {
  TDatensatz ds;
  int k = 1;
  for (const TTeilfunktion& b : bloecke) ds.teilfkt(k++) = b;
  return ds;
}

::testing::AssertionResult Koeffizienten(const TPolynom& p, const Liste& soll) {
  // Coefficients are listed from s^0 upward. Any power past the end of soll must be exactly 0, and
  // the first mismatch is reported together with its multi-precision form.
  for (int i = 0; i <= MP_POLY_GRAD; ++i) {
    long double s = i < static_cast<int>(soll.size()) ? soll[i] : 0.0L;
    if (MP_NACH_EXTENDED(p[i]) != s)
      return ::testing::AssertionFailure()
             << "coefficient of s^" << i << ": " << MP_NACH_EXTENDED(p[i]) << " ("
             << mptest::Zeige(p[i]) << "), expected " << s;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Polynom, GradUndProdukt) {
  TPolynom p;
  EXPECT_EQ(MP_GRAD(p), 0);
  EXPECT_TRUE(MP_IST_NULL(p));
  p[5] = MP("1e-1000");  // not above the threshold
  EXPECT_EQ(MP_GRAD(p), 0);
  // MP_IST_NULL has no such threshold: the tiny coefficient already makes it false.
  EXPECT_FALSE(MP_IST_NULL(p));
  // A magnitude of 1.1e-1000 counts even when negative, lifting the degree to 4.
  p[4] = MP("-1.1e-1000");
  EXPECT_EQ(MP_GRAD(p), 4);
  p[26] = MP("3");
  EXPECT_EQ(MP_GRAD(p), 26);

  // (1 + s)(2 - s + s^2) * 3 * 0.5
  TPolynom a, b;
  a[0] = MP("1"), a[1] = MP("1");
  b[0] = MP("2"), b[1] = MP("-1"), b[2] = MP("1");
  // 3 · 0.5 · (2 − s + s²)(1 + s) = 1.5 · (2 + s + s³), giving 3, 1.5, 0, 1.5; a zero scale factor
  // must yield the zero polynomial.
  EXPECT_TRUE(Koeffizienten(MP_POLYPRODUKT(MP("3"), b, MP("0.5"), a), {3, 1.5, 0, 1.5}));
  EXPECT_TRUE(MP_IST_NULL(MP_POLYPRODUKT(MP_NULLZAHL, b, MP_EINS, a)));

  // Degree 26 is formed in full; what would lie beyond it is dropped, never written.
  TPolynom hoch, x13;
  hoch[20] = MP_EINS;
  hoch[0] = MP_EINS;
  x13[13] = MP_EINS;
  x13[6] = MP("2");
  // (1 + s^20)(2s^6 + s^13) = 2s^6 + s^13 + 2s^26 + s^33; the s^33 term has no slot, and the s^26
  // coefficient must still come out as 2.
  TPolynom c = MP_POLYPRODUKT(MP_EINS, hoch, MP_EINS, x13);
  EXPECT_EQ(MP_GRAD(c), 26);
  EXPECT_TRUE(Koeffizienten(
      c, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(Polynom, BlocktypenEinzeln) {
  struct Fall {
    const char* name;
    TTeilfunktion block;
    Liste zaehler, nenner;
  };
  // For example, "14 PT2 a" gives (1 + 3s)(1 + 0.5s) = 1 + 3.5s + 1.5s². "17 GRAD 2" gives s² + 4s
  // + 13, with roots −2 ± 3j, and numerator 3 · 13 = 39. "18 GRAD 6" scales the seven numerator
  // coefficients by the first parameter and keeps the seven denominator coefficients as given. An
  // empty list, as for Tn = 0, means every coefficient must be zero.
  const Fall faelle[] = {
      {"1 E I N S ignores K", Block(1, {7}), {1}, {1}},
      {"2 P", Block(2, {2.5L}), {2.5L}, {1}},
      {"3 I", Block(3, {4}), {4}, {0, 1}},
      {"4 PI a", Block(4, {2, 3}), {2, 6}, {0, 3}},
      {"4 PI a, Tn = 0 gives a zero denominator", Block(4, {2, 0}), {2}, {}},
      {"5 PI b", Block(5, {2, 3, 5}), {10, 6}, {0, 1}},
      {"5 PI b, Ki = 0", Block(5, {2, 3, 0}), {6}, {1}},
      {"6 DT 1", Block(6, {2, 0.5L}), {0, 2}, {1, 0.5L}},
      {"7 GRAD 1", Block(7, {2, 3, 0.25L}), {2, 6}, {1, 0.25L}},
      {"8 PDT1 b", Block(8, {2, 3, 5, 0.5L}), {6, 10}, {1, 0.5L}},
      {"9 PID b", Block(9, {2, 3, 5, 7}), {10, 6, 14}, {0, 1}},
      {"9 PID b, Ki = 0", Block(9, {2, 3, 0, 7}), {6, 14}, {1}},
      {"10 PID a", Block(10, {2, 3, 0.5L}), {2, 7, 3}, {0, 3}},
      {"11 PIDT1 b", Block(11, {2, 3, 5, 7, 0.5L}), {10, 6, 14}, {0, 1, 0.5L}},
      {"11 PIDT1 b, Ki = 0", Block(11, {2, 3, 0, 7, 0.5L}), {6, 14}, {1, 0.5L}},
      {"12 PIDT1 a", Block(12, {2, 3, 0.5L, 0.25L}), {2, 7, 3}, {0, 3, 0.75L}},
      {"13 PT1", Block(13, {2, 0.5L}), {2}, {1, 0.5L}},
      {"13 PT1, T1 = 0", Block(13, {2, 0}), {2}, {1}},
      {"14 PT2 a", Block(14, {2, 3, 0.5L}), {2}, {1, 3.5L, 1.5L}},
      {"15 PT2 b takes T2^2 itself", Block(15, {2, 0.5L, 0.25L}), {2}, {1, 0.5L, 0.25L}},
      {"16 PT2 c", Block(16, {1, 2, 0.5L}), {1}, {1, 0.5L, 0.25L}},
      {"17 GRAD 2", Block(17, {3, -2, 3}), {39}, {13, 4, 1}},
      {"17 GRAD 2, double pole", Block(17, {1.5L, -1, 0}), {1.5L}, {1, 2, 1}},
      {"18 GRAD 6",
       Block(18, {2, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}),
       {2, 0, 0, 0, 0, 0, 2},
       {1}},
      {"18 GRAD 6, all coefficients",
       Block(18, {0.5L, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1}),
       {0.5L, 1, 1.5L, 2, 2.5L, 3, 3.5L},
       {7, 6, 5, 4, 3, 2, 1}},
      {"19 PI c", Block(19, {2, 3, 5}), {10, 6}, {0, 1}},
      {"19 PI c, Ki = 0", Block(19, {2, 3, 0}), {6}, {1}},
      {"20 ALLPASS", Block(20, {2, 1}), {1, -2, 1}, {1, 2, 1}},
      {"21 PDT1 c", Block(21, {2, 3, 5, 0.5L}), {6, 10}, {1, 0.5L}},
      {"22 PIDT1 c", Block(22, {2, 1, 3, 4, 0.5L}), {6, 5, 9}, {0, 1, 0.5L}},
      {"22 PIDT1 c, Kd = 0", Block(22, {2, 1, 3, 0, 0.5L}), {6, 2}, {0, 1}},
      {"22 PIDT1 c, Ki = 0", Block(22, {2, 1, 0, 4, 0.5L}), {2, 9}, {1, 0.5L}},
      {"22 PIDT1 c, Ki = Kd = 0 (its defaults)", Block(22, {1, 1, 0, 0, 0}), {1}, {1}},
      {"22 PIDT1 c, Ki = Kd = 0, T1 unused", Block(22, {2, 1, 0, 0, 0.5L}), {2}, {1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    // A single block in slot 1; the other slots stay default, so Z and N are that block's own
    // polynomials.
    TUebertragungsfunktion g = UebertragungsfunktionBilden(Kreis({f.block}), m);
    EXPECT_TRUE(Koeffizienten(g.Z, f.zaehler));
    EXPECT_TRUE(Koeffizienten(g.N, f.nenner));
    EXPECT_TRUE(m.leer());
  }
}

TEST(Polynom, KreiseAusVierBloecken) {
  const TTeilfunktion grad6 = Block(18, {1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1});
  struct Fall {
    const char* name;
    TDatensatz ds;
    Liste zaehler, nenner;
  };
  // In the last case (1 + s^6)^4 has coefficients 1, 4, 6, 4, 1 at powers 0, 6, 12, 18, 24 in both
  // Z and N, so the build multiplies without cancelling common factors.
  const Fall faelle[] = {
      {"four E I N S", TDatensatz{}, {1}, {1}},
      {"PT1 in block 3",
       Kreis({Block(1, {1}), Block(1, {1}), Block(13, {2, 0.5L})}),
       {2},
       {1, 0.5L}},
      {"I times PT2 c", Kreis({Block(3, {1}), Block(16, {1, 2, 0.5L})}), {1}, {0, 1, 0.5L, 0.25L}},
      {"PI b times ALLPASS times GRAD 2 times P",
       Kreis({Block(5, {2, 3, 5}), Block(20, {2, 1}), Block(17, {3, -2, 3}), Block(2, {0.5L})}),
       {195, -273, -39, 117},   // 0.5 * 39 * (10 + 6s)(1 - 2s + s^2)
       {0, 13, 30, 22, 6, 1}},  // s (1 + 2s + s^2)(13 + 4s + s^2)
      {"four GRAD 6 blocks reach degree 24",
       Kreis({grad6, grad6, grad6, grad6}),
       {1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    TUebertragungsfunktion g = UebertragungsfunktionBilden(f.ds, m);
    EXPECT_TRUE(Koeffizienten(g.Z, f.zaehler));
    EXPECT_TRUE(Koeffizienten(g.N, f.nenner));
    EXPECT_TRUE(m.leer());
  }
}

TEST(Polynom, GradGrenzeDerNullstellensuche) {
  // Three GRAD 6 blocks, a second-order block and a ramp input: exactly
  // degree 22, which must still be solved. A fourth GRAD 6 block gives 24,
  // which the root finder refuses.
  const TTeilfunktion grad6 = Block(18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
  MeldungsProtokoll m;
  // A fixed seed makes the root finder's random choices repeatable; the same generator is reused
  // for the second call.
  Zufall z(160548);
  TUebertragungsfunktion g =
      UebertragungsfunktionBilden(Kreis({grad6, grad6, grad6, Block(14, {1, 1, 2})}), m);
  TPolynom rampe;
  rampe[2] = MP_EINS;
  // Three denominators 1 + s^6 give degree 18, PT2 a adds 2 and the ramp's s² another 2, totalling
  // 22.
  TPolynom N = MP_POLYPRODUKT(MP_EINS, g.N, MP_EINS, rampe);
  ASSERT_EQ(MP_GRAD(N), 22);
  TNullstellenErgebnis e = MP_NULLSTELLE(N, z, m);
  // The message text is read only when the log holds an entry.
  EXPECT_TRUE(e.OK) << (m.leer() ? "" : m.letzte().text);
  EXPECT_EQ(e.Gefunden, 22);

  // Clears the log so that the refusal below is judged on its own messages.
  m.leeren();
  g = UebertragungsfunktionBilden(Kreis({grad6, grad6, grad6, grad6}), m);
  EXPECT_EQ(MP_GRAD(g.N), 24);
  e = MP_NULLSTELLE(g.N, z, m);
  EXPECT_FALSE(e.OK);
  // The refusal reports a reason and the offending degree instead of roots.
  EXPECT_EQ(e.Grund, TNullstellenGrund::GradZuGross);
  EXPECT_EQ(e.Grad, 24);
}

TEST(Polynom, LangsamesPT2BleibtZweiPole) {
  MeldungsProtokoll m;
  Zufall z(160548);
  TUebertragungsfunktion g = UebertragungsfunktionBilden(Kreis({Block(14, {1, 1e8L, 5e7L})}), m);
  // 1 + 1.5e8 s + 5e15 s² = (1 + 1e8 s)(1 + 5e7 s), with roots −1e-8 and −2e-8.
  ASSERT_TRUE(Koeffizienten(g.N, {1, 1.5e8L, 5e15L}));
  TNullstellenErgebnis e = MP_NULLSTELLE(g.N, z, m);
  ASSERT_TRUE(e.OK);
  EXPECT_TRUE(m.leer());
  // The two roots differ by only 1e-8 in absolute terms, yet grouping must keep them apart, exact
  // and in this order.
  TNullstellenGruppen p = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);
  ASSERT_EQ(p.Anzahl, 2);
  EXPECT_EQ(p.Re[1], -1e-8L);
  EXPECT_EQ(p.Re[2], -2e-8L);
}

TEST(Polynom, BereichsueberschreitungBeendetDenAufbau) {
  // A parameter or a product of block polynomials beyond the kernel's range
  // used to be capped silently, and the roots of another loop came out.
  auto grad6 = [](long double a0, long double a1) {
    // Denominator a0 + a1 s over a unit numerator.
    return Block(18, {1, 1, 0, 0, 0, 0, 0, 0, a0, a1, 0, 0, 0, 0, 0});
  };
  struct Fall {
    const char* name;
    TDatensatz ds;
    const char* meldung;  // start of the kernel's message, nullptr when none
  };
  // The first case fails when −5e4560 is converted into the kernel's format. In the second the
  // product's constant term is −1e5000 and fails in MP_PRODUKT. The third product is −1e4000 + 0·s
  // + 1e2000 s², which the kernel still holds.
  const Fall faelle[] = {
      {"GRAD 6 denominator -5E4560 + 1E3000 s", Kreis({grad6(-5e4560L, 1e3000L)}),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_AUS_EXTENDED<"},
      {"(-1E3000 + 1E1000 s)(1E2000 + 1E1000 s)",
       Kreis({grad6(-1e3000L, 1e1000L), grad6(1e2000L, 1e1000L)}),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_PRODUKT<"},
      {"inside the range: (-1E2000 + 1E1000 s)(1E2000 + 1E1000 s)",
       Kreis({grad6(-1e2000L, 1e1000L), grad6(1e2000L, 1e1000L)}), nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    const TUebertragungsfunktion g = UebertragungsfunktionBilden(f.ds, m);
    // Without an expected message the build must succeed, and the product of two linear
    // denominators has degree 2.
    if (!f.meldung) {
      EXPECT_TRUE(m.leer()) << m.letzte().text;
      EXPECT_EQ(MP_GRAD(g.N), 2);
      continue;
    }
    ASSERT_FALSE(m.leer());
    // rfind at position 0 checks that the first message starts with the expected text. After an
    // overflow both polynomials must be zero rather than a capped result.
    EXPECT_EQ(m.meldungen[0].text.rfind(f.meldung, 0), 0u) << m.meldungen[0].text;
    EXPECT_TRUE(MP_IST_NULL(g.Z));
    EXPECT_TRUE(MP_IST_NULL(g.N));
  }
}
