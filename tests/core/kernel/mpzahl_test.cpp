#include "core/kernel/mpzahl.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/kernel/mp_hilfen.h"
#include "core/plattform/meldungen.h"

using namespace korvane;
using mptest::Exakt;
using mptest::MP;

namespace {

TMPZahl Zahl(int vz, int e, std::vector<std::int64_t> limbs) {
  TMPZahl x;
  x.Vorzeichen = static_cast<std::int8_t>(vz);
  x.Exponent = e;
  for (std::size_t i = 0; i < limbs.size(); ++i) x.Ziffern[i] = limbs[i];
  return x;
}

std::string Nullen(int n) {
  return std::string(n, '0');
}

// Random normalised numbers that exercise carries and borrows across all nine
// limbs: limbs are often 0 or 99999999, the leading limb often small.
class Zufallszahlen {
 public:
  explicit Zufallszahlen(unsigned saat) : gen_(saat) {}

  std::int64_t Limb() {
    switch (gen_() % 6) {
      case 0:
        return 0;
      case 1:
        return 99999999;
      case 2:
        return gen_() % 10;
      default:
        return gen_() % 100000000;
    }
  }
  TMPZahl Zahl(int emin, int emax) {
    TMPZahl x;
    x.Vorzeichen = gen_() % 2 ? 1 : -1;
    x.Exponent = emin + static_cast<int>(gen_() % (emax - emin + 1));
    x.Ziffern[0] = gen_() % 3 == 0 ? 1 + gen_() % 9 : 1 + gen_() % 99999999;
    if (gen_() % 8 == 0) x.Ziffern[0] = 99999999;
    int laenge = 1 + static_cast<int>(gen_() % MP_LIMBS);
    for (int i = 1; i < laenge; ++i) x.Ziffern[i] = Limb();
    return x;
  }
  unsigned Wuerfel(unsigned n) { return gen_() % n; }

 private:
  std::mt19937 gen_;
};

}  // namespace

TEST(MPZahl, AusExtendedHaeltAchtzehnStellen) {
  struct Fall {
    const char* name;
    long double v;
    TMPZahl erwartet;
  };
  const Fall faelle[] = {
      {"123456.789", 123456.789L, Zahl(1, 0, {123456, 78900000})},
      {"-0.5", -0.5L, Zahl(-1, -1, {50000000})},
      {"1E-6", 1e-6L, Zahl(1, -1, {100})},
      {"1E10", 1e10L, Zahl(1, 1, {100})},
      {"-1E-10", -1e-10L, Zahl(-1, -2, {1000000})},
      {"0.1 (18 digits of extended 0.1)", 0.1L, Zahl(1, -1, {10000000})},
      {"-0.707", -0.707L, Zahl(-1, -1, {70700000})},
      {"0", 0.0L, MP_NULLZAHL},
      {"-0 is zero with sign +1", -0.0L, MP_NULLZAHL},
      {"1/3 fills three limbs", 1.0L / 3.0L, Zahl(1, -1, {33333333, 33333333, 33000000})},
      {"extended max becomes MP_MAX", 1.18e4932L, MP_MAX},
      {"1E4490 is beyond MP_MAX", -1e4490L,
       Zahl(-1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999})},
      {"1E-4490 underflows", 1e-4490L, MP_NULLZAHL},
      {"infinity", -std::numeric_limits<long double>::infinity(),
       Zahl(-1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(MP_AUS_EXTENDED(f.v), f.erwartet);
  }
}

TEST(MPZahl, NachExtendedUndText) {
  EXPECT_EQ(MP_NACH_EXTENDED(MP_AUS_EXTENDED(0.1L)), 0.1L);
  EXPECT_EQ(MP_NACH_EXTENDED(MP_AUS_EXTENDED(-123456.789L)), -123456.789L);
  EXPECT_EQ(MP_NACH_EXTENDED(MP("1.5e-4000")), 1.5e-4000L);
  EXPECT_EQ(MP_NACH_EXTENDED(MP_MAX), 9.99999999999999999995e4488L);
  EXPECT_TRUE(std::isfinite(MP_NACH_EXTENDED(MP_MAX)));

  EXPECT_EQ(MP_TEXT(MP_NULLZAHL), "+0." + Nullen(56) + "E+0000");
  EXPECT_EQ(MP_TEXT(MP_EINS), "+1." + Nullen(56) + "E+0000");
  EXPECT_EQ(MP_TEXT(MP_AUS_EXTENDED(-0.5L)), "-50000000." + Nullen(56) + "E-0008");
  // The ninth limb is not shown.
  EXPECT_EQ(MP_TEXT(Zahl(1, -1, {5, 0, 0, 0, 0, 0, 0, 1, 7})),
            "+5." + Nullen(48) + "00000001E-0008");
}

// The conversion to extended as it read before its text was written directly:
// printf's text of the first four limbs, read back by strtold in the C locale.
static long double NachExtendedUeberPrintf(const TMPZahl& a) {
  if (MP_IST_NULL(a)) return 0.0L;
  const std::int32_t e = std::clamp(a.Exponent, -MP_EXPONENT_GRENZE, MP_EXPONENT_GRENZE);
  char text[96];
  std::snprintf(text, sizeof text, "%s%lld.%08lld%08lld%08lldE%d", a.Vorzeichen < 0 ? "-" : "",
                static_cast<long long>(a.Ziffern[0]), static_cast<long long>(a.Ziffern[1]),
                static_cast<long long>(a.Ziffern[2]), static_cast<long long>(a.Ziffern[3]),
                static_cast<int>(8 * e));
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text, nullptr, c);
}

// m * 10^stufe (m below 10^32) as a number.
static TMPZahl AusGanzzahl(unsigned __int128 m, int stufe, int vz) {
  std::string d;
  for (; m != 0; m /= 10) d.insert(d.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
  const int p = static_cast<int>(d.size()) - 1 + stufe;  // power of ten of the leading digit
  TMPZahl x;
  x.Vorzeichen = static_cast<std::int8_t>(vz);
  x.Exponent = p >= 0 ? p / 8 : -((-p + 7) / 8);
  std::size_t pos = 0;
  for (int i = 0; i <= p - 8 * x.Exponent; ++i) x.Ziffern[0] = x.Ziffern[0] * 10 + (d[pos++] - '0');
  for (int limb = 1; limb < MP_LIMBS; ++limb)
    for (int i = 0; i < 8; ++i)
      x.Ziffern[limb] = x.Ziffern[limb] * 10 + (pos < d.size() ? d[pos++] - '0' : 0);
  return x;
}

TEST(MPZahl, NachExtendedGleichDemTextUeberPrintf) {
  auto gleich = [](const TMPZahl& a) {
    const long double ist = MP_NACH_EXTENDED(a), soll = NachExtendedUeberPrintf(a);
    ASSERT_EQ(std::memcmp(&ist, &soll, 10), 0) << mptest::Zeige(a);
  };
  // Extremes: the largest and smallest numbers, exponents at and past the
  // clamp, one-digit and full limbs, and limbs that are no digits at all.
  for (const TMPZahl& a :
       {MP_MAX, MP_EINS, MP_EPS_INV, MP_EPS_GRAD, Zahl(-1, -561, {1}), Zahl(1, 561, {99999999}),
        Zahl(1, 562, {5}), Zahl(-1, -562, {5}), Zahl(1, 2000000000, {7, 1}),
        Zahl(-1, -2000000000, {7, 0, 0, 1}), Zahl(1, 0, {99999999, 99999999, 99999999, 99999999}),
        Zahl(1, -1, {1, 0, 0, 1}), Zahl(1, 0, {-5, 3}), Zahl(-1, 2, {100000000, 1}),
        Zahl(1, 1, {12, -1, 5}), Zahl(1, 1, {12, 4, 123456789012LL})})
    gleich(a);
  // Exact ties between two neighbouring extended values, n * 2^j with an odd
  // n of 65 bits: both rounding directions and the even neighbour are met.
  std::mt19937_64 g(6174);
  for (int j = -17; j <= 40; ++j)
    for (int i = 0; i < 40; ++i) {
      const unsigned __int128 n = (static_cast<unsigned __int128>(1) << 64) | g() | 1;
      unsigned __int128 m = n;
      int stufe = 0;
      for (int k = 0; k < std::abs(j); ++k) m *= j > 0 ? 2 : 5;
      if (j < 0) stufe = j;
      gleich(AusGanzzahl(m, stufe, i % 2 ? 1 : -1));
    }
#if KORVANE_SANITIZE
  const int anzahl = 10000;
#else
  const int anzahl = 200000;
#endif
  Zufallszahlen z(8128);
  for (int i = 0; i < anzahl; ++i) {
    switch (z.Wuerfel(3)) {
      case 0:
        gleich(z.Zahl(-570, 570));  // the whole range and past the clamp
        break;
      case 1:
        gleich(z.Zahl(-3, 3));
        break;
      default:
        gleich(z.Zahl(i % 2 ? 555 : -562, i % 2 ? 562 : -555));  // near the exponent limits
        break;
    }
  }
}

// MP_NACH_EXTENDED(a) and the text route give the same ten bytes.
static ::testing::AssertionResult NachExtendedWieUeberPrintf(const TMPZahl& a) {
  const long double ist = MP_NACH_EXTENDED(a), soll = NachExtendedUeberPrintf(a);
  if (std::memcmp(&ist, &soll, 10) == 0) return ::testing::AssertionSuccess();
  char text[128];
  std::snprintf(text, sizeof text, "%.24Le instead of %.24Le", ist, soll);
  return ::testing::AssertionFailure() << mptest::Zeige(a) << ": " << text;
}

// Digit limbs whose first four limbs name D 10^(8e - 24) for D from 10^24 to
// 10^32 - 1: the exponents -42..48 (values 10^-336 to 10^392) are rounded from a
// table of powers of ten, the others through the decimal text.
TEST(MPZahl, NachExtendedImBereichDerZehnerpotenzenGleichDemTextUeberPrintf) {
  const TMPZahl kleinste = Zahl(1, 0, {1}),
                groesste = Zahl(1, 0, {99999999, 99999999, 99999999, 99999999, 99999999});
  for (int e : {-43, -42, -41, -1, 0, 2, 3, 4, 9, 10, 47, 48, 49})
    for (TMPZahl a : {kleinste, groesste, Zahl(1, 0, {99999999}), Zahl(1, 0, {1, 0, 0, 1}),
                      Zahl(1, 0, {5}), Zahl(1, 0, {31415926, 53589793, 23846264, 33832795})})
      for (int vz : {1, -1}) {
        a.Exponent = e;
        a.Vorzeichen = static_cast<std::int8_t>(vz);
        ASSERT_TRUE(NachExtendedWieUeberPrintf(a));
      }
#if KORVANE_SANITIZE
  const int anzahl = 20000;
#else
  const int anzahl = 400000;
#endif
  std::mt19937_64 g(4711);
  for (int i = 0; i < anzahl; ++i) {
    TMPZahl a;
    a.Vorzeichen = static_cast<std::int8_t>(g() % 2 ? 1 : -1);
    a.Exponent = -45 + static_cast<int>(g() % 97);
    // mostly full limbs, sometimes the short leading limbs and the zeros and
    // nines of round and of cut-off numbers
    for (std::int64_t& limb : a.Ziffern) {
      const unsigned art = g() % 8;
      limb = art == 0 ? 0 : art == 1 ? 99999999 : static_cast<std::int64_t>(g() % 100000000);
    }
    if (g() % 4 == 0) a.Ziffern[0] = static_cast<std::int64_t>(g() % 1000);
    if (a.Ziffern[0] == 0) a.Ziffern[0] = 1 + static_cast<std::int64_t>(g() % 99999999);
    ASSERT_TRUE(NachExtendedWieUeberPrintf(a));
  }
}

// The exact decimal value of n 2^j (n below 2^66), from powers of 2 and 5 kept
// as they grow.
class ExakteZweierpotenzen {
 public:
  Exakt Wert(unsigned __int128 n, int j) {
    constexpr std::int64_t E16 = 10000000000000000;
    const Exakt m = Exakt::Einheiten(static_cast<std::int64_t>(n / E16), 2) +
                    Exakt::Einheiten(static_cast<std::int64_t>(n % E16), 0);
    if (j >= 0) return m * Potenz(zwei_, 2, j);
    // 2^j = 5^-j 10^j with 10^j = 10^(8s + j) 10^(-8s), s = ceil(-j / 8)
    const int s = (-j + 7) / 8;
    std::int64_t rest = 1;
    for (int i = 0; i < 8 * s + j; ++i) rest *= 10;
    return m * Potenz(fuenf_, 5, -j) * Exakt::Einheiten(rest, -s);
  }

 private:
  static const Exakt& Potenz(std::vector<Exakt>& p, std::int64_t basis, int n) {
    if (p.empty()) p.push_back(Exakt::Einheiten(1, 0));
    while (static_cast<int>(p.size()) <= n) p.push_back(p.back() * Exakt::Einheiten(basis, 0));
    return p[n];
  }
  std::vector<Exakt> zwei_, fuenf_;
};

TEST(MPZahl, NachExtendedNahDerMitteZwischenZweiExtendedwerten) {
  // The middle between two neighbouring extended values m 2^j and (m + 1) 2^j
  // cut to four limbs, and one unit of the fourth limb more and less: closer to
  // a rounding boundary than other four limbs come, so the direction rests on
  // the last digits and on how exactly the power of ten is known. Over the
  // range of the table of powers and beyond its ends.
#if KORVANE_SANITIZE
  const int anzahl = 2000;
#else
  const int anzahl = 20000;
#endif
  std::mt19937_64 g(1729);
  ExakteZweierpotenzen potenzen;
  for (int i = 0; i < anzahl; ++i) {
    const std::uint64_t m = g() | std::uint64_t{1} << 63;
    const int j = -1180 + static_cast<int>(g() % 2450);  // middles from 10^-336 to 10^400
    const Exakt mitte = potenzen.Wert(2 * static_cast<unsigned __int128>(m) + 1, j - 1);
    TMPZahl a;
    a.Vorzeichen = static_cast<std::int8_t>(i % 2 ? 1 : -1);
    a.Exponent = static_cast<std::int32_t>(mitte.Hoch() - 1);
    for (int r = 0; r < 4; ++r) a.Ziffern[r] = mitte.Limb(mitte.Hoch() - 1 - r);
    TMPZahl einheit = Zahl(a.Vorzeichen, a.Exponent - 3, {1});
    for (const TMPZahl& b : {a, MP_SUMME(a, einheit), MP_DIFFERENZ(a, einheit)})
      ASSERT_TRUE(NachExtendedWieUeberPrintf(b)) << "m = " << m << ", j = " << j;
  }
}

// MP_AUS_EXTENDED as it read with printf's text: "%.17Le", the nearest decimal
// of 18 digits (ties to even), as the exact number it names; beyond MP_MAX
// MP_MAX, below the exponent range 0.
static TMPZahl AusExtendedUeberPrintf(long double v) {
  if (v == 0.0L || std::isnan(v)) return MP_NULLZAHL;
  TMPZahl grenze = MP_MAX;
  grenze.Vorzeichen = static_cast<std::int8_t>(v < 0 ? -1 : 1);
  if (std::isinf(v)) return grenze;
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", v);
  const TMPZahl x = MP(text);
  if (x.Exponent > MP_EXPONENT_GRENZE ||
      (x.Exponent == MP_EXPONENT_GRENZE && MP_VERGLEICH(MP_BETRAG(x), MP_MAX) > 0))
    return grenze;
  if (x.Exponent < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
  return x;
}

static ::testing::AssertionResult AusExtendedWieUeberPrintf(long double v) {
  const TMPZahl ist = MP_AUS_EXTENDED(v), soll = AusExtendedUeberPrintf(v);
  if (ist == soll) return ::testing::AssertionSuccess();
  char text[64];
  std::snprintf(text, sizeof text, "%.24Le", v);
  return ::testing::AssertionFailure()
         << text << ": " << mptest::Zeige(ist) << " instead of " << mptest::Zeige(soll);
}

// The extended value of mantissa m (leading bit explicit) and 15-bit exponent field.
static long double Extended(std::uint64_t m, int exponentfeld, int vz = 1) {
  long double v = 0.0L;
  const std::uint16_t oben = static_cast<std::uint16_t>(exponentfeld | (vz < 0 ? 0x8000 : 0));
  std::memcpy(&v, &m, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &oben, 2);
  return v;
}

static long double Dezimal(const std::string& text) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text.c_str(), nullptr, c);
}

TEST(MPZahl, AusExtendedGleichDemTextUeberPrintf) {
  using G = std::numeric_limits<long double>;
  const std::uint64_t leitbit = std::uint64_t{1} << 63;
  // Values 2^-1120 <= |v| < 2^1121 (10^+-337) are rounded from a table of
  // powers of ten, the others through the decimal text: the edges, far beyond
  // them, the ends of the number type's range and what has no digits.
  std::vector<long double> werte = {0.0L,
                                    -0.0L,
                                    G::infinity(),
                                    -G::infinity(),
                                    G::quiet_NaN(),
                                    -G::quiet_NaN(),
                                    G::denorm_min(),
                                    -G::min() / 3,
                                    G::min(),
                                    G::max(),
                                    -G::max(),
                                    Extended(leitbit | 1, 0),  // leading bit set in a subnormal
                                    1e4489L,
                                    -9.99999999999999999995e4488L,
                                    9.9999999999999999e4488L,
                                    1e-4488L,
                                    1e-4496L,
                                    -1e-4497L,
                                    std::ldexp(1.0L, 1120),
                                    std::ldexp(1.0L, 1121),
                                    std::ldexp(1.0L, -1120),
                                    std::ldexp(1.0L, -1121),
                                    Extended(~std::uint64_t{0}, 16383 + 1120),
                                    Extended(~std::uint64_t{0}, 16383 - 1121),
                                    Extended(~std::uint64_t{0}, 16383 - 1120, -1),
                                    Extended(leitbit, 16383 + 1121, -1),
                                    1e337L,
                                    1e-337L,
                                    1e-338L};
  // Powers of ten and the middles where 18 digits of nines carry into the next
  // decade, with their neighbours.
  for (int k = -350; k <= 350; ++k)
    for (const char* muster : {"1e", "9.999999999999999995e", "9.9999999999999999e"}) {
      const long double v = Dezimal(muster + std::to_string(k));
      for (long double w : {v, std::nextafter(v, 0.0L), std::nextafter(v, G::infinity())})
        werte.push_back(k % 2 ? w : -w);
    }
  // Exact ties of 19 digits, c 2^-d with an odd c and c 5^d of 19 digits, and
  // 19-digit integers ending in 5 (times 1 and 10 where they fit).
  std::mt19937_64 g(1618);
  for (int d = 1; d <= 27; ++d) {
    unsigned __int128 fuenf = 1;
    for (int i = 0; i < d; ++i) fuenf *= 5;
    const std::uint64_t von = static_cast<std::uint64_t>((1000000000000000000 + fuenf - 1) / fuenf),
                        bis = static_cast<std::uint64_t>((10000000000000000000ULL - 1) / fuenf);
    for (int i = 0; i < 40; ++i) {
      const std::uint64_t c = (von + g() % (bis - von + 1)) | 1;
      werte.push_back(std::ldexp(static_cast<long double>(c), -d) * (i % 2 ? 1 : -1));
    }
  }
  for (int i = 0; i < 400; ++i) {
    const std::uint64_t n = 1000000000000000000ULL + g() % 800000000000000000ULL;
    const std::uint64_t ende5 = n / 10 * 10 + 5;
    werte.push_back(static_cast<long double>(ende5));
    if (ende5 < ~std::uint64_t{0} / 5) werte.push_back(10.0L * static_cast<long double>(ende5));
  }
  // Nearest values to decimals of 19 digits ending in 5 (ties to within half an
  // extended unit) and their neighbours, over the table's range and beyond.
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(1 + g() % 9) + ".";
    for (int s = 0; s < 17; ++s) text += static_cast<char>('0' + g() % 10);
    text += "5e" + std::to_string(-345 + static_cast<int>(g() % 691));
    const long double v = Dezimal(text);
    werte.insert(werte.end(), {v, std::nextafter(v, 0.0L), -std::nextafter(v, G::infinity())});
  }
  for (long double v : werte) ASSERT_TRUE(AusExtendedWieUeberPrintf(v));

#if KORVANE_SANITIZE
  const int anzahl = 20000;
#else
  const int anzahl = 400000;
#endif
  for (int i = 0; i < anzahl; ++i) {
    const int vz = g() % 2 ? 1 : -1;
    switch (i % 8) {
      case 0: {
        // Every exponent field, subnormals and beyond the number type included.
        const int feld = static_cast<int>(g() % 32767);
        const std::uint64_t m = g();
        ASSERT_TRUE(
            AusExtendedWieUeberPrintf(Extended(feld == 0 ? m >> 1 : m | leitbit, feld, vz)));
        break;
      }
      case 1: {
        // Decimals of 1 to 20 digits as the program reads them from its input.
        std::string text = vz < 0 ? "-0." : "0.";
        const int laenge = 1 + static_cast<int>(g() % 20);
        for (int s = 0; s < laenge; ++s) text += static_cast<char>('0' + g() % 10);
        text += "e" + std::to_string(-30 + static_cast<int>(g() % 61));
        ASSERT_TRUE(AusExtendedWieUeberPrintf(Dezimal(text)));
        break;
      }
      default:
        ASSERT_TRUE(AusExtendedWieUeberPrintf(
            Extended(g() | leitbit, 16383 - 1130 + static_cast<int>(g() % 2261), vz)));
        break;
    }
  }
}

TEST(MPZahl, KonstantenUndVergleich) {
  EXPECT_EQ(MP_EPS_INV, MP("1e-63"));
  EXPECT_EQ(MP_EPS_WURZEL, MP("1e-57"));
  EXPECT_EQ(MP_EPS_GRAD, MP("1e-1000"));
  EXPECT_EQ(MP_EINS, MP("1"));

  struct Fall {
    const char* a;
    const char* b;
    int erwartet;
  };
  const Fall faelle[] = {
      {"0", "0", 0},
      {"0", "1e-500", -1},
      {"0", "-3", 1},
      {"2", "0", 1},
      {"-2", "0", -1},
      {"1", "-1", 1},
      {"-1", "1", -1},
      {"1e8", "99999999", 1},
      {"-1e8", "-99999999", -1},
      {"1.000000000000000000000000000000000000000000000000000000000000001", "1", 1},
      {"-5", "-5", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.a) + " vs " + f.b);
    EXPECT_EQ(MP_VERGLEICH(MP(f.a), MP(f.b)), f.erwartet);
  }
}

TEST(MPZahl, SummeUndDifferenzExakteFaelle) {
  struct Fall {
    const char* name;
    TMPZahl ergebnis;
    TMPZahl erwartet;
  };
  const TMPZahl a = MP("-3.25");
  const Fall faelle[] = {
      {"0 - 0 is +0", MP_DIFFERENZ(MP_NULLZAHL, MP_NULLZAHL), MP_NULLZAHL},
      {"a - a is +0", MP_DIFFERENZ(a, a), MP_NULLZAHL},
      {"0 - b negates b", MP_DIFFERENZ(MP_NULLZAHL, a), MP("3.25")},
      {"a + (-a) is +0", MP_SUMME(a, MP_BETRAG(a)), MP_NULLZAHL},
      {"carry through all limbs",
       MP_SUMME(Zahl(1, 0,
                     {99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999,
                      99999999, 99999999}),
                Zahl(1, -8, {1})),
       Zahl(1, 1, {1})},
      {"borrow through all limbs", MP_DIFFERENZ(MP("1"), Zahl(1, -8, {1})),
       Zahl(1, -1,
            {99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999})},
      {"mixed signs", MP_SUMME(MP("-1.5"), MP("0.25")), MP("-1.25")},
      {"both negative", MP_DIFFERENZ(MP("-1.5"), MP("-0.25")), MP("-1.25")},
      {"negative minus positive", MP_DIFFERENZ(MP("-1.5"), MP("0.25")), MP("-1.75")},
      {"operand far below is dropped", MP_SUMME(MP("1e80"), MP("1")), MP("1e80")},
      {"sum beyond the range is MP_MAX", MP_SUMME(Zahl(-1, 561, {99999999}), Zahl(-1, 561, {1})),
       MP_DIFFERENZ(MP_NULLZAHL, MP_MAX)},
      {"difference below the range is 0",
       MP_DIFFERENZ(Zahl(1, -561, {1, 0, 0, 0, 0, 0, 0, 0, 5}), Zahl(1, -561, {1})), MP_NULLZAHL},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.ergebnis, f.erwartet);
  }
}

TEST(MPZahl, ProduktGleichTeilproduktweiseSummiert) {
  // The column-sum product must reproduce the partial-product-by-partial-product
  // sum to the last limb, also where a carry reaches the leading limb.
  Zufallszahlen z(4711);
  const TMPZahl voll = Zahl(
      1, 0,
      {99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999});
  ASSERT_EQ(MP_PRODUKT(voll, voll), MP_PRODUKT_TEILPRODUKTE(voll, voll));
  for (int i = 0; i < 200000; ++i) {
    TMPZahl a = z.Zahl(-20, 20), b = z.Zahl(-20, 20);
    ASSERT_EQ(MP_PRODUKT(a, b), MP_PRODUKT_TEILPRODUKTE(a, b))
        << mptest::Zeige(a) << " * " << mptest::Zeige(b);
  }
}

TEST(MPZahl, UnbegrenzteOperationenGleichDenBegrenzten) {
  // Inside the exponent range the loop building blocks must give the clamped
  // operations' numbers to the last limb, for every sign combination, zeros,
  // equal magnitudes and carries; at its edges they must say so instead.
  Zufallszahlen z(1848);
  int gemeldet = 0;
  for (int i = 0; i < 200000; ++i) {
    const bool rand = z.Wuerfel(8) == 0;
    TMPZahl a = rand ? z.Zahl(270, 290) : z.Zahl(-12, 12);
    TMPZahl b = rand ? z.Zahl(270, 290) : z.Zahl(-12, 12);
    TMPZahl c = z.Zahl(-12, 12), d = z.Zahl(-12, 12);
    switch (z.Wuerfel(6)) {
      case 0:
        b = MP_NULLZAHL;
        break;
      case 1:
        b = a;  // equal magnitudes, either sign
        b.Vorzeichen = static_cast<std::int8_t>(z.Wuerfel(2) ? 1 : -1);
        break;
      case 2:
        b.Exponent = a.Exponent - static_cast<int>(z.Wuerfel(11));
        break;
      default:
        break;
    }
    if (z.Wuerfel(2) == 0) std::swap(a, b);
    SCOPED_TRACE(mptest::Zeige(a) + " , " + mptest::Zeige(b));
    for (int s : {1, -1}) {
      bool aus = false;
      const TMPZahl frei = MP_SUMME_UNBEGRENZT(a, b, s, aus);
      const TMPZahl soll = s > 0 ? MP_SUMME(a, b) : MP_DIFFERENZ(a, b);
      if (aus) {
        ++gemeldet;
        ASSERT_TRUE(MP_BETRAG(soll) == MP_MAX || MP_IST_NULL(soll)) << "flagged in range";
      } else {
        ASSERT_EQ(frei, soll) << "s = " << s;
      }
      aus = false;
      const TMPZahl ps = MP_PRODUKTSUMME(a, b, c, d, s, aus);
      const TMPZahl pa = MP_PRODUKT(a, b), pc = MP_PRODUKT(c, d);
      const TMPZahl psoll = s > 0 ? MP_SUMME(pa, pc) : MP_DIFFERENZ(pa, pc);
      if (aus) {
        ++gemeldet;
        ASSERT_TRUE(MP_BETRAG(pa) == MP_MAX || MP_IST_NULL(pa)) << "flagged in range";
      } else {
        ASSERT_EQ(ps, psoll) << "s = " << s;
      }
    }
  }
  EXPECT_GT(gemeldet, 0) << "the range edge was never reached";

  // Products at the edge: 10^4480 * 10^8 leaves the range by its carry only.
  bool aus = false;
  MP_PRODUKT_UNBEGRENZT(Zahl(1, 560, {99999999}), Zahl(1, 1, {2}), aus);
  EXPECT_TRUE(aus);
  aus = false;
  MP_PRODUKT_UNBEGRENZT(Zahl(1, -300, {5}), Zahl(1, -262, {2}), aus);
  EXPECT_TRUE(aus);
  aus = false;
  EXPECT_EQ(MP_PRODUKT_UNBEGRENZT(Zahl(1, 280, {3}), Zahl(-1, 281, {2}), aus), Zahl(-1, 561, {6}));
  EXPECT_FALSE(aus);
}

TEST(MPZahl, HornerschrittGleichDenBegrenztenOperationen) {
  // The inlined step must give the numbers of its clamped formulation to the
  // last limb whenever it does not report leaving the range: zeros in every
  // operand, sums that cancel, real points (Y = 0) and operands near
  // 10^(8*280), whose products leave the range.
#if KORVANE_SANITIZE
  const int anzahl = 20000;  // 3-10 times slower under the sanitizers
#else
  const int anzahl = 100000;
#endif
  Zufallszahlen z(31415);
  int gemeldet = 0;
  for (int i = 0; i < anzahl; ++i) {
    const bool rand = z.Wuerfel(8) == 0;
    const TMPZahl X = rand ? z.Zahl(270, 290) : z.Zahl(-6, 6);
    TMPZahl Y = z.Zahl(-6, 6), k = z.Zahl(-12, 12);
    TMPZahl re = rand ? z.Zahl(270, 290) : z.Zahl(-6, 6), im = z.Zahl(-6, 6);
    switch (z.Wuerfel(6)) {
      case 0:
        Y = MP_NULLZAHL;
        break;
      case 1:
        im = MP_NULLZAHL;
        break;
      case 2:
        k = MP_DIFFERENZ(MP_PRODUKT(Y, im), MP_PRODUKT(X, re));  // re' cancels to 0
        break;
      case 3:
        re = MP_NULLZAHL;
        break;
      default:
        break;
    }
    SCOPED_TRACE(mptest::Zeige(X) + " " + mptest::Zeige(Y) + " " + mptest::Zeige(re) + " " +
                 mptest::Zeige(im) + " " + mptest::Zeige(k));
    const TMPZahl reSoll = MP_SUMME(MP_DIFFERENZ(MP_PRODUKT(X, re), MP_PRODUKT(Y, im)), k);
    const TMPZahl imSoll = MP_SUMME(MP_PRODUKT(Y, re), MP_PRODUKT(X, im));
    bool aus = false;
    MP_HORNERSCHRITT(re, im, X, Y, k, aus);
    if (aus) {
      ++gemeldet;
      continue;
    }
    ASSERT_EQ(re, reSoll);
    ASSERT_EQ(im, imSoll);
  }
  EXPECT_GT(gemeldet, 0) << "the range edge was never reached";
  EXPECT_LT(gemeldet, anzahl / 4);
}

TEST(MPZahl, HornerpassAmVorbereitetenPunktGleichDenBegrenztenOperationen) {
  // A prepared point serves every step of a pass: chains of steps over random
  // coefficients, whose values walk through cancellations, carries into a new
  // leading limb and exponent gaps wider than nine limbs, must give the numbers
  // of the clamped formulation to the last limb.
#if KORVANE_SANITIZE
  const int paesse = 2000;
#else
  const int paesse = 10000;
#endif
  const int schritte = 10;
  Zufallszahlen z(27182);
  int gemeldet = 0;
  for (int pass = 0; pass < paesse; ++pass) {
    const TMPZahl X = z.Zahl(-3, 3);
    const TMPZahl Y = z.Wuerfel(5) == 0 ? MP_NULLZAHL : z.Zahl(-3, 3);
    const THornerpunkt punkt(X, Y);
    TMPZahl re = z.Zahl(-3, 3), im = MP_NULLZAHL, reSoll = re, imSoll = im;
    bool aus = false;
    for (int i = 0; i < schritte && !aus; ++i) {
      TMPZahl k = z.Zahl(-14, 14);
      if (z.Wuerfel(6) == 0) k = MP_NULLZAHL;
      if (z.Wuerfel(6) == 0) k = MP_DIFFERENZ(MP_PRODUKT(Y, imSoll), MP_PRODUKT(X, reSoll));
      SCOPED_TRACE(mptest::Zeige(X) + " " + mptest::Zeige(Y) + " " + mptest::Zeige(reSoll) + " " +
                   mptest::Zeige(imSoll) + " " + mptest::Zeige(k));
      const TMPZahl reNeu = MP_SUMME(MP_DIFFERENZ(MP_PRODUKT(X, reSoll), MP_PRODUKT(Y, imSoll)), k);
      imSoll = MP_SUMME(MP_PRODUKT(Y, reSoll), MP_PRODUKT(X, imSoll));
      reSoll = reNeu;
      MP_HORNERSCHRITT(re, im, punkt, k, aus);
      if (aus) break;
      ASSERT_EQ(re, reSoll) << "step " << i;
      ASSERT_EQ(im, imSoll) << "step " << i;
    }
    gemeldet += aus;
  }
  EXPECT_LT(gemeldet, paesse / 10);
}

TEST(MPZahl, ProduktAufBreitenVektorenGleichPortabel) {
  // Products take their column sums from 256-bit vector units where the
  // processor has them: the same numbers as the portable code for operands of
  // every length, nine limbs 99999999 (the largest columns) and the range edges.
  if (!MP_BREITE_VEKTOREN(true)) GTEST_SKIP() << "no 256-bit vector units";
#if KORVANE_SANITIZE
  const int anzahl = 20000;
#else
  const int anzahl = 200000;
#endif
  Zufallszahlen z(1618);
  for (int i = 0; i < anzahl; ++i) {
    const bool rand = z.Wuerfel(8) == 0;
    TMPZahl a = rand ? z.Zahl(270, 290) : z.Zahl(-20, 20);
    TMPZahl b = rand ? z.Zahl(270, 290) : z.Zahl(-20, 20);
    if (z.Wuerfel(6) == 0)
      for (auto& limb : a.Ziffern) limb = 99999999;
    if (z.Wuerfel(6) == 0)
      for (auto& limb : b.Ziffern) limb = 99999999;
    SCOPED_TRACE(mptest::Zeige(a) + " * " + mptest::Zeige(b));
    bool ausP = false, ausB = false;
    MP_BREITE_VEKTOREN(false);
    const TMPZahl p = MP_PRODUKT(a, b), pFrei = MP_PRODUKT_UNBEGRENZT(a, b, ausP);
    MP_BREITE_VEKTOREN(true);
    ASSERT_EQ(MP_PRODUKT(a, b), p);
    const TMPZahl bFrei = MP_PRODUKT_UNBEGRENZT(a, b, ausB);
    ASSERT_EQ(ausB, ausP);
    if (!ausP) {
      ASSERT_EQ(bFrei, pFrei);
    }
  }
}

TEST(MPZahl, HornerschrittAufBreitenVektorenGleichPortabel) {
  // The step forms its column sums and its four carry chains on 256-bit vector
  // units where the processor has them. Both ways must give the same numbers
  // and the same range report, also for numbers of nine limbs 99999999 (the
  // largest column sums), zeros, real points and operands whose products leave
  // the range.
  if (!MP_BREITE_VEKTOREN(true)) GTEST_SKIP() << "no 256-bit vector units";
#if KORVANE_SANITIZE
  const int anzahl = 20000;
#else
  const int anzahl = 100000;
#endif
  Zufallszahlen z(5772);
  auto voll = [](TMPZahl x) {
    for (auto& limb : x.Ziffern) limb = 99999999;
    return x;
  };
  for (int i = 0; i < anzahl; ++i) {
    const bool rand = z.Wuerfel(8) == 0;
    TMPZahl X = rand ? z.Zahl(270, 290) : z.Zahl(-6, 6), Y = z.Zahl(-6, 6), k = z.Zahl(-12, 12);
    TMPZahl re = rand ? z.Zahl(270, 290) : z.Zahl(-6, 6), im = z.Zahl(-6, 6);
    switch (z.Wuerfel(6)) {
      case 0:
        Y = MP_NULLZAHL;
        break;
      case 1:
        im = MP_NULLZAHL;
        break;
      case 2:
        X = voll(X), Y = voll(Y), re = voll(re), im = voll(im);
        break;
      case 3:
        re = voll(re);
        break;
      default:
        break;
    }
    SCOPED_TRACE(mptest::Zeige(X) + " " + mptest::Zeige(Y) + " " + mptest::Zeige(re) + " " +
                 mptest::Zeige(im) + " " + mptest::Zeige(k));
    const THornerpunkt punkt(X, Y);
    TMPZahl reP = re, imP = im, reB = re, imB = im;
    bool ausP = false, ausB = false;
    MP_BREITE_VEKTOREN(false);
    MP_HORNERSCHRITT(reP, imP, punkt, k, ausP);
    MP_BREITE_VEKTOREN(true);
    MP_HORNERSCHRITT(reB, imB, punkt, k, ausB);
    ASSERT_EQ(ausB, ausP);
    if (ausP) continue;
    ASSERT_EQ(reB, reP);
    ASSERT_EQ(imB, imP);
  }
}

TEST(MPZahl, ArithmetikGegenExakteReferenz) {
  Zufallszahlen z(160548);
  for (int i = 0; i < 20000; ++i) {
    const bool rand = z.Wuerfel(4) == 0;
    TMPZahl a = rand ? z.Zahl(540, 561) : z.Zahl(-6, 6);
    TMPZahl b = z.Zahl(-6, 6);
    if (z.Wuerfel(3) == 0) b.Exponent = a.Exponent - static_cast<int>(z.Wuerfel(10));
    if (z.Wuerfel(2) == 0) std::swap(a, b);
    const Exakt ea = Exakt::Aus(a), eb = Exakt::Aus(b);
    const long long emax = std::max(a.Exponent, b.Exponent);
    SCOPED_TRACE(mptest::Zeige(a) + " , " + mptest::Zeige(b));

    // Sums drop what falls below the last limb of the larger operand, plus a
    // limb when a carry reaches the front: at most two units there.
    TMPZahl s = MP_SUMME(a, b);
    if (MP_BETRAG(s) != MP_MAX) {
      ASSERT_TRUE(mptest::HoechstensAbstand(Exakt::Aus(s), ea + eb, Exakt::Einheiten(2, emax - 7)));
    }
    TMPZahl d = MP_DIFFERENZ(a, b);
    if (MP_BETRAG(d) != MP_MAX) {
      ASSERT_TRUE(mptest::HoechstensAbstand(Exakt::Aus(d), ea - eb, Exakt::Einheiten(2, emax - 7)));
    }

    // Products keep the partial products a[i]*b[j] with i + j <= 8; the rest is
    // below 9 * 10^8 units of the ninth limb.
    const long long e = static_cast<long long>(a.Exponent) + b.Exponent;
    TMPZahl p = MP_PRODUKT(a, b);
    if (e > 561) {
      ASSERT_EQ(MP_BETRAG(p), MP_MAX);
      ASSERT_EQ(p.Vorzeichen, a.Vorzeichen * b.Vorzeichen);
    } else if (e < -561) {
      ASSERT_EQ(p, MP_NULLZAHL);
    } else if (MP_BETRAG(p) == MP_MAX) {
      // only when the leading carry takes the product past the range
      ASSERT_GT((ea * eb).Hoch() - 1, 561);
    } else {
      ASSERT_TRUE(
          mptest::HoechstensAbstand(Exakt::Aus(p), ea * eb, Exakt::Einheiten(900000000, e - 8)));
      ASSERT_EQ(p.Vorzeichen, a.Vorzeichen * b.Vorzeichen);
    }
  }
}

TEST(MPZahl, SummeGleichExaktAufDemRasterDesGroesserenExponenten) {
  // To the last limb: a sum or difference is the exact result of the operand
  // with the larger exponent and the other one cut to its nine limbs, of which
  // a carry past the front drops the last limb. Carries and borrows across all
  // limbs, cancellations down to one limb and shifts of 0..10 limbs.
#if KORVANE_SANITIZE
  const int anzahl = 30000;  // 3-10 times slower under the sanitizers
#else
  const int anzahl = 200000;
#endif
  Zufallszahlen z(2024);
  // x cut below 10^(8 stelle), then to its nine leading limbs, as a number of the kernel.
  auto zahl = [](Exakt x, long long stelle) {
    while (!x.z.empty() && x.tief < stelle) x.z.erase(x.z.begin()), ++x.tief;
    x.Kuerzen();
    while (x.z.size() > static_cast<std::size_t>(MP_LIMBS)) x.z.erase(x.z.begin()), ++x.tief;
    TMPZahl r;
    if (x.Null()) return r;
    r.Vorzeichen = static_cast<std::int8_t>(x.vz);
    r.Exponent = static_cast<std::int32_t>(x.Hoch() - 1);
    for (int i = 0; i < MP_LIMBS; ++i) r.Ziffern[i] = x.Limb(x.Hoch() - 1 - i);
    return r;
  };
  for (int i = 0; i < anzahl; ++i) {
    TMPZahl a = z.Zahl(-8, 8), b = z.Zahl(-8, 8);
    switch (z.Wuerfel(3)) {
      case 0:  // cancellation in the leading limbs
        b = a;
        b.Vorzeichen = static_cast<std::int8_t>(z.Wuerfel(2) ? 1 : -1);
        b.Ziffern[z.Wuerfel(MP_LIMBS)] = z.Limb();
        if (b.Ziffern[0] == 0) b.Ziffern[0] = 1;
        break;
      case 1:
        b.Exponent = a.Exponent - static_cast<int>(z.Wuerfel(11));
        break;
      default:
        break;
    }
    const Exakt ea = Exakt::Aus(a), eb = Exakt::Aus(b);
    const long long raster = std::max(a.Exponent, b.Exponent) - (MP_LIMBS - 1);
    const Exakt ka = Exakt::Aus(zahl(ea, raster)), kb = Exakt::Aus(zahl(eb, raster));
    ASSERT_EQ(MP_SUMME(a, b), zahl(ka + kb, raster))
        << mptest::Zeige(a) << " + " << mptest::Zeige(b);
    ASSERT_EQ(MP_DIFFERENZ(a, b), zahl(ka - kb, raster))
        << mptest::Zeige(a) << " - " << mptest::Zeige(b);
  }
}

TEST(MPZahl, KehrwertUndQuotient) {
  MeldungsProtokoll m;
  Zufallszahlen z(99);
  for (int i = 0; i < 3000; ++i) {
    TMPZahl x = z.Zahl(-500, 500);
    TMPZahl y = MP_INV(x, m);
    // x * y = 1 - t with |t| below 1E-63 before the last correction, then
    // the truncations of one product and one sum.
    Exakt rest = Exakt::Aus(x) * Exakt::Aus(y) - Exakt::Aus(MP_EINS);
    rest.vz = 1;
    ASSERT_TRUE(mptest::HoechstensAbstand(Exakt::Aus(x) * Exakt::Aus(y), Exakt::Aus(MP_EINS),
                                          Exakt::Einheiten(100, -7)))
        << mptest::Zeige(x);
    ASSERT_EQ(y.Vorzeichen, x.Vorzeichen);
  }
  EXPECT_TRUE(m.leer()) << m.letzte().text;

  struct Fall {
    const char* name;
    TMPZahl ergebnis;
    TMPZahl erwartet;
  };
  const TMPZahl x = MP("-7.25e40");
  const Fall faelle[] = {
      {"x / x", MP_QUOTIENT(x, x, m), MP_EINS},
      {"x / -x", MP_QUOTIENT(x, MP_BETRAG(x), m), MP("-1")},
      {"x / 0", MP_QUOTIENT(x, MP_NULLZAHL, m),
       Zahl(-1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999})},
      {"0 / x", MP_QUOTIENT(MP_NULLZAHL, x, m), MP_NULLZAHL},
      {"too far apart", MP_QUOTIENT(MP("1e2000"), MP("1e-2500"), m), MP_MAX},
      {"1 / 1", MP_INV(MP_EINS, m), MP_EINS},
      {"1 / -1", MP_INV(MP("-1"), m), MP("-1")},
      {"1 / 4", MP_INV(MP("4"), m), MP("0.25")},
      {"1 / -2 (negative argument)", MP_INV(MP("-2"), m), MP("-0.5")},
      {"1 / 1E8 is normalised", MP_INV(MP("1e8"), m), MP("1e-8")},
      {"1 / 1E-16 is normalised", MP_INV(MP("1e-16"), m), MP("1e16")},
      {"7 / 7.0", MP_QUOTIENT(MP("7"), MP("7.0"), m), MP_EINS},
      {"1 / 3 to the last limb", MP_INV(MP("3"), m),
       Zahl(1, -1,
            {33333333, 33333333, 33333333, 33333333, 33333333, 33333333, 33333333, 33333333,
             66666666})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.ergebnis, f.erwartet);
  }
  EXPECT_TRUE(m.leer()) << m.letzte().text;
  EXPECT_EQ(MP_VERGLEICH(MP_INV(MP("1e8"), m), MP("1e-8")), 0);

  // |3 * (1/3) - 1| < 1E-63
  TMPZahl drittel = MP_INV(MP("3"), m);
  EXPECT_TRUE(mptest::HoechstensAbstand(Exakt::Aus(MP("3")) * Exakt::Aus(drittel),
                                        Exakt::Aus(MP_EINS), Exakt::Aus(MP("1e-63"))));
  EXPECT_EQ(MP_INV(MP("-3"), m).Vorzeichen, -1);
  EXPECT_TRUE(m.leer());
}

namespace {

// The reciprocal and the n-th root as formulated with the clamped operations
// throughout (messages left out): the faster formulations must give the same
// numbers to the last limb.
TMPZahl KehrwertBegrenzt(const TMPZahl& a) {
  const TMPZahl x = MP_BETRAG(a);
  if (x == MP_EINS) return a;
  long double M = static_cast<long double>(x.Ziffern[0]) +
                  static_cast<long double>(x.Ziffern[1]) / 1e8L +
                  static_cast<long double>(x.Ziffern[2]) / 1e16L;
  long double h = 1e8L / M;
  TMPZahl y;
  y.Exponent = -x.Exponent - 1;
  long double ganz = std::trunc(h);
  if (ganz >= 1e8L) {
    y.Ziffern[0] = 1;
    y.Exponent += 1;
  } else {
    y.Ziffern[0] = static_cast<std::int64_t>(ganz);
    y.Ziffern[1] = static_cast<std::int64_t>(std::trunc((h - ganz) * 1e8L));
    long double h8 = h * 1e8L;
    y.Ziffern[2] = static_cast<std::int64_t>(std::trunc((h8 - std::trunc(h8)) * 1e8L));
  }
  for (int k = 1; k <= 9; ++k) {
    TMPZahl t = MP_DIFFERENZ(MP_EINS, MP_PRODUKT(x, y));
    TMPZahl y1 = MP_SUMME(y, MP_PRODUKT(t, y));
    if (MP_VERGLEICH(MP_BETRAG(t), MP_EPS_INV) < 0 || k == 9) {
      y1.Vorzeichen = a.Vorzeichen;
      return y1;
    }
    y = y1;
  }
  return y;
}

TMPZahl NteWurzelBegrenzt(const TMPZahl& a, int n, Meldungen& m) {
  const TMPZahl x = MP_BETRAG(a);
  const TMPZahl nZahl = MP_GANZ(n);
  TMPZahl y =
      MP_AUS_EXTENDED(1.0L / std::exp(std::log(MP_NACH_EXTENDED(x)) / static_cast<long double>(n)));
  for (int k = 1; k <= 9; ++k) {
    TMPZahl p = x;
    for (int i = 0; i < n; ++i) p = MP_PRODUKT(p, y);
    p = MP_PRODUKT(MP_DIFFERENZ(p, MP_EINS), y);
    TMPZahl delta = MP_QUOTIENT(p, nZahl, m);
    y = MP_DIFFERENZ(y, delta);
    if (MP_VERGLEICH(MP_BETRAG(delta), MP_PRODUKT(MP_EPS_WURZEL, MP_BETRAG(y))) <= 0) break;
  }
  return MP_BETRAG(MP_INV(y, m));
}

}  // namespace

TEST(MPZahl, KehrwertUndWurzelGleichDerBegrenztenFormulierung) {
  // Random arguments over the whole range, with the exponent edges often:
  // there the iteration's correction term leaves the range and is redone clamped.
#if KORVANE_SANITIZE
  const int anzahl = 5000;
#else
  const int anzahl = 50000;
#endif
  MeldungsProtokoll m;
  Zufallszahlen z(4669);
  for (int i = 0; i < anzahl; ++i) {
    TMPZahl x;
    switch (z.Wuerfel(4)) {
      case 0:
        x = z.Zahl(550, 560);
        break;
      case 1:
        x = z.Zahl(-560, -550);
        break;
      default:
        x = z.Zahl(-300, 300);
        break;
    }
    SCOPED_TRACE(mptest::Zeige(x));
    ASSERT_EQ(MP_INV(x, m), KehrwertBegrenzt(x));
    if (i % 10 == 0) {
      const int n = 1 + static_cast<int>(z.Wuerfel(22));
      SCOPED_TRACE(n);
      ASSERT_EQ(MP_NTEWURZEL(x, n, m), NteWurzelBegrenzt(x, n, m));
    }
  }
}

TEST(MPZahl, NteWurzel) {
  MeldungsProtokoll m;
  EXPECT_EQ(MP_NTEWURZEL(MP("-8"), 3, m), MP("2"));
  EXPECT_EQ(MP_NTEWURZEL(MP("1"), 5, m), MP_EINS);

  const TMPZahl sqrt2 = MP("1.41421356237309504880168872420969807856967187537694807317667973799");
  struct Fall {
    const char* name;
    TMPZahl wurzel;
    TMPZahl erwartet;
    const char* grenze;
  };
  const Fall faelle[] = {
      {"sqrt 2", MP_NTEWURZEL(MP("2"), 2, m), sqrt2, "1e-63"},
      {"sqrt 2E-16 (tiny root)", MP_NTEWURZEL(MP("2e-16"), 2, m), MP_PRODUKT(sqrt2, MP("1e-8")),
       "1e-71"},
      {"5th root of 32E-40", MP_NTEWURZEL(MP("32e-40"), 5, m), MP("2e-8"), "1e-71"},
      {"22nd root of 1E-176", MP_NTEWURZEL(MP("1e-176"), 22, m), MP("1e-8"), "1e-71"},
      {"cube root of 1E300", MP_NTEWURZEL(MP("1e300"), 3, m), MP("1e100"), "1e37"},
      {"first root of -0.25", MP_NTEWURZEL(MP("-0.25"), 1, m), MP("0.25"), "1e-66"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.wurzel.Vorzeichen, 1);
    EXPECT_TRUE(mptest::HoechstensAbstand(Exakt::Aus(f.wurzel), Exakt::Aus(f.erwartet),
                                          Exakt::Aus(MP(f.grenze))));
  }
  EXPECT_TRUE(m.leer()) << m.letzte().text;

  // A sweep of small roots: the relative stop test converges everywhere.
  for (int n = 2; n <= 6; ++n) {
    for (int e = -70; e <= 0; e += 3) {
      TMPZahl x = MP("2.5e" + std::to_string(e * n));
      TMPZahl r = MP_NTEWURZEL(x, n, m);
      ASSERT_TRUE(m.leer()) << "n = " << n << ", e = " << e << ": " << m.letzte().text;
      long double rl = MP_NACH_EXTENDED(r);
      long double soll = std::pow(2.5L, 1.0L / n) * std::pow(10.0L, e);
      ASSERT_NEAR(rl / soll, 1.0L, 1e-17L) << "n = " << n << ", e = " << e;
    }
  }
}

TEST(MPZahl, MeldungenDerIterationen) {
  struct Fall {
    const char* name;
    TMPZahl (*rechnung)(Meldungen&);
    TMPZahl ergebnis;
    std::string text;
    int piepser;
  };
  const std::string anhangNull = "\r\r+0." + Nullen(56) + "E+0000\r\r";
  const Fall faelle[] = {
      {"1 / 0", [](Meldungen& m) { return MP_INV(MP_NULLZAHL, m); }, MP_MAX,
       "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_INV<   " + anhangNull, 1},
      {"1 / tiny", [](Meldungen& m) { return MP_INV(MP("-1e-4488"), m); },
       Zahl(-1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999}),
       "BETRAG DES ARGUMENTS ZU KLEIN  beim Aufruf der Function   >MP_INV<   \r\r-1." + Nullen(56) +
           "E-4488\r\r",
       1},
      {"1 / huge", [](Meldungen& m) { return MP_INV(MP("-1e4488"), m); }, MP_NULLZAHL,
       "BETRAG DES ARGUMENTS ZU GROSS  beim Aufruf der Function   >MP_INV<   \r\r-1." + Nullen(56) +
           "E+4488\r\r",
       1},
      {"root of 0", [](Meldungen& m) { return MP_NTEWURZEL(MP_NULLZAHL, 3, m); }, MP_NULLZAHL,
       "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_NTEWURZEL<    für n = 3" +
           anhangNull,
       1},
      {"0th root", [](Meldungen& m) { return MP_NTEWURZEL(MP("-2"), 0, m); }, MP("-1"),
       "DIE  0. WURZEL  KANN NICHT BERECHNET WERDEN !  >MP_NTEWURZEL<    \r\r-2." + Nullen(56) +
           "E+0000\r\r",
       1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll m;
    EXPECT_EQ(f.rechnung(m), f.ergebnis);
    ASSERT_EQ(m.meldungen.size(), 1u);
    EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
    EXPECT_EQ(m.letzte().text, f.text);
    EXPECT_EQ(m.piepser, f.piepser);
  }
}

TEST(MPZahl, AusTextAufZweiundsiebzigStellen) {
  // Typed decimals go straight into the number; expected limbs written out.
  struct Fall {
    const char* text;
    TMPZahl soll;
  };
  const Fall faelle[] = {
      {"123456.789", {1, 0, {123456, 78900000}}},
      {"-0.5", {-1, -1, {50000000}}},
      {" +1e8 ", {1, 1, {1}}},
      {"0.000", MP_NULLZAHL},
      {"-0", MP_NULLZAHL},
      {".25E-7", {1, -1, {2, 50000000}}},
      // 27 digits stay exact (extended keeps 19)
      {"123456789012345678901234567", {1, 3, {123, 45678901, 23456789, 1234567}}},
      // beyond 72 significant digits the rest is cut off
      {"1.23456789012345678901234567890123456789012345678901234567890123456789012399",
       {1, 0, {1, 23456789, 1234567, 89012345, 67890123, 45678901, 23456789, 1234567, 89012345}}},
      {"9.99999999999999999999999999999999999999999999999999999999E4488",
       {1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 0}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    MeldungsProtokoll m;
    TMPZahl x;
    ASSERT_TRUE(MP_AUS_TEXT(f.text, x, m));
    EXPECT_EQ(x, f.soll);
    EXPECT_TRUE(m.leer());
  }
  for (const char* falsch : {"", "-", ".", "1e", "1e+", "1.2.3", "1,5", "0x10", "inf", "1 2"}) {
    SCOPED_TRACE(falsch);
    MeldungsProtokoll m;
    TMPZahl x;
    EXPECT_FALSE(MP_AUS_TEXT(falsch, x, m));
  }
}

TEST(MPZahl, BereichsueberschreitungIstEineMeldung) {
  // Every capping at the range's ends is reported; the capped value is MP_MAX or 0.
  const TMPZahl minusMax{
      -1, 561, {9, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 0}};
  struct Fall {
    const char* name;
    TMPZahl ergebnis;
    const char* meldung;  // start of the message, or nullptr for none
    TMPZahl soll;
  };
  MeldungsProtokoll m;
  auto text = [&](const char* t) {
    TMPZahl x;
    EXPECT_TRUE(MP_AUS_TEXT(t, x, m));
    return x;
  };
  const Fall faelle[] = {
      {"text above the range", text("-5E4560"),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_AUS_TEXT<", minusMax},
      {"text just above MP_MAX",
       text("9.999999999999999999999999999999999999999999999999999999999999999999999991E4488"),
       "BETRAG DER ZAHL ZU GROSS", MP_MAX},
      {"text below the range", text("1E-4500"),
       "BETRAG DER ZAHL ZU KLEIN  beim Aufruf der Function   >MP_AUS_TEXT<", MP_NULLZAHL},
      {"text inside the range", text("1E-4488"), nullptr, MP("1E-4488")},
      {"extended above the range", MP_AUS_EXTENDED(-5e4560L, m),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_AUS_EXTENDED<", minusMax},
      {"extended below the range", MP_AUS_EXTENDED(1e-4600L, m), "BETRAG DER ZAHL ZU KLEIN",
       MP_NULLZAHL},
      {"extended inside the range", MP_AUS_EXTENDED(5e4400L, m), nullptr, MP_AUS_EXTENDED(5e4400L)},
      {"product above the range", MP_PRODUKT(MP("-1E3000"), MP("1E2000"), m),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_PRODUKT<", minusMax},
      {"product below the range: 0 as ever, no message",
       MP_PRODUKT(MP("1E-3000"), MP("1E-2000"), m), nullptr, MP_NULLZAHL},
      {"product inside the range", MP_PRODUKT(MP("1E2000"), MP("1E2000"), m), nullptr,
       MP("1E4000")},
      {"sum beyond MP_MAX, at the top exponent",
       MP_SUMME(MP_MAX, MP("5E4480"), m),
       "BETRAG DER ZAHL ZU GROSS  beim Aufruf der Function   >MP_SUMME<",
       {1, 561, {10, 4, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 0}}},
  };
  // The messages were recorded in the order of the cases.
  std::size_t naechste = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.ergebnis, f.soll) << mptest::Zeige(f.ergebnis);
    if (f.meldung) {
      ASSERT_LT(naechste, m.meldungen.size());
      EXPECT_EQ(m.meldungen[naechste].text.rfind(f.meldung, 0), 0u) << m.meldungen[naechste].text;
      ++naechste;
    }
  }
  EXPECT_EQ(naechste, m.meldungen.size());
}
