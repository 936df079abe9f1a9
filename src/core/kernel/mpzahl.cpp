#include "core/kernel/mpzahl.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVANE_BREITE_VEKTOREN 1
#include <immintrin.h>
#endif

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>

#include "core/plattform/meldungen.h"

namespace korvane {

namespace {

constexpr int L = MP_LIMBS;

TMPZahl MitVorzeichen(TMPZahl a, int vorzeichen) {
  a.Vorzeichen = static_cast<std::int8_t>(vorzeichen < 0 ? -1 : 1);
  return a;
}

// Keeps every result inside the exponent range the rest of the program relies
// on: MP_NACH_EXTENDED and MP_INV treat |Exponent| > 561 as out of range, so a
// value that carried past it must not travel on as an ordinary number. In
// place, for a result just formed (no copy of it), or on a copy.
void Begrenze(TMPZahl& a) {
  if (MP_IST_NULL(a) || a.Exponent < -MP_EXPONENT_GRENZE)
    a = MP_NULLZAHL;
  else if (a.Exponent > MP_EXPONENT_GRENZE)
    a = MitVorzeichen(MP_MAX, a.Vorzeichen);
}

TMPZahl Begrenzt(TMPZahl a) {
  Begrenze(a);
  return a;
}

bool IstEins(const TMPZahl& a) {
  if (a.Exponent != 0 || a.Ziffern[0] != 1) return false;
  for (int i = 1; i < L; ++i)
    if (a.Ziffern[i] != 0) return false;
  return true;
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::int32_t Abrunden8(std::int32_t e) {
  // floor(e / 8) also for negative e
  return e >= 0 ? e / 8 : -((-e + 7) / 8);
}

void Piepen(Meldungen& m, const std::string& text) {
  m.Piep();
  m.Fehler(text);
}

// Copies nine limbs one 64-bit word at a time. Limbs are mostly stored one by
// one a moment before they are copied, and the processor cannot pass such
// stores on to a wider load: a vector copy would wait until they reach the
// cache.
[[gnu::always_inline]] inline void LimbsKopieren(std::int64_t* ziel, const std::int64_t* quelle) {
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    std::int64_t limb = quelle[r];
    __asm__("" : "+r"(limb));  // keeps the copy from being merged into vector moves
    ziel[r] = limb;
  }
}

}  // namespace

TMPZahl MP_GANZ(std::int64_t n) {
  TMPZahl x;
  x.Ziffern[0] = n;
  return n == 0 ? MP_NULLZAHL : x;
}

// Conversions between the number type and extended values
// --------------------------------------------------------
// Both directions round a product of an integer with a power of ten: the
// 32 leading digits times 10^(8e - 24) to the 64 bits of an extended mantissa,
// and the extended mantissa times 10^(17 - k) to an integer of 18 digits. The
// decimal text (printf, strtold) rounds them exactly but costs a thousand
// instructions and more. For the common range the product is formed from a
// table of powers of ten with 128 bits instead, cut from the exact value:
// 10^p = (M + d) 2^b with 2^127 <= M < 2^128 and 0 <= d < 1, where d = 0 only
// when 10^p fits into M. An integer n times M is then less than n units below
// the exact product, a relative error below 2^-127, and the rounding can be
// decided unless the exact product might lie on the other side of the middle
// between two results; then the text decides. With an inexact power that
// happens only for exact ties, or by a chance of about 2^-60.

namespace {

using U128 = unsigned __int128;

// The extended format these conversions take apart and build: 64-bit
// mantissa with an explicit leading bit, then sign and a 15-bit exponent.
constexpr bool EXTENDED_80 = std::numeric_limits<long double>::digits == 64 &&
                             std::numeric_limits<long double>::max_exponent == 16384 &&
                             std::endian::native == std::endian::little;
constexpr int EXTENDED_BIAS = 16383;

struct TZehnerpotenz {
  std::uint64_t hoch, tief;  // M = hoch 2^64 + tief
  std::int32_t zweier;       // b
  bool exakt;                // d = 0
  U128 M() const { return static_cast<U128>(hoch) << 64 | tief; }
};

constexpr int ZEHNER_MIN = -360, ZEHNER_MAX = 360;

// A natural number of up to 1536 bits, to build the table at compile time.
struct TLangzahl {
  static constexpr int WORTE = 24;
  std::uint64_t w[WORTE] = {};

  constexpr int Bits() const {
    for (int i = WORTE - 1; i >= 0; --i)
      if (w[i] != 0) return 64 * i + 64 - std::countl_zero(w[i]);
    return 0;
  }
  // Bits von .. von + 63.
  constexpr std::uint64_t Wort(int von) const {
    const int i = von / 64, s = von % 64;
    std::uint64_t r = w[i] >> s;
    if (s != 0 && i + 1 < WORTE) r |= w[i + 1] << (64 - s);
    return r;
  }
  constexpr bool NullUnter(int bits) const {
    for (int i = 0; i < bits / 64; ++i)
      if (w[i] != 0) return false;
    return bits % 64 == 0 || (w[bits / 64] & ((std::uint64_t{1} << (bits % 64)) - 1)) == 0;
  }
  constexpr void Mal10() {
    U128 uebertrag = 0;
    for (std::uint64_t& x : w) {
      const U128 t = static_cast<U128>(x) * 10 + uebertrag;
      x = static_cast<std::uint64_t>(t);
      uebertrag = t >> 64;
    }
  }
  // Divides by 10 and drops the remainder.
  constexpr void Durch10() {
    U128 rest = 0;
    for (int i = WORTE - 1; i >= 0; --i) {
      const U128 t = rest << 64 | w[i];
      w[i] = static_cast<std::uint64_t>(t / 10);
      rest = t % 10;
    }
  }
};

// The leading 128 bits of x * 2^s: their M, b and whether they are all of it.
constexpr TZehnerpotenz Leitbits(const TLangzahl& x, int s) {
  const int weg = x.Bits() - 128;
  TZehnerpotenz z{};
  if (weg >= 0) {
    z.hoch = x.Wort(weg + 64);
    z.tief = x.Wort(weg);
    z.exakt = x.NullUnter(weg);
  } else {
    const U128 m = (static_cast<U128>(x.w[1]) << 64 | x.w[0]) << -weg;
    z.hoch = static_cast<std::uint64_t>(m >> 64);
    z.tief = static_cast<std::uint64_t>(m);
    z.exakt = true;
  }
  z.zweier = weg + s;
  return z;
}

constexpr std::array<TZehnerpotenz, ZEHNER_MAX - ZEHNER_MIN + 1> Zehnerpotenzen() {
  std::array<TZehnerpotenz, ZEHNER_MAX - ZEHNER_MIN + 1> t{};
  TLangzahl x;
  x.w[0] = 1;
  for (int p = 0; p <= ZEHNER_MAX; ++p, x.Mal10()) t[p - ZEHNER_MIN] = Leitbits(x, 0);
  // floor(2^K / 10^n) by n divisions by 10, each cutting the last: its leading
  // 128 bits are those of 10^-n cut, and never all of it.
  constexpr int K = 64 * TLangzahl::WORTE - 1;
  TLangzahl y;
  y.w[TLangzahl::WORTE - 1] = std::uint64_t{1} << 63;
  for (int n = 1; n <= -ZEHNER_MIN; ++n) {
    y.Durch10();
    t[-n - ZEHNER_MIN] = Leitbits(y, -K);
    t[-n - ZEHNER_MIN].exakt = false;
  }
  return t;
}

constexpr std::array<TZehnerpotenz, ZEHNER_MAX - ZEHNER_MIN + 1> ZEHNER = Zehnerpotenzen();

constexpr const TZehnerpotenz& Zehner(int p) {
  return ZEHNER[p - ZEHNER_MIN];
}

// floor(log2 10^p), from the table.
constexpr int Log2Zehn(int p) {
  return Zehner(p).zweier + 127;
}

static_assert(Zehner(0).hoch == std::uint64_t{1} << 63 && Zehner(0).tief == 0 &&
              Zehner(0).zweier == -127 && Zehner(0).exakt);
static_assert(Zehner(27).exakt && Zehner(55).exakt && !Zehner(56).exakt && !Zehner(-1).exakt);
static_assert(Log2Zehn(1) == 3 && Log2Zehn(-1) == -4 && Log2Zehn(308) == 1023);

// floor(z log10 2): the decimal exponent k with 10^k <= 2^z < 10^(k+1).
constexpr int Dekade(int z) {
  return (z * 315653) >> 20;
}

// Extended values 2^z <= |v| < 2^(z + 1) go the exact way for these z (10^-337 to 10^337).
constexpr int AUS_ZWEI_MIN = -1120, AUS_ZWEI_MAX = 1120;

static_assert([] {
  for (int z = AUS_ZWEI_MIN; z <= AUS_ZWEI_MAX; ++z) {
    const int k = Dekade(z);
    // 10^k <= 2^z < 10^(k+1); log2 10^p is irrational for p != 0
    const bool unten = k == 0 ? z >= 0 : Log2Zehn(k) < z;
    const bool oben = k + 1 == 0 ? z < 0 : z <= Log2Zehn(k + 1);
    // the powers of ten 10^(17-k) and 10^(16-k) in the table
    if (!unten || !oben || 17 - k > ZEHNER_MAX || 16 - k < ZEHNER_MIN) return false;
  }
  return true;
}());

// 256 bits as two halves.
struct TU256 {
  U128 hoch, tief;
};

inline TU256 Produkt(U128 a, U128 b) {
  const U128 a0 = static_cast<std::uint64_t>(a), a1 = a >> 64;
  const U128 b0 = static_cast<std::uint64_t>(b), b1 = b >> 64;
  const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U128 mitte =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64),
          mitte << 64 | static_cast<std::uint64_t>(p00)};
}

// x >> s, 0 < s < 256, the low 128 bits.
inline U128 Rechts(const TU256& x, int s) {
  if (s >= 128) return x.hoch >> (s - 128);
  return x.hoch << (128 - s) | x.tief >> s;
}

// x << s, 0 < s < 256, the low 256 bits.
inline TU256 Links(const TU256& x, int s) {
  if (s >= 128) return {x.tief << (s - 128), 0};
  return {x.hoch << s | x.tief >> (128 - s), x.tief << s};
}

inline bool Kleiner(const TU256& a, const TU256& b) {
  return a.hoch < b.hoch || (a.hoch == b.hoch && a.tief < b.tief);
}

// a - b for b <= a.
inline TU256 Minus(const TU256& a, const TU256& b) {
  return {a.hoch - b.hoch - (a.tief < b.tief), a.tief - b.tief};
}

inline int Bitlaenge(U128 x) {
  const std::uint64_t h = static_cast<std::uint64_t>(x >> 64);
  if (h != 0) return 128 - __builtin_clzll(h);
  const std::uint64_t l = static_cast<std::uint64_t>(x);
  return l != 0 ? 64 - __builtin_clzll(l) : 0;
}

// The integer nearest to w / 2^g (ties to even) for the exact product
// w = n (M + d), of which x = n M is known: w = x when exakt, otherwise
// x <= w < x + fehler (fehler = n). Needs 110 <= g <= 255 and fehler < 2^108,
// so that fehler is below half a unit of the result. False when w might lie on
// the other side of the middle between two results than x.
inline bool Runden(const TU256& x, int g, U128 fehler, bool exakt, U128& ergebnis) {
  if (g < 110 || g > 255) return false;
  const U128 ganz = Rechts(x, g);
  // The bits below the unit, shifted to the top: 2^255 is one half.
  const TU256 bruch = Links(x, 256 - g);
  const TU256 halb{static_cast<U128>(1) << 127, 0};
  if (exakt) {
    const bool auf = Kleiner(halb, bruch) || (!Kleiner(bruch, halb) && (ganz & 1) != 0);
    ergebnis = ganz + auf;
    return true;
  }
  if (Kleiner(halb, bruch)) {
    // past the middle already below w, and fehler cannot reach the next one
    ergebnis = ganz + 1;
    return true;
  }
  if (!Kleiner(Minus(halb, Links(TU256{0, fehler}, 256 - g)), bruch)) {
    // bruch + fehler <= halb: w stays below the middle
    ergebnis = ganz;
    return true;
  }
  return false;
}

constexpr std::uint64_t Zehn(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The 18 digits n (10^17 <= n < 10^18) into limbs 0..3, K + 1 of them in the
// leading limb, the rest padded with zeros.
template <int K>
void Limbs18(std::uint64_t n, std::int64_t* z) {
  constexpr std::uint64_t vorn = Zehn(17 - K), mitte = Zehn(9 - K), auffuellen = Zehn(K + 7);
  const std::uint64_t rest = n % vorn;
  const std::uint64_t hinten = rest % mitte * auffuellen;  // below 10^16
  z[0] = static_cast<std::int64_t>(n / vorn);
  z[1] = static_cast<std::int64_t>(rest / mitte);
  z[2] = static_cast<std::int64_t>(hinten / MP_BASIS);
  z[3] = static_cast<std::int64_t>(hinten % MP_BASIS);
}

// Limbs18 for K = 0..7, so that every division is by a constant.
constexpr void (*LIMBS18[8])(std::uint64_t, std::int64_t*) = {
    Limbs18<0>, Limbs18<1>, Limbs18<2>, Limbs18<3>, Limbs18<4>, Limbs18<5>, Limbs18<6>, Limbs18<7>};

// MP_AUS_EXTENDED for normal values of the common range.
bool AusExtendedExakt(long double v, TMPZahl& x) {
  if constexpr (!EXTENDED_80) return false;
  std::uint64_t m;
  std::uint16_t vorzeichenExponent;
  std::memcpy(&m, &v, sizeof m);
  std::memcpy(&vorzeichenExponent, reinterpret_cast<const char*>(&v) + sizeof m,
              sizeof vorzeichenExponent);
  // Without the leading bit the value is subnormal or no valid number.
  if ((m >> 63) == 0) return false;
  const int z = (vorzeichenExponent & 0x7fff) - EXTENDED_BIAS;  // 2^z <= |v| < 2^(z + 1)
  if (z < AUS_ZWEI_MIN || z > AUS_ZWEI_MAX) return false;
  // n = round(|v| 10^(17 - k)) for 10^k <= |v|: 18 digits, or 19 when |v| reaches
  // 10^(k+1) or rounds up to it, and then the same once more for k + 1.
  int k = Dekade(z);
  U128 n = 0;
  for (int versuch = 0; versuch < 2; ++versuch) {
    const TZehnerpotenz& p = Zehner(17 - k);
    // |v| 10^(17-k) = m 2^(z-63) (M + d) 2^b
    if (!Runden(Produkt(m, p.M()), 63 - z - p.zweier, m, p.exakt, n)) return false;
    if (n < Zehn(18)) break;
    ++k;
  }
  if (n < Zehn(17) || n >= Zehn(18)) return false;
  x = TMPZahl{};
  x.Vorzeichen = static_cast<std::int8_t>(vorzeichenExponent >> 15 ? -1 : 1);
  x.Exponent = Abrunden8(k);
  const std::uint64_t ziffern = static_cast<std::uint64_t>(n);
  LIMBS18[k - 8 * x.Exponent](ziffern, x.Ziffern);
  return true;
}

// MP_NACH_EXTENDED for digit limbs of the common range (exponent e already clamped).
bool NachExtendedExakt(const TMPZahl& a, std::int32_t e, long double& ergebnis) {
  if constexpr (!EXTENDED_80) return false;
  // The value is D 10^p with D the 32 digits of limbs 0..3 as an integer.
  const int p = 8 * (e - 3);
  if (p < ZEHNER_MIN || p > ZEHNER_MAX) return false;
  const std::uint64_t oben = static_cast<std::uint64_t>(a.Ziffern[0]) * MP_BASIS +
                             static_cast<std::uint64_t>(a.Ziffern[1]);
  const U128 d =
      (static_cast<U128>(oben) * MP_BASIS + static_cast<std::uint64_t>(a.Ziffern[2])) * MP_BASIS +
      static_cast<std::uint64_t>(a.Ziffern[3]);
  const TZehnerpotenz& z = Zehner(p);
  const TU256 x = Produkt(d, z.M());
  // D >= 10^24 > 2^79 (the leading limb is not 0), so x >= 2^206 and its
  // leading 64 bits lie in the high half; below them g >= 143 bits.
  const int g = 128 + Bitlaenge(x.hoch) - 64;
  U128 m;
  if (!Runden(x, g, d, z.exakt, m)) return false;
  int zweier = g + z.zweier;  // |value| = m 2^zweier
  if (m >> 64) {
    m >>= 1;  // rounded up to 2^64
    ++zweier;
  }
  // 10^-336 .. 10^392 lie far inside the normal extended values.
  const std::uint64_t mantisse = static_cast<std::uint64_t>(m);
  const std::uint16_t vorzeichenExponent =
      static_cast<std::uint16_t>((zweier + 63 + EXTENDED_BIAS) | (a.Vorzeichen < 0 ? 0x8000 : 0));
  ergebnis = 0.0L;
  std::memcpy(&ergebnis, &mantisse, sizeof mantisse);
  std::memcpy(reinterpret_cast<char*>(&ergebnis) + sizeof mantisse, &vorzeichenExponent,
              sizeof vorzeichenExponent);
  return true;
}

// MP_AUS_EXTENDED through the decimal text printf writes.
TMPZahl AusExtendedUeberText(long double v) {
  // glibc renders "%.17Le" correctly rounded: exactly the nearest 18-digit decimal.
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", v);
  char ziffern[18];
  int anzahl = 0;
  const char* p = text;
  while (*p && *p != 'e' && *p != 'E') {
    if (*p >= '0' && *p <= '9' && anzahl < 18) ziffern[anzahl++] = *p;
    ++p;
  }
  int e = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;

  TMPZahl x;
  x.Vorzeichen = static_cast<std::int8_t>(v >= 0 ? 1 : -1);
  x.Exponent = Abrunden8(e);
  int k = e - 8 * x.Exponent;  // 0..7: digits before the first limb boundary, minus one
  int pos = 0;
  std::int64_t z0 = 0;
  for (int i = 0; i <= k; ++i) z0 = z0 * 10 + (ziffern[pos++] - '0');
  x.Ziffern[0] = z0;
  for (int limb = 1; limb <= 3 && pos < 18; ++limb) {
    std::int64_t z = 0;
    for (int i = 0; i < 8; ++i) z = z * 10 + (pos < 18 ? ziffern[pos++] - '0' : 0);
    x.Ziffern[limb] = z;
  }
  if (x.Exponent > MP_EXPONENT_GRENZE ||
      (x.Exponent == MP_EXPONENT_GRENZE && MP_VERGLEICH(MP_BETRAG(x), MP_MAX) > 0))
    return MitVorzeichen(MP_MAX, x.Vorzeichen);
  return Begrenzt(x);
}

// MP_NACH_EXTENDED for digit limbs through the decimal text of limbs 0..3, read
// by strtold: "-" for negatives, the leading limb, ".", three limbs of eight
// digits, "E" and 8 * e.
long double NachExtendedUeberText(const TMPZahl& a, std::int32_t e) {
  char text[96];
  char* p = text;
  if (a.Vorzeichen < 0) *p++ = '-';
  char rueckwaerts[10];
  int n = 0;
  std::uint32_t z0 = static_cast<std::uint32_t>(a.Ziffern[0]);
  do {
    rueckwaerts[n++] = static_cast<char>('0' + z0 % 10);
    z0 /= 10;
  } while (z0 != 0);
  while (n > 0) *p++ = rueckwaerts[--n];
  *p++ = '.';
  for (int i = 1; i < 4; ++i) {
    std::uint32_t z = static_cast<std::uint32_t>(a.Ziffern[i]);
    for (int j = 7; j >= 0; --j) {
      p[j] = static_cast<char>('0' + z % 10);
      z /= 10;
    }
    p += 8;
  }
  *p++ = 'E';
  if (e < 0) *p++ = '-';
  std::uint32_t stufe = static_cast<std::uint32_t>(8 * (e < 0 ? -e : e));
  do {
    rueckwaerts[n++] = static_cast<char>('0' + stufe % 10);
    stufe /= 10;
  } while (stufe != 0);
  while (n > 0) *p++ = rueckwaerts[--n];
  *p = '\0';
  return strtold_l(text, nullptr, CLocale());
}

}  // namespace

TMPZahl MP_AUS_EXTENDED(long double v) {
  // NaN has no digits to keep; the callers guard against it, zero is the harmless fallback.
  if (v == 0.0L || std::isnan(v)) return MP_NULLZAHL;
  if (std::isinf(v)) return MitVorzeichen(MP_MAX, v < 0 ? -1 : 1);
  TMPZahl x;
  if (AusExtendedExakt(v, x)) return x;
  return AusExtendedUeberText(v);
}

long double MP_NACH_EXTENDED(const TMPZahl& a) {
  if (MP_IST_NULL(a)) return 0.0L;
  std::int32_t e = a.Exponent;
  if (e > MP_EXPONENT_GRENZE) e = MP_EXPONENT_GRENZE;
  if (e < -MP_EXPONENT_GRENZE) e = -MP_EXPONENT_GRENZE;
  bool ziffern = true;
  for (int i = 0; i < 4; ++i) ziffern = ziffern && a.Ziffern[i] >= 0 && a.Ziffern[i] < MP_BASIS;
  if (!ziffern) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%lld.%08lld%08lld%08lldE%d", a.Vorzeichen < 0 ? "-" : "",
                  static_cast<long long>(a.Ziffern[0]), static_cast<long long>(a.Ziffern[1]),
                  static_cast<long long>(a.Ziffern[2]), static_cast<long long>(a.Ziffern[3]),
                  static_cast<int>(8 * e));
    return strtold_l(text, nullptr, CLocale());
  }
  long double x;
  if (NachExtendedExakt(a, e, x)) return x;
  return NachExtendedUeberText(a, e);
}

namespace {

// The message for a number that the kernel cannot hold: `wert` is shown as it came.
void BereichMelden(Meldungen& meldungen, bool zuGross, const char* funktion,
                   const std::string& wert) {
  Piepen(meldungen, std::string(zuGross ? "BETRAG DER ZAHL ZU GROSS" : "BETRAG DER ZAHL ZU KLEIN") +
                        "  beim Aufruf der Function   >" + funktion + "<   \r\r" + wert + "\r\r");
}

// Beyond MP_MAX, the largest number of the range.
bool Ueberlauf(const TMPZahl& x) {
  return x.Exponent > MP_EXPONENT_GRENZE ||
         (x.Exponent == MP_EXPONENT_GRENZE && MP_VERGLEICH(MP_BETRAG(x), MP_MAX) > 0);
}

}  // namespace

TMPZahl MP_AUS_EXTENDED(long double v, Meldungen& meldungen) {
  const TMPZahl x = MP_AUS_EXTENDED(v);
  if (std::isnan(v) || v == 0.0L) return x;
  const bool zuGross = std::isinf(v) || MP_VERGLEICH(MP_BETRAG(x), MP_MAX) == 0;
  if (zuGross || MP_IST_NULL(x)) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.17LE", v);
    BereichMelden(meldungen, zuGross, "MP_AUS_EXTENDED", text);
  }
  return x;
}

bool MP_AUS_TEXT(std::string_view text, TMPZahl& x, Meldungen& meldungen) {
  std::size_t i = 0;
  auto leer = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  auto ziffer = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  leer();
  int vorzeichen = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) vorzeichen = text[i++] == '-' ? -1 : 1;
  // Significant digits (leading zeros dropped) and the decimal exponent of the first one.
  char ziffern[MP_LIMBS * 8];
  int anzahl = 0;
  std::int64_t e = -1;  // value = 0.d1 d2 ... * 10^(e + 1) while digits are read
  bool punkt = false, irgendeine = false;
  for (; i < text.size(); ++i) {
    const char z = text[i];
    if (z == '.' && !punkt) {
      punkt = true;
      continue;
    }
    if (z < '0' || z > '9') break;
    irgendeine = true;
    if (anzahl == 0 && z == '0') {
      if (punkt) --e;
      continue;
    }
    if (anzahl < static_cast<int>(sizeof ziffern)) ziffern[anzahl++] = z;
    if (!punkt) ++e;
  }
  if (!irgendeine) return false;
  if (anzahl == 0 && !punkt) e = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    int es = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) es = text[i++] == '-' ? -1 : 1;
    if (!ziffer(i)) return false;
    std::int64_t exp = 0;
    for (; ziffer(i); ++i) exp = std::min<std::int64_t>(exp * 10 + (text[i] - '0'), 1000000000);
    e += es * exp;
  }
  leer();
  if (i != text.size()) return false;

  x = MP_NULLZAHL;
  if (anzahl == 0) return true;
  // e is the decimal exponent of the first digit: Exponent = floor(e / 8), and
  // the leading limb takes the first e - 8 Exponent + 1 digits.
  const std::int64_t exponent = e >= 0 ? e / 8 : -((-e + 7) / 8);
  const int vorne = static_cast<int>(e - 8 * exponent) + 1;
  int pos = 0;
  for (int limb = 0; limb < MP_LIMBS; ++limb) {
    const int stellen = limb == 0 ? vorne : 8;
    std::int64_t wert = 0;
    for (int k = 0; k < stellen; ++k) wert = wert * 10 + (pos < anzahl ? ziffern[pos++] - '0' : 0);
    x.Ziffern[limb] = wert;
  }
  x.Vorzeichen = static_cast<std::int8_t>(vorzeichen);
  const std::string gezeigt(text);
  if (exponent > MP_EXPONENT_GRENZE) {
    x = MitVorzeichen(MP_MAX, vorzeichen);
    BereichMelden(meldungen, true, "MP_AUS_TEXT", gezeigt);
    return true;
  }
  if (exponent < -MP_EXPONENT_GRENZE) {
    x = MP_NULLZAHL;
    BereichMelden(meldungen, false, "MP_AUS_TEXT", gezeigt);
    return true;
  }
  x.Exponent = static_cast<std::int32_t>(exponent);
  if (Ueberlauf(x)) {
    x = MitVorzeichen(MP_MAX, vorzeichen);
    BereichMelden(meldungen, true, "MP_AUS_TEXT", gezeigt);
  }
  return true;
}

TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  const TMPZahl s = MP_SUMME(a, b);
  if (MP_VERGLEICH(MP_BETRAG(s), MP_MAX) >= 0)
    BereichMelden(meldungen, true, "MP_SUMME", MP_TEXT(a) + "\r\r" + MP_TEXT(b));
  return s;
}

TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  const TMPZahl p = MP_PRODUKT(a, b);
  // MP_PRODUKT gives MP_MAX when the product left the range; a product that
  // stays at the top exponent may still exceed MP_MAX. Either is no number of
  // the range (nor is a factor of MP_MAX, what an earlier overflow left).
  if (!MP_IST_NULL(p) && (static_cast<std::int64_t>(a.Exponent) + b.Exponent > MP_EXPONENT_GRENZE ||
                          MP_VERGLEICH(MP_BETRAG(p), MP_MAX) >= 0))
    BereichMelden(meldungen, true, "MP_PRODUKT", MP_TEXT(a) + "\r\r" + MP_TEXT(b));
  return p;
}

std::string MP_TEXT(const TMPZahl& a) {
  char text[128];
  int n = std::snprintf(text, sizeof text, "%s%lld.", a.Vorzeichen < 0 ? "-" : "+",
                        static_cast<long long>(a.Ziffern[0]));
  for (int i = 1; i <= 7; ++i)
    n += std::snprintf(text + n, sizeof text - n, "%08lld", static_cast<long long>(a.Ziffern[i]));
  long long e = a.Exponent;
  std::snprintf(text + n, sizeof text - n, "E%s%04lld", e >= 0 ? "+" : "-", std::llabs(8 * e));
  return text;
}

TMPZahl MP_BETRAG(const TMPZahl& a) {
  return MitVorzeichen(a, 1);
}

int MP_VERGLEICH(const TMPZahl& a, const TMPZahl& b) {
  bool a0 = MP_IST_NULL(a), b0 = MP_IST_NULL(b);
  if (a0 && b0) return 0;
  if (a0) return b.Vorzeichen > 0 ? -1 : 1;
  if (b0) return a.Vorzeichen > 0 ? 1 : -1;
  if (a.Vorzeichen > 0 && b.Vorzeichen < 0) return 1;
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0) return -1;
  int s = a.Vorzeichen > 0 ? 1 : -1;
  if (a.Exponent < b.Exponent) return -s;
  if (a.Exponent > b.Exponent) return s;
  for (int i = 0; i < L; ++i) {
    if (a.Ziffern[i] < b.Ziffern[i]) return -s;
    if (a.Ziffern[i] > b.Ziffern[i]) return s;
  }
  return 0;
}

namespace {

// Limbs are 0..10^8-1, so a limb sum with its carry stays below 2 * 10^8 and
// every carry or borrow is 0 or 1. The carries and the final shift are
// formed without branches: which way they go depends on the digits alone and
// cannot be predicted.

// The limbs of b shifted d = a.Exponent - b.Exponent >= 0 places to the right:
// a copy of b behind nine zero limbs, read from d places before it.
struct Ausgerichtet {
  std::int64_t z[2 * L];
  const std::int64_t* b;
  Ausgerichtet(const TMPZahl& zahl, std::int64_t d) {
    for (int r = 0; r < L; ++r) z[r] = 0;
    LimbsKopieren(z + L, zahl.Ziffern);
    b = z + L - (d < L ? d : L);
  }
  std::int64_t operator[](int r) const { return b[r]; }
};

// The digits of |a| + |b| (a.Exponent >= b.Exponent) with the sign of a, not yet clamped.
TMPZahl Betragssumme(const TMPZahl& a, const TMPZahl& b) {
  const std::int64_t d = static_cast<std::int64_t>(a.Exponent) - b.Exponent;
  const Ausgerichtet bd(b, d);
  std::int64_t z[L];
  std::int64_t uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t v = a.Ziffern[r] + bd[r] + uebertrag;
    uebertrag = v >= MP_BASIS;
    z[r] = v - (uebertrag ? MP_BASIS : 0);
  }
  const std::int64_t z0 = a.Ziffern[0] + bd[0] + uebertrag;
  // A carry out of the leading limb moves every limb one place down; the last
  // one drops. w holds the carry, the leading limb and the rest: the digits
  // start at w[0] with a carry and at w[1] (the carry being 0) without.
  const int voll = z0 >= MP_BASIS;
  z[0] = voll ? z0 - MP_BASIS : z0;
  TMPZahl c;
  c.Vorzeichen = a.Vorzeichen;
  c.Exponent = a.Exponent + voll;
  std::int64_t w[L + 1];
  w[0] = voll;
  LimbsKopieren(w + 1, z);
  LimbsKopieren(c.Ziffern, w + 1 - voll);
  return c;
}

// The digits of |a| - |b| (|a| > |b|, a.Exponent >= b.Exponent) with sign s, not yet clamped.
TMPZahl Betragsdifferenz(const TMPZahl& a, const TMPZahl& b, int s) {
  const std::int64_t d = static_cast<std::int64_t>(a.Exponent) - b.Exponent;
  const Ausgerichtet bd(b, d);
  // Zeros behind the digits for the normalising shift; the digits overwrite the rest.
  std::int64_t z[2 * L - 1];
  for (int r = L; r < 2 * L - 1; ++r) z[r] = 0;
  // The borrow as 0 or -1 (as in DifferenzAnsicht below).
  std::int64_t borgen = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t v = a.Ziffern[r] - bd[r] + borgen;
    borgen = v >> 63;
    z[r] = v + (borgen & MP_BASIS);
  }
  z[0] = a.Ziffern[0] - bd[0] + borgen;
  // Leading zero limbs leave, at most eight of them.
  int k = 0;
  bool nullen = true;
#pragma GCC unroll 8
  for (int r = 0; r < L - 1; ++r) {
    nullen = nullen && z[r] == 0;
    k += nullen;
  }
  TMPZahl c;
  c.Vorzeichen = static_cast<std::int8_t>(s < 0 ? -1 : 1);
  c.Exponent = a.Exponent - k;
  LimbsKopieren(c.Ziffern, z + k);
  return c;
}

// Sign of |a| - |b| for normalised non-zero operands.
int Betragsvergleich(const TMPZahl& a, const TMPZahl& b) {
  if (a.Exponent != b.Exponent) return a.Exponent < b.Exponent ? -1 : 1;
  for (int i = 0; i < L; ++i)
    if (a.Ziffern[i] != b.Ziffern[i]) return a.Ziffern[i] < b.Ziffern[i] ? -1 : 1;
  return 0;
}

bool AusserhalbDesBereichs(const TMPZahl& a) {
  return a.Exponent > MP_EXPONENT_GRENZE || a.Exponent < -MP_EXPONENT_GRENZE;
}

}  // namespace

TMPZahl MP_BETRAGSSUMME(const TMPZahl& a, const TMPZahl& b) {
  TMPZahl c = Betragssumme(a, b);
  Begrenze(c);
  return c;
}

TMPZahl MP_BETRAGSDIFFERENZ(const TMPZahl& a, const TMPZahl& b, int s) {
  TMPZahl c = Betragsdifferenz(a, b, s);
  Begrenze(c);
  return c;
}

TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a)) return Begrenzt(b);
  if (MP_IST_NULL(b)) return Begrenzt(a);
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0) return MP_DIFFERENZ(b, MP_BETRAG(a));
  if (b.Vorzeichen < 0 && a.Vorzeichen > 0) return MP_DIFFERENZ(a, MP_BETRAG(b));
  if (a.Exponent >= b.Exponent) return MP_BETRAGSSUMME(a, b);
  return MP_BETRAGSSUMME(b, a);
}

TMPZahl MP_DIFFERENZ(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a)) {
    if (MP_IST_NULL(b)) return MP_NULLZAHL;  // 0 - 0 is +0, not a negative zero
    return Begrenzt(MitVorzeichen(b, -b.Vorzeichen));
  }
  if (MP_IST_NULL(b)) return Begrenzt(a);
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0)
    return Begrenzt(MitVorzeichen(MP_SUMME(MP_BETRAG(a), b), -1));
  if (a.Vorzeichen > 0 && b.Vorzeichen < 0) return MP_SUMME(a, MP_BETRAG(b));
  if (a.Vorzeichen < 0 && b.Vorzeichen < 0) return MP_DIFFERENZ(MP_BETRAG(b), MP_BETRAG(a));
  int c = MP_VERGLEICH(a, b);
  if (c == 0) return MP_NULLZAHL;
  if (c < 0) return MP_BETRAGSDIFFERENZ(b, a, -1);
  return MP_BETRAGSDIFFERENZ(a, b, 1);
}

namespace {

// Summing the partial products one by one (smallest positions first) truncates
// only once the running sum reaches 10^8 in its leading limb, and from then on
// every later partial product has lost exactly the digits below the ninth limb
// of the final result. So the result equals the exact sum of all partial
// products a[i]*b[j] with i + j <= 8, normalised once and cut below the ninth
// limb. Column sums stay below 9 * 10^16, well inside 64 bits; with the carry
// from the column below (under 10^9) they stay exact in unsigned arithmetic,
// and the digits of an exact integer do not depend on how it was summed.

#if KORVANE_BREITE_VEKTOREN

bool BreiteVektorenVorhanden() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

#else

bool BreiteVektorenVorhanden() {
  return false;
}

#endif

// Whether products take their column sums from 256-bit vector units.
std::atomic<bool> breiteVektoren{BreiteVektorenVorhanden()};

// The column sums s[k] = sum a[i]*b[j], i + j = k, k = 0..8 (s[9] is scratch).
inline void Spaltensummen(const std::int64_t* x, const std::int64_t* y, std::uint64_t* s) {
#if defined(__SSE2__)
  // Two columns per vector: limbs are below 2^27, so the unsigned 32 x 32 bit
  // product of the low halves is the whole product. ye[k] holds y[2k], y[2k+1]
  // for the even x[i], yu[k] holds y[2k-1], y[2k] (y[-1] = 0) for the odd ones.
  const auto* y128 = reinterpret_cast<const __m128i*>(y);
  const __m128i ye[5] = {_mm_loadu_si128(y128), _mm_loadu_si128(y128 + 1),
                         _mm_loadu_si128(y128 + 2), _mm_loadu_si128(y128 + 3),
                         _mm_set_epi64x(0, y[8])};
  const __m128i yu[5] = {_mm_set_epi64x(y[0], 0),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 1)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 3)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 5)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 7))};
  __m128i summe[5] = {};
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m128i xi = _mm_set1_epi64x(x[i]);
    const __m128i* yy = i % 2 == 0 ? ye : yu;
#pragma GCC unroll 5
    for (int p = i / 2; p < 5; ++p)
      summe[p] = _mm_add_epi64(summe[p], _mm_mul_epu32(xi, yy[p - i / 2]));
  }
  for (int p = 0; p < 5; ++p) _mm_storeu_si128(reinterpret_cast<__m128i*>(s + 2 * p), summe[p]);
#else
  for (int k = 0; k <= L; ++k) s[k] = 0;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < L - i; ++j)
      s[i + j] += static_cast<std::uint64_t>(x[i]) * static_cast<std::uint64_t>(y[j]);
#endif
}

// The digits of a * b for non-zero operands from its column sums s, with
// e = a.Exponent + b.Exponent, not yet clamped.
[[gnu::always_inline]] inline TMPZahl ZiffernAusSpalten(const TMPZahl& a, const TMPZahl& b,
                                                        std::int64_t e, const std::uint64_t* s) {
  using U = std::uint64_t;
  constexpr U BASIS = MP_BASIS;
  // A leading column of 10^8 and more moves the digits one limb down; the last
  // one drops. w holds the overflow of the leading column, its limb and the
  // rest: the digits start at w[0] with an overflow and at w[1] (the overflow
  // being 0) without. One carry chain from the last column up writes them.
  std::int64_t w[L + 1];
  U uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const U t = s[r] + uebertrag;
    uebertrag = t / BASIS;
    w[r + 1] = static_cast<std::int64_t>(t - uebertrag * BASIS);
  }
  const U s0 = s[0] + uebertrag;
  const int voll = s0 >= BASIS;
  w[0] = static_cast<std::int64_t>(s0 / BASIS);
  w[1] = static_cast<std::int64_t>(s0 % BASIS);
  TMPZahl c;
  c.Vorzeichen = static_cast<std::int8_t>(a.Vorzeichen * b.Vorzeichen);
  c.Exponent = static_cast<std::int32_t>(e + voll);
  for (int r = 0; r < L; ++r) c.Ziffern[r] = w[r + 1 - voll];
  return c;
}

#if KORVANE_BREITE_VEKTOREN

// Limbs k..k+3 (k = 1, 2, 3) of the eight limbs a, b into v[k - 1].
[[gnu::target("avx2"), gnu::always_inline]] inline void Mitte(__m256i a, __m256i b, __m256i* v) {
  v[1] = _mm256_permute2x128_si256(a, b, 0x21);
  v[0] = _mm256_alignr_epi8(v[1], a, 8);
  v[2] = _mm256_alignr_epi8(b, v[1], 8);
}

// floor(hi 32 bits of t * floor(2^57 / 10^8) / 2^32) for column sums t < 2^57: at most
// floor(t / 10^8) and at most 1 below it (see ZiffernzeilenBreit).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i UntererQuotient(__m256i t,
                                                                           __m256i unten) {
  return _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 25), unten), 32);
}

// Lanes 1..3 of a and lane 0 of b: the values of the next column for columns 4m..4m+3.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i NaechsteSpalte(__m256i a, __m256i b) {
  return _mm256_alignr_epi8(_mm256_permute2x128_si256(a, b, 0x21), a, 8);
}

// The product's digits with the column sums four at a time: lane l of group m
// is column 4m + l, the sum of x[i] y[4m + l - i] over i. The four limbs of y
// from position k on (zero outside 0..8) are formed in registers for k = -3..8.
// Columns 9 to 11 come out incomplete and are not read.
[[gnu::target("avx2"), gnu::noinline]] TMPZahl ProduktziffernBreit(const TMPZahl& a,
                                                                   const TMPZahl& b,
                                                                   std::int64_t e) {
  const std::int64_t* x = a.Ziffern;
  const std::int64_t* y = b.Ziffern;
  const __m256i null = _mm256_setzero_si256();
  const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
  const __m256i y4 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + 4));
  const __m256i y8 = _mm256_set_epi64x(0, 0, 0, y[8]);
  __m256i v[12];  // v[3 + k]: limbs k..k+3
  Mitte(null, y0, v);
  v[3] = y0;
  Mitte(y0, y4, v + 4);
  v[7] = y4;
  Mitte(y4, y8, v + 8);
  v[11] = y8;
  __m256i g0 = null, g1 = null, g2 = null;
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m256i xi = _mm256_set1_epi64x(x[i]);
    if (i <= 3) g0 = _mm256_add_epi64(g0, _mm256_mul_epu32(xi, v[3 - i]));
    if (i <= 7) g1 = _mm256_add_epi64(g1, _mm256_mul_epu32(xi, v[7 - i]));
    g2 = _mm256_add_epi64(g2, _mm256_mul_epu32(xi, v[11 - i]));
  }
  // Columns 9 to 11 do not count: the product is cut behind column 8.
  g2 = _mm256_blend_epi32(null, g2, 0x03);

  // The carries of all columns at once, as in ZiffernzeilenBreit, here with the
  // columns side by side in the lanes: "the next column" is a shift by one lane.
  const __m256i basis = _mm256_set1_epi64x(MP_BASIS);
  const __m256i unten = _mm256_set1_epi64x(1441151880);
  const __m256i oben = _mm256_set1_epi64x(1441151881);
  const __m256i q0 = UntererQuotient(g0, unten), q1 = UntererQuotient(g1, unten),
                q2 = UntererQuotient(g2, unten);
  const __m256i b0 =
      _mm256_add_epi64(_mm256_sub_epi64(g0, _mm256_mul_epu32(q0, basis)), NaechsteSpalte(q0, q1));
  const __m256i b1 =
      _mm256_add_epi64(_mm256_sub_epi64(g1, _mm256_mul_epu32(q1, basis)), NaechsteSpalte(q1, q2));
  const __m256i b2 =
      _mm256_add_epi64(_mm256_sub_epi64(g2, _mm256_mul_epu32(q2, basis)), NaechsteSpalte(q2, null));
  const __m256i w0 = _mm256_srli_epi64(_mm256_mul_epu32(b0, oben), 57);
  const __m256i w1 = _mm256_srli_epi64(_mm256_mul_epu32(b1, oben), 57);
  const __m256i w2 = _mm256_srli_epi64(_mm256_mul_epu32(b2, oben), 57);
  const __m256i d0 =
      _mm256_add_epi64(_mm256_sub_epi64(b0, _mm256_mul_epu32(w0, basis)), NaechsteSpalte(w0, w1));
  const __m256i d1 =
      _mm256_add_epi64(_mm256_sub_epi64(b1, _mm256_mul_epu32(w1, basis)), NaechsteSpalte(w1, w2));
  const __m256i d2 =
      _mm256_add_epi64(_mm256_sub_epi64(b2, _mm256_mul_epu32(w2, basis)), NaechsteSpalte(w2, null));
  const __m256i grenze = _mm256_set1_epi64x(MP_BASIS - 1);
  const __m256i ueber = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpgt_epi64(d0, grenze), _mm256_cmpgt_epi64(d1, grenze)),
      _mm256_cmpgt_epi64(d2, grenze));
  // One named result for both ways, formed where the caller wants it.
  TMPZahl c;
  if (__builtin_expect(!_mm256_testz_si256(ueber, ueber), 0)) {
    // A carry runs on across a column: the chain column by column.
    alignas(32) std::uint64_t s[12];
    _mm256_store_si256(reinterpret_cast<__m256i*>(s), g0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(s + 4), g1);
    _mm256_store_si256(reinterpret_cast<__m256i*>(s + 8), g2);
    __asm__ volatile("" : : : "memory");
    c = ZiffernAusSpalten(a, b, e, s);
    return c;
  }
  // The leading column's overflow; when it is not 0 the digits move one limb
  // down and the last one drops (see ZiffernAusSpalten). The stores overlap in
  // that order: the overflow and digit 8 first, then the digits 0..3 and 4..7
  // from limb `voll` on.
  const std::int64_t ueberlauf = _mm256_extract_epi64(q0, 0) + _mm256_extract_epi64(w0, 0);
  const int voll = ueberlauf != 0;
  c.Vorzeichen = static_cast<std::int8_t>(a.Vorzeichen * b.Vorzeichen);
  c.Exponent = static_cast<std::int32_t>(e + voll);
  c.Ziffern[0] = ueberlauf;
  c.Ziffern[L - 1] = _mm256_extract_epi64(d2, 0);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(c.Ziffern + voll), d0);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(c.Ziffern + 4 + voll), d1);
  return c;
}

#endif

// The digits of a * b for non-zero operands, with e = a.Exponent + b.Exponent, not yet clamped.
[[gnu::always_inline]] inline TMPZahl Produktziffern(const TMPZahl& a, const TMPZahl& b,
                                                     std::int64_t e) {
#if KORVANE_BREITE_VEKTOREN
  if (breiteVektoren.load(std::memory_order_relaxed)) return ProduktziffernBreit(a, b, e);
#endif
  std::uint64_t s[L + 1];
  Spaltensummen(a.Ziffern, b.Ziffern, s);
  return ZiffernAusSpalten(a, b, e, s);
}

}  // namespace

TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, a.Vorzeichen * b.Vorzeichen);
  if (e < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
  // The product of non-zero limbs is not zero, and its exponent is e or e + 1:
  // only the upper end of the range can be crossed.
  TMPZahl c = Produktziffern(a, b, e);
  if (c.Exponent > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, c.Vorzeichen);
  return c;
}

namespace {

// The bodies of the unclamped building blocks, inlined into the Horner step.
[[gnu::always_inline]] inline TMPZahl ProduktFrei(const TMPZahl& a, const TMPZahl& b,
                                                  bool& ausserhalb) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return MP_NULLZAHL;
  }
  TMPZahl c = Produktziffern(a, b, e);
  ausserhalb |= AusserhalbDesBereichs(c);
  return c;
}

// MP_SUMME and MP_DIFFERENZ reach their digits through up to three calls of
// each other; spelled out, a + s*b is: equal effective signs add the
// magnitudes (the operand with the larger exponent first), different ones
// subtract the smaller magnitude from the larger and keep the larger one's
// sign, equal magnitudes give +0.
[[gnu::always_inline]] inline TMPZahl SummeFrei(const TMPZahl& a, const TMPZahl& b, int s,
                                                bool& ausserhalb) {
  if (MP_IST_NULL(b)) return MP_IST_NULL(a) ? MP_NULLZAHL : a;
  const int vb = s * b.Vorzeichen;
  if (MP_IST_NULL(a)) return MitVorzeichen(b, vb);
  TMPZahl c;
  if (a.Vorzeichen == vb) {
    c = a.Exponent >= b.Exponent ? Betragssumme(a, b) : Betragssumme(MitVorzeichen(b, vb), a);
  } else {
    const int v = Betragsvergleich(a, b);
    if (v == 0) return MP_NULLZAHL;
    c = v > 0 ? Betragsdifferenz(a, b, a.Vorzeichen) : Betragsdifferenz(b, a, vb);
  }
  ausserhalb |= AusserhalbDesBereichs(c);
  return c;
}

}  // namespace

TMPZahl MP_PRODUKT_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, bool& ausserhalb) {
  return ProduktFrei(a, b, ausserhalb);
}

TMPZahl MP_SUMME_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, int s, bool& ausserhalb) {
  return SummeFrei(a, b, s, ausserhalb);
}

TMPZahl MP_PRODUKTSUMME(const TMPZahl& a, const TMPZahl& b, const TMPZahl& c, const TMPZahl& d,
                        int s, bool& ausserhalb) {
  return SummeFrei(ProduktFrei(a, b, ausserhalb), ProduktFrei(c, d, ausserhalb), s, ausserhalb);
}

namespace {

// The Horner step keeps its intermediate numbers as views into buffers that
// hold nine zero limbs before the digits. Limb r of a number shifted d <= 9
// limbs to the right is then the plain read of limb r - d, zero before its
// first limb, and a product or sum leaves its digits where they fall and
// points at them instead of moving them into place. The limbs of a view lie S
// words apart: 1 in a buffer of its own, 4 where the four products of a step
// share one buffer lane by lane.
template <int S>
struct Ansicht {
  const std::int64_t* z;  // limb r at z[S * r]; limbs -9..-1 are 0
  std::int32_t e;
  int v;

  std::int64_t operator[](int r) const { return z[S * r]; }
  // The limbs of this number shifted d >= 0 places to the right (all zero from nine on).
  const std::int64_t* Verschoben(std::int64_t d) const { return z - S * (d < L ? d : L); }
};

// Zero limbs for the zero number at either spacing.
alignas(32) constexpr std::int64_t NULLEN[4 * 2 * L] = {};
template <int S>
constexpr Ansicht<S> NullAnsicht() {
  return Ansicht<S>{NULLEN + S * L, 0, 1};
}

// Nine zero limbs, then room for ten digits or for nine digits and the eight
// zeros a normalising shift of a difference pulls in.
struct Puffer {
  alignas(16) std::int64_t w[3 * L - 1];
  Puffer() {
    for (int r = 0; r < L; ++r) w[r] = 0;
  }
};

// The same room for a number that is only copied out and never read shifted:
// every limb read from it has been written, so the leading limbs stay unset.
struct Ergebnispuffer {
  alignas(16) std::int64_t w[3 * L - 1];
};

// The column sums of a * P and a * Q (as Spaltensummen forms them) for the
// padded limbs p, q of the prepared point (p[1 + j] = P.Ziffern[j], p[0] = p[10] = 0):
// every limb of a is broadcast once for both products.
[[gnu::always_inline]] inline void Spaltensummen2(const std::int64_t* a, const std::int64_t* p,
                                                  const std::int64_t* q, std::uint64_t* s,
                                                  std::uint64_t* t) {
#if defined(__SSE2__)
  // Column pair (2m, 2m + 1) takes the limbs j = 2m - i and 2m + 1 - i of the
  // point, which are p[1 + 2m - i] and the one after it (j = -1 is p[0] = 0).
  __m128i sp[5] = {}, sq[5] = {};
#pragma GCC unroll 9
  for (int i = 0; i < L; ++i) {
    const __m128i ai = _mm_set1_epi64x(a[i]);
#pragma GCC unroll 5
    for (int m = i / 2; m < 5; ++m) {
      const __m128i pj = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1 + 2 * m - i));
      const __m128i qj = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 1 + 2 * m - i));
      sp[m] = _mm_add_epi64(sp[m], _mm_mul_epu32(ai, pj));
      sq[m] = _mm_add_epi64(sq[m], _mm_mul_epu32(ai, qj));
    }
  }
  for (int m = 0; m < 5; ++m) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s + 2 * m), sp[m]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 2 * m), sq[m]);
  }
#else
  for (int k = 0; k <= L; ++k) s[k] = t[k] = 0;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < L - i; ++j) {
      s[i + j] += static_cast<std::uint64_t>(a[i]) * static_cast<std::uint64_t>(p[1 + j]);
      t[i + j] += static_cast<std::uint64_t>(a[i]) * static_cast<std::uint64_t>(q[1 + j]);
    }
#endif
}

// The product of a and b from its column sums s[0], s[1], …, as ProduktFrei
// forms it, with the digits in w.
[[gnu::always_inline]] inline Ansicht<1> ProduktAnsicht(const TMPZahl& a, const TMPZahl& b,
                                                        const std::uint64_t* s, std::int64_t* w,
                                                        bool& ausserhalb) {
  using U = std::uint64_t;
  constexpr U BASIS = MP_BASIS;
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return NullAnsicht<1>();
  const std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return NullAnsicht<1>();
  }
  // The carry chain of Produktziffern, each digit written where it stays.
  U uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const U t = s[r] + uebertrag;
    uebertrag = t / BASIS;
    w[L + 1 + r] = static_cast<std::int64_t>(t - uebertrag * BASIS);
  }
  // The overflow of the leading column before its limb: the digits start there
  // when it is not 0 (see Produktziffern).
  const U s0 = s[0] + uebertrag;
  const int voll = s0 >= BASIS;
  w[L] = static_cast<std::int64_t>(s0 / BASIS);
  w[L + 1] = static_cast<std::int64_t>(s0 % BASIS);
  const Ansicht<1> c{w + L + 1 - voll, static_cast<std::int32_t>(e + voll),
                     a.Vorzeichen * b.Vorzeichen};
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

// |a| + |b| (a.e >= b.e) with sign v into w, as Betragssumme.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> SummeAnsicht(const Ansicht<SA>& a, const Ansicht<SB>& b,
                                                      int v, std::int64_t* w) {
  const std::int64_t* bz = b.Verschoben(static_cast<std::int64_t>(a.e) - b.e);
  std::int64_t uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t x = a[r] + bz[SB * r] + uebertrag;
    uebertrag = x >= MP_BASIS;
    w[L + 1 + r] = x - (uebertrag ? MP_BASIS : 0);
  }
  const std::int64_t z0 = a[0] + bz[0] + uebertrag;
  const int voll = z0 >= MP_BASIS;
  w[L] = voll;
  w[L + 1] = voll ? z0 - MP_BASIS : z0;
  return Ansicht<1>{w + L + 1 - voll, a.e + voll, v};
}

// |a| - |b| (|a| > |b|, a.e >= b.e) with sign v into w, as Betragsdifferenz.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> DifferenzAnsicht(const Ansicht<SA>& a,
                                                          const Ansicht<SB>& b, int v,
                                                          std::int64_t* w) {
  const std::int64_t* bz = b.Verschoben(static_cast<std::int64_t>(a.e) - b.e);
  std::int64_t* z = w + L;
  // The borrow as 0 or -1, the sign bit of the limb's difference spread over
  // the word: it masks the base back in and goes into the next limb as it is.
  std::int64_t borgen = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t x = a[r] - bz[SB * r] + borgen;
    borgen = x >> 63;
    z[r] = x + (borgen & MP_BASIS);
  }
  z[0] = a[0] - bz[0] + borgen;
  for (int r = L; r < 2 * L - 1; ++r) z[r] = 0;
  int k = 0;
  bool nullen = true;
#pragma GCC unroll 8
  for (int r = 0; r < L - 1; ++r) {
    nullen = nullen && z[r] == 0;
    k += nullen;
  }
  return Ansicht<1>{z + k, a.e - k, v};
}

// a with sign v as a view of spacing 1: itself, or its limbs copied into w.
template <int S>
[[gnu::always_inline]] inline Ansicht<1> Dicht(const Ansicht<S>& a, int v, std::int64_t* w) {
  if constexpr (S == 1) {
    return Ansicht<1>{a.z, a.e, v};
  } else {
    for (int r = 0; r < L; ++r) w[L + r] = a[r];
    return Ansicht<1>{w + L, a.e, v};
  }
}

// a + s*b as SummeFrei forms it, into w.
template <int SA, int SB>
[[gnu::always_inline]] inline Ansicht<1> SummeFreiAnsicht(const Ansicht<SA>& a,
                                                          const Ansicht<SB>& b, int s,
                                                          std::int64_t* w, bool& ausserhalb) {
  if (b[0] == 0) return a[0] == 0 ? NullAnsicht<1>() : Dicht(a, a.v, w);
  const int vb = s * b.v;
  if (a[0] == 0) return Dicht(b, vb, w);
  Ansicht<1> c;
  if (a.v == vb) {
    c = a.e >= b.e ? SummeAnsicht(a, b, a.v, w) : SummeAnsicht(b, a, vb, w);
  } else {
    int vergleich = 0;
    if (a.e != b.e) {
      vergleich = a.e < b.e ? -1 : 1;
    } else {
      for (int i = 0; i < L; ++i)
        if (a[i] != b[i]) {
          vergleich = a[i] < b[i] ? -1 : 1;
          break;
        }
    }
    if (vergleich == 0) return NullAnsicht<1>();
    c = vergleich > 0 ? DifferenzAnsicht(a, b, a.v < 0 ? -1 : 1, w)
                      : DifferenzAnsicht(b, a, vb < 0 ? -1 : 1, w);
  }
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

// The number a written into c, in place instead of formed aside and copied
// (see LimbsKopieren).
[[gnu::always_inline]] inline void Schreibe(const Ansicht<1>& a, TMPZahl& c) {
  c.Vorzeichen = static_cast<std::int8_t>(a.v);
  c.Exponent = a.e;
  LimbsKopieren(c.Ziffern, a.z);
}

// The Horner step from its four products: X re - Y im first, then + k, and Y re + X im.
template <int S>
[[gnu::always_inline]] inline void HornerschrittAusProdukten(
    TMPZahl& re, TMPZahl& im, const TMPZahl& k, const Ansicht<S>& xre, const Ansicht<S>& yim,
    const Ansicht<S>& yre, const Ansicht<S>& xim, bool& ausserhalb) {
  Puffer pk, pdiff;
  Ergebnispuffer pre, pim;
  for (int r = 0; r < L; ++r) pk.w[L + r] = k.Ziffern[r];
  const Ansicht<1> kk{pk.w + L, k.Exponent, k.Vorzeichen};
  const Ansicht<1> differenz = SummeFreiAnsicht(xre, yim, -1, pdiff.w, ausserhalb);
  const Ansicht<1> neuRe = SummeFreiAnsicht(differenz, kk, 1, pre.w, ausserhalb);
  const Ansicht<1> neuIm = SummeFreiAnsicht(yre, xim, 1, pim.w, ausserhalb);
  Schreibe(neuRe, re);
  Schreibe(neuIm, im);
}

void HornerschrittPortabel(TMPZahl& re, TMPZahl& im, const THornerpunkt& z, const TMPZahl& k,
                           bool& ausserhalb) {
  std::uint64_t sxre[L + 1], syre[L + 1], sxim[L + 1], syim[L + 1];
  Spaltensummen2(re.Ziffern, z.x, z.y, sxre, syre);
  Spaltensummen2(im.Ziffern, z.x, z.y, sxim, syim);
  Puffer pxre, pyim, pyre, pxim;
  const Ansicht<1> xre = ProduktAnsicht(z.X, re, sxre, pxre.w, ausserhalb);
  const Ansicht<1> yim = ProduktAnsicht(z.Y, im, syim, pyim.w, ausserhalb);
  const Ansicht<1> yre = ProduktAnsicht(z.Y, re, syre, pyre.w, ausserhalb);
  const Ansicht<1> xim = ProduktAnsicht(z.X, im, sxim, pxim.w, ausserhalb);
  HornerschrittAusProdukten(re, im, k, xre, yim, yre, xim, ausserhalb);
}

#if KORVANE_BREITE_VEKTOREN

// The product of a and b whose digits stand in lane `spur` of the step's digit
// rows (see HornerschrittBreit), as ProduktFrei forms it.
[[gnu::always_inline]] inline Ansicht<4> ProduktInSpur(const TMPZahl& a, const TMPZahl& b,
                                                       const std::int64_t* zeilen, int spur,
                                                       bool& ausserhalb) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return NullAnsicht<4>();
  const std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE || e < -MP_EXPONENT_GRENZE) {
    ausserhalb = true;
    return NullAnsicht<4>();
  }
  const int voll = zeilen[4 * L + spur] != 0;
  const Ansicht<4> c{zeilen + 4 * (L + 1 - voll) + spur, static_cast<std::int32_t>(e + voll),
                     a.Vorzeichen * b.Vorzeichen};
  ausserhalb |= c.e > MP_EXPONENT_GRENZE || c.e < -MP_EXPONENT_GRENZE;
  return c;
}

// The carries of column sums s[0..8] (one product per lane, column 8 the
// last) into the digit rows zeilen[L + 1 + r] and the leading column's
// overflow zeilen[L]: T_r = s_r + U_(r+1) (U_9 = 0), digit_r = T_r mod 10^8,
// U_r = floor(T_r / 10^8), without 64-bit division and, as a rule, without a
// chain from column to column:
// - q_r = floor(hi 32 bits of s_r * floor(2^57 / 10^8) / 2^32) is at most
//   floor(s_r / 10^8) and at most 1 below it, so with b_r = s_r - 10^8 q_r + q_(r+1)
//   (below 2 * 10^8 + 9.1 * 10^8), U_r = q_r + w_r, where w_r = floor((b_r + w_(r+1)) / 10^8)
//   is at most 11.
// - For t below 1.1 * 10^9, floor(t * ceil(2^57 / 10^8) / 2^57) is exactly floor(t / 10^8):
//   that gives g_r = floor(b_r / 10^8) and m_r = b_r mod 10^8 for every column at once.
// - w_r = g_r + [m_r + w_(r+1) >= 10^8]: as long as no m_r + g_(r+1) reaches 10^8,
//   w_r = g_r in every column and digit_r = m_r + g_(r+1). A column where it does
//   (m_r within 11 of 10^8, seldom) sends all of them through the chain column by column.
[[gnu::target("avx2"), gnu::always_inline]] inline void ZiffernzeilenBreit(
    const __m256i* s, std::int64_t (*zeilen)[4], __m256i null) {
  const __m256i basis = _mm256_set1_epi64x(MP_BASIS);
  const __m256i grenze = _mm256_set1_epi64x(MP_BASIS - 1);
  const __m256i unten = _mm256_set1_epi64x(1441151880);
  const __m256i oben = _mm256_set1_epi64x(1441151881);
  __m256i q[L + 1], g[L + 1], m[L];
  q[L] = g[L] = null;
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r)
    q[r] = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(s[r], 25), unten), 32);
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    const __m256i b =
        _mm256_add_epi64(_mm256_sub_epi64(s[r], _mm256_mul_epu32(q[r], basis)), q[r + 1]);
    g[r] = _mm256_srli_epi64(_mm256_mul_epu32(b, oben), 57);
    m[r] = _mm256_sub_epi64(b, _mm256_mul_epu32(g[r], basis));
  }
  __m256i voll = null;
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    const __m256i ziffer = _mm256_add_epi64(m[r], g[r + 1]);
    voll = _mm256_or_si256(voll, _mm256_cmpgt_epi64(ziffer, grenze));
    _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L + 1 + r]), ziffer);
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L]), _mm256_add_epi64(q[0], g[0]));
  if (__builtin_expect(_mm256_testz_si256(voll, voll), 1)) return;
  // The chain column by column: t_r = s_r - 10^8 q_r + U_(r+1) < 1.1 * 10^9.
  __m256i uebertrag = null;
  for (int r = L - 1; r >= 0; --r) {
    const __m256i t =
        _mm256_add_epi64(_mm256_sub_epi64(s[r], _mm256_mul_epu32(q[r], basis)), uebertrag);
    const __m256i w = _mm256_srli_epi64(_mm256_mul_epu32(t, oben), 57);
    _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L + 1 + r]),
                       _mm256_sub_epi64(t, _mm256_mul_epu32(w, basis)));
    uebertrag = _mm256_add_epi64(q[r], w);
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[L]), uebertrag);
}

// All four products of the step at once: lane by lane, column r holds
// X re, X im, Y re and Y im. The limbs of re and im stand as (re_j, im_j, re_j, im_j)
// in one register each, the point's as (x_i, x_i, y_i, y_i), so every partial
// product x_i re_j, x_i im_j, y_i re_j, y_i im_j (i + j <= 8) is one lane of one
// multiplication and no lane is wasted. The sums are the same integers as those
// of Spaltensummen2 (no column exceeds 9 (10^8 - 1)^2 < 2^57), and the four carry
// chains run side by side in the lanes, each giving the digits of its product.
[[gnu::target("avx2")]] void HornerschrittBreit(TMPZahl& re, TMPZahl& im, const THornerpunkt& z,
                                                const TMPZahl& k, bool& ausserhalb) {
  __m256i d[L];
#pragma GCC unroll 4
  for (int j = 0; j + 1 < L; j += 2) {
    // Limb by limb (see LimbsKopieren): re and im were written by the step before.
    d[j] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[j], re.Ziffern[j]));
    d[j + 1] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[j + 1], re.Ziffern[j + 1]));
  }
  d[L - 1] = _mm256_broadcastsi128_si256(_mm_set_epi64x(im.Ziffern[L - 1], re.Ziffern[L - 1]));
  __m256i spalte[L];
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) {
    __m256i summe =
        _mm256_mul_epu32(d[r], _mm256_load_si256(reinterpret_cast<const __m256i*>(z.xy[0])));
#pragma GCC unroll 8
    for (int i = 1; i <= r; ++i)
      summe = _mm256_add_epi64(
          summe,
          _mm256_mul_epu32(d[r - i], _mm256_load_si256(reinterpret_cast<const __m256i*>(z.xy[i]))));
    spalte[r] = summe;
  }

  // Digit rows of the four products: nine zero rows, the leading column's
  // overflow, then the digits of columns 0..8 (as ProduktAnsicht lays out one
  // product).
  alignas(32) std::int64_t zeilen[2 * L + 1][4];
  // An opaque zero: a loop storing a known zero would become a call of memset.
  __m256i null;
  __asm__("vpxor %0, %0, %0" : "=x"(null));
#pragma GCC unroll 9
  for (int r = 0; r < L; ++r) _mm256_store_si256(reinterpret_cast<__m256i*>(zeilen[r]), null);
  ZiffernzeilenBreit(spalte, zeilen, null);
  const std::int64_t* z0 = &zeilen[0][0];
  const Ansicht<4> xre = ProduktInSpur(z.X, re, z0, 0, ausserhalb);
  const Ansicht<4> xim = ProduktInSpur(z.X, im, z0, 1, ausserhalb);
  const Ansicht<4> yre = ProduktInSpur(z.Y, re, z0, 2, ausserhalb);
  const Ansicht<4> yim = ProduktInSpur(z.Y, im, z0, 3, ausserhalb);
  HornerschrittAusProdukten(re, im, k, xre, yim, yre, xim, ausserhalb);
}

#endif

}  // namespace

bool MP_BREITE_VEKTOREN(bool erlaubt) {
  const bool breit = erlaubt && BreiteVektorenVorhanden();
  breiteVektoren.store(breit, std::memory_order_relaxed);
  return breit;
}

void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const THornerpunkt& z, const TMPZahl& k,
                      bool& ausserhalb) {
#if KORVANE_BREITE_VEKTOREN
  if (breiteVektoren.load(std::memory_order_relaxed)) {
    HornerschrittBreit(re, im, z, k, ausserhalb);
    return;
  }
#endif
  HornerschrittPortabel(re, im, z, k, ausserhalb);
}

void MP_HORNERSCHRITT(TMPZahl& re, TMPZahl& im, const TMPZahl& X, const TMPZahl& Y,
                      const TMPZahl& k, bool& ausserhalb) {
  MP_HORNERSCHRITT(re, im, THornerpunkt(X, Y), k, ausserhalb);
}

TMPZahl MP_PRODUKT_TEILPRODUKTE(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  int vorzeichen = a.Vorzeichen * b.Vorzeichen;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, vorzeichen);
  if (e < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
  TMPZahl c;
  for (int i = L - 1; i >= 0; --i) {
    for (int j = L - 1; j >= 0; --j) {
      if (i + j > L - 1) continue;
      std::int64_t p = a.Ziffern[i] * b.Ziffern[j];
      if (p == 0) continue;
      TMPZahl t;
      std::int64_t q = p / MP_BASIS;
      if (q >= 1) {
        t.Ziffern[0] = q;
        t.Ziffern[1] = p % MP_BASIS;
        t.Exponent = 1 - i - j;
      } else {
        t.Ziffern[0] = p;
        t.Exponent = -i - j;
      }
      c = MP_SUMME(c, t);
    }
  }
  c.Exponent = static_cast<std::int32_t>(c.Exponent + e);
  c.Vorzeichen = static_cast<std::int8_t>(vorzeichen);
  return Begrenzt(c);
}

namespace {

// The first 19 or so digits of 1 / x (x > 0, normalised) from extended
// arithmetic. Every truncation is a conversion to a 64-bit integer (the values
// are below 10^17): the same numbers as truncating in extended precision, and
// with the truncating conversion of SSE3 no switch of the x87 rounding mode,
// which stalls the floating-point unit.
[[gnu::always_inline]] inline TMPZahl KehrwertStartRumpf(const TMPZahl& x) {
  long double M = static_cast<long double>(x.Ziffern[0]) +
                  static_cast<long double>(x.Ziffern[1]) / 1e8L +
                  static_cast<long double>(x.Ziffern[2]) / 1e16L;
  long double h = 1e8L / M;
  TMPZahl y;
  y.Exponent = -x.Exponent - 1;
  const std::int64_t ganz = static_cast<std::int64_t>(h);
  if (ganz >= MP_BASIS) {
    // |a| is 1 to 20 digits but not exactly 1 (1E8, 1E-16, 1.000…01): start at
    // the power of 10^8, normalised, instead of an overfull first limb.
    y.Ziffern[0] = 1;
    y.Exponent += 1;
  } else {
    y.Ziffern[0] = ganz;
    y.Ziffern[1] = static_cast<std::int64_t>((h - static_cast<long double>(ganz)) * 1e8L);
    long double h8 = h * 1e8L;
    y.Ziffern[2] = static_cast<std::int64_t>(
        (h8 - static_cast<long double>(static_cast<std::int64_t>(h8))) * 1e8L);
  }
  return y;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

[[gnu::target("sse3")]] TMPZahl KehrwertStartSSE3(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

TMPZahl KehrwertStartX87(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

bool SSE3Vorhanden() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse3");
}

TMPZahl KehrwertStart(const TMPZahl& x) {
  static const bool sse3 = SSE3Vorhanden();
  return sse3 ? KehrwertStartSSE3(x) : KehrwertStartX87(x);
}

#else

TMPZahl KehrwertStart(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

#endif

}  // namespace

TMPZahl MP_INV(const TMPZahl& a, Meldungen& meldungen) {
  auto anhang = [&a] { return "\r\r" + MP_TEXT(a) + "\r\r"; };
  if (MP_IST_NULL(a)) {
    Piepen(meldungen,
           "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_INV<   " + anhang());
    return MitVorzeichen(MP_MAX, a.Vorzeichen);
  }
  if (a.Exponent <= -MP_EXPONENT_GRENZE) {
    Piepen(meldungen,
           "BETRAG DES ARGUMENTS ZU KLEIN  beim Aufruf der Function   >MP_INV<   " + anhang());
    return MitVorzeichen(MP_MAX, a.Vorzeichen);
  }
  if (a.Exponent >= MP_EXPONENT_GRENZE) {
    Piepen(meldungen,
           "BETRAG DES ARGUMENTS ZU GROSS  beim Aufruf der Function   >MP_INV<   " + anhang());
    return MP_NULLZAHL;
  }
  if (IstEins(MP_BETRAG(a))) return MitVorzeichen(MP_EINS, a.Vorzeichen);

  // Start value good to about 19 digits from extended arithmetic; three Newton
  // passes then reach the 72 digits.
  const TMPZahl x = MP_BETRAG(a);
  TMPZahl y = KehrwertStart(x);

  // The iteration runs on |a| and positive y; the sign is the result's only.
  // Each pass is formed with the unclamped building blocks and repeated with
  // the clamped operations in the rare case that a number leaves the range.
  for (int k = 1;; ++k) {
    bool ausserhalb = false;
    // y x rather than x y (the same number): the product reads its second
    // factor as whole vectors, which the just written y could not yet supply.
    TMPZahl t = SummeFrei(MP_EINS, ProduktFrei(y, x, ausserhalb), -1, ausserhalb);
    TMPZahl y1 = SummeFrei(y, ProduktFrei(t, y, ausserhalb), 1, ausserhalb);
    if (ausserhalb) {
      t = MP_DIFFERENZ(MP_EINS, MP_PRODUKT(x, y));
      y1 = MP_SUMME(y, MP_PRODUKT(t, y));
    }
    if (k > 8) {
      meldungen.Fehler(
          "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function   >MP_INV<    beim Aufruf mit "
          "dem Wert" +
          anhang());
      return Begrenzt(MitVorzeichen(y1, a.Vorzeichen));
    }
    // |t| < 1E-63 (t is normalised or zero)
    if (MP_IST_NULL(t) || Betragsvergleich(t, MP_EPS_INV) < 0) {
      y1.Vorzeichen = a.Vorzeichen;
      Begrenze(y1);
      return y1;
    }
    y = y1;
  }
}

namespace {

// a / b with the reciprocal of b from `kehrwert`, which is asked only when the
// quotient is not one of the exact cases.
template <class Kehrwert>
TMPZahl Quotient(const TMPZahl& a, const TMPZahl& b, Kehrwert&& kehrwert) {
  if (MP_IST_NULL(b) || static_cast<std::int64_t>(a.Exponent) - b.Exponent >= 562)
    return MitVorzeichen(MP_MAX, a.Vorzeichen * b.Vorzeichen);
  if (MP_VERGLEICH(a, b) == 0) return MP_EINS;
  if (MP_VERGLEICH(MP_BETRAG(a), MP_BETRAG(b)) == 0) return MitVorzeichen(MP_EINS, -1);
  if (MP_IST_NULL(a)) return MP_NULLZAHL;
  // The reciprocal, just formed, as the first factor (see MP_INV).
  return MP_PRODUKT(kehrwert(), a);
}

}  // namespace

TMPZahl MP_QUOTIENT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  return Quotient(a, b, [&] { return MP_INV(b, meldungen); });
}

TMPZahl MP_NTEWURZEL(const TMPZahl& a, int n, Meldungen& meldungen) {
  auto anhang = [&a] { return "\r\r" + MP_TEXT(a) + "\r\r"; };
  if (MP_IST_NULL(a)) {
    Piepen(meldungen,
           "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_NTEWURZEL<    für n = " +
               std::to_string(n) + anhang());
    return MP_NULLZAHL;
  }
  if (n == 0) {
    Piepen(meldungen,
           "DIE  0. WURZEL  KANN NICHT BERECHNET WERDEN !  >MP_NTEWURZEL<    " + anhang());
    return MitVorzeichen(MP_EINS, a.Vorzeichen);
  }
  const TMPZahl x = MP_BETRAG(a);
  const TMPZahl nZahl = MP_GANZ(n);
  TMPZahl y =
      MP_AUS_EXTENDED(1.0L / std::exp(std::log(MP_NACH_EXTENDED(x)) / static_cast<long double>(n)));

  // 1/n is the same in every pass; it is formed once, when first needed.
  TMPZahl eintel;
  bool eintelDa = false;
  auto kehrwertVonN = [&] {
    if (!eintelDa) {
      eintel = MP_INV(nZahl, meldungen);
      eintelDa = n >= 1;  // other n are not digits; their messages come every time
    }
    return eintel;
  };

  // Newton on y = |a|^(-1/n): y := y - y (x y^n - 1) / n. The stop test is
  // relative: for a root of 1E-8 the iterate y is 1E8, and its last limb
  // alone is far above any absolute bound of 1E-57.
  for (int k = 1;; ++k) {
    // x y^n unclamped, and clamped again should a power leave the range.
    bool ausserhalb = false;
    TMPZahl p = x;
    for (int i = 0; i < n; ++i) p = ProduktFrei(p, y, ausserhalb);
    if (ausserhalb) {
      p = x;
      for (int i = 0; i < n; ++i) p = MP_PRODUKT(p, y);
    }
    p = MP_DIFFERENZ(p, MP_EINS);
    p = MP_PRODUKT(p, y);
    TMPZahl delta = Quotient(p, nZahl, kehrwertVonN);
    y = MP_DIFFERENZ(y, delta);
    if (k > 8) {
      Piepen(meldungen,
             "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function  >MP_NTEWURZEL<  "
             "für   n = " +
                 std::to_string(n) + "   beim Aufruf mit dem Wert" + anhang());
      break;
    }
    if (MP_VERGLEICH(MP_BETRAG(delta), MP_PRODUKT(MP_EPS_WURZEL, MP_BETRAG(y))) <= 0) break;
  }
  return MP_BETRAG(MP_INV(y, meldungen));
}

}  // namespace korvane
