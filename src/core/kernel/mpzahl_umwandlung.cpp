// The number's conversions: from and to extended values, from decimal text, to
// the text of the kernel's messages, and the messages themselves.

#include <locale.h>

#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"
#include "core/plattform/meldungen.h"

namespace korvane {

using namespace mpintern;

namespace mpintern {

void Piepen(Meldungen& m, const std::string& text) {
  m.Piep();
  m.Fehler(text);
}

void BereichMelden(Meldungen& meldungen, bool zuGross, const char* funktion,
                   const std::string& wert) {
  Piepen(meldungen, std::string(zuGross ? "BETRAG DER ZAHL ZU GROSS" : "BETRAG DER ZAHL ZU KLEIN") +
                        "  beim Aufruf der Function   >" + funktion + "<   \r\r" + wert + "\r\r");
}

}  // namespace mpintern

namespace {

// The C locale for strtold, whatever the program's locale is.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::int32_t Abrunden8(std::int32_t e) {
  // floor(e / 8) also for negative e
  return e >= 0 ? e / 8 : -((-e + 7) / 8);
}

// Beyond MP_MAX, the largest number of the range.
bool Ueberlauf(const TMPZahl& x) {
  return x.Exponent > MP_EXPONENT_GRENZE ||
         (x.Exponent == MP_EXPONENT_GRENZE && MP_VERGLEICH(MP_BETRAG(x), MP_MAX) > 0);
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

}  // namespace korvane
